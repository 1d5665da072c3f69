<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>print_permutations_DLG</name>
        <message>
            <source>Print permutations</source>
            <translation>Imprimir permutaciones</translation>
        </message>
        <message>
            <source>Print Statement Pages</source>
            <translation>Imprimir las páginas de enunciados</translation>
        </message>
        <message>
            <source>Print Statements</source>
            <translation>Enunciados</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Print Answer Pages</source>
            <translation>Imprimir las hojas de respuestas</translation>
        </message>
        <message>
            <source>Print Boxes page</source>
            <translation>Hoja de casillas</translation>
        </message>
        <message>
            <source>Print in  the pages the solutions for each question</source>
            <translation>Imprimir en las páginas la solución de cada pregunta</translation>
        </message>
        <message>
            <source>Print solutions   -&gt;</source>
            <translation>Imprimir soluciones   -&gt;</translation>
        </message>
        <message>
            <source>The solutions will appear in the test pages.
  Enable this option if you print the tests
for your own revision, not to give them 
to students. </source>
            <translation>Las soluciones aparecerán en las páginas.
  Active esta opción si imprime los tests
para su propia revisión, no para
repartirlos a los alumnos. </translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Exportar en un archivo</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Exportar en varios archivos</translation>
        </message>
    </context>
    <context>
        <name>set_perm_DLG</name>
        <message>
            <source>Set Permutation Solutions</source>
            <translation>Definir Permutaciones con Soluciones</translation>
        </message>
        <message>
            <source>Zorvik: Solutions table</source>
            <translation>Zorvik: Tabla de soluciones</translation>
        </message>
        <message>
            <source>Import from excel (.csv)</source>
            <translation>Importar de Excel (.csv)</translation>
        </message>
        <message>
            <source>Export to excel (.csv)</source>
            <translation>Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>Generate permutation tests</source>
            <translation>Exportar tests con permutación</translation>
        </message>
        <message>
            <source>Activate/Deactivate Filters</source>
            <translation>Activar/desactivar filtros</translation>
        </message>
        <message>
            <source>Ctrl+F</source>
            <translation>Ctrl+F</translation>
        </message>
        <message>
            <source>Insert permutation</source>
            <translation>Insertar permutación</translation>
        </message>
        <message>
            <source>Insert random filled permutation</source>
            <translation>Insertar permutación aleatoria</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicar fila</translation>
        </message>
        <message>
            <source>Remove row</source>
            <translation>Eliminar fila</translation>
        </message>
        <message>
            <source>Remove all rows</source>
            <translation>Eliminar todas las filas</translation>
        </message>
        <message>
            <source>Table answers:</source>
            <translation>Tabla de soluciones:</translation>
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
            <source>Table sort questions:</source>
            <translation>Tabla de orden de preguntas:</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>Opciones de visualización</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Importar de Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Generar plantillas (PDF)</translation>
        </message>
        <message>
            <source>&amp;Add Permutation</source>
            <translation>&amp;Añadir permutación</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Copy Permutation</source>
            <translation>&amp;Copiar permutación</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Eliminar fila</translation>
        </message>
        <message>
            <source>Ctrl+D</source>
            <translation>Ctrl+D</translation>
        </message>
        <message>
            <source>Remove All Rows</source>
            <translation>Eliminar todas las filas</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntero</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mano</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajustar a la ventana</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Tamaño normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Edit in Viewer</source>
            <translation>Editar en el visor</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajustar al ancho</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close and Back</source>
            <translation>Cerrar y volver</translation>
        </message>
        <message>
            <source>Add random permutation</source>
            <translation>Añadir permutación aleatoria</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Cambiar vista casillas/enunciado</translation>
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
            <translation>No se pueden añadir más permutaciones. Todas las combinaciones posibles ya se usan.</translation>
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
            <source>This permutation already exists!</source>
            <translation>¡Esta permutación ya existe!</translation>
        </message>
        <message>
            <source>This permutation already exist!</source>
            <translation>¡Esta permutación ya existe!</translation>
        </message>
        <message>
            <source>the solutions table</source>
            <translation>la tabla de soluciones</translation>
        </message>
        <message>
            <source>the questions sort table</source>
            <translation>la tabla de orden de preguntas</translation>
        </message>
        <message>
            <source>There are two entries for the same permutation. Please, correct it!!</source>
            <translation>Hay dos filas para la misma permutación. ¡¡Corríjalo, por favor!!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>¡¡Rellene todos los campos, por favor!!</translation>
        </message>
        <message>
            <source>Row %1 of %2: the code &quot;%3&quot; is no digit from 0 to 9.</source>
            <translation>Fila %1 de %2: el código &quot;%3&quot; no es una cifra de 0 a 9.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the group &quot;%3&quot; is no number from 00 to 99.</source>
            <translation>Fila %1 de %2: el grupo &quot;%3&quot; no es un número de 00 a 99.</translation>
        </message>
        <message>
            <source>Row %1 of %2: &quot;%3&quot; is not one of the test&apos;s answers.</source>
            <translation>Fila %1 de %2: &quot;%3&quot; no es una de las respuestas del test.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the position &quot;%3&quot; is no whole number.</source>
            <translation>Fila %1 de %2: la posición &quot;%3&quot; no es un número entero.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the versions have not been saved.</source>
            <translation>No hay conexión con el servidor: las permutaciones no se han guardado.</translation>
        </message>
        <message>
            <source>Please, connect again and save them.</source>
            <translation>Conéctese de nuevo y guárdelas, por favor.</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>¿Desea guardarlos antes de cerrar?</translation>
        </message>
        <message>
            <source>Save File</source>
            <translation>Guardar archivo</translation>
        </message>
        <message>
            <source>excel .csv (*.csv)</source>
            <translation>excel .csv (*.csv)</translation>
        </message>
        <message>
            <source>Permutations for </source>
            <translation>Permutaciones del </translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error al abrir el archivo. ¡¡¡Inténtelo de nuevo, por favor!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>¡¡¡Tabla exportada correctamente!!!</translation>
        </message>
        <message>
            <source>Open .csv file</source>
            <translation>Abrir archivo .csv</translation>
        </message>
        <message>
            <source>Excel Files (*.csv )</source>
            <translation>Archivos de Excel (*.csv )</translation>
        </message>
        <message>
            <source>Error when opening the file</source>
            <translation>Error al abrir el archivo</translation>
        </message>
        <message>
            <source>Try again.</source>
            <translation>Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>No se ha podido escribir el archivo %1.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>La hoja de respuestas de este test no cabe en su página.</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Error when selecting a filename. Please, try it again!!!</source>
            <translation>Error al elegir el nombre del archivo. ¡¡¡Inténtelo de nuevo, por favor!!!</translation>
        </message>
        <message>
            <source>Tests exported successfully!!!</source>
            <translation>¡¡¡Tests exportados correctamente!!!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>¡¡¡Tests de las permutaciones exportados correctamente!!!</translation>
        </message>
        <message>
            <source>WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS.</source>
            <translation>¡¡¡ATENCIÓN!!! ESTE ENUNCIADO MUESTRA LAS SOLUCIONES DE LAS PREGUNTAS.</translation>
        </message>
        <message>
            <source>All the correct answers are highlighted by the &quot;*&quot; symbol.</source>
            <translation>Todas las respuestas correctas están marcadas con el símbolo &quot;*&quot;.</translation>
        </message>
        <message>
            <source>the code &quot;%1&quot; is no digit from 0 to 9</source>
            <translation>el código &quot;%1&quot; no es una cifra de 0 a 9</translation>
        </message>
        <message>
            <source>the group &quot;%1&quot; is no number from 0 to 99</source>
            <translation>el grupo &quot;%1&quot; no es un número de 0 a 99</translation>
        </message>
        <message>
            <source>the line has too few fields</source>
            <translation>la línea tiene demasiado pocos campos</translation>
        </message>
        <message>
            <source>&quot;%1&quot; is not one of the test&apos;s answers</source>
            <translation>&quot;%1&quot; no es una de las respuestas del test</translation>
        </message>
        <message>
            <source>the position &quot;%1&quot; is no whole number</source>
            <translation>la posición &quot;%1&quot; no es un número entero</translation>
        </message>
        <message>
            <source>its code and group come twice in the file</source>
            <translation>su código y grupo aparecen dos veces en el archivo</translation>
        </message>
        <message>
            <source>the table has this code and group already</source>
            <translation>la tabla ya tiene este código y grupo</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines cannot become versions:</source>
            <translation>No se ha importado nada. Estas líneas no pueden ser permutaciones:</translation>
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
        <translation>enunciados_de_las_versiones</translation>
    </message>
    <message>
        <source>answer_sheets</source>
        <translation>hojas_de_respuestas</translation>
    </message>
    <message>
        <source>versions</source>
        <translation>versiones</translation>
    </message>
    <message>
        <source>The versions have been saved.</source>
        <translation>Las versiones se han guardado.</translation>
    </message>
</context>
</TS>
