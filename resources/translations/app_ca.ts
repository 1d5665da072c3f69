<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name></name>
    <message>
        <source>NamE</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Cognoms</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Powered by Zorvik</source>
        <translation>Fet amb Zorvik</translation>
    </message>
    <message>
        <source>NamE</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Cognoms</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>You can put your scanned test in the following folder: </source>
        <translation>Podeu posar els vostres tests escanejats a la carpeta següent: </translation>
    </message>
    <message>
        <source>Image file exceeds the limit of</source>
        <translation>El fitxer d'imatge excedeix el límit de</translation>
    </message>
    <message>
        <source>KB and can't be added.</source>
        <translation>KB i no es pot afegir.</translation>
    </message>
    <message>
        <source>The image has been scaled to a correct size.</source>
        <translation>La imatge s'ha escalat a una mida correcta.</translation>
    </message>
    <message>
        <source>The image could not be scaled to a correct size.</source>
        <translation>La imatge no s'ha pogut escalar a una mida correcta.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Triar imatge</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp *.gif *.jpeg)</source>
        <translation>Fitxers d'imatge (*.png *.jpg *.bmp *.gif *.jpeg)</translation>
    </message>
    <message>
        <source>The picture is too large to be added whole: %1.</source>
        <translation>La imatge és massa gran per afegir-la sencera: %1.</translation>
    </message>
    <message>
        <source>OK scales it down and adds it, as wide on the page as it would have been; Cancel leaves it out of the statement.</source>
        <translation>D'acord la redueix i l'afegeix, tan ampla a la pàgina com ho hauria estat; Cancel·la la deixa fora de l'enunciat.</translation>
    </message>
    <message>
        <source>Internal Error when converting qimage to IplImage. image jump = </source>
        <translation>Error intern en convertir la imatge. image jump = </translation>
    </message>
    <message>
        <source>%1 x %2 pixels, where a printed page holds %3 x %4</source>
        <translation>%1 x %2 píxels, on una pàgina impresa en té %3 x %4</translation>
    </message>
    <message>
        <source>%1 KB, where a statement keeps at most %2 KB</source>
        <translation>%1 KB, on un enunciat en desa com a màxim %2 KB</translation>
    </message>
    <message>
        <source>The picture and its file are too large to be added whole: %1; its file %2.</source>
        <translation>La imatge i el seu fitxer són massa grans per afegir-los sencers: %1; el seu fitxer, %2.</translation>
    </message>
    <message>
        <source>The picture's file is too large to be added whole: %1.</source>
        <translation>El fitxer de la imatge és massa gran per afegir-la sencera: %1.</translation>
    </message>
    <message>
        <source>%1 is an SVG drawing, which a statement cannot hold.</source>
        <translation>%1 és un dibuix SVG, que un enunciat no pot contenir.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture.</source>
        <translation>%1 no s'ha pogut llegir com a imatge.</translation>
    </message>
    <message>
        <source>Export it from the drawing program as a PNG picture and insert that.</source>
        <translation>Exporteu-lo des del programa de dibuix com a imatge PNG i inseriu aquesta.</translation>
    </message>
    <message>
        <source>A statement takes PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Un enunciat admet imatges PNG, JPEG, BMP i GIF.</translation>
    </message>
    <message>
        <source>Do you want to scale it to a correct size and add it?</source>
        <translation>Voleu escalar-la a una mida correcta i afegir-la?</translation>
    </message>
</context>
<context>
    <name>print_dialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>The print was cancelled.</source>
        <translation>S&apos;ha cancel·lat la impressió.</translation>
    </message>
    <message>
        <source>Nothing was written to the file %1.</source>
        <translation>No s'ha escrit res al fitxer %1.</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>No s&apos;ha pogut imprimir el document.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept it.</source>
        <translation>La impressora %1 no l&apos;ha acceptat.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages hold no page of the document.</source>
        <translation>No s&apos;ha imprès res: les pàgines triades no contenen cap pàgina del document.</translation>
    </message>
    <message>
        <source>The document was printed to the file %1.</source>
        <translation>El document s&apos;ha imprès al fitxer %1.</translation>
    </message>
    <message>
        <source>The document was sent to the printer %1.</source>
        <translation>El document s&apos;ha enviat a la impressora %1.</translation>
    </message>
    <message>
        <source>print</source>
        <translation>impressió</translation>
    </message>
</context>
<context>
    <name>lost_connection</name>
    <message>
        <source>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</source>
        <translation>S'ha perdut la connexió amb el servidor. Aquesta finestra continua oberta amb els seus canvis: torneu a iniciar la sessió i deseu-los.</translation>
    </message>
    <message>
        <source>Log in again</source>
        <translation>Torna a iniciar la sessió</translation>
    </message>
</context>
<context>
    <name>number_spin_box</name>
        <message>
            <source>This field needs a whole number.</source>
            <translation>Aquest camp necessita un nombre enter.</translation>
        </message>
        <message>
            <source>"%1" is not a whole number. This field takes digits only, as in 25.</source>
            <translation>«%1» no és un nombre enter. Aquest camp només admet dígits, com a 25.</translation>
        </message>
    <message>
        <source>"%1" is not a whole number.</source>
        <translation>«%1» no és un nombre enter.</translation>
    </message>
    <message>
        <source>"%1" is outside the range of this field, from %2 to %3.</source>
        <translation>«%1» és fora de l&apos;interval d&apos;aquest camp, de %2 a %3.</translation>
    </message>
    <message>
        <source>This field needs a number.</source>
        <translation>Aquest camp necessita un nombre.</translation>
    </message>
    <message>
        <source>"%1" is not a number. A number takes a decimal comma or a decimal point, as in 0,25 or 0.25.</source>
        <translation>«%1» no és un nombre. Un nombre porta coma o punt decimal, com a 0,25 o 0.25.</translation>
    </message>
</context>
<context>
    <name>field_guards</name>
    <message>
        <source>This field holds at most %1 characters.</source>
        <translation>Aquest camp admet com a màxim %1 caràcters.</translation>
    </message>
    <message>
        <source>The field keeps "%1".</source>
        <translation>El camp conserva «%1».</translation>
    </message>
    <message>
        <source>The field now holds "%1".</source>
        <translation>El camp conté ara «%1».</translation>
    </message>
    <message>
        <source>The field stays empty.</source>
        <translation>El camp continua buit.</translation>
    </message>
    <message>
        <source>The field is now empty.</source>
        <translation>El camp queda buit.</translation>
    </message>
    <message>
        <source>"%1"</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 en lloc de %2</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escriviu %1.</translation>
    </message>
    <message>
        <source>Write %1 and %2.</source>
        <translation>Escriviu %1 i %2.</translation>
    </message>
    <message>
        <source>"%1" does not fit where the sheet prints this field.</source>
        <translation>«%1» no hi cap on el full imprimeix aquest camp.</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>guió mitjà</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>guió llarg</translation>
    </message>
    <message>
        <source>left single quotation mark</source>
        <translation>cometa simple d'obertura</translation>
    </message>
    <message>
        <source>right single quotation mark</source>
        <translation>cometa simple de tancament</translation>
    </message>
    <message>
        <source>left double quotation mark</source>
        <translation>cometa doble d'obertura</translation>
    </message>
    <message>
        <source>right double quotation mark</source>
        <translation>cometa doble de tancament</translation>
    </message>
    <message>
        <source>horizontal ellipsis</source>
        <translation>punts suspensius</translation>
    </message>
    <message>
        <source>euro sign</source>
        <translation>símbol de l'euro</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>pic</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>espai d'amplada zero</translation>
    </message>
    <message>
        <source>zero width no-break space</source>
        <translation>espai no separable d'amplada zero</translation>
    </message>
    <message>
        <source>narrow no-break space</source>
        <translation>espai estret no separable</translation>
    </message>
    <message>
        <source>at the start of the field</source>
        <translation>al començament del camp</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>després de %1</translation>
    </message>
    <message>
        <source>%1 (a letter and its accent written apart)</source>
        <translation>%1 (una lletra i el seu accent escrits per separat)</translation>
    </message>
    <message>
        <source>an invisible character (%1) %2</source>
        <translation>un caràcter invisible (%1) %2</translation>
    </message>
    <message>
        <source>%1 (Greek letter %2)</source>
        <translation>%1 (lletra grega %2)</translation>
    </message>
    <message>
        <source>Delete %1 and type it again as one letter: it looks like %2 but is written as a letter and its accent apart, as some computers keep it.</source>
        <translation>Esborreu %1 i torneu-la a escriure com una sola lletra: sembla %2, però està escrita com una lletra i el seu accent per separat, com la guarden alguns ordinadors.</translation>
    </message>
    <message>
        <source>Delete the invisible character %1: it shows nothing but is there.</source>
        <translation>Esborreu el caràcter invisible %1: no es veu, però hi és.</translation>
    </message>
    <message>
        <source>Latin-1 has no Greek letters: write %1 for %2.</source>
        <translation>El Latin-1 no té lletres gregues: escriviu %1 en lloc de %2.</translation>
    </message>
    <message>
        <source>an accent written apart (%1) %2</source>
        <translation>un accent escrit per separat (%1) %2</translation>
    </message>
    <message>
        <source>Delete the accent written apart %1: Latin-1 has no such letter.</source>
        <translation>Esborreu l'accent escrit per separat %1: el Latin-1 no té aquesta lletra.</translation>
    </message>
    <message>
        <source>combining grave accent</source>
        <translation>accent greu combinable</translation>
    </message>
    <message>
        <source>combining acute accent</source>
        <translation>accent agut combinable</translation>
    </message>
    <message>
        <source>combining diaeresis</source>
        <translation>dièresi combinable</translation>
    </message>
</context>
<context>
    <name>file_chooser</name>
    <message>
        <source>Save file</source>
        <translation>Desa el fitxer</translation>
    </message>
</context>
<context>
    <name>label_attributes</name>
    <message>
        <source>Subjects</source>
        <translation>Assignatures</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
</context>
</TS>
