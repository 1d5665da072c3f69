<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>set_label_attributes</name>
    <message>
        <source>Add subject</source>
        <translation>Afegeix assignatura</translation>
    </message>
    <message>
        <source>Remove subject</source>
        <translation>Treu assignatura</translation>
    </message>
    <message>
        <source>Add grade</source>
        <translation>Afegeix curs</translation>
    </message>
    <message>
        <source>Remove grade</source>
        <translation>Treu curs</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Assignatures</translation>
    </message>
    <message>
        <source>Click right button to add/remove subject</source>
        <translation>Premeu el botó dret per afegir o treure assignatures</translation>
    </message>
    <message>
        <source>Click right button to add/remove grade</source>
        <translation>Premeu el botó dret per afegir o treure cursos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Zorvik add Text</source>
        <translation>Zorvik: afegeix text</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Assignatura:</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Assignatura nova</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Curs:</translation>
    </message>
    <message>
        <source>New grade</source>
        <translation>Curs nou</translation>
    </message>
    <message>
        <source>You are going to remove one entry.</source>
        <translation>Traureu una entrada.</translation>
    </message>
    <message>
        <source>This action can not be undone. Remember that if there are any label with this value, the label will change to blank parameter. Do you want to continue?</source>
        <translation>Aquesta acció no es pot desfer. Recordeu que les etiquetes que tinguin aquest valor el perdran i quedaran en blanc. Voleu continuar?</translation>
    </message>
    <message>
        <source>No subject selected to be removed.</source>
        <translation>No hi ha cap assignatura seleccionada per treure.</translation>
    </message>
    <message>
        <source>Please, select the subject that you want to remove before pressing the button.</source>
        <translation>Seleccioneu l'assignatura que voleu treure abans de prémer el botó.</translation>
    </message>
    <message>
        <source>No grades selected to be removed.</source>
        <translation>No hi ha cap curs seleccionat per treure.</translation>
    </message>
    <message>
        <source>Please, select the grade that you want to remove before pressing the button.</source>
        <translation>Seleccioneu el curs que voleu treure abans de prémer el botó.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the subjects and grades have not been saved.</source>
        <translation>No hi ha connexió amb el servidor: les assignatures i els cursos no s'han desat.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Torneu a connectar-vos i deseu-los.</translation>
    </message>
    <message>
        <source>There are changes that have not been saved.</source>
        <translation>Hi ha canvis que no s'han desat.</translation>
    </message>
    <message>
        <source>Do you want to save them before closing?</source>
        <translation>Voleu desar-los abans de tancar?</translation>
    </message>
</context>
<context>
    <name>set_label_attributes_DLG</name>
    <message>
        <source>Set Label Attributes</source>
        <translation>Atributs de les etiquetes</translation>
    </message>
    <message>
        <source>Attribute 1: </source>
        <translation>Atribut 1: </translation>
    </message>
    <message>
        <source>Attribute 2: </source>
        <translation>Atribut 2: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Tanca i torna</translation>
    </message>
</context>
<context>
    <name>set_labels</name>
    <message>
        <source>Subjects</source>
        <translation>Assignatures</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escola</translation>
    </message>
    <message>
        <source>Under graduate</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Under graduate specialization</source>
        <translation>Especialització de grau</translation>
    </message>
    <message>
        <source>University</source>
        <translation>Universitat</translation>
    </message>
    <message>
        <source>Postgraduate</source>
        <translation>Postgrau</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Màster</translation>
    </message>
    <message>
        <source>High specialization</source>
        <translation>Alta especialització</translation>
    </message>
    <message>
        <source>Ph.D.</source>
        <translation>Doctorat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>Nursing</source>
        <translation>Infermeria</translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation>Matemàtiques</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatura</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message>
        <source>Nature Sciences</source>
        <translation>Ciències naturals</translation>
    </message>
    <message>
        <source>Social Sciences</source>
        <translation>Ciències socials</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>Informatics</source>
        <translation>Informàtica</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electrònica</translation>
    </message>
    <message>
        <source>Telecommunications</source>
        <translation>Telecomunicacions</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Dret</translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation>Educació física</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Màrqueting</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografia</translation>
    </message>
    <message>
        <source>Geology</source>
        <translation>Geologia</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educació</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ofimàtica</translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation>Turisme</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducció</translation>
    </message>
    <message>
        <source>Veterinary</source>
        <translation>Veterinària</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Audiovisual</source>
        <translation>Audiovisual</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Farmàcia</translation>
    </message>
    <message>
        <source>Biology</source>
        <translation>Biologia</translation>
    </message>
    <message>
        <source>Human Resources</source>
        <translation>Recursos humans</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Història</translation>
    </message>
    <message>
        <source>Business Administration</source>
        <translation>Administració d'empreses</translation>
    </message>
    <message>
        <source>Archeology</source>
        <translation>Arqueologia</translation>
    </message>
    <message>
        <source>You are going to remove this label.</source>
        <translation>Traureu aquesta etiqueta.</translation>
    </message>
    <message>
        <source>If you remove the label, the tests associated to this label will have no label associated. </source>
        <translation>Si traieu l'etiqueta, les proves associades a ella es quedaran sense etiqueta. </translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>Aquest pas no es pot desfer. Voleu continuar?</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>Traureu el contingut de la taula.</translation>
    </message>
    <message>
        <source>If you remove the labels, the tests will remove also the associated labels. </source>
        <translation>Si traieu les etiquetes, les proves també perdran les seves etiquetes. </translation>
    </message>
    <message>
        <source>This form is devoted to manage the labels used to define the statements and tests that you create.
</source>
        <translation>Aquesta finestra serveix per gestionar les etiquetes amb què classifiqueu els enunciats i les proves que creeu.
</translation>
    </message>
    <message>
        <source>There is no connection with the server: the labels have not been saved.</source>
        <translation>No hi ha connexió amb el servidor: les etiquetes no s'han desat.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Torneu a connectar-vos i deseu-los.</translation>
    </message>
    <message>
        <source>Do you want to ignore it and save?</source>
        <translation>Voleu ignorar-ho i desar?</translation>
    </message>
    <message>
        <source>The label in line %1 has no valid colour.</source>
        <translation>L'etiqueta de la línia %1 no té un color vàlid.</translation>
    </message>
    <message>
        <source>Please, choose its colour before saving.</source>
        <translation>Trieu-ne el color abans de desar.</translation>
    </message>
    <message>
        <source>There are changes that have not been saved.</source>
        <translation>Hi ha canvis que no s'han desat.</translation>
    </message>
    <message>
        <source>Do you want to save them before closing?</source>
        <translation>Voleu desar-los abans de tancar?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Desa el fitxer</translation>
    </message>
    <message>
        <source>excel .csv (*.csv)</source>
        <translation>excel .csv (*.csv)</translation>
    </message>
    <message>
        <source>Error when opening the file. Please try again!!!</source>
        <translation>Error en obrir el fitxer. Torneu-ho a provar!</translation>
    </message>
    <message>
        <source>Table successfully exported!!!</source>
        <translation>Taula exportada correctament!</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>etiquetes</translation>
    </message>
</context>
<context>
    <name>set_labels_DLG</name>
    <message>
        <source>Set labels</source>
        <translation>Etiquetes</translation>
    </message>
    <message>
        <source>Example: #3c78d8 | Maths 2B | Academic | School | Mathematics | Algebra | Second year | Sciences | 2B | Equations and functions</source>
        <translation>Exemple: #3c78d8 | Mates 2B | Acadèmica | Escola | Matemàtiques | Àlgebra | Segon curs | Ciències | 2B | Equacions i funcions</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Label Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Acadèmica</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Matter</source>
        <translation>Matèria</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Assignatures</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departament</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Ref_number</source>
        <translation>Número de referència</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra d'eines</translation>
    </message>
    <message>
        <source>&amp;Import From Excel (.csv)</source>
        <translation>&amp;Importa d'Excel (.csv)</translation>
    </message>
    <message>
        <source>&amp;Export to Excel (.csv)</source>
        <translation>&amp;Exporta a Excel (.csv)</translation>
    </message>
    <message>
        <source>&amp;Generate templates (PDF)</source>
        <translation>&amp;Genera plantilles (PDF)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source> Close and back</source>
        <translation> Tanca i torna</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordena</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Afegeix una fila</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>Dupli&amp;ca la fila</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Elimina la fila</translation>
    </message>
    <message>
        <source>Remove All Rows</source>
        <translation>Elimina totes les files</translation>
    </message>
    <message>
        <source>Manage Subjects and Grades</source>
        <translation>Assignatures i cursos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
</TS>
