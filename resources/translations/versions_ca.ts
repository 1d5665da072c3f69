<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>print_permutations_DLG</name>
        <message>
            <source>Print permutations</source>
            <translation>Imprimir permutacions</translation>
        </message>
        <message>
            <source>Print Statement Pages</source>
            <translation>Imprimeix les pàgines d&apos;enunciats</translation>
        </message>
        <message>
            <source>Print Statements</source>
            <translation>Enunciats</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tanca</translation>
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
            <source>Print in  the pages the solutions for each question</source>
            <translation>Imprimir a les pàgines la solució de cada pregunta</translation>
        </message>
        <message>
            <source>Print solutions   -&gt;</source>
            <translation>Imprimir solucions   -&gt;</translation>
        </message>
        <message>
            <source>The solutions will appear in the test pages.
  Enable this option if you print the tests
for your own revision, not to give them 
to students. </source>
            <translation>Les solucions apareixeran a les pàgines.
  Activeu aquesta opció si imprimiu els tests
per a la vostra revisió, no per
repartir-los als alumnes. </translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Exporta en un fitxer</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Exporta en diversos fitxers</translation>
        </message>
    </context>
    <context>
        <name>set_perm_DLG</name>
        <message>
            <source>Set Permutation Solutions</source>
            <translation>Definir Permutacions amb Solucions</translation>
        </message>
        <message>
            <source>Zorvik: Solutions table</source>
            <translation>Zorvik: Taula de solucions</translation>
        </message>
        <message>
            <source>Import from excel (.csv)</source>
            <translation>Importar d&apos;Excel (.csv)</translation>
        </message>
        <message>
            <source>Export to excel (.csv)</source>
            <translation>Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>Generate permutation tests</source>
            <translation>Exportar tests amb permutació</translation>
        </message>
        <message>
            <source>Activate/Deactivate Filters</source>
            <translation>Activa/desactiva els filtres</translation>
        </message>
        <message>
            <source>Ctrl+F</source>
            <translation>Ctrl+F</translation>
        </message>
        <message>
            <source>Insert permutation</source>
            <translation>Inserir permutació</translation>
        </message>
        <message>
            <source>Insert random filled permutation</source>
            <translation>Inserir permutació aleatòria</translation>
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
            <source>Table answers:</source>
            <translation>Taula de solucions:</translation>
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
            <source>Table sort questions:</source>
            <translation>Taula d&apos;ordre de preguntes:</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fitxer</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>Opcions de visualització</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edita</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra d&apos;eines</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Importar d&apos;Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Genera plantilles (PDF)</translation>
        </message>
        <message>
            <source>&amp;Add Permutation</source>
            <translation>&amp;Afegeix una permutació</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Copy Permutation</source>
            <translation>&amp;Copiar permutació</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Elimina la fila</translation>
        </message>
        <message>
            <source>Ctrl+D</source>
            <translation>Ctrl+D</translation>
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
            <source>Zoom out</source>
            <translation>Redueix</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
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
            <source>Edit in Viewer</source>
            <translation>Editar al visor</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajusta a l&apos;amplada</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Close and Back</source>
            <translation>Tancar i tornar</translation>
        </message>
        <message>
            <source>Add random permutation</source>
            <translation>Afegir permutació aleatòria</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Canvia la vista caselles/enunciat</translation>
        </message>
        <message>
            <source>pdf viewer</source>
            <translation>Visor de PDF</translation>
        </message>
    </context>
    <context>
        <name>set_permutations</name>
        <message>
            <source>Can&apos;t add more permutations. All possible combinations are being used.</source>
            <translation>No es poden afegir més permutacions. Totes les combinacions possibles ja s&apos;usen.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Eliminareu el contingut de la taula.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>Aquest pas no es pot desfer. Voleu continuar?</translation>
        </message>
        <message>
            <source>This permutation already exists!</source>
            <translation>Aquesta permutació ja existeix!</translation>
        </message>
        <message>
            <source>This permutation already exist!</source>
            <translation>Aquesta permutació ja existeix!</translation>
        </message>
        <message>
            <source>the solutions table</source>
            <translation>la taula de solucions</translation>
        </message>
        <message>
            <source>the questions sort table</source>
            <translation>la taula d&apos;ordre de preguntes</translation>
        </message>
        <message>
            <source>There are two entries for the same permutation. Please, correct it!!</source>
            <translation>Hi ha dues files per a la mateixa permutació. Corregiu-ho, si us plau!!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>Ompliu tots els camps, si us plau!!</translation>
        </message>
        <message>
            <source>Row %1 of %2: the code &quot;%3&quot; is no digit from 0 to 9.</source>
            <translation>Fila %1 de %2: el codi &quot;%3&quot; no és una xifra de 0 a 9.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the group &quot;%3&quot; is no number from 00 to 99.</source>
            <translation>Fila %1 de %2: el grup &quot;%3&quot; no és un nombre de 00 a 99.</translation>
        </message>
        <message>
            <source>Row %1 of %2: &quot;%3&quot; is not one of the test&apos;s answers.</source>
            <translation>Fila %1 de %2: &quot;%3&quot; no és una de les respostes del test.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the position &quot;%3&quot; is no whole number.</source>
            <translation>Fila %1 de %2: la posició &quot;%3&quot; no és un nombre enter.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the versions have not been saved.</source>
            <translation>No hi ha connexió amb el servidor: les permutacions no s&apos;han desat.</translation>
        </message>
        <message>
            <source>Please, connect again and save them.</source>
            <translation>Connecteu-vos de nou i deseu-les, si us plau.</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hi ha canvis que no s&apos;han desat.</translation>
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
            <source>Permutations for </source>
            <translation>Permutacions del </translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error en obrir l&apos;arxiu. Torneu-ho a provar, si us plau!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>Taula exportada correctament!!!</translation>
        </message>
        <message>
            <source>Open .csv file</source>
            <translation>Obrir arxiu .csv</translation>
        </message>
        <message>
            <source>Excel Files (*.csv )</source>
            <translation>Fitxers d&apos;Excel (*.csv )</translation>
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
            <source>The file %1 could not be written.</source>
            <translation>No s&apos;ha pogut escriure l&apos;arxiu %1.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>El full de respostes d&apos;aquest test no cap a la seva pàgina.</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Error when selecting a filename. Please, try it again!!!</source>
            <translation>Error en triar el nom de l&apos;arxiu. Torneu-ho a provar, si us plau!!!</translation>
        </message>
        <message>
            <source>Tests exported successfully!!!</source>
            <translation>Tests exportats correctament!!!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>Tests de les permutacions exportats correctament!!!</translation>
        </message>
        <message>
            <source>WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS.</source>
            <translation>ATENCIÓ!!! AQUEST ENUNCIAT MOSTRA LES SOLUCIONS DE LES PREGUNTES.</translation>
        </message>
        <message>
            <source>All the correct answers are highlighted by the &quot;*&quot; symbol.</source>
            <translation>Totes les respostes correctes estan marcades amb el símbol &quot;*&quot;.</translation>
        </message>
        <message>
            <source>the code &quot;%1&quot; is no digit from 0 to 9</source>
            <translation>el codi &quot;%1&quot; no és una xifra de 0 a 9</translation>
        </message>
        <message>
            <source>the group &quot;%1&quot; is no number from 0 to 99</source>
            <translation>el grup &quot;%1&quot; no és un nombre de 0 a 99</translation>
        </message>
        <message>
            <source>the line has too few fields</source>
            <translation>la línia té massa pocs camps</translation>
        </message>
        <message>
            <source>&quot;%1&quot; is not one of the test&apos;s answers</source>
            <translation>&quot;%1&quot; no és una de les respostes del test</translation>
        </message>
        <message>
            <source>the position &quot;%1&quot; is no whole number</source>
            <translation>la posició &quot;%1&quot; no és un nombre enter</translation>
        </message>
        <message>
            <source>its code and group come twice in the file</source>
            <translation>el seu codi i grup apareixen dues vegades a l&apos;arxiu</translation>
        </message>
        <message>
            <source>the table has this code and group already</source>
            <translation>la taula ja té aquest codi i grup</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines cannot become versions:</source>
            <translation>No s&apos;ha importat res. Aquestes línies no poden ser permutacions:</translation>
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
            <source>Q</source>
            <translation>P</translation>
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
        <source>version_statements</source>
        <translation>enunciats_de_les_versions</translation>
    </message>
    <message>
        <source>answer_sheets</source>
        <translation>fulls_de_respostes</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>versions</translation>
    </message>
    <message>
        <source>The versions have been saved.</source>
        <translation>S&apos;han desat les versions.</translation>
    </message>
</context>
</TS>
