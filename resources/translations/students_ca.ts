<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>open_csv_delimiters</name>
        <message>
            <source>The file's columns are: %1.</source>
            <translation>Les columnes del fitxer són: %1.</translation>
        </message>
        <message>
            <source>Nothing was imported: the file holds no line of a person.</source>
            <translation>No s'ha importat res: el fitxer no conté cap línia d'una persona.</translation>
        </message>
        <message>
            <source>Nothing was imported. No line of the file could be taken:</source>
            <translation>No s'ha importat res. No s'ha pogut prendre cap línia del fitxer:</translation>
        </message>
        <message>
            <source>%1 is in the table already</source>
            <translation>%1 ja és a la taula</translation>
        </message>
        <message>
            <source>Nothing was imported: every person of the file is in the table already.</source>
            <translation>No s'ha importat res: totes les persones del fitxer ja són a la taula.</translation>
        </message>
        <message>
            <source>People imported: %1. These lines of the file were not imported:</source>
            <translation>Persones importades: %1. Aquestes línies del fitxer no s'han importat:</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Line %1, %2: "%3"</source>
            <translation>Línia %1, %2: "%3"</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines hold values the table cannot take:</source>
            <translation>No s'ha importat res. Aquestes línies contenen valors que la taula no admet:</translation>
        </message>
        <message>
            <source>There are ID numbers with more than 8 digits. They have been trimmed to 8 digits. Please, verify the ID numbers in the table.</source>
            <translation>Hi ha números d'ID amb més de 8 dígits. S'han retallat a 8 dígits. Si us plau, comproveu els números d'ID de la taula.</translation>
        </message>
        <message>
            <source>The file has no "%1" column.</source>
            <translation>El fitxer no té la columna "%1".</translation>
        </message>
        <message>
            <source>The file's column %1 is "%2", which the table takes as column %3.</source>
            <translation>La columna %1 del fitxer és "%2", que la taula pren com a columna %3.</translation>
        </message>
        <message>
            <source>The table takes the columns in this order: %1.</source>
            <translation>La taula pren les columnes en aquest ordre: %1.</translation>
        </message>
        <message>
            <source>People imported: %1. Please check these lines of the file:</source>
            <translation>Persones importades: %1. Si us plau, comproveu aquestes línies del fitxer:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_permutations</name>
        <message>
            <source>Nothing was imported: no line of the file starts with a code and a group.</source>
            <translation>No s'ha importat res: cap línia del fitxer no comença amb un codi i un grup.</translation>
        </message>
        <message>
            <source>These lines of the file are no versions and were not imported:</source>
            <translation>Aquestes línies del fitxer no són versions i no s'han importat:</translation>
        </message>
        <message>
            <source>There are code or group numbers that didn't match the specifications. They have been corrected to standard code and group. Please, verify the table.</source>
            <translation>Hi ha números de codi o de grup que no complien les especificacions. S'han corregit a un codi i un grup estàndard. Si us plau, comproveu la taula.</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Si us plau, comproveu aquestes línies del fitxer:</translation>
        </message>
    </context>
    <context>
        <name>print_personalized_tests_DLG</name>
        <message>
            <source>Print personalized tests</source>
            <translation>Imprimeix proves personalitzades</translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Exporta en un fitxer</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Exporta en diversos fitxers</translation>
        </message>
        <message>
            <source>Print names</source>
            <translation>Imprimeix els noms</translation>
        </message>
        <message>
            <source>Print surnames</source>
            <translation>Imprimeix els cognoms</translation>
        </message>
        <message>
            <source>Print ID</source>
            <translation>Imprimeix l'ID</translation>
        </message>
        <message>
            <source>Print code</source>
            <translation>Imprimeix el codi</translation>
        </message>
        <message>
            <source>Print group</source>
            <translation>Imprimeix el grup</translation>
        </message>
        <message>
            <source>Print date</source>
            <translation>Imprimeix la data</translation>
        </message>
        <message>
            <source>Print Answer Pages</source>
            <translation>Imprimeix els fulls de respostes</translation>
        </message>
        <message>
            <source>Print Boxes page</source>
            <translation>Full de caselles</translation>
        </message>
        <message>
            <source>Print Statement Pages</source>
            <translation>Imprimeix les pàgines d'enunciats</translation>
        </message>
        <message>
            <source>Print Statements</source>
            <translation>Enunciats</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tanca</translation>
        </message>
    </context>
    <context>
        <name>set_name_DLG</name>
        <message>
            <source>Set names and ID</source>
            <translation>Noms i ID</translation>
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
            <source>View</source>
            <translation>Visualitza</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Quant a</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Zorvik: Names - ID table</source>
            <translation>Zorvik: taula de noms i ID</translation>
        </message>
        <message>
            <source>Import from excel (.csv)</source>
            <translation>Importa d'Excel (.csv)</translation>
        </message>
        <message>
            <source>Export to excel (.csv)</source>
            <translation>Exporta a Excel (.csv)</translation>
        </message>
        <message>
            <source>Export personalized tests</source>
            <translation>Exporta proves personalitzades</translation>
        </message>
        <message>
            <source>Activate/Deactivate Filters</source>
            <translation>Activa/desactiva l'ordenació</translation>
        </message>
        <message>
            <source>Ctrl+F</source>
            <translation>Ctrl+F</translation>
        </message>
        <message>
            <source>Add row</source>
            <translation>Afegeix una fila</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplica la fila</translation>
        </message>
        <message>
            <source>Remove row</source>
            <translation>Elimina la fila</translation>
        </message>
        <message>
            <source>Remove all rows</source>
            <translation>Elimina totes les files</translation>
        </message>
        <message>
            <source>Example: Ann | Lee | 00000123 | 0 |00 | 3 May 2026 | ann@example.org</source>
            <translation>Exemple: Anna | Vidal | 00000123 | 0 |00 | 3 de maig de 2026 | anna@example.org</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Cognoms</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Correu</translation>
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
            <source>&amp;Add Row</source>
            <translation>&amp;Afegeix una fila</translation>
        </message>
        <message>
            <source>Duplicate Row</source>
            <translation>Duplica la fila</translation>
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
            <source>Pointer</source>
            <translation>Punter</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mà</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Amplia</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Redueix</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajusta a l'amplada</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajusta a la finestra</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Mida normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Display Name</source>
            <translation>Mostra el nom</translation>
        </message>
        <message>
            <source>Display Group</source>
            <translation>Mostra el grup</translation>
        </message>
        <message>
            <source>Display ID</source>
            <translation>Mostra l'ID</translation>
        </message>
        <message>
            <source>Display Date</source>
            <translation>Mostra la data</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Close and back</source>
            <translation>Tanca i torna</translation>
        </message>
        <message>
            <source>Display Code</source>
            <translation>Mostra el codi</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Canvia la vista caselles/enunciat</translation>
        </message>
        <message>
            <source>pdf viewer</source>
            <translation>Visor de PDF</translation>
        </message>
        <message>
            <source>Display Surname</source>
            <translation>Mostra els cognoms</translation>
        </message>
    </context>
    <context>
        <name>set_names</name>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Eliminareu el contingut de la taula.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>Aquest pas no es pot desfer. Voleu continuar?</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Error when selecting a filename. Please, try it again!!!</source>
            <translation>Error en seleccionar el nom del fitxer. Si us plau, torneu-ho a provar.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>No s'ha pogut escriure el fitxer %1.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>El full de respostes d'aquesta prova no cap a la seva pàgina.</translation>
        </message>
        <message>
            <source>Tests exported successfully!!!</source>
            <translation>Proves exportades correctament!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>Proves de les permutacions exportades correctament!</translation>
        </message>
        <message>
            <source>Save File</source>
            <translation>Desa el fitxer</translation>
        </message>
        <message>
            <source>excel .csv (*.csv)</source>
            <translation>Excel .csv (*.csv)</translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error en obrir el fitxer. Si us plau, torneu-ho a provar.</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>Taula exportada correctament!</translation>
        </message>
        <message>
            <source>Open .csv file with names</source>
            <translation>Obre un fitxer .csv amb noms</translation>
        </message>
        <message>
            <source>Excel Files (*.csv )</source>
            <translation>Fitxers d'Excel (*.csv )</translation>
        </message>
        <message>
            <source>Error when opening the file</source>
            <translation>Error en obrir el fitxer</translation>
        </message>
        <message>
            <source>Try again.</source>
            <translation>Torneu-ho a provar.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Cognoms</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Correu</translation>
        </message>
        <message>
            <source>This form is devoted to insert the data of the people you are going to evaluate.
</source>
            <translation>Aquest formulari serveix per introduir les dades de les persones que avaluareu.
</translation>
        </message>
        <message>
            <source>
The parameters to insert are: 
Name: text, 
Surname: text, 
ID (IDentification): 8 digits number, 
Code: 1 digit number, 
Group: 2 digits number, 
Date: text, 
Mail:text</source>
            <translation>
Els paràmetres que cal introduir són: 
Nom: text, 
Cognoms: text, 
ID (identificació): número de 8 dígits, 
Codi: número d'1 dígit, 
Grup: número de 2 dígits, 
Data: text, 
Correu: text</translation>
        </message>
        <message>
            <source>

You have to insert at least Name, Surname and ID parameters.</source>
            <translation>

Heu d'introduir com a mínim els paràmetres Nom, Cognoms i ID.</translation>
        </message>
        <message>
            <source>
Example: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: ann@example.org</source>
            <translation>
Exemple: Nom: Anna, Cognoms: Vidal, ID: 00000123, Codi: 0, Grup: 00, Data: 3 de maig de 2026, Correu: anna@example.org</translation>
        </message>
        <message>
            <source>

Buttons Functionality: 
  import from excel (.csv): It is used to import data from a .csv excel file. To separate the fields using character ; is preferable. One row per person data. File should present the 7 fields in correct order (Name, Surname, ID, Code, Group, date and mail) although your test doesn't need all them. Fields don't used can remain empty. First 3 fields: Name, Surname and ID must be filled for all users.</source>
            <translation>

Funcionament dels botons: 
  Importa d'Excel (.csv): serveix per importar dades d'un fitxer .csv d'Excel. És preferible separar els camps amb el caràcter ;. Una fila per persona. El fitxer ha de presentar els 7 camps en l'ordre correcte (Nom, Cognoms, ID, Codi, Grup, Data i Correu) encara que la vostra prova no els necessiti tots. Els camps que no s'utilitzin poden quedar buits. Els 3 primers camps, Nom, Cognoms i ID, han d'estar emplenats per a totes les persones.</translation>
        </message>
        <message>
            <source>
  export to excel (.csv): It is used to export the table content to an excel text file .csv. The character used to separate the fields is: ; character</source>
            <translation>
  Exporta a Excel (.csv): serveix per exportar el contingut de la taula a un fitxer de text .csv d'Excel. El caràcter que separa els camps és el caràcter ;</translation>
        </message>
        <message>
            <source>
  Generate personalized tests (.csv): Since table data can be used to fill in the data fields for each user. This button allows to create a personalized test for each one of the evaluated people that appears in the table.</source>
            <translation>
  Genera proves personalitzades: les dades de la taula emplenen els camps personals de cada persona. Aquest botó crea una prova personalitzada per a cadascuna de les persones avaluades que apareixen a la taula.</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Name: </source>
            <translation>Nom: </translation>
        </message>
        <message>
            <source>  Surname: </source>
            <translation>  Cognoms: </translation>
        </message>
        <message>
            <source>There are two entries with the same ID in lines: </source>
            <translation>Hi ha dues entrades amb el mateix ID a les línies: </translation>
        </message>
        <message>
            <source>and</source>
            <translation>i</translation>
        </message>
        <message>
            <source>. The two entries are: 

 </source>
            <translation>. Les dues entrades són: 

 </translation>
        </message>
        <message>
            <source>Please, correct it!!!</source>
            <translation>Si us plau, corregiu-ho!</translation>
        </message>
        <message>
            <source>Do you want to ignore it and save?</source>
            <translation>Voleu ignorar-ho i desar?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the names have not been saved.</source>
            <translation>No hi ha connexió amb el servidor: els noms no s'han desat.</translation>
        </message>
        <message>
            <source>Please, connect again and save them.</source>
            <translation>Si us plau, torneu a connectar-vos i deseu-los.</translation>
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
            <source>THE PERMUTATION OF THIS TEST DOES NOT EXIST IN SECTION: SET STATEMENTS. THEREFORE THE STATEMENT PAGE CAN'T BE CREATED. If you want to create this permutation, first you must define it in SET STATEMENTS section. </source>
            <translation>LA PERMUTACIÓ D'AQUESTA PROVA NO EXISTEIX A LA SECCIÓ: ENUNCIATS. PER TANT NO ES POT CREAR LA PÀGINA D'ENUNCIATS. Si voleu crear aquesta permutació, primer l'heu de definir a la secció ENUNCIATS. </translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
    <message>
        <source>class_list</source>
        <translation>llista_de_classe</translation>
    </message>
    <message>
        <source>personalised_statements</source>
        <translation>enunciats_personalitzats</translation>
    </message>
    <message>
        <source>personalised_answer_sheets</source>
        <translation>fulls_de_respostes_personalitzats</translation>
    </message>
</context>
    <context>
        <name>set_separator_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Obre csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>Previsualització del fitxer:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Trieu el delimitador de columnes:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Punt i coma (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Coma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulador</translation>
        </message>
        <message>
            <source>other </source>
            <translation>altre </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Previsualització dels camps separats:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Cognoms</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>Correu electrònic</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel·la</translation>
        </message>
    </context>
    <context>
        <name>set_separator_permutations_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Obre csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>Previsualització del fitxer:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Trieu el delimitador de columnes:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Punt i coma (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Coma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulador</translation>
        </message>
        <message>
            <source>other </source>
            <translation>altre </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Previsualització dels camps separats:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Cognoms</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>Correu electrònic</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accepta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel·la</translation>
        </message>
    </context>
    <context>
        <name>csv_delimiters_dialog</name>
        <message>
            <source>it has fewer than %1 fields with this delimiter</source>
            <translation>té menys de %1 camps amb aquest delimitador</translation>
        </message>
        <message>
            <source>its quotes do not show where its fields end, so it was not split</source>
            <translation>les seves cometes no mostren on acaben els seus camps, així que no s'ha dividit</translation>
        </message>
        <message>
            <source>the test has neither ID nor code to tell the people apart</source>
            <translation>la prova no té ni ID ni codi per distingir les persones</translation>
        </message>
        <message>
            <source>"%1" is no ID or code of digits</source>
            <translation>«%1» no és un ID ni un codi de dígits</translation>
        </message>
        <message>
            <source>"%1" is not a number</source>
            <translation>«%1» no és un nombre</translation>
        </message>
        <message>
            <source>"%1" is not a whole number</source>
            <translation>«%1» no és un nombre enter</translation>
        </message>
        <message>
            <source>its field %1 is empty</source>
            <translation>el seu camp %1 és buit</translation>
        </message>
        <message>
            <source>... %1 lines in all.</source>
            <translation>... %1 línies en total.</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Línia %1: %2.</translation>
        </message>
        <message>
            <source>a quote opens a field there and closes it nowhere, so it was read as a character</source>
            <translation>unes cometes hi obren un camp i no el tanquen enlloc, així que s'han llegit com un caràcter</translation>
        </message>
        <message>
            <source>Imported, to be checked:</source>
            <translation>Importades, per comprovar:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_custom_marks</name>
        <message>
            <source>the mark %1 is in the table already (%2)</source>
            <translation>la nota %1 ja és a la taula (%2)</translation>
        </message>
        <message>
            <source>Nothing was imported: every mark of the file is in the table already.</source>
            <translation>No s'ha importat res: totes les notes del fitxer ja són a la taula.</translation>
        </message>
        <message>
            <source>Nothing was imported: no line of the file starts with a mark value and its text.</source>
            <translation>No s'ha importat res: cap línia del fitxer no comença amb un valor de nota i el seu text.</translation>
        </message>
        <message>
            <source>These lines of the file were not imported:</source>
            <translation>Aquestes línies del fitxer no s'han importat:</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Si us plau, comproveu aquestes línies del fitxer:</translation>
        </message>
    </context>
</TS>
