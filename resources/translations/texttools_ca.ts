<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Font:</source>
        <translation>Tipus de lletra:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estil:</translation>
    </message>
    <message>
        <source>Automatic Font Merging:</source>
        <translation>Combinació automàtica de tipus de lletra:</translation>
    </message>
    <message>
        <source>Subset:</source>
        <translation>Subconjunt:</translation>
    </message>
    <message>
        <source>&amp;Copy last to clipboard</source>
        <translation>&amp;Copia l&apos;últim al porta-retalls</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copia al porta-retalls</translation>
    </message>
    <message>
        <source>Character Map</source>
        <translation>Mapa de caràcters</translation>
    </message>
    <message>
        <source>Basic Latin</source>
        <translation>Llatí bàsic</translation>
    </message>
    <message>
        <source>Latin-1 Supplement</source>
        <translation>Suplement Llatí-1</translation>
    </message>
    <message>
        <source>Latin Extended-A</source>
        <translation>Llatí estès A</translation>
    </message>
    <message>
        <source>Latin Extended-B</source>
        <translation>Llatí estès B</translation>
    </message>
    <message>
        <source>IPA extensions</source>
        <translation>Extensions IPA</translation>
    </message>
    <message>
        <source>Spacing Modifier Letters</source>
        <translation>Lletres modificadores d&apos;espaiat</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks</source>
        <translation>Diacrítics combinables</translation>
    </message>
    <message>
        <source>Greek and Coptic</source>
        <translation>Grec i copte</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Ciríl·lic</translation>
    </message>
    <message>
        <source>Cyrillic Supplement</source>
        <translation>Suplement ciríl·lic</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Àrab</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tai</translation>
    </message>
    <message>
        <source>Phonetic Extensions</source>
        <translation>Extensions fonètiques</translation>
    </message>
    <message>
        <source>Phonetic Extensions Supplement</source>
        <translation>Suplement d&apos;extensions fonètiques</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks Supplement</source>
        <translation>Suplement de diacrítics combinables</translation>
    </message>
    <message>
        <source>Latin Extended Additional</source>
        <translation>Llatí estès addicional</translation>
    </message>
    <message>
        <source>Greek Extended</source>
        <translation>Grec estès</translation>
    </message>
    <message>
        <source>General Punctuation</source>
        <translation>Puntuació general</translation>
    </message>
    <message>
        <source>Superscripts and Subscripts</source>
        <translation>Superíndexs i subíndexs</translation>
    </message>
    <message>
        <source>Currency Symbols</source>
        <translation>Símbols de moneda</translation>
    </message>
    <message>
        <source>Letterlike Symbols</source>
        <translation>Símbols amb forma de lletra</translation>
    </message>
    <message>
        <source>Number Forms</source>
        <translation>Formes numèriques</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Fletxes</translation>
    </message>
    <message>
        <source>Mathematical Operators</source>
        <translation>Operadors matemàtics</translation>
    </message>
    <message>
        <source>Miscellaneous Technical</source>
        <translation>Tècnics diversos</translation>
    </message>
    <message>
        <source>Enclosed Alphanumerics</source>
        <translation>Alfanumèrics encerclats</translation>
    </message>
    <message>
        <source>Geometric Shapes</source>
        <translation>Formes geomètriques</translation>
    </message>
    <message>
        <source>Dingbats</source>
        <translation>Dingbats</translation>
    </message>
    <message>
        <source>Glagolitic</source>
        <translation>Glagolític</translation>
    </message>
    <message>
        <source>Supplemental Punctuation</source>
        <translation>Puntuació suplementària</translation>
    </message>
    <message>
        <source>Modifier Tone Letters</source>
        <translation>Lletres modificadores de to</translation>
    </message>
    <message>
        <source>Phags-pa</source>
        <translation>Phags-pa</translation>
    </message>
    <message>
        <source>Alphabetic Presentation Forms</source>
        <translation>Formes de presentació alfabètiques</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insereix</translation>
    </message>
    <message>
        <source>Insert the characters of the line into the text</source>
        <translation>Insereix al text els caràcters de la línia</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>Image minimal editor</source>
        <translation>Editor mínim d&apos;imatges</translation>
    </message>
    <message>
        <source>Image manipulation</source>
        <translation>Manipulació de la imatge</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Amplada:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alçada:</translation>
    </message>
    <message>
        <source>Only save CTRL+S</source>
        <translation>Només desar: CTRL+S</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Desa i surt</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Retalla</translation>
    </message>
    <message>
        <source>Quality on Save:</source>
        <translation>Qualitat en desar:</translation>
    </message>
    <message>
        <source>Filter apply:</source>
        <translation>Aplica un filtre:</translation>
    </message>
    <message>
        <source>Color selector:</source>
        <translation>Selector de color:</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Gira:</translation>
    </message>
    <message>
        <source>Image info</source>
        <translation>Informació de la imatge</translation>
    </message>
    <message>
        <source>Crop coordinate</source>
        <translation>Coordenades del retall</translation>
    </message>
    <message>
        <source>Select a filter..</source>
        <translation>Seleccioneu un filtre..</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>Escala de grisos</translation>
    </message>
    <message>
        <source>RGB Swapped</source>
        <translation>RGB intercanviat</translation>
    </message>
    <message>
        <source>InvertPixels color</source>
        <translation>Inverteix els colors</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Acoloreix</translation>
    </message>
    <message>
        <source>No crop action</source>
        <translation>Sense retall</translation>
    </message>
    <message>
        <source>Init crop on X=%1 Y=%2  px %3x%4 CTRL + mouse to move crop area.</source>
        <translation>Retall des de X=%1 Y=%2  px %3x%4 CTRL + ratolí per moure l&apos;àrea de retall.</translation>
    </message>
    <message>
        <source>Name: %1 %2x%3 / Size %4 / lastModified %5 %6</source>
        <translation>Nom: %1 %2x%3 / Mida %4 / modificat %5 %6</translation>
    </message>
    <message>
        <source>Save image after rotation!</source>
        <translation>Deseu la imatge després de girar-la!</translation>
    </message>
    <message>
        <source>This image is not in the folder of statement images: it opens read-only and is not changed.</source>
        <translation>Aquesta imatge no és a la carpeta d&apos;imatges d&apos;enunciats: s&apos;obre només per a lectura i no es modifica.</translation>
    </message>
    <message>
        <source>The image could not be saved. The file keeps its earlier picture.</source>
        <translation>No s&apos;ha pogut desar la imatge. El fitxer conserva la imatge anterior.</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....</source>
        <translation>Segons d&apos;espera per a la captura....</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....&lt;br&gt;Sec: from 1/10</source>
        <translation>Segons d&apos;espera per a la captura....&lt;br&gt;Seg: d&apos;1 a 10</translation>
    </message>
</context>
<context>
    <name>Table_Setting</name>
    <message>
        <source>Table setting &amp; Propriety</source>
        <translation>Configuració i propietats de la taula</translation>
    </message>
    <message>
        <source>Table setting:</source>
        <translation>Configuració de la taula:</translation>
    </message>
    <message>
        <source>Table setting widht:</source>
        <translation>Amplada de la taula:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Vora:</translation>
    </message>
    <message>
        <source>CellPadding:</source>
        <translation>Farciment de cel·la:</translation>
    </message>
    <message>
        <source>CellSpacing:</source>
        <translation>Espai entre cel·les:</translation>
    </message>
    <message>
        <source>BackgroundColor:</source>
        <translation>Color de fons:</translation>
    </message>
    <message>
        <source>Table Align:</source>
        <translation>Alineació de la taula:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Color de fons de la taula</translation>
    </message>
</context>
<context>
    <name>rich_text_window</name>
    <message>
        <source>New Table cool</source>
        <translation>Columnes de la taula nova</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columnes:</translation>
    </message>
    <message>
        <source>New Table row</source>
        <translation>Files de la taula nova</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Files:</translation>
    </message>
    <message>
        <source>New Table percent on page</source>
        <translation>Percentatge de la pàgina per a la taula nova</translation>
    </message>
    <message>
        <source>Percent %:</source>
        <translation>Percentatge %:</translation>
    </message>
    <message>
        <source>Append NR. line row</source>
        <translation>Afegeix nre. de files</translation>
    </message>
    <message>
        <source>Append table column</source>
        <translation>Afegeix columnes a la taula</translation>
    </message>
    <message>
        <source>Set Cell Width</source>
        <translation>Amplada de la cel·la</translation>
    </message>
    <message>
        <source>Percentage Length:</source>
        <translation>Percentatge de l&apos;amplada:</translation>
    </message>
    <message>
        <source>Edit Actions</source>
        <translation>Accions d&apos;edició</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Accions de format</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negreta</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subratllat</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerra</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;entre</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Dreta</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justifica</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>&amp;Ressalta</translation>
    </message>
    <message>
        <source>&amp;StrikeOut</source>
        <translation>&amp;Ratllat</translation>
    </message>
    <message>
        <source>&amp;Overline</source>
        <translation>&amp;Sobreratllat</translation>
    </message>
    <message>
        <source>&amp;Superscript</source>
        <translation>&amp;Superíndex</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>&amp;Subíndex</translation>
    </message>
    <message>
        <source>Insert Actions</source>
        <translation>Accions d&apos;inserció</translation>
    </message>
    <message>
        <source>I&amp;nsert</source>
        <translation>I&amp;nsereix</translation>
    </message>
    <message>
        <source>Insert &amp;Table</source>
        <translation>Insereix una &amp;taula</translation>
    </message>
    <message>
        <source>Insert S&amp;ymbol</source>
        <translation>Insereix un s&amp;ímbol</translation>
    </message>
    <message>
        <source>Table Option</source>
        <translation>Opcions de taula</translation>
    </message>
    <message>
        <source>Insert Table here</source>
        <translation>Insereix una taula aquí</translation>
    </message>
    <message>
        <source>Table (this) Propriety BackgroundColor, Padding, Spacing</source>
        <translation>Propietats d&apos;aquesta taula: color de fons, farciment, espaiat</translation>
    </message>
    <message>
        <source>Merge selected cell (if select)</source>
        <translation>Combina les cel·les seleccionades (si n&apos;hi ha)</translation>
    </message>
    <message>
        <source>Append Row on this table</source>
        <translation>Afegeix files a aquesta taula</translation>
    </message>
    <message>
        <source>Append Cools on this table</source>
        <translation>Afegeix columnes a aquesta taula</translation>
    </message>
    <message>
        <source>Remove this row</source>
        <translation>Elimina aquesta fila</translation>
    </message>
    <message>
        <source>Remove this cool</source>
        <translation>Elimina aquesta columna</translation>
    </message>
    <message>
        <source>Set Cell backgroundColor</source>
        <translation>Color de fons de la cel·la</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimeix el document</translation>
    </message>
</context>
<context>
    <name>text_editor</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>File Actions</source>
        <translation>Accions de fitxer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimeix...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Previsualització d&apos;impressió...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exporta a PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Zorvik text editor. Write here your text adding the format you consider necessary.</source>
        <translation>Editor de textos de Zorvik. Escriviu aquí el vostre text amb el format que considereu necessari.</translation>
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
        <translation>Desa i tanca</translation>
    </message>
</context>
<context>
    <name>text_print</name>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>No s&apos;ha pogut escriure el fitxer PDF.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporta a PDF</translation>
    </message>
</context>
</TS>
