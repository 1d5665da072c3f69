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
        <translation>Ruta del examen</translation>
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
        <translation>Exportar exámenes (imágenes)</translation>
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
        <source>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>No se ha podido escribir el archivo de resultados. Por favor, compruebe que se puede escribir en la carpeta y que hay espacio suficiente en el disco.
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Try to save it again, or close the window without saving the changes?</source>
        <translation>¿Intentar guardarlo de nuevo, o cerrar la ventana sin guardar los cambios?</translation>
    </message>
</context>
</TS>
