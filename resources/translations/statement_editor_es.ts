<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>myTextEdit</name>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>Las líneas con etiquetas no se pueden editar.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Por favor, escriba dentro de las etiquetas destinadas a ello.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor</name>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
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
            <source>Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?</source>
            <translation>Borre esta línea y escriba aquí su enunciado. Ejemplo: ¿Cuál es el valor de la constante de Avogadro?</translation>
        </message>
        <message>
            <source>answer_</source>
            <translation>respuesta_</translation>
        </message>
        <message>
            <source>Remove this line and write here the correct answer. Example: 6.02214 E23</source>
            <translation>Borre esta línea y escriba aquí la respuesta correcta. Ejemplo: 6.02214 E23</translation>
        </message>
        <message>
            <source>Remove this line and write here a wrong answer. Example: 3.45 E10</source>
            <translation>Borre esta línea y escriba aquí una respuesta incorrecta. Ejemplo: 3.45 E10</translation>
        </message>
        <message>
            <source>Statement Editor</source>
            <translation>Editor de enunciados</translation>
        </message>
        <message>
            <source>Duplicate statement</source>
            <translation>Duplicar enunciado</translation>
        </message>
        <message>
            <source>New statement</source>
            <translation>Nuevo enunciado</translation>
        </message>
        <message>
            <source>File Actions</source>
            <translation>Acciones de archivo</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <translation>Vista previa de impresión...</translation>
        </message>
        <message>
            <source>&amp;Export PDF...</source>
            <translation>&amp;Exportar PDF...</translation>
        </message>
        <message>
            <source>Cl&amp;ose and back</source>
            <translation>Cerrar y &amp;volver</translation>
        </message>
        <message>
            <source>Insert &amp;Image</source>
            <translation>Insertar &amp;imagen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Statements editor. Write here your statements to be included into the database.</source>
            <translation>Editor de enunciados. Escriba aquí los enunciados que se incluirán en la base de datos.</translation>
        </message>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>Las líneas con etiquetas no se pueden editar.</translation>
        </message>
        <message>
            <source>Number of images exceed the limit of </source>
            <translation>El número de imágenes supera el límite de </translation>
        </message>
        <message>
            <source>  images per statement. Please remove a previous image to insert a new one.</source>
            <translation>  imágenes por enunciado. Por favor, elimine una imagen anterior para insertar una nueva.</translation>
        </message>
        <message>
            <source>Images left out: %1. They could not be read (a link to another computer, or a missing or unreadable file); a statement keeps only the images stored with it.</source>
            <translation>Imágenes omitidas: %1. No se han podido leer (un enlace a otro ordenador, o un archivo que falta o no se puede leer); un enunciado solo guarda las imágenes almacenadas con él.</translation>
        </message>
        <message>
            <source>The selection contains tags that can't be modified. Please, avoid their selection to edit the text.</source>
            <translation>La selección contiene etiquetas que no se pueden modificar. Por favor, no las seleccione para editar el texto.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Por favor, escriba dentro de las etiquetas destinadas a ello.</translation>
        </message>
        <message>
            <source>Image edit or new </source>
            <translation>Editar imagen o nueva </translation>
        </message>
        <message>
            <source>Image edit </source>
            <translation>Editar imagen </translation>
        </message>
        <message>
            <source> width - height</source>
            <translation> ancho - alto</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Select all</source>
            <translation>&amp;Seleccionar todo</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Cut</source>
            <translation>Cor&amp;tar</translation>
        </message>
        <message>
            <source>Ctrl+X</source>
            <translation>Ctrl+X</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Pegar</translation>
        </message>
        <message>
            <source>Ctrl+V</source>
            <translation>Ctrl+V</translation>
        </message>
        <message>
            <source>Open File...</source>
            <translation>Abrir archivo...</translation>
        </message>
        <message>
            <source>HTML-Files (*.htm *.html);;All Files (*)</source>
            <translation>Archivos HTML (*.htm *.html);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Statement Name is empty. </source>
            <translation>El nombre del enunciado está vacío. </translation>
        </message>
        <message>
            <source>Please, write a name before saving.</source>
            <translation>Por favor, escriba un nombre antes de guardar.</translation>
        </message>
        <message>
            <source>The statement name is already in use by other statements.</source>
            <translation>El nombre del enunciado ya lo usan otros enunciados.</translation>
        </message>
        <message>
            <source>Do you want to save anyway?</source>
            <translation>¿Desea guardarlo de todos modos?</translation>
        </message>
        <message>
            <source>The document has been modified.
Do you want to save your changes?</source>
            <translation>El documento se ha modificado.
¿Desea guardar los cambios?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the statement has not been stored.</source>
            <translation>No hay conexión con el servidor: el enunciado no se ha guardado.</translation>
        </message>
        <message>
            <source>Saved in this window: the statement is sent to the server when the window closes.</source>
            <translation>Guardado en esta ventana: el enunciado se envía al servidor al cerrar la ventana.</translation>
        </message>
        <message>
            <source>The window stays open with the statement: log in again, then close the window to store it. Discard closes the window without storing the statement.</source>
            <translation>La ventana sigue abierta con el enunciado: vuelva a iniciar sesión y cierre la ventana para guardarlo. Descartar cierra la ventana sin guardar el enunciado.</translation>
        </message>
        <message>
            <source>The lines with tags of this statement are not whole: the statement has not been saved.</source>
            <translation>Las líneas con etiquetas de este enunciado no están completas: el enunciado no se ha guardado.</translation>
        </message>
        <message>
            <source>Undo the last changes until every line with tags is back in its place, then save again.</source>
            <translation>Deshaga los últimos cambios hasta que cada línea con etiquetas vuelva a su sitio y guarde de nuevo.</translation>
        </message>
        <message>
            <source>Images left out: %1. They are SVG drawings, which a statement cannot hold; a statement keeps PNG, JPEG, BMP and GIF pictures.</source>
            <translation>Imágenes omitidas: %1. Son dibujos SVG, que un enunciado no puede contener; un enunciado guarda imágenes PNG, JPEG, BMP y GIF.</translation>
        </message>
        <message>
            <source>Export each from the drawing program as a PNG picture and insert that.</source>
            <translation>Exporte cada uno desde el programa de dibujo como imagen PNG e inserte esa.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor_DLG</name>
        <message>
            <source>Statement Editor</source>
            <translation>Editor de enunciados</translation>
        </message>
        <message>
            <source>Zorvik: Statement options</source>
            <translation>Zorvik: Opciones del enunciado</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetas</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Añadir etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Eliminar etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Statement Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Write statement name here</source>
            <translation>Escriba aquí el nombre del enunciado</translation>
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
            <source>Number answers</source>
            <translation>Número de respuestas</translation>
        </message>
        <message>
            <source>Answers shown in line, instead of in column</source>
            <translation>Respuestas en línea, en lugar de en columna</translation>
        </message>
        <message>
            <source>Answers in line</source>
            <translation>Respuestas en línea</translation>
        </message>
        <message>
            <source>Number answers correct</source>
            <translation>Número de respuestas correctas</translation>
        </message>
        <message>
            <source>Difficulty (1 to 10)</source>
            <translation>Dificultad (1 a 10)</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Zorvik: Preview</source>
            <translation>Zorvik: Vista previa</translation>
        </message>
        <message>
            <source>HTML code</source>
            <translation>Código HTML</translation>
        </message>
        <message>
            <source>apply inverse</source>
            <translation>aplicar inverso</translation>
        </message>
    </context>
</TS>
