<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>manual_marks_detector</name>
    <message>
        <source>Test Edition options</source>
        <translation>Opciones de edición del test</translation>
    </message>
    <message>
        <source>Tests List</source>
        <translation>Lista de tests</translation>
    </message>
    <message>
        <source>Zorvik Test Image Editor</source>
        <translation>Editor de imágenes de tests de Zorvik</translation>
    </message>
    <message>
        <source>There are errors in corner marks detection. Please, use the painting tool to correct it!!!</source>
        <translation>Hay errores en la detección de las marcas de las esquinas. ¡¡¡Por favor, use la herramienta de pintura para corregirlo!!!</translation>
    </message>
    <message>
        <source>Congratulations, corner marks are correctly detected!!!</source>
        <translation>¡¡¡Enhorabuena, las marcas de las esquinas se detectan correctamente!!!</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar a la ventana</translation>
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
        <source>Pointer selector</source>
        <translation>Selector puntero</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Desplazar vista</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Left</source>
        <translation>Girar la imagen 90º a la izquierda</translation>
    </message>
    <message>
        <source>Rotate
Left</source>
        <translation>Girar
izquierda</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Right</source>
        <translation>Girar la imagen 90º a la derecha</translation>
    </message>
    <message>
        <source>Rotate
Right</source>
        <translation>Girar
derecha</translation>
    </message>
    <message>
        <source>Corner mark</source>
        <translation>Marca de esquina</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>Reference number mark</source>
        <translation>Marca del número de referencia</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>ID mark</source>
        <translation>Marca de ID</translation>
    </message>
    <message>
        <source>Answer box mark</source>
        <translation>Marca de casilla de respuesta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Rubber</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todos</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Cerrar archivo</translation>
    </message>
    <message>
        <source>Error when saving the test image. Please, try again.</source>
        <translation>Error al guardar la imagen del test. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Test corrected!!!</source>
        <translation>¡¡¡Test corregido!!!</translation>
    </message>
    <message>
        <source>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</source>
        <translation>Archivos de imagen (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>There are marks that have not been written in the image.</source>
        <translation>Hay marcas que no se han escrito en la imagen.</translation>
    </message>
    <message>
        <source>Open test image</source>
        <translation>Abrir imagen de test</translation>
    </message>
    <message>
        <source>Choose a file inside to select the folder</source>
        <translation>Elija un archivo de la carpeta para seleccionarla</translation>
    </message>
    <message>
        <source>Empty folder. Please, try again.</source>
        <translation>Carpeta vacía. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No readable images to open.</source>
        <translation>No hay imágenes legibles que abrir.</translation>
    </message>
    <message>
        <source>Do you want to change without saving?</source>
        <translation>¿Desea cambiar sin guardar?</translation>
    </message>
    <message>
        <source>Error opening the test path. Please, try again.</source>
        <translation>Error al abrir la ruta del test. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Path is Empty</source>
        <translation>La ruta está vacía</translation>
    </message>
    <message>
        <source>Error opening the test image. Please, try again.</source>
        <translation>Error al abrir la imagen del test. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Image is Empty</source>
        <translation>La imagen está vacía</translation>
    </message>
    <message>
        <source>Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels.</source>
        <translation>La imagen del test es demasiado pequeña para que el sistema la analice. Tamaño mínimo: 795x1124 píxeles.</translation>
    </message>
    <message>
        <source>Do you want to close without saving?</source>
        <translation>¿Desea cerrar sin guardar?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Cerrar y volver</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete item from test</source>
        <translation>Borrar el elemento del test</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items</source>
        <translation>Seleccionar todos los elementos</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Seleccionar &amp;nada</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Unselect items</source>
        <translation>Deseleccionar los elementos</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>&amp;Ampliar (25%)</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>&amp;Reducir (25%)</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Elemento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>About Zorvik Image Editor</source>
        <translation>Acerca del editor de imágenes de Zorvik</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Test Image Editor&lt;/b&gt;</source>
        <translation>&lt;p&gt;El editor de imágenes de tests de Zorvik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Its original could not be kept in the folder %1, so the scan was not changed: %2</source>
        <translation>No se ha podido guardar su original en la carpeta %1, así que la imagen escaneada no se ha modificado: %2</translation>
    </message>
    <message>
        <source>the top-left circle</source>
        <translation>el círculo superior izquierdo</translation>
    </message>
    <message>
        <source>the top-right circle</source>
        <translation>el círculo superior derecho</translation>
    </message>
    <message>
        <source>the bottom-left circle</source>
        <translation>el círculo inferior izquierdo</translation>
    </message>
    <message>
        <source>the bottom-right circle</source>
        <translation>el círculo inferior derecho</translation>
    </message>
    <message>
        <source>the middle mark</source>
        <translation>la marca central</translation>
    </message>
    <message>
        <source>The four circles were found, but they do not lie as the corners of a sheet.</source>
        <translation>Se han encontrado los cuatro círculos, pero no están situados como las esquinas de una hoja.</translation>
    </message>
    <message>
        <source>Paint each with the Corner tool centred on its printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>Píntelos con la herramienta Esquina centrados en su círculo impreso; &quot;%1&quot; muestra las esquinas encontradas.</translation>
    </message>
    <message>
        <source>The corners are found (drawn in red), but the printed squares do not lie where they place the sheet: a painted corner may lie off its circle. Paint it again centred on the printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>Las esquinas se encuentran (dibujadas en rojo), pero los cuadrados impresos no están donde ellas sitúan la hoja: una esquina pintada puede estar fuera de su círculo. Píntela de nuevo centrada en el círculo impreso; &quot;%1&quot; muestra las esquinas encontradas.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <translation>Marcas no encontradas: %1.</translation>
    </message>
</context>
<context>
    <name>manual_mask_DLG</name>
    <message>
        <source>Set manual marks</source>
        <translation>Marcas manuales</translation>
    </message>
    <message>
        <source>-         Marks Size        +</source>
        <translation>-      Tamaño de las marcas      +</translation>
    </message>
    <message>
        <source>Print marks</source>
        <translation>Imprimir marcas</translation>
    </message>
    <message>
        <source>check corners</source>
        <translation>Ver esquinas</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Borrar marcas</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
</TS>
