<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>DocumentView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Nombre de paraules del document</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Nombre de paraules de la pàgina</translation>
    </message>
    <message>
        <source>Printing '%1'...</source>
        <translation>S'està imprimint '%1'...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Desa com a</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No s'ha pogut desar la imatge.</translation>
    </message>
    <message>
        <source>Loading pdf...</source>
        <translation>S'està carregant el pdf...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Unlock %1</source>
        <translation>Desbloqueja %1</translation>
    </message>
    <message>
        <source>This link opens &quot;%1&quot;. Do you want to open it?</source>
        <translation>Aquest enllaç obre &quot;%1&quot;. Voleu obrir-lo?</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pàgina</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajusta a la finestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Mida &amp;normal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Image Viewer&lt;/b&gt;</source>
        <translation>&lt;p&gt;El visor d'imatges de Zorvik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>About Image Viewer</source>
        <translation>Quant al visor d'imatges</translation>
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
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>&amp;Amplia (25%)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>&amp;Redueix (25%)</translation>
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
        <translation>Feu clic per anar a la línia</translation>
    </message>
    <message>
        <source>Convert page to png image</source>
        <translation>Converteix la pàgina en imatge png</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copia la imatge</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copia el text</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Nombre de paraules del document</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Nombre de paraules de la pàgina</translation>
    </message>
    <message>
        <source>Open the file browser</source>
        <translation>Obre el navegador de fitxers</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>&quot;%1&quot; was not found in the document.</source>
        <translation>No s&apos;ha trobat «%1» al document.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No s'ha trobat el fitxer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajusta la pàgina</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajusta l'amplada</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Posició següent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pàgina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pàgines</translation>
    </message>
    <message>
        <source>Presentation...</source>
        <translation>Presentació...</translation>
    </message>
    <message>
        <source>Previous Position</source>
        <translation>Posició anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Gira a l'esquerra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Gira a la dreta</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation>Dues pàgines</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Redueix</translation>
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
