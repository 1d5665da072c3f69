<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Automatic Font Merging:</source>
        <translation>Combinación automática de fuentes:</translation>
    </message>
    <message>
        <source>Subset:</source>
        <translation>Subconjunto:</translation>
    </message>
    <message>
        <source>&amp;Copy last to clipboard</source>
        <translation>&amp;Copiar el último al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Character Map</source>
        <translation>Mapa de caracteres</translation>
    </message>
    <message>
        <source>Basic Latin</source>
        <translation>Latín básico</translation>
    </message>
    <message>
        <source>Latin-1 Supplement</source>
        <translation>Suplemento Latín-1</translation>
    </message>
    <message>
        <source>Latin Extended-A</source>
        <translation>Latín extendido A</translation>
    </message>
    <message>
        <source>Latin Extended-B</source>
        <translation>Latín extendido B</translation>
    </message>
    <message>
        <source>IPA extensions</source>
        <translation>Extensiones IPA</translation>
    </message>
    <message>
        <source>Spacing Modifier Letters</source>
        <translation>Letras modificadoras de espaciado</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks</source>
        <translation>Diacríticos combinables</translation>
    </message>
    <message>
        <source>Greek and Coptic</source>
        <translation>Griego y copto</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Cyrillic Supplement</source>
        <translation>Suplemento cirílico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Phonetic Extensions</source>
        <translation>Extensiones fonéticas</translation>
    </message>
    <message>
        <source>Phonetic Extensions Supplement</source>
        <translation>Suplemento de extensiones fonéticas</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks Supplement</source>
        <translation>Suplemento de diacríticos combinables</translation>
    </message>
    <message>
        <source>Latin Extended Additional</source>
        <translation>Latín extendido adicional</translation>
    </message>
    <message>
        <source>Greek Extended</source>
        <translation>Griego extendido</translation>
    </message>
    <message>
        <source>General Punctuation</source>
        <translation>Puntuación general</translation>
    </message>
    <message>
        <source>Superscripts and Subscripts</source>
        <translation>Superíndices y subíndices</translation>
    </message>
    <message>
        <source>Currency Symbols</source>
        <translation>Símbolos de moneda</translation>
    </message>
    <message>
        <source>Letterlike Symbols</source>
        <translation>Símbolos con forma de letra</translation>
    </message>
    <message>
        <source>Number Forms</source>
        <translation>Formas numéricas</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Mathematical Operators</source>
        <translation>Operadores matemáticos</translation>
    </message>
    <message>
        <source>Miscellaneous Technical</source>
        <translation>Técnicos varios</translation>
    </message>
    <message>
        <source>Enclosed Alphanumerics</source>
        <translation>Alfanuméricos encerrados</translation>
    </message>
    <message>
        <source>Geometric Shapes</source>
        <translation>Formas geométricas</translation>
    </message>
    <message>
        <source>Dingbats</source>
        <translation>Dingbats</translation>
    </message>
    <message>
        <source>Glagolitic</source>
        <translation>Glagolítico</translation>
    </message>
    <message>
        <source>Supplemental Punctuation</source>
        <translation>Puntuación suplementaria</translation>
    </message>
    <message>
        <source>Modifier Tone Letters</source>
        <translation>Letras modificadoras de tono</translation>
    </message>
    <message>
        <source>Phags-pa</source>
        <translation>Phags-pa</translation>
    </message>
    <message>
        <source>Alphabetic Presentation Forms</source>
        <translation>Formas de presentación alfabéticas</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>Insert the characters of the line into the text</source>
        <translation>Insertar en el texto los caracteres de la línea</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>Image minimal editor</source>
        <translation>Editor mínimo de imágenes</translation>
    </message>
    <message>
        <source>Image manipulation</source>
        <translation>Manipulación de la imagen</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Only save CTRL+S</source>
        <translation>Solo guardar: CTRL+S</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Quality on Save:</source>
        <translation>Calidad al guardar:</translation>
    </message>
    <message>
        <source>Filter apply:</source>
        <translation>Aplicar filtro:</translation>
    </message>
    <message>
        <source>Color selector:</source>
        <translation>Selector de color:</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Girar:</translation>
    </message>
    <message>
        <source>Image info</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Crop coordinate</source>
        <translation>Coordenadas del recorte</translation>
    </message>
    <message>
        <source>Select a filter..</source>
        <translation>Seleccione un filtro..</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>RGB Swapped</source>
        <translation>RGB intercambiado</translation>
    </message>
    <message>
        <source>InvertPixels color</source>
        <translation>Invertir colores</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorear</translation>
    </message>
    <message>
        <source>No crop action</source>
        <translation>Sin recorte</translation>
    </message>
    <message>
        <source>Init crop on X=%1 Y=%2  px %3x%4 CTRL + mouse to move crop area.</source>
        <translation>Recorte desde X=%1 Y=%2  px %3x%4 CTRL + ratón para mover el área de recorte.</translation>
    </message>
    <message>
        <source>Name: %1 %2x%3 / Size %4 / lastModified %5 %6</source>
        <translation>Nombre: %1 %2x%3 / Tamaño %4 / modificado %5 %6</translation>
    </message>
    <message>
        <source>Save image after rotation!</source>
        <translation>¡Guarde la imagen después de girarla!</translation>
    </message>
    <message>
        <source>This image is not in the folder of statement images: it opens read-only and is not changed.</source>
        <translation>Esta imagen no está en la carpeta de imágenes de enunciados: se abre solo para lectura y no se modifica.</translation>
    </message>
    <message>
        <source>The image could not be saved. The file keeps its earlier picture.</source>
        <translation>No se ha podido guardar la imagen. El archivo conserva la imagen anterior.</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....</source>
        <translation>Segundos de espera para la captura....</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....&lt;br&gt;Sec: from 1/10</source>
        <translation>Segundos de espera para la captura....&lt;br&gt;Seg: de 1 a 10</translation>
    </message>
</context>
<context>
    <name>Table_Setting</name>
    <message>
        <source>Table setting &amp; Propriety</source>
        <translation>Ajustes y propiedades de la tabla</translation>
    </message>
    <message>
        <source>Table setting:</source>
        <translation>Ajustes de la tabla:</translation>
    </message>
    <message>
        <source>Table setting widht:</source>
        <translation>Ancho de la tabla:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>CellPadding:</source>
        <translation>Relleno de celda:</translation>
    </message>
    <message>
        <source>CellSpacing:</source>
        <translation>Espacio entre celdas:</translation>
    </message>
    <message>
        <source>BackgroundColor:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Table Align:</source>
        <translation>Alineación de la tabla:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Color de fondo de la tabla</translation>
    </message>
</context>
<context>
    <name>rich_text_window</name>
    <message>
        <source>New Table cool</source>
        <translation>Columnas de la nueva tabla</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>New Table row</source>
        <translation>Filas de la nueva tabla</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>New Table percent on page</source>
        <translation>Porcentaje de la página para la nueva tabla</translation>
    </message>
    <message>
        <source>Percent %:</source>
        <translation>Porcentaje %:</translation>
    </message>
    <message>
        <source>Append NR. line row</source>
        <translation>Añadir n.º de filas</translation>
    </message>
    <message>
        <source>Append table column</source>
        <translation>Añadir columnas a la tabla</translation>
    </message>
    <message>
        <source>Set Cell Width</source>
        <translation>Ancho de la celda</translation>
    </message>
    <message>
        <source>Percentage Length:</source>
        <translation>Porcentaje del ancho:</translation>
    </message>
    <message>
        <source>Edit Actions</source>
        <translation>Acciones de edición</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Acciones de formato</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;entro</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justificar</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>&amp;Resaltar</translation>
    </message>
    <message>
        <source>&amp;StrikeOut</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Overline</source>
        <translation>&amp;Sobrerrayado</translation>
    </message>
    <message>
        <source>&amp;Superscript</source>
        <translation>&amp;Superíndice</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>&amp;Subíndice</translation>
    </message>
    <message>
        <source>Insert Actions</source>
        <translation>Acciones de inserción</translation>
    </message>
    <message>
        <source>I&amp;nsert</source>
        <translation>I&amp;nsertar</translation>
    </message>
    <message>
        <source>Insert &amp;Table</source>
        <translation>Insertar &amp;tabla</translation>
    </message>
    <message>
        <source>Insert S&amp;ymbol</source>
        <translation>Insertar s&amp;ímbolo</translation>
    </message>
    <message>
        <source>Table Option</source>
        <translation>Opciones de tabla</translation>
    </message>
    <message>
        <source>Insert Table here</source>
        <translation>Insertar una tabla aquí</translation>
    </message>
    <message>
        <source>Table (this) Propriety BackgroundColor, Padding, Spacing</source>
        <translation>Propiedades de esta tabla: color de fondo, relleno, espaciado</translation>
    </message>
    <message>
        <source>Merge selected cell (if select)</source>
        <translation>Combinar las celdas seleccionadas (si las hay)</translation>
    </message>
    <message>
        <source>Append Row on this table</source>
        <translation>Añadir filas a esta tabla</translation>
    </message>
    <message>
        <source>Append Cools on this table</source>
        <translation>Añadir columnas a esta tabla</translation>
    </message>
    <message>
        <source>Remove this row</source>
        <translation>Eliminar esta fila</translation>
    </message>
    <message>
        <source>Remove this cool</source>
        <translation>Eliminar esta columna</translation>
    </message>
    <message>
        <source>Set Cell backgroundColor</source>
        <translation>Color de fondo de la celda</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
</context>
<context>
    <name>text_editor</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Zorvik text editor. Write here your text adding the format you consider necessary.</source>
        <translation>Editor de textos de Zorvik. Escriba aquí su texto con el formato que considere necesario.</translation>
    </message>
</context>
<context>
    <name>text_editor_DLG</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de textos</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
</context>
<context>
    <name>text_print</name>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>No se ha podido escribir el archivo PDF.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
</context>
</TS>
