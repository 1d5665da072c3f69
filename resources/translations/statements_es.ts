<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>set_statements</name>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>You are going to remove the statement "%1". This step can not be undone.
Do you want to continue?</source>
        <translation>Va a eliminar el enunciado «%1». Este paso no se puede deshacer.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Only this row has been removed: another row of the table holds the same statement "%1", which stays on the server. Remove that row too to delete the statement from the server.</source>
        <translation>Solo se ha eliminado esta fila: otra fila de la tabla contiene el mismo enunciado «%1», que se mantiene en el servidor. Elimine también esa fila para borrar el enunciado del servidor.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the statement has not been removed.</source>
        <translation>No hay conexión con el servidor: el enunciado no se ha eliminado.</translation>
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
        <source>This form is devoted to manage the statements used to create the tests.
</source>
        <translation>Este formulario sirve para gestionar los enunciados con los que se crean los exámenes.
</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Seleccione elementos</translation>
    </message>
</context>
<context>
    <name>set_statements_DLG</name>
    <message>
        <source>Set Statements</source>
        <translation>Enunciados</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Zorvik: Staments - table</source>
        <translation>Zorvik: Enunciados - tabla</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Duplicate row</source>
        <translation>Duplicar fila</translation>
    </message>
    <message>
        <source>Edit statement</source>
        <translation>Editar enunciado</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar de CSV</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Exportar a hoja de cálculo (.csv)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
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
        <source>Activate/Deactivate Filters</source>
        <translation>Activar/desactivar filtros</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Activate/Deactivate Sorting</source>
        <translation>Activar/desactivar ordenación</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Number answers</source>
        <translation>Número de respuestas</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Apply filters</source>
        <translation>Aplicar filtros</translation>
    </message>
    <message>
        <source>Zorvik: Set statements for test</source>
        <translation>Zorvik: Enunciados del examen</translation>
    </message>
    <message>
        <source>Use statements in test:</source>
        <translation>Enunciados para el examen:</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Take out the list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Export to test and close</source>
        <translation>Exportar al examen y cerrar</translation>
    </message>
    <message>
        <source>Import From Excel (.csv)</source>
        <translation>Importar de hoja de cálculo (.csv)</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Exportar a hoja de cálculo (.csv)</translation>
    </message>
    <message>
        <source>&amp;Export to PDF</source>
        <translation>&amp;Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF print preview</source>
        <translation>Vista previa de impresión PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Cerrar y volver</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>Duplicate Row</source>
        <translation>Duplicar fila</translation>
    </message>
    <message>
        <source>Edit Row</source>
        <translation>Editar fila</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Eliminar fila</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostrar todas las etiquetas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>ID Num</source>
        <translation>Núm. ID</translation>
    </message>
    <message>
        <source>Label2</source>
        <translation>Etiqueta2</translation>
    </message>
    <message>
        <source>Label3</source>
        <translation>Etiqueta3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asignatura</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Number uses</source>
        <translation>Número de usos</translation>
    </message>
    <message>
        <source>Test where appears</source>
        <translation>Tests donde aparece</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Enunciado</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>number_answers_correct</source>
        <translation>respuestas_correctas</translation>
    </message>
    <message>
        <source>Difficulty-automatic</source>
        <translation>Dificultad automática</translation>
    </message>
    <message>
        <source>labels ID</source>
        <translation>ID de etiquetas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Answers_inline</source>
        <translation>Respuestas_en_línea</translation>
    </message>
</context>
</TS>
