<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message>
        <source>NamE</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NamE</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, where a printed page holds %3 x %4</source>
        <translation>%1 x %2 pixels, where a printed page holds %3 x %4</translation>
    </message>
    <message>
        <source>%1 KB, where a statement keeps at most %2 KB</source>
        <translation>%1 KB, where a statement keeps at most %2 KB</translation>
    </message>
    <message>
        <source>The picture and its file are too large to be added whole: %1; its file %2.</source>
        <translation>The picture and its file are too large to be added whole: %1; its file %2.</translation>
    </message>
    <message>
        <source>The picture is too large to be added whole: %1.</source>
        <translation>The picture is too large to be added whole: %1.</translation>
    </message>
    <message>
        <source>The picture's file is too large to be added whole: %1.</source>
        <translation>The picture's file is too large to be added whole: %1.</translation>
    </message>
    <message>
        <source>OK scales it down and adds it, as wide on the page as it would have been; Cancel leaves it out of the statement.</source>
        <translation>OK scales it down and adds it, as wide on the page as it would have been; Cancel leaves it out of the statement.</translation>
    </message>
    <message>
        <source>%1 is an SVG drawing, which a statement cannot hold.</source>
        <translation>%1 is an SVG drawing, which a statement cannot hold.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture.</source>
        <translation>%1 could not be read as a picture.</translation>
    </message>
    <message>
        <source>Export it from the drawing program as a PNG picture and insert that.</source>
        <translation>Export it from the drawing program as a PNG picture and insert that.</translation>
    </message>
    <message>
        <source>A statement takes PNG, JPEG, BMP and GIF pictures.</source>
        <translation>A statement takes PNG, JPEG, BMP and GIF pictures.</translation>
    </message>
</context>
<context>
    <name>lost_connection</name>
    <message>
        <source>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</source>
        <translation>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</translation>
    </message>
    <message>
        <source>Log in again</source>
        <translation>Log in again</translation>
    </message>
</context>
<context>
    <name>number_spin_box</name>
        <message>
            <source>This field needs a whole number.</source>
            <translation>This field needs a whole number.</translation>
        </message>
        <message>
            <source>"%1" is not a whole number. This field takes digits only, as in 25.</source>
            <translation>"%1" is not a whole number. This field takes digits only, as in 25.</translation>
        </message>
    <message>
        <source>"%1" is not a whole number.</source>
        <translation>"%1" is not a whole number.</translation>
    </message>
    <message>
        <source>"%1" is outside the range of this field, from %2 to %3.</source>
        <translation>"%1" is outside the range of this field, from %2 to %3.</translation>
    </message>
    <message>
        <source>This field needs a number.</source>
        <translation>This field needs a number.</translation>
    </message>
    <message>
        <source>"%1" is not a number. A number takes a decimal comma or a decimal point, as in 0,25 or 0.25.</source>
        <translation>"%1" is not a number. A number takes a decimal comma or a decimal point, as in 0,25 or 0.25.</translation>
    </message>
</context>
<context>
    <name>field_guards</name>
    <message>
        <source>This field holds at most %1 characters.</source>
        <translation>This field holds at most %1 characters.</translation>
    </message>
    <message>
        <source>The field keeps "%1".</source>
        <translation>The field keeps "%1".</translation>
    </message>
    <message>
        <source>The field now holds "%1".</source>
        <translation>The field now holds "%1".</translation>
    </message>
    <message>
        <source>The field stays empty.</source>
        <translation>The field stays empty.</translation>
    </message>
    <message>
        <source>The field is now empty.</source>
        <translation>The field is now empty.</translation>
    </message>
    <message>
        <source>"%1"</source>
        <translation>"%1"</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Write %1.</translation>
    </message>
    <message>
        <source>Write %1 and %2.</source>
        <translation>Write %1 and %2.</translation>
    </message>
    <message>
        <source>"%1" does not fit where the sheet prints this field.</source>
        <translation>"%1" does not fit where the sheet prints this field.</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>en dash</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>em dash</translation>
    </message>
    <message>
        <source>left single quotation mark</source>
        <translation>left single quotation mark</translation>
    </message>
    <message>
        <source>right single quotation mark</source>
        <translation>right single quotation mark</translation>
    </message>
    <message>
        <source>left double quotation mark</source>
        <translation>left double quotation mark</translation>
    </message>
    <message>
        <source>right double quotation mark</source>
        <translation>right double quotation mark</translation>
    </message>
    <message>
        <source>horizontal ellipsis</source>
        <translation>horizontal ellipsis</translation>
    </message>
    <message>
        <source>euro sign</source>
        <translation>euro sign</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>bullet</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>zero width space</translation>
    </message>
    <message>
        <source>zero width no-break space</source>
        <translation>zero width no-break space</translation>
    </message>
    <message>
        <source>narrow no-break space</source>
        <translation>narrow no-break space</translation>
    </message>
    <message>
        <source>at the start of the field</source>
        <translation>at the start of the field</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>after %1</translation>
    </message>
    <message>
        <source>%1 (a letter and its accent written apart)</source>
        <translation>%1 (a letter and its accent written apart)</translation>
    </message>
    <message>
        <source>an invisible character (%1) %2</source>
        <translation>an invisible character (%1) %2</translation>
    </message>
    <message>
        <source>%1 (Greek letter %2)</source>
        <translation>%1 (Greek letter %2)</translation>
    </message>
    <message>
        <source>Delete %1 and type it again as one letter: it looks like %2 but is written as a letter and its accent apart, as some computers keep it.</source>
        <translation>Delete %1 and type it again as one letter: it looks like %2 but is written as a letter and its accent apart, as some computers keep it.</translation>
    </message>
    <message>
        <source>Delete the invisible character %1: it shows nothing but is there.</source>
        <translation>Delete the invisible character %1: it shows nothing but is there.</translation>
    </message>
    <message>
        <source>Latin-1 has no Greek letters: write %1 for %2.</source>
        <translation>Latin-1 has no Greek letters: write %1 for %2.</translation>
    </message>
    <message>
        <source>an accent written apart (%1) %2</source>
        <translation>an accent written apart (%1) %2</translation>
    </message>
    <message>
        <source>Delete the accent written apart %1: Latin-1 has no such letter.</source>
        <translation>Delete the accent written apart %1: Latin-1 has no such letter.</translation>
    </message>
    <message>
        <source>combining grave accent</source>
        <translation>combining grave accent</translation>
    </message>
    <message>
        <source>combining acute accent</source>
        <translation>combining acute accent</translation>
    </message>
    <message>
        <source>combining diaeresis</source>
        <translation>combining diaeresis</translation>
    </message>
</context>
</TS>
