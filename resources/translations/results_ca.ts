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
        <translation>Mostrar avisos</translation>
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
        <translation>Ruta de l'examen</translation>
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
        <translation>Exportar exàmens (imatges)</translation>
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
        <source>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No s'ha pogut escriure el fitxer de resultats. Si us plau, comproveu que es pot escriure a la carpeta i que hi ha prou espai al disc.
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Try to save it again, or close the window without saving the changes?</source>
        <translation>Voleu provar de desar-lo de nou, o tancar la finestra sense desar els canvis?</translation>
    </message>
</context>
</TS>
