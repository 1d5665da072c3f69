<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>corr_res_DLG</name>
    <message>
        <source>Zorvik Correction Results</source>
        <translation>Zorvik Resultats de la correcció</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Missatge d'avís</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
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
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Path_exam</source>
        <translation>Ruta_examen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectes</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanc</translation>
    </message>
    <message>
        <source>Recompute Marks</source>
        <translation>Recalcular notes</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuacions</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Correct ans score</source>
        <translation>Punts per encert</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Wrong ans deduct</source>
        <translation>Resta per error</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Blank answer deduct </source>
        <translation>Resta per blanc </translation>
    </message>
    <message>
        <source>Recompute</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail</source>
        <translation>Nota de tall aprovat/suspès</translation>
    </message>
    <message>
        <source>Text for approved:</source>
        <translation>Text per a aprovat:</translation>
    </message>
    <message>
        <source>Text for failed:</source>
        <translation>Text per a suspès:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estil</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numèric</translation>
    </message>
    <message>
        <source>Top mark:</source>
        <translation>Nota màxima:</translation>
    </message>
    <message>
        <source>Tests marks will be scaled inside 0-Top_mark limits</source>
        <translation>Les notes dels exàmens s'escalaran entre 0 i la nota màxima</translation>
    </message>
    <message>
        <source>Qualitative (Letters)</source>
        <translation>Qualitatiu (lletres)</translation>
    </message>
    <message>
        <source>Use qualitative if you need a word to define one or several numeric marks. Example: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </source>
        <translation>Utilitzeu l'estil qualitatiu si necessiteu una paraula per a una o diverses notes numèriques. Exemple: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </translation>
    </message>
    <message>
        <source>num. qualitative:</source>
        <translation>núm. qualitatives:</translation>
    </message>
    <message>
        <source>Number of qualitative marks. Example: For A,B,C,D,E -&gt; 5</source>
        <translation>Nombre de notes qualitatives. Exemple: per a A,B,C,D,E -&gt; 5</translation>
    </message>
    <message>
        <source>Correspondence</source>
        <translation>Correspondència</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalitzat</translation>
    </message>
    <message>
        <source>Use customized values</source>
        <translation>Usar valors personalitzats</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Discard questions</source>
        <translation>Descartar preguntes</translation>
    </message>
    <message>
        <source>Permutation:</source>
        <translation>Permutació:</translation>
    </message>
    <message>
        <source>Code | Group</source>
        <translation>Codi | Grup</translation>
    </message>
    <message>
        <source>Questions
to evaluate</source>
        <translation>Preguntes
a avaluar</translation>
    </message>
    <message>
        <source>Questions
to discard</source>
        <translation>Preguntes
a descartar</translation>
    </message>
    <message>
        <source>Recompute results</source>
        <translation>Recalcular resultats</translation>
    </message>
    <message>
        <source>Edit Test Results</source>
        <translation>Editar resultats</translation>
    </message>
    <message>
        <source>Edit boxes</source>
        <translation>Editar caselles</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Començar a editar</translation>
    </message>
    <message>
        <source>Click here to start/stop editing the results.</source>
        <translation>Feu clic aquí per començar o acabar d'editar els resultats.</translation>
    </message>
    <message>
        <source>Modify result </source>
        <translation>Modificar resultat </translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Assignatura:</translation>
    </message>
    <message>
        <source>Box to mark:</source>
        <translation>Casella a marcar:</translation>
    </message>
    <message>
        <source>Modify ID:</source>
        <translation>Modificar ID:</translation>
    </message>
    <message>
        <source>Modify Code:</source>
        <translation>Modificar codi:</translation>
    </message>
    <message>
        <source>Modify Group:</source>
        <translation>Modificar grup:</translation>
    </message>
    <message>
        <source>Apply!</source>
        <translation>Aplicar!</translation>
    </message>
    <message>
        <source>Edit marks</source>
        <translation>Editar notes</translation>
    </message>
    <message>
        <source>Force manual marks</source>
        <translation>Forçar notes manuals</translation>
    </message>
    <message>
        <source>Modify Num. Correct boxes:</source>
        <translation>Modificar núm. caselles correctes:</translation>
    </message>
    <message>
        <source>Modify Num. Blank boxes:</source>
        <translation>Modificar núm. caselles en blanc:</translation>
    </message>
    <message>
        <source>Modify Num. Wrong boxes:</source>
        <translation>Modificar núm. caselles incorrectes:</translation>
    </message>
    <message>
        <source>Modify Final mark:</source>
        <translation>Modificar nota final:</translation>
    </message>
    <message>
        <source>Manage Alerts (?) and Search Text</source>
        <translation>Gestionar avisos (?) i cercar text</translation>
    </message>
    <message>
        <source>Alerts (?) treated as wrong answers</source>
        <translation>Avisos (?) tractats com a respostes incorrectes</translation>
    </message>
    <message>
        <source>Alerts (?) treated as blank answers</source>
        <translation>Avisos (?) tractats com a respostes en blanc</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Mostra els avisos</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Anar a</translation>
    </message>
    <message>
        <source>first alert</source>
        <translation>primer avís</translation>
    </message>
    <message>
        <source>last alert</source>
        <translation>últim avís</translation>
    </message>
    <message>
        <source>Show Search text</source>
        <translation>Mostrar cerca</translation>
    </message>
    <message>
        <source>Write your search</source>
        <translation>Escriviu la vostra cerca</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Cercar text</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>Text no trobat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Display Solutions in tests</source>
        <translation>Mostrar les solucions als exàmens</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadístiques</translation>
    </message>
    <message>
        <source>Export the current  result image</source>
        <translation>Exportar la imatge del resultat actual</translation>
    </message>
    <message>
        <source>Export the current result image</source>
        <translation>Exportar la imatge del resultat actual</translation>
    </message>
    <message>
        <source>Export all the available result images</source>
        <translation>Exportar totes les imatges de resultats</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Exportar a full de càlcul (.csv)</translation>
    </message>
    <message>
        <source>Results ordered by suject</source>
        <translation>Resultats ordenats per assignatura</translation>
    </message>
    <message>
        <source>Numerical correction </source>
        <translation>Correcció numèrica </translation>
    </message>
    <message>
        <source>Show overall results</source>
        <translation>Mostrar resultats globals</translation>
    </message>
    <message>
        <source>Show permutations</source>
        <translation>Mostrar permutacions</translation>
    </message>
    <message>
        <source>Show all permutations together</source>
        <translation>Mostrar totes les permutacions juntes</translation>
    </message>
    <message>
        <source>Detected answers</source>
        <translation>Respostes detectades</translation>
    </message>
    <message>
        <source>Use Not Answered questions (NA)</source>
        <translation>Usar preguntes no contestades (NC)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
</context>
<context>
    <name>correction_results</name>
    <message>
        <source>Q</source>
        <translation>P</translation>
    </message>
    <message>
        <source>S</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Modify </source>
        <translation>Modificar </translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprovat</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Suspès</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Warning! The number of questions of the permutation results are different than the number of questions defined in the test. This can lead to errors in marks and detected answers:</source>
        <translation>Atenció! El nombre de preguntes de les solucions de les permutacions és diferent del nombre de preguntes definit a l'examen. Això pot produir errors a les notes i a les respostes detectades:</translation>
    </message>
    <message>
        <source>
Permutations questions number: </source>
        <translation>
Nombre de preguntes de les permutacions: </translation>
    </message>
    <message>
        <source>
Test questions number: </source>
        <translation>
Nombre de preguntes de l'examen: </translation>
    </message>
    <message>
        <source>

Please, modify again the permutation results in order to have the correct number of questions!!!</source>
        <translation>

Si us plau, modifiqueu de nou les solucions de les permutacions perquè tinguin el nombre de preguntes correcte!!!</translation>
    </message>
    <message>
        <source>NaME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SurnaME</source>
        <translation>Cognoms</translation>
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
        <source>Pass/Fail</source>
        <translation>Aprovat/Suspès</translation>
    </message>
    <message>
        <source>Test Path</source>
        <translation>Ruta del test</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Respostes correctes</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Respostes incorrectes</translation>
    </message>
    <message>
        <source>Blank Answers</source>
        <translation>Respostes en blanc</translation>
    </message>
    <message>
        <source>Show/Hide menu</source>
        <translation>Mostrar/amagar menú</translation>
    </message>
    <message>
        <source>Display Marks in test</source>
        <translation>Mostrar les notes a l'examen</translation>
    </message>
    <message>
        <source>Display correction info</source>
        <translation>Mostrar la informació de la correcció</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Exportar a full de càlcul (.csv)</translation>
    </message>
    <message>
        <source>Export tests (images)</source>
        <translation>Exportar tests (imatges)</translation>
    </message>
    <message>
        <source>Could not find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No s'ha pogut determinar el tipus de fitxer. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No s'ha pogut obrir el fitxer. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Some characters cannot be kept in the result file and are written as "?": </source>
        <translation>Alguns caràcters no caben al fitxer de resultats i s'escriuen com a "?": </translation>
    </message>
    <message>
        <source>The sheet %1 is no longer in the result file: its edit was not applied.</source>
        <translation>El full %1 ja no és al fitxer de resultats: la seva edició no s'ha aplicat.</translation>
    </message>
    <message>
        <source>The edit was typed for the sheet %1, which is no longer the one shown: it was not applied.</source>
        <translation>L'edició es va escriure per al full %1, que ja no és el que es mostra: no s'ha aplicat.</translation>
    </message>
    <message>
        <source>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No s'ha pogut escriure el fitxer de resultats. Si us plau, comproveu que es pot escriure a la carpeta i que hi ha prou espai al disc.
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Try to save it again, or close the window without saving the changes?</source>
        <translation>Voleu provar de desar-lo de nou, o tancar la finestra sense desar els canvis?</translation>
    </message>
    <message>
        <source> - a correction run is still writing this file: the results are not complete yet</source>
        <translation> - una correcció encara està escrivint aquest fitxer: els resultats encara no són complets</translation>
    </message>
    <message>
        <source>The result file could not be written: another writer kept it for more than %1 seconds. It is held by %2. Please, try again once it has ended.
 Error in file: </source>
        <translation>No s&apos;ha pogut escriure el fitxer de resultats: un altre programa l&apos;ha retingut més de %1 segons. El té %2. Torneu-ho a provar quan hagi acabat.
 Error al fitxer: </translation>
    </message>
    <message>
        <source> - the result file is held by %1</source>
        <translation> - el fitxer de resultats el té %1</translation>
    </message>
    <message>
        <source>Questions discarded for each permutation:</source>
        <translation>Preguntes descartades per a cada permutació:</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail: </source>
        <translation>Nota de tall aprovat/suspès: </translation>
    </message>
    <message>
        <source>  -&gt;  Questions evaluated: </source>
        <translation>  -&gt;  Preguntes avaluades: </translation>
    </message>
    <message>
        <source>     Questions discarded: </source>
        <translation>     Preguntes descartades: </translation>
    </message>
    <message>
        <source>Solutions for this permutation</source>
        <translation>Solucions d&apos;aquesta permutació</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Resultat: </translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanc</translation>
    </message>
    <message>
        <source>Hide Alerts</source>
        <translation>Amaga els avisos</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Mostra els avisos</translation>
    </message>
    <message>
        <source>There are no alerts!</source>
        <translation>No hi ha alertes!</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hi ha </translation>
    </message>
    <message>
        <source> alerts, distributed in </source>
        <translation> alertes, repartides en </translation>
    </message>
    <message>
        <source> tests.</source>
        <translation> tests.</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Començar a editar</translation>
    </message>
    <message>
        <source>Stop edit results</source>
        <translation>Deixar d&apos;editar</translation>
    </message>
    <message>
        <source>A comma or a line break cannot be part of an ID, a code or a group: it would split the sheet&apos;s row in the result file. Please, remove it and apply again.</source>
        <translation>Una coma o un salt de línia no poden formar part d&apos;un ID, un codi o un grup: partirien la fila del full al fitxer de resultats. Si us plau, traieu-lo i torneu a aplicar.</translation>
    </message>
    <message>
        <source>The field "%1" holds characters that cannot be written in the result file: %2.</source>
        <translation>El camp «%1» conté caràcters que no es poden escriure al fitxer de resultats: %2.</translation>
    </message>
    <message>
        <source>Please, change them and apply again.</source>
        <translation>Canvieu-los i torneu a aplicar.</translation>
    </message>
    <message>
        <source>Text of qualitative mark %1</source>
        <translation>Text de la nota qualitativa %1</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>Code and Group does not match with any permutation defined</source>
        <translation>El codi i el grup no coincideixen amb cap permutació definida</translation>
    </message>
    <message>
        <source>Error writing file. Please, select a writable one.</source>
        <translation>Error en escriure el fitxer. Si us plau, seleccioneu-ne un on es pugui escriure.</translation>
    </message>
    <message>
        <source>Results successfully exported to .csv file!!!</source>
        <translation>Resultats exportats correctament al fitxer .csv!!!</translation>
    </message>
    <message>
        <source>There is no selected test. Please, select a test to export.</source>
        <translation>No hi ha cap test seleccionat. Si us plau, seleccioneu un test per exportar.</translation>
    </message>
    <message>
        <source>Result successfully exported to .csv file!!!</source>
        <translation>Resultat exportat correctament al fitxer .csv!!!</translation>
    </message>
    <message>
        <source>Choose a folder to save results</source>
        <translation>Trieu una carpeta per desar els resultats</translation>
    </message>
    <message>
        <source>Corrected tests successfully exported!!!</source>
        <translation>Tests corregits exportats correctament!!!</translation>
    </message>
    <message>
        <source>Choose a folder to open</source>
        <translation>Trieu una carpeta</translation>
    </message>
    <message>
        <source>Error while selecting the file. Please, select a correct one.</source>
        <translation>Error en seleccionar el fitxer. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>boxes are not detected</source>
        <translation>no s&apos;han detectat les caselles</translation>
    </message>
    <message>
        <source>The image could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No s&apos;ha pogut escriure la imatge. Si us plau, comproveu que es pot escriure a la carpeta i que hi ha prou espai al disc.
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Pdf viewer</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Punter</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Mà</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajusta a la finestra</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Mida original</translation>
    </message>
    <message>
        <source>Edit box detection</source>
        <translation>Editar la detecció de caselles</translation>
    </message>
    <message>
        <source>The test presents forced manual marks imposed by you. You can disable it in settings or Edit marks tab.</source>
        <translation>El test té notes manuals forçades imposades per vós. Les podeu desactivar a la configuració o a la pestanya Editar notes.</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>Esteu a punt d&apos;eliminar el contingut de la taula.</translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>Aquest pas no es pot desfer. Voleu continuar?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Desa el fitxer</translation>
    </message>
    <message>
        <source>Error when opening the file. Please try again!!!</source>
        <translation>Error en obrir el fitxer. Si us plau, torneu-ho a provar!!!</translation>
    </message>
    <message>
        <source>Table successfully exported!!!</source>
        <translation>Taula exportada correctament!!!</translation>
    </message>
    <message>
        <source>Open .csv file with custom marks</source>
        <translation>Obrir un fitxer .csv amb notes personalitzades</translation>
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
        <source>Wrong: </source>
        <translation>Incorrectes: </translation>
    </message>
    <message>
        <source>Blank: </source>
        <translation>En blanc: </translation>
    </message>
    <message>
        <source>Correct: </source>
        <translation>Correctes: </translation>
    </message>
    <message>
        <source>Mark: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Number questions evaluated: </source>
        <translation>Nombre de preguntes avaluades: </translation>
    </message>
    <message>
        <source>   Number questions discarded: </source>
        <translation>   Nombre de preguntes descartades: </translation>
    </message>
    <message>
        <source>           Test Reference: </source>
        <translation>           Referència del test: </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Pàgina: </translation>
    </message>
    <message>
        <source>Overall results:    Number of tests analyzed:    </source>
        <translation>Resultats globals:    Nombre de tests analitzats:    </translation>
    </message>
    <message>
        <source>NUMERIC RESULTS:</source>
        <translation>RESULTATS NUMÈRICS:</translation>
    </message>
    <message>
        <source>Overall results:</source>
        <translation>Resultats globals:</translation>
    </message>
    <message>
        <source>Number of tests analyzed:    </source>
        <translation>Nombre de tests analitzats:    </translation>
    </message>
    <message>
        <source>Number tests has valid permutation:    </source>
        <translation>Tests amb permutació vàlida:    </translation>
    </message>
    <message>
        <source>       Percentage tests approved &gt;= </source>
        <translation>       Percentatge de tests aprovats &gt;= </translation>
    </message>
    <message>
        <source>Number of tests has valid permutation:    </source>
        <translation>Nombre de tests amb permutació vàlida:    </translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprovat</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Suspès</translation>
    </message>
    <message>
        <source>Detailed marks:</source>
        <translation>Notes detallades:</translation>
    </message>
    <message>
        <source>0 tests associated to any permutation. No graph can be displayed</source>
        <translation>0 tests associats a cap permutació. No es pot mostrar cap gràfic</translation>
    </message>
    <message>
        <source>Permutation mark: </source>
        <translation>Nota per permutació: </translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation>Nombre de tests:</translation>
    </message>
    <message>
        <source>Overall mark permutation with: </source>
        <translation>Nota global de la permutació amb: </translation>
    </message>
    <message>
        <source>   Number of tests: </source>
        <translation>   Nombre de tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graph can be displayed</source>
        <translation>0 tests associats a aquesta permutació. No es pot mostrar cap gràfic</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correctes</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errònies</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Test Reference: </source>
        <translation>Referència del test: </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;    </source>
        <translation>Permutació &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Number of tests: </source>
        <translation>Nombre de tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graphs will be displayed</source>
        <translation>0 tests associats a aquesta permutació. No es mostraran gràfics</translation>
    </message>
    <message>
        <source>Permutation-&gt;</source>
        <translation>Permutació-&gt;</translation>
    </message>
    <message>
        <source>Permutation number tests: </source>
        <translation>Nombre de tests de la permutació: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Pregunta: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations!!</source>
        <translation>Resultats globals tenint en compte totes les permutacions!!</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Marks per question: </source>
        <translation>Notes per pregunta: </translation>
    </message>
    <message>
        <source>Permutation not detected-&gt;</source>
        <translation>Permutació no detectada-&gt;</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>SELECTED BOX RESULTS</source>
        <translation>RESULTATS DE CASELLES MARCADES</translation>
    </message>
    <message>
        <source>Used not answered questions (NA)</source>
        <translation>Amb preguntes no contestades (NC)</translation>
    </message>
    <message>
        <source>Number tests: </source>
        <translation>Nombre de tests: </translation>
    </message>
    <message>
        <source>Results without (NA)</source>
        <translation>Resultats sense (NC)</translation>
    </message>
    <message>
        <source>Permutation num_exams: </source>
        <translation>Nombre d'exàmens de la permutació: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA</source>
        <translation>Resultats globals tenint en compte totes les permutacions sense NC</translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA!!!</source>
        <translation>Resultats globals tenint en compte totes les permutacions sense NC!!!</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assignatura</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Assignatura: </translation>
    </message>
    <message>
        <source>Subjects </source>
        <translation>Assignatures </translation>
    </message>
    <message>
        <source>Permutation  not detected &gt;&gt;&gt;    </source>
        <translation>Permutació  no detectada &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;   </source>
        <translation>Permutació &gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>Pointer selector</source>
        <translation>Selector punter</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Desplaça la vista</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajusta a l&apos;amplada</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Imatges (*.png *.jpg)</translation>
    </message>
    <message>
        <source>Result successfully exported!!!</source>
        <translation>Resultat exportat correctament!!!</translation>
    </message>
    <message>
        <source>All results successfully exported!!!</source>
        <translation>Tots els resultats exportats correctament!!!</translation>
    </message>
    <message>
        <source>Unable to open .csv file. Please, select a new one!!!</source>
        <translation>No es pot obrir el fitxer .csv. Si us plau, seleccioneu-ne un altre!!!</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultats</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>full</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>estadístiques</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
        <source>custom_marks</source>
        <translation>notes_personalitzades</translation>
    </message>
    <message>
        <source>ZORVIK STATISTICS &gt;&gt;&gt; </source>
        <translation>ESTADÍSTIQUES ZORVIK &gt;&gt;&gt; </translation>
    </message>
    <message>
        <source>its name leads outside the folder</source>
        <translation>el seu nom porta fora de la carpeta</translation>
    </message>
    <message>
        <source>... %1 files in all.</source>
        <translation>... %1 fitxers en total.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be written.</source>
        <translation>No s'han pogut escriure %1 de %2 fitxers.</translation>
    </message>
</context>
<context>
    <name>combine_results</name>
    <message>
        <source>Choose one or several files .xm to combine</source>
        <translation>Trieu un o diversos fitxers .xm per combinar</translation>
    </message>
    <message>
        <source>Zorvik results (*.xm)</source>
        <translation>Resultats de Zorvik (*.xm)</translation>
    </message>
    <message>
        <source>Choose a file inside the folder</source>
        <translation>Trieu un fitxer dins de la carpeta</translation>
    </message>
    <message>
        <source>Output file is empty. Please, select one !!</source>
        <translation>El fitxer de sortida és buit. Si us plau, seleccioneu-ne un !!</translation>
    </message>
    <message>
        <source>Please, select at least 2 input files to merge!!</source>
        <translation>Si us plau, seleccioneu com a mínim 2 fitxers d&apos;entrada per combinar!!</translation>
    </message>
    <message>
        <source>Files correctly combined!!!</source>
        <translation>Fitxers combinats correctament!!!</translation>
    </message>
    <message>
        <source>Files combined, but some corrected images or box files are not beside the output file.</source>
        <translation>Fitxers combinats, però algunes imatges corregides o fitxers de caselles no són al costat del fitxer de sortida.</translation>
    </message>
    <message>
        <source>These rows name no file of their folder, nothing was copied for them:</source>
        <translation>Aquestes files no anomenen cap fitxer de la seva carpeta; no s&apos;hi ha copiat res:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>No s&apos;han pogut copiar aquests fitxers:</translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No s&apos;ha pogut obrir el fitxer d&apos;entrada. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Could not  find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No s&apos;ha pogut trobar el tipus de fitxer. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>File code doesn&apos;t match the test code. Please, select a correct result file!!
 Error in file: </source>
        <translation>El codi del fitxer no coincideix amb el codi del test. Si us plau, seleccioneu un fitxer de resultats correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>The number of questions of the selected file doesn&apos;t match the selected test number of questions. Please, select a correct result file!!
 Error in file: </source>
        <translation>El nombre de preguntes del fitxer seleccionat no coincideix amb el nombre de preguntes del test seleccionat. Si us plau, seleccioneu un fitxer de resultats correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>The output file is one of the input files. Please, select another output file!!
 Error in file: </source>
        <translation>El fitxer de sortida és un dels fitxers d&apos;entrada. Si us plau, seleccioneu un altre fitxer de sortida!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Two sheets of the inputs would leave different files under one name in the output folder. Nothing was written. Please, choose another output folder!!
 Error in file: </source>
        <translation>Dos fulls de les entrades deixarien fitxers diferents amb un mateix nom a la carpeta de sortida. No s&apos;ha escrit res. Si us plau, trieu una altra carpeta de sortida!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Could not open the output file. Please, check that you have permissions to write in the selected folder, and try again!!</source>
        <translation>No s&apos;ha pogut obrir el fitxer de sortida. Si us plau, comproveu que teniu permisos d&apos;escriptura a la carpeta seleccionada i torneu-ho a provar!!</translation>
    </message>
    <message>
        <source>Another writer kept the output file for more than %1 seconds: it is held by %2. Nothing was written. Please, try again once it has ended.
 Error in file: </source>
        <translation>Un altre programa ha retingut el fitxer de sortida més de %1 segons: el té %2. No s&apos;ha escrit res. Torneu-ho a provar quan hagi acabat.
 Error al fitxer: </translation>
    </message>
    <message>
        <source>combined_results</source>
        <translation>resultats_combinats</translation>
    </message>
    <message>
        <source>%1 is not a file of this computer. Please, type a path of this computer, or choose the output file with the button.</source>
        <translation>%1 no és un fitxer d&apos;aquest ordinador. Si us plau, escriviu un camí d&apos;aquest ordinador o trieu el fitxer de sortida amb el botó.</translation>
    </message>
    <message>
        <source>%1 is a folder. Please, type the output file&apos;s name after it.</source>
        <translation>%1 és una carpeta. Si us plau, escriviu-hi al darrere el nom del fitxer de sortida.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ja existeix. Voleu reemplaçar-lo?</translation>
    </message>
    <message>
        <source>These sheets are in more than one input file, each time with its own corrected picture: %1. The output folder can hold only one picture of each sheet, so nothing was written. Please, leave out of the list one of the input files that hold them, then combine again.</source>
        <translation>Aquests fulls són en més d&apos;un fitxer d&apos;entrada, cada vegada amb la seva pròpia imatge corregida: %1. La carpeta de sortida només pot guardar una imatge de cada full, així que no s&apos;ha escrit res. Si us plau, traieu de la llista un dels fitxers d&apos;entrada que els contenen i torneu a combinar.</translation>
    </message>
</context>
<context>
    <name>combine_resultsDLG</name>
    <message>
        <source>Combine Results</source>
        <translation>Combinar resultats</translation>
    </message>
    <message>
        <source>Test reference:</source>
        <translation>Referència del test:</translation>
    </message>
    <message>
        <source>1.-&gt; Result .xm files to combine:</source>
        <translation>1.-&gt; Fitxers de resultats .xm a combinar:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Afegir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>2.-&gt; Select output file</source>
        <translation>2.-&gt; Seleccioneu el fitxer de sortida</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examina</translation>
    </message>
    <message>
        <source>3.-&gt; Combine Files into output file</source>
        <translation>3.-&gt; Combinar els fitxers al fitxer de sortida</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Tanca i torna</translation>
    </message>
</context>
<context>
    <name>print_excel_results_DLG</name>
    <message>
        <source>Export results to excel (.csv)</source>
        <translation>Exportar els resultats a excel (.csv)</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimeix les pàgines d&apos;enunciats</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Export all in one file</source>
        <translation>Tot en un fitxer</translation>
    </message>
    <message>
        <source>Export all in one file per entry</source>
        <translation>Un fitxer per entrada</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Exportar només el test seleccionat</translation>
    </message>
</context>
<context>
    <name>print_image_results_DLG</name>
    <message>
        <source>Export image results</source>
        <translation>Exportar els resultats en imatges</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimeix les pàgines d&apos;enunciats</translation>
    </message>
    <message>
        <source>Export images</source>
        <translation>Exportar imatges</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Print in  the pages the solutions for each question</source>
        <translation>Imprimir a les pàgines les solucions de cada pregunta</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Exportar-ho tot</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Exportar només el test seleccionat</translation>
    </message>
</context>
<context>
    <name>setting_results_DLG</name>
    <message>
        <source>Setting results</source>
        <translation>Configuració dels resultats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Show number wrong answers</source>
        <translation>Mostrar n.º de respostes incorrectes</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Capçalera</translation>
    </message>
    <message>
        <source>Show number blank questions</source>
        <translation>Mostrar n.º de preguntes en blanc</translation>
    </message>
    <message>
        <source>Show number correct answers</source>
        <translation>Mostrar n.º de respostes correctes</translation>
    </message>
    <message>
        <source>Show Marks</source>
        <translation>Mostrar la nota</translation>
    </message>
    <message>
        <source>Show pass/fail</source>
        <translation>Mostrar aprovat/suspès</translation>
    </message>
    <message>
        <source>Edit  test results</source>
        <translation>Editar els resultats del test</translation>
    </message>
    <message>
        <source>Force manual marks if added by user</source>
        <translation>Forçar les notes manuals de l&apos;usuari</translation>
    </message>
</context>
</TS>
