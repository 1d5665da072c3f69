<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DocumentView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Número de palabras del documento</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Número de palabras de la página</translation>
    </message>
    <message>
        <source>Printing '%1'...</source>
        <translation>Imprimiendo '%1'...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No se ha podido guardar la imagen.</translation>
    </message>
    <message>
        <source>Loading pdf...</source>
        <translation>Cargando pdf...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Unlock %1</source>
        <translation>Desbloquear %1</translation>
    </message>
    <message>
        <source>This link opens &quot;%1&quot;. Do you want to open it?</source>
        <translation>Este enlace abre &quot;%1&quot;. ¿Desea abrirlo?</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Image Viewer&lt;/b&gt;</source>
        <translation>&lt;p&gt;El visor de imágenes de Zorvik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>About Image Viewer</source>
        <translation>Acerca del visor de imágenes</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>&amp;Ampliar (25%)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>&amp;Reducir (25%)</translation>
    </message>
    <message>
        <source>Zorvik Viewer</source>
        <translation>Visor de Zorvik</translation>
    </message>
</context>
<context>
    <name>PageItem</name>
    <message>
        <source>Click to jump to the line</source>
        <translation>Haga clic para saltar a la línea</translation>
    </message>
    <message>
        <source>Convert page to png image</source>
        <translation>Convertir la página en imagen png</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Número de palabras del documento</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Número de palabras de la página</translation>
    </message>
    <message>
        <source>Open the file browser</source>
        <translation>Abrir el explorador de archivos</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>&quot;%1&quot; was not found in the document.</source>
        <translation>No se ha encontrado «%1» en el documento.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar anchura</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Posición siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Presentation...</source>
        <translation>Presentación...</translation>
    </message>
    <message>
        <source>Previous Position</source>
        <translation>Posición anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zorvik --- pdf viewer</source>
        <translation>Zorvik --- visor de pdf</translation>
    </message>
    <message>
        <source>Zorvik --- pdf viewer: </source>
        <translation>Zorvik --- visor de pdf: </translation>
    </message>
</context>
</TS>
