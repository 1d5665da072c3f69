<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>corr_res_DLG</name>
    <message>
        <source>Zorvik Correction Results</source>
        <translation>Zorvik Resultados de la corrección</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Mensaje de aviso</translation>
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
        <translation>Código</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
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
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Recompute Marks</source>
        <translation>Recalcular notas</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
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
        <translation>Puntos por acierto</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Wrong ans deduct</source>
        <translation>Resta por error</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Blank answer deduct </source>
        <translation>Resta por blanco </translation>
    </message>
    <message>
        <source>Recompute</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail</source>
        <translation>Nota de corte aprobado/suspenso</translation>
    </message>
    <message>
        <source>Text for approved:</source>
        <translation>Texto para aprobado:</translation>
    </message>
    <message>
        <source>Text for failed:</source>
        <translation>Texto para suspenso:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Top mark:</source>
        <translation>Nota máxima:</translation>
    </message>
    <message>
        <source>Tests marks will be scaled inside 0-Top_mark limits</source>
        <translation>Las notas de los exámenes se escalarán entre 0 y la nota máxima</translation>
    </message>
    <message>
        <source>Qualitative (Letters)</source>
        <translation>Cualitativo (letras)</translation>
    </message>
    <message>
        <source>Use qualitative if you need a word to define one or several numeric marks. Example: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </source>
        <translation>Use el estilo cualitativo si necesita una palabra para una o varias notas numéricas. Ejemplo: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </translation>
    </message>
    <message>
        <source>num. qualitative:</source>
        <translation>núm. cualitativas:</translation>
    </message>
    <message>
        <source>Number of qualitative marks. Example: For A,B,C,D,E -&gt; 5</source>
        <translation>Número de notas cualitativas. Ejemplo: para A,B,C,D,E -&gt; 5</translation>
    </message>
    <message>
        <source>Correspondence</source>
        <translation>Correspondencia</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Use customized values</source>
        <translation>Usar valores personalizados</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Discard questions</source>
        <translation>Descartar preguntas</translation>
    </message>
    <message>
        <source>Permutation:</source>
        <translation>Permutación:</translation>
    </message>
    <message>
        <source>Code | Group</source>
        <translation>Código | Grupo</translation>
    </message>
    <message>
        <source>Questions
to evaluate</source>
        <translation>Preguntas
a evaluar</translation>
    </message>
    <message>
        <source>Questions
to discard</source>
        <translation>Preguntas
a descartar</translation>
    </message>
    <message>
        <source>Recompute results</source>
        <translation>Recalcular resultados</translation>
    </message>
    <message>
        <source>Edit Test Results</source>
        <translation>Editar resultados</translation>
    </message>
    <message>
        <source>Edit boxes</source>
        <translation>Editar casillas</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Empezar a editar</translation>
    </message>
    <message>
        <source>Click here to start/stop editing the results.</source>
        <translation>Pulse aquí para empezar o terminar de editar los resultados.</translation>
    </message>
    <message>
        <source>Modify result </source>
        <translation>Modificar resultado </translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asignatura:</translation>
    </message>
    <message>
        <source>Box to mark:</source>
        <translation>Casilla a marcar:</translation>
    </message>
    <message>
        <source>Modify ID:</source>
        <translation>Modificar ID:</translation>
    </message>
    <message>
        <source>Modify Code:</source>
        <translation>Modificar código:</translation>
    </message>
    <message>
        <source>Modify Group:</source>
        <translation>Modificar grupo:</translation>
    </message>
    <message>
        <source>Apply!</source>
        <translation>¡Aplicar!</translation>
    </message>
    <message>
        <source>Edit marks</source>
        <translation>Editar notas</translation>
    </message>
    <message>
        <source>Force manual marks</source>
        <translation>Forzar notas manuales</translation>
    </message>
    <message>
        <source>Modify Num. Correct boxes:</source>
        <translation>Modificar núm. casillas correctas:</translation>
    </message>
    <message>
        <source>Modify Num. Blank boxes:</source>
        <translation>Modificar núm. casillas en blanco:</translation>
    </message>
    <message>
        <source>Modify Num. Wrong boxes:</source>
        <translation>Modificar núm. casillas incorrectas:</translation>
    </message>
    <message>
        <source>Modify Final mark:</source>
        <translation>Modificar nota final:</translation>
    </message>
    <message>
        <source>Manage Alerts (?) and Search Text</source>
        <translation>Gestionar avisos (?) y buscar texto</translation>
    </message>
    <message>
        <source>Alerts (?) treated as wrong answers</source>
        <translation>Avisos (?) tratados como respuestas incorrectas</translation>
    </message>
    <message>
        <source>Alerts (?) treated as blank answers</source>
        <translation>Avisos (?) tratados como respuestas en blanco</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Mostrar avisos</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>first alert</source>
        <translation>primer aviso</translation>
    </message>
    <message>
        <source>last alert</source>
        <translation>último aviso</translation>
    </message>
    <message>
        <source>Show Search text</source>
        <translation>Mostrar búsqueda</translation>
    </message>
    <message>
        <source>Write your search</source>
        <translation>Escriba su búsqueda</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Buscar texto</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>Texto no encontrado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Display Solutions in tests</source>
        <translation>Mostrar las soluciones en los exámenes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export the current  result image</source>
        <translation>Exportar la imagen del resultado actual</translation>
    </message>
    <message>
        <source>Export the current result image</source>
        <translation>Exportar la imagen del resultado actual</translation>
    </message>
    <message>
        <source>Export all the available result images</source>
        <translation>Exportar todas las imágenes de resultados</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Exportar a hoja de cálculo (.csv)</translation>
    </message>
    <message>
        <source>Results ordered by suject</source>
        <translation>Resultados ordenados por asignatura</translation>
    </message>
    <message>
        <source>Numerical correction </source>
        <translation>Corrección numérica </translation>
    </message>
    <message>
        <source>Show overall results</source>
        <translation>Mostrar resultados globales</translation>
    </message>
    <message>
        <source>Show permutations</source>
        <translation>Mostrar permutaciones</translation>
    </message>
    <message>
        <source>Show all permutations together</source>
        <translation>Mostrar todas las permutaciones juntas</translation>
    </message>
    <message>
        <source>Detected answers</source>
        <translation>Respuestas detectadas</translation>
    </message>
    <message>
        <source>Use Not Answered questions (NA)</source>
        <translation>Usar preguntas no contestadas (NC)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Suspenso</translation>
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
        <translation>¡Atención! El número de preguntas de las soluciones de las permutaciones es distinto del número de preguntas definido en el examen. Esto puede producir errores en las notas y en las respuestas detectadas:</translation>
    </message>
    <message>
        <source>
Permutations questions number: </source>
        <translation>
Número de preguntas de las permutaciones: </translation>
    </message>
    <message>
        <source>
Test questions number: </source>
        <translation>
Número de preguntas del examen: </translation>
    </message>
    <message>
        <source>

Please, modify again the permutation results in order to have the correct number of questions!!!</source>
        <translation>

¡¡¡Por favor, modifique de nuevo las soluciones de las permutaciones para que tengan el número de preguntas correcto!!!</translation>
    </message>
    <message>
        <source>NaME</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>SurnaME</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Pass/Fail</source>
        <translation>Aprobado/Suspenso</translation>
    </message>
    <message>
        <source>Test Path</source>
        <translation>Ruta del test</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <source>Blank Answers</source>
        <translation>Respuestas en blanco</translation>
    </message>
    <message>
        <source>Show/Hide menu</source>
        <translation>Mostrar/ocultar menú</translation>
    </message>
    <message>
        <source>Display Marks in test</source>
        <translation>Mostrar las notas en el examen</translation>
    </message>
    <message>
        <source>Display correction info</source>
        <translation>Mostrar la información de la corrección</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Exportar a hoja de cálculo (.csv)</translation>
    </message>
    <message>
        <source>Export tests (images)</source>
        <translation>Exportar tests (imágenes)</translation>
    </message>
    <message>
        <source>Could not find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido determinar el tipo de archivo. ¡¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido abrir el archivo. ¡¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Some characters cannot be kept in the result file and are written as "?": </source>
        <translation>Algunos caracteres no caben en el archivo de resultados y se escriben como "?": </translation>
    </message>
    <message>
        <source>The sheet %1 is no longer in the result file: its edit was not applied.</source>
        <translation>La hoja %1 ya no está en el archivo de resultados: su edición no se ha aplicado.</translation>
    </message>
    <message>
        <source>The edit was typed for the sheet %1, which is no longer the one shown: it was not applied.</source>
        <translation>La edición se escribió para la hoja %1, que ya no es la que se muestra: no se ha aplicado.</translation>
    </message>
    <message>
        <source>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No se ha podido escribir el archivo de resultados. Por favor, compruebe que se puede escribir en la carpeta y que hay espacio suficiente en el disco.
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Try to save it again, or close the window without saving the changes?</source>
        <translation>¿Intentar guardarlo de nuevo, o cerrar la ventana sin guardar los cambios?</translation>
    </message>
    <message>
        <source> - a correction run is still writing this file: the results are not complete yet</source>
        <translation> - una corrección aún está escribiendo este archivo: los resultados todavía no están completos</translation>
    </message>
    <message>
        <source>The result file could not be written: another writer kept it for more than %1 seconds. It is held by %2. Please, try again once it has ended.
 Error in file: </source>
        <translation>No se ha podido escribir el archivo de resultados: otro programa lo ha retenido más de %1 segundos. Lo tiene %2. Vuelva a intentarlo cuando haya terminado.
 Error en el archivo: </translation>
    </message>
    <message>
        <source> - the result file is held by %1</source>
        <translation> - el archivo de resultados lo tiene %1</translation>
    </message>
    <message>
        <source>Questions discarded for each permutation:</source>
        <translation>Preguntas descartadas para cada permutación:</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail: </source>
        <translation>Nota de corte aprobado/suspenso: </translation>
    </message>
    <message>
        <source>  -&gt;  Questions evaluated: </source>
        <translation>  -&gt;  Preguntas evaluadas: </translation>
    </message>
    <message>
        <source>     Questions discarded: </source>
        <translation>     Preguntas descartadas: </translation>
    </message>
    <message>
        <source>Solutions for this permutation</source>
        <translation>Soluciones de esta permutación</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Resultado: </translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>Hide Alerts</source>
        <translation>Ocultar avisos</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Mostrar avisos</translation>
    </message>
    <message>
        <source>There are no alerts!</source>
        <translation>¡No hay alertas!</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> alerts, distributed in </source>
        <translation> alertas, repartidas en </translation>
    </message>
    <message>
        <source> tests.</source>
        <translation> tests.</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Empezar a editar</translation>
    </message>
    <message>
        <source>Stop edit results</source>
        <translation>Dejar de editar</translation>
    </message>
    <message>
        <source>A comma or a line break cannot be part of an ID, a code or a group: it would split the sheet&apos;s row in the result file. Please, remove it and apply again.</source>
        <translation>Una coma o un salto de línea no pueden formar parte de un ID, un código o un grupo: partirían la fila de la hoja en el archivo de resultados. Por favor, quítelo y vuelva a aplicar.</translation>
    </message>
    <message>
        <source>The field "%1" holds characters that cannot be written in the result file: %2.</source>
        <translation>El campo «%1» contiene caracteres que no se pueden escribir en el archivo de resultados: %2.</translation>
    </message>
    <message>
        <source>Please, change them and apply again.</source>
        <translation>Cámbielos y vuelva a aplicar.</translation>
    </message>
    <message>
        <source>Text of qualitative mark %1</source>
        <translation>Texto de la nota cualitativa %1</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>Code and Group does not match with any permutation defined</source>
        <translation>El código y el grupo no coinciden con ninguna permutación definida</translation>
    </message>
    <message>
        <source>Error writing file. Please, select a writable one.</source>
        <translation>Error al escribir el archivo. Por favor, seleccione uno en el que se pueda escribir.</translation>
    </message>
    <message>
        <source>Results successfully exported to .csv file!!!</source>
        <translation>¡Resultados exportados correctamente al archivo .csv!!!</translation>
    </message>
    <message>
        <source>There is no selected test. Please, select a test to export.</source>
        <translation>No hay ningún test seleccionado. Por favor, seleccione un test para exportar.</translation>
    </message>
    <message>
        <source>Result successfully exported to .csv file!!!</source>
        <translation>¡Resultado exportado correctamente al archivo .csv!!!</translation>
    </message>
    <message>
        <source>Choose a folder to save results</source>
        <translation>Elija una carpeta para guardar los resultados</translation>
    </message>
    <message>
        <source>Corrected tests successfully exported!!!</source>
        <translation>¡Tests corregidos exportados correctamente!!!</translation>
    </message>
    <message>
        <source>Choose a folder to open</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Error while selecting the file. Please, select a correct one.</source>
        <translation>Error al seleccionar el archivo. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>boxes are not detected</source>
        <translation>no se han detectado las casillas</translation>
    </message>
    <message>
        <source>The image could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No se ha podido escribir la imagen. Por favor, compruebe que se puede escribir en la carpeta y que hay espacio suficiente en el disco.
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Pdf viewer</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Edit box detection</source>
        <translation>Editar la detección de casillas</translation>
    </message>
    <message>
        <source>The test presents forced manual marks imposed by you. You can disable it in settings or Edit marks tab.</source>
        <translation>El test tiene notas manuales forzadas impuestas por usted. Puede desactivarlas en la configuración o en la pestaña Editar notas.</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>Va a eliminar el contenido de la tabla.</translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>Este paso no se puede deshacer. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Error when opening the file. Please try again!!!</source>
        <translation>Error al abrir el archivo. ¡Por favor, vuelva a intentarlo!!!</translation>
    </message>
    <message>
        <source>Table successfully exported!!!</source>
        <translation>¡Tabla exportada correctamente!!!</translation>
    </message>
    <message>
        <source>Open .csv file with custom marks</source>
        <translation>Abrir un archivo .csv con notas personalizadas</translation>
    </message>
    <message>
        <source>Error when opening the file</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Wrong: </source>
        <translation>Incorrectas: </translation>
    </message>
    <message>
        <source>Blank: </source>
        <translation>En blanco: </translation>
    </message>
    <message>
        <source>Correct: </source>
        <translation>Correctas: </translation>
    </message>
    <message>
        <source>Mark: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Number questions evaluated: </source>
        <translation>Número de preguntas evaluadas: </translation>
    </message>
    <message>
        <source>   Number questions discarded: </source>
        <translation>   Número de preguntas descartadas: </translation>
    </message>
    <message>
        <source>           Test Reference: </source>
        <translation>           Referencia del test: </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Página: </translation>
    </message>
    <message>
        <source>Overall results:    Number of tests analyzed:    </source>
        <translation>Resultados globales:    Número de tests analizados:    </translation>
    </message>
    <message>
        <source>NUMERIC RESULTS:</source>
        <translation>RESULTADOS NUMÉRICOS:</translation>
    </message>
    <message>
        <source>Overall results:</source>
        <translation>Resultados globales:</translation>
    </message>
    <message>
        <source>Number of tests analyzed:    </source>
        <translation>Número de tests analizados:    </translation>
    </message>
    <message>
        <source>Number tests has valid permutation:    </source>
        <translation>Tests con permutación válida:    </translation>
    </message>
    <message>
        <source>       Percentage tests approved &gt;= </source>
        <translation>       Porcentaje de tests aprobados &gt;= </translation>
    </message>
    <message>
        <source>Number of tests has valid permutation:    </source>
        <translation>Número de tests con permutación válida:    </translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Suspenso</translation>
    </message>
    <message>
        <source>Detailed marks:</source>
        <translation>Notas detalladas:</translation>
    </message>
    <message>
        <source>0 tests associated to any permutation. No graph can be displayed</source>
        <translation>0 tests asociados a alguna permutación. No se puede mostrar ningún gráfico</translation>
    </message>
    <message>
        <source>Permutation mark: </source>
        <translation>Nota por permutación: </translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation>Número de tests:</translation>
    </message>
    <message>
        <source>Overall mark permutation with: </source>
        <translation>Nota global de la permutación con: </translation>
    </message>
    <message>
        <source>   Number of tests: </source>
        <translation>   Número de tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graph can be displayed</source>
        <translation>0 tests asociados a esta permutación. No se puede mostrar ningún gráfico</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correctas</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>erróneas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Test Reference: </source>
        <translation>Referencia del test: </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;    </source>
        <translation>Permutación &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Number of tests: </source>
        <translation>Número de tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graphs will be displayed</source>
        <translation>0 tests asociados a esta permutación. No se mostrarán gráficos</translation>
    </message>
    <message>
        <source>Permutation-&gt;</source>
        <translation>Permutación-&gt;</translation>
    </message>
    <message>
        <source>Permutation number tests: </source>
        <translation>Número de tests de la permutación: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Pregunta: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations!!</source>
        <translation>¡¡Resultados globales teniendo en cuenta todas las permutaciones!!</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Marks per question: </source>
        <translation>Notas por pregunta: </translation>
    </message>
    <message>
        <source>Permutation not detected-&gt;</source>
        <translation>Permutación no detectada-&gt;</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>SELECTED BOX RESULTS</source>
        <translation>RESULTADOS DE CASILLAS MARCADAS</translation>
    </message>
    <message>
        <source>Used not answered questions (NA)</source>
        <translation>Con preguntas no contestadas (NC)</translation>
    </message>
    <message>
        <source>Number tests: </source>
        <translation>Número de tests: </translation>
    </message>
    <message>
        <source>Results without (NA)</source>
        <translation>Resultados sin (NC)</translation>
    </message>
    <message>
        <source>Permutation num_exams: </source>
        <translation>Número de exámenes de la permutación: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA</source>
        <translation>Resultados globales teniendo en cuenta todas las permutaciones sin NC</translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA!!!</source>
        <translation>¡Resultados globales teniendo en cuenta todas las permutaciones sin NC!!!</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asignatura</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Asignatura: </translation>
    </message>
    <message>
        <source>Subjects </source>
        <translation>Asignaturas </translation>
    </message>
    <message>
        <source>Permutation  not detected &gt;&gt;&gt;    </source>
        <translation>Permutación  no detectada &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;   </source>
        <translation>Permutación &gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>Pointer selector</source>
        <translation>Selector puntero</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Desplazar vista</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Imágenes (*.png *.jpg)</translation>
    </message>
    <message>
        <source>Result successfully exported!!!</source>
        <translation>¡¡¡Resultado exportado correctamente!!!</translation>
    </message>
    <message>
        <source>All results successfully exported!!!</source>
        <translation>¡¡¡Todos los resultados exportados correctamente!!!</translation>
    </message>
    <message>
        <source>Unable to open .csv file. Please, select a new one!!!</source>
        <translation>No se puede abrir el fichero .csv. ¡¡¡Por favor, seleccione otro!!!</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>hoja</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>custom_marks</source>
        <translation>notas_personalizadas</translation>
    </message>
    <message>
        <source>ZORVIK STATISTICS &gt;&gt;&gt; </source>
        <translation>ESTADÍSTICAS ZORVIK &gt;&gt;&gt; </translation>
    </message>
    <message>
        <source>its name leads outside the folder</source>
        <translation>su nombre lleva fuera de la carpeta</translation>
    </message>
    <message>
        <source>... %1 files in all.</source>
        <translation>... %1 archivos en total.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be written.</source>
        <translation>No se han podido escribir %1 de %2 archivos.</translation>
    </message>
</context>
<context>
    <name>combine_results</name>
    <message>
        <source>Choose one or several files .xm to combine</source>
        <translation>Elija uno o varios archivos .xm para combinar</translation>
    </message>
    <message>
        <source>Zorvik results (*.xm)</source>
        <translation>Resultados de Zorvik (*.xm)</translation>
    </message>
    <message>
        <source>Choose a file inside the folder</source>
        <translation>Elija un archivo dentro de la carpeta</translation>
    </message>
    <message>
        <source>Output file is empty. Please, select one !!</source>
        <translation>El archivo de salida está vacío. ¡Por favor, seleccione uno!!</translation>
    </message>
    <message>
        <source>Please, select at least 2 input files to merge!!</source>
        <translation>¡Por favor, seleccione al menos 2 archivos de entrada para combinar!!</translation>
    </message>
    <message>
        <source>Files correctly combined!!!</source>
        <translation>¡Archivos combinados correctamente!!!</translation>
    </message>
    <message>
        <source>Files combined, but some corrected images or box files are not beside the output file.</source>
        <translation>Archivos combinados, pero algunas imágenes corregidas o archivos de casillas no están junto al archivo de salida.</translation>
    </message>
    <message>
        <source>These rows name no file of their folder, nothing was copied for them:</source>
        <translation>Estas filas no nombran ningún archivo de su carpeta; no se ha copiado nada para ellas:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>No se han podido copiar estos archivos:</translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido abrir el archivo de entrada. ¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Could not  find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido encontrar el tipo de archivo. ¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>File code doesn&apos;t match the test code. Please, select a correct result file!!
 Error in file: </source>
        <translation>El código del archivo no coincide con el código del test. ¡Por favor, seleccione un archivo de resultados correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>The number of questions of the selected file doesn&apos;t match the selected test number of questions. Please, select a correct result file!!
 Error in file: </source>
        <translation>El número de preguntas del archivo seleccionado no coincide con el número de preguntas del test seleccionado. ¡Por favor, seleccione un archivo de resultados correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>The output file is one of the input files. Please, select another output file!!
 Error in file: </source>
        <translation>El archivo de salida es uno de los archivos de entrada. ¡Por favor, seleccione otro archivo de salida!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Two sheets of the inputs would leave different files under one name in the output folder. Nothing was written. Please, choose another output folder!!
 Error in file: </source>
        <translation>Dos hojas de las entradas dejarían archivos distintos con un mismo nombre en la carpeta de salida. No se ha escrito nada. ¡Por favor, elija otra carpeta de salida!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Could not open the output file. Please, check that you have permissions to write in the selected folder, and try again!!</source>
        <translation>No se ha podido abrir el archivo de salida. ¡Por favor, compruebe que tiene permisos de escritura en la carpeta seleccionada y vuelva a intentarlo!!</translation>
    </message>
    <message>
        <source>Another writer kept the output file for more than %1 seconds: it is held by %2. Nothing was written. Please, try again once it has ended.
 Error in file: </source>
        <translation>Otro programa ha retenido el archivo de salida más de %1 segundos: lo tiene %2. No se ha escrito nada. Vuelva a intentarlo cuando haya terminado.
 Error en el archivo: </translation>
    </message>
    <message>
        <source>combined_results</source>
        <translation>resultados_combinados</translation>
    </message>
    <message>
        <source>%1 is not a file of this computer. Please, type a path of this computer, or choose the output file with the button.</source>
        <translation>%1 no es un archivo de este ordenador. Por favor, escriba una ruta de este ordenador o elija el archivo de salida con el botón.</translation>
    </message>
    <message>
        <source>%1 is a folder. Please, type the output file&apos;s name after it.</source>
        <translation>%1 es una carpeta. Por favor, escriba detrás el nombre del archivo de salida.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>These sheets are in more than one input file, each time with its own corrected picture: %1. The output folder can hold only one picture of each sheet, so nothing was written. Please, leave out of the list one of the input files that hold them, then combine again.</source>
        <translation>Estas hojas están en más de un archivo de entrada, cada vez con su propia imagen corregida: %1. La carpeta de salida solo puede guardar una imagen de cada hoja, así que no se ha escrito nada. Por favor, quite de la lista uno de los archivos de entrada que las contienen y vuelva a combinar.</translation>
    </message>
</context>
<context>
    <name>combine_resultsDLG</name>
    <message>
        <source>Combine Results</source>
        <translation>Combinar resultados</translation>
    </message>
    <message>
        <source>Test reference:</source>
        <translation>Referencia del test:</translation>
    </message>
    <message>
        <source>1.-&gt; Result .xm files to combine:</source>
        <translation>1.-&gt; Archivos de resultados .xm a combinar:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>2.-&gt; Select output file</source>
        <translation>2.-&gt; Seleccione el archivo de salida</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>3.-&gt; Combine Files into output file</source>
        <translation>3.-&gt; Combinar los archivos en el archivo de salida</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Cerrar y volver</translation>
    </message>
</context>
<context>
    <name>print_excel_results_DLG</name>
    <message>
        <source>Export results to excel (.csv)</source>
        <translation>Exportar los resultados a excel (.csv)</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimir las páginas de enunciados</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export all in one file</source>
        <translation>Todo en un archivo</translation>
    </message>
    <message>
        <source>Export all in one file per entry</source>
        <translation>Un archivo por entrada</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Exportar solo el test seleccionado</translation>
    </message>
</context>
<context>
    <name>print_image_results_DLG</name>
    <message>
        <source>Export image results</source>
        <translation>Exportar los resultados en imágenes</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimir las páginas de enunciados</translation>
    </message>
    <message>
        <source>Export images</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print in  the pages the solutions for each question</source>
        <translation>Imprimir en las páginas las soluciones de cada pregunta</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Exportar solo el test seleccionado</translation>
    </message>
</context>
<context>
    <name>setting_results_DLG</name>
    <message>
        <source>Setting results</source>
        <translation>Configuración de los resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show number wrong answers</source>
        <translation>Mostrar n.º de respuestas incorrectas</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabecera</translation>
    </message>
    <message>
        <source>Show number blank questions</source>
        <translation>Mostrar n.º de preguntas en blanco</translation>
    </message>
    <message>
        <source>Show number correct answers</source>
        <translation>Mostrar n.º de respuestas correctas</translation>
    </message>
    <message>
        <source>Show Marks</source>
        <translation>Mostrar la nota</translation>
    </message>
    <message>
        <source>Show pass/fail</source>
        <translation>Mostrar aprobado/suspenso</translation>
    </message>
    <message>
        <source>Edit  test results</source>
        <translation>Editar los resultados del test</translation>
    </message>
    <message>
        <source>Force manual marks if added by user</source>
        <translation>Forzar las notas manuales del usuario</translation>
    </message>
</context>
</TS>
