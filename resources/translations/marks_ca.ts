<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>manual_marks_detector</name>
    <message>
        <source>Test Edition options</source>
        <translation>Opcions d&apos;edició del test</translation>
    </message>
    <message>
        <source>Tests List</source>
        <translation>Llista de tests</translation>
    </message>
    <message>
        <source>Zorvik Test Image Editor</source>
        <translation>Editor d&apos;imatges de tests de Zorvik</translation>
    </message>
    <message>
        <source>There are errors in corner marks detection. Please, use the painting tool to correct it!!!</source>
        <translation>Hi ha errors en la detecció de les marques de les cantonades. Si us plau, feu servir l&apos;eina de pintura per corregir-ho!!!</translation>
    </message>
    <message>
        <source>Congratulations, corner marks are correctly detected!!!</source>
        <translation>Enhorabona, les marques de les cantonades es detecten correctament!!!</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajusta a l&apos;amplada</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajusta</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajusta a la finestra</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Pointer selector</source>
        <translation>Selector punter</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Punter</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Desplaça la vista</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Mà</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Left</source>
        <translation>Gira la imatge 90º a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Rotate
Left</source>
        <translation>Gira
esquerra</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Right</source>
        <translation>Gira la imatge 90º a la dreta</translation>
    </message>
    <message>
        <source>Rotate
Right</source>
        <translation>Gira
dreta</translation>
    </message>
    <message>
        <source>Corner mark</source>
        <translation>Marca de cantonada</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Cantonada</translation>
    </message>
    <message>
        <source>Reference number mark</source>
        <translation>Marca del número de referència</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referència</translation>
    </message>
    <message>
        <source>ID mark</source>
        <translation>Marca d&apos;ID</translation>
    </message>
    <message>
        <source>Answer box mark</source>
        <translation>Marca de casella de resposta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Rubber</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Obre una carpeta</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Obre un fitxer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Tanca-ho tot</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Tanca el fitxer</translation>
    </message>
    <message>
        <source>Error when saving the test image. Please, try again.</source>
        <translation>Error en desar la imatge del test. Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Test corrected!!!</source>
        <translation>Test corregit!!!</translation>
    </message>
    <message>
        <source>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</source>
        <translation>Fitxers d&apos;imatge (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>There are marks that have not been written in the image.</source>
        <translation>Hi ha marques que no s&apos;han escrit a la imatge.</translation>
    </message>
    <message>
        <source>Open test image</source>
        <translation>Obre una imatge de test</translation>
    </message>
    <message>
        <source>Choose a file inside to select the folder</source>
        <translation>Trieu un fitxer de la carpeta per seleccionar-la</translation>
    </message>
    <message>
        <source>Empty folder. Please, try again.</source>
        <translation>Carpeta buida. Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>No readable images to open.</source>
        <translation>No hi ha imatges llegibles per obrir.</translation>
    </message>
    <message>
        <source>Do you want to change without saving?</source>
        <translation>Voleu canviar sense desar?</translation>
    </message>
    <message>
        <source>Error opening the test path. Please, try again.</source>
        <translation>Error en obrir el camí del test. Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Path is Empty</source>
        <translation>El camí és buit</translation>
    </message>
    <message>
        <source>Error opening the test image. Please, try again.</source>
        <translation>Error en obrir la imatge del test. Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Image is Empty</source>
        <translation>La imatge és buida</translation>
    </message>
    <message>
        <source>Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels.</source>
        <translation>La imatge del test és massa petita perquè el sistema l&apos;analitzi. Mida mínima: 795x1124 píxels.</translation>
    </message>
    <message>
        <source>Do you want to close without saving?</source>
        <translation>Voleu tancar sense desar?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Tanca i torna</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Esborra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete item from test</source>
        <translation>Esborra l&apos;element del test</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecciona-ho &amp;tot</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items</source>
        <translation>Selecciona tots els elements</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>No seleccionis &amp;res</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Unselect items</source>
        <translation>Desselecciona els elements</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>&amp;Amplia (25%)</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>&amp;Redueix (25%)</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Mida &amp;normal</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justa a la finestra</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Element</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>About Zorvik Image Editor</source>
        <translation>Quant a l&apos;editor d&apos;imatges de Zorvik</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Test Image Editor&lt;/b&gt;</source>
        <translation>&lt;p&gt;L&apos;editor d&apos;imatges de tests de Zorvik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Its original could not be kept in the folder %1, so the scan was not changed: %2</source>
        <translation>No s'ha pogut desar l'original a la carpeta %1, per tant la imatge escanejada no s'ha modificat: %2</translation>
    </message>
    <message>
        <source>the top-left circle</source>
        <translation>el cercle superior esquerre</translation>
    </message>
    <message>
        <source>the top-right circle</source>
        <translation>el cercle superior dret</translation>
    </message>
    <message>
        <source>the bottom-left circle</source>
        <translation>el cercle inferior esquerre</translation>
    </message>
    <message>
        <source>the bottom-right circle</source>
        <translation>el cercle inferior dret</translation>
    </message>
    <message>
        <source>the middle mark</source>
        <translation>la marca central</translation>
    </message>
    <message>
        <source>The four circles were found, but they do not lie as the corners of a sheet.</source>
        <translation>S'han trobat els quatre cercles, però no estan situats com les cantonades d'un full.</translation>
    </message>
    <message>
        <source>Paint each with the Corner tool centred on its printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>Pinteu-los amb l&apos;eina Cantonada centrats en el seu cercle imprès; &quot;%1&quot; mostra les cantonades trobades.</translation>
    </message>
    <message>
        <source>The corners are found (drawn in red), but the printed squares do not lie where they place the sheet: a painted corner may lie off its circle. Paint it again centred on the printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>Les cantonades es troben (dibuixades en vermell), però els quadrats impresos no són on elles situen el full: una cantonada pintada pot estar fora del seu cercle. Torneu-la a pintar centrada en el cercle imprès; &quot;%1&quot; mostra les cantonades trobades.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <translation>Marques no trobades: %1.</translation>
    </message>
</context>
<context>
    <name>manual_mask_DLG</name>
    <message>
        <source>Set manual marks</source>
        <translation>Marques manuals</translation>
    </message>
    <message>
        <source>-         Marks Size        +</source>
        <translation>-      Mida de les marques      +</translation>
    </message>
    <message>
        <source>Print marks</source>
        <translation>Imprimeix marques</translation>
    </message>
    <message>
        <source>check corners</source>
        <translation>Veure cantonades</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Esborra marques</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Desfés-ho tot</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregeix</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra d&apos;eines</translation>
    </message>
</context>
</TS>
