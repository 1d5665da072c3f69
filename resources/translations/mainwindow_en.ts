<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>VentanaPrincipal</name>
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
        <source>A folder typed without its full path is taken inside your tests folder, %1.</source>
        <translation>A folder typed without its full path is taken inside your tests folder, %1.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Not a folder</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Please, choose a folder.</source>
        <translation>%1 is a file, not a folder. Please, choose a folder.</translation>
    </message>
    <message>
        <source>The test #%1 is no longer on the server: it may have been deleted on another computer.</source>
        <translation>The test #%1 is no longer on the server: it may have been deleted on another computer.</translation>
        </message>
        <message>
        <source>Not a folder of this computer</source>
        <translation>Not a folder of this computer</translation>
    </message>
    <message>
        <source>%1 is not a folder of this computer. A folder field takes a folder of this computer, as a path (%2) or as a file: URL (%3).</source>
        <translation>%1 is not a folder of this computer. A folder field takes a folder of this computer, as a path (%2) or as a file: URL (%3).</translation>
    </message>
    <message>
        <source>Which decimal mark should your exports use?</source>
        <translation>Which decimal mark should your exports use?</translation>
    </message>
    <message>
        <source>Your settings hold the point (.), which the version before wrote for every teacher, so it may not be your choice. With a comma (,), a spreadsheet in Spanish or Catalan reads the marks as numbers and counts them in its averages. With a point (.), it takes them for text and leaves them out. You can change it later in Preferences &gt; Decimal separator.</source>
        <translation>Your settings hold the point (.), which the version before wrote for every teacher, so it may not be your choice. With a comma (,), a spreadsheet in Spanish or Catalan reads the marks as numbers and counts them in its averages. With a point (.), it takes them for text and leaves them out. You can change it later in Preferences &gt; Decimal separator.</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <translation>Point (.)</translation>
    </message>
</context>
<context>
    <name>reconnect_dialog</name>
    <message>
        <source>The connection with the server has been lost. The windows with changes that have not been saved stay open: log in again to save them.</source>
        <translation>The connection with the server has been lost. The windows with changes that have not been saved stay open: log in again to save them.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Press continue to see a summary of the tests correctly detected.</source>
        <translation>Press OK to see a summary of the tests correctly detected.</translation>
    </message>
</context>
</TS>
