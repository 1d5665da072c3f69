<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
    <context>
        <name>myTextEdit</name>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>The lines with tags cannot be edited.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Please, write inside the tags designed for this purpose.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Subjects</source>
            <translation>Subjects</translation>
        </message>
        <message>
            <source>Grades</source>
            <translation>Grades</translation>
        </message>
        <message>
            <source>Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?</source>
            <translation>Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?</translation>
        </message>
        <message>
            <source>answer_</source>
            <translation>answer_</translation>
        </message>
        <message>
            <source>Remove this line and write here the correct answer. Example: 6.02214 E23</source>
            <translation>Remove this line and write here the correct answer. Example: 6.02214 E23</translation>
        </message>
        <message>
            <source>Remove this line and write here a wrong answer. Example: 3.45 E10</source>
            <translation>Remove this line and write here a wrong answer. Example: 3.45 E10</translation>
        </message>
        <message>
            <source>Statement Editor</source>
            <translation>Statement Editor</translation>
        </message>
        <message>
            <source>Duplicate statement</source>
            <translation>Duplicate statement</translation>
        </message>
        <message>
            <source>New statement</source>
            <translation>New statement</translation>
        </message>
        <message>
            <source>File Actions</source>
            <translation>File Actions</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Print...</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <translation>Print Preview...</translation>
        </message>
        <message>
            <source>&amp;Export PDF...</source>
            <translation>&amp;Export PDF...</translation>
        </message>
        <message>
            <source>Cl&amp;ose and back</source>
            <translation>Cl&amp;ose and back</translation>
        </message>
        <message>
            <source>Insert &amp;Image</source>
            <translation>Insert &amp;Image</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Statements editor. Write here your statements to be included into the database.</source>
            <translation>Statements editor. Write here your statements to be included into the database.</translation>
        </message>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>The lines with tags cannot be edited.</translation>
        </message>
        <message>
            <source>Number of images exceed the limit of </source>
            <translation>Number of images exceed the limit of </translation>
        </message>
        <message>
            <source>  images per statement. Please remove a previous image to insert a new one.</source>
            <translation>  images per statement. Please remove a previous image to insert a new one.</translation>
        </message>
        <message>
            <source>Images left out: %1. They could not be read (a link to another computer, or a missing or unreadable file); a statement keeps only the images stored with it.</source>
            <translation>Images left out: %1. They could not be read (a link to another computer, or a missing or unreadable file); a statement keeps only the images stored with it.</translation>
        </message>
        <message>
            <source>The selection contains tags that can't be modified. Please, avoid their selection to edit the text.</source>
            <translation>The selection contains tags that can't be modified. Please, avoid their selection to edit the text.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Please, write inside the tags designed for this purpose.</translation>
        </message>
        <message>
            <source>Image edit or new </source>
            <translation>Image edit or new </translation>
        </message>
        <message>
            <source>Image edit </source>
            <translation>Image edit </translation>
        </message>
        <message>
            <source> width - height</source>
            <translation> width - height</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Select all</source>
            <translation>&amp;Select all</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Cut</source>
            <translation>&amp;Cut</translation>
        </message>
        <message>
            <source>Ctrl+X</source>
            <translation>Ctrl+X</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Paste</translation>
        </message>
        <message>
            <source>Ctrl+V</source>
            <translation>Ctrl+V</translation>
        </message>
        <message>
            <source>Open File...</source>
            <translation>Open File...</translation>
        </message>
        <message>
            <source>HTML-Files (*.htm *.html);;All Files (*)</source>
            <translation>HTML-Files (*.htm *.html);;All Files (*)</translation>
        </message>
        <message>
            <source>Statement Name is empty. </source>
            <translation>Statement Name is empty. </translation>
        </message>
        <message>
            <source>Please, write a name before saving.</source>
            <translation>Please, write a name before saving.</translation>
        </message>
        <message>
            <source>The statement name is already in use by other statements.</source>
            <translation>The statement name is already in use by other statements.</translation>
        </message>
        <message>
            <source>Do you want to save anyway?</source>
            <translation>Do you want to save anyway?</translation>
        </message>
        <message>
            <source>The document has been modified.
Do you want to save your changes?</source>
            <translation>The document has been modified.
Do you want to save your changes?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the statement has not been stored.</source>
            <translation>There is no connection with the server: the statement has not been stored.</translation>
        </message>
        <message>
            <source>Saved in this window: the statement is sent to the server when the window closes.</source>
            <translation>Saved in this window: the statement is sent to the server when the window closes.</translation>
        </message>
        <message>
            <source>The window stays open with the statement: log in again, then close the window to store it. Discard closes the window without storing the statement.</source>
            <translation>The window stays open with the statement: log in again, then close the window to store it. Discard closes the window without storing the statement.</translation>
        </message>
        <message>
            <source>The lines with tags of this statement are not whole: the statement has not been saved.</source>
            <translation>The lines with tags of this statement are not whole: the statement has not been saved.</translation>
        </message>
        <message>
            <source>Undo the last changes until every line with tags is back in its place, then save again.</source>
            <translation>Undo the last changes until every line with tags is back in its place, then save again.</translation>
        </message>
        <message>
            <source>Images left out: %1. They are SVG drawings, which a statement cannot hold; a statement keeps PNG, JPEG, BMP and GIF pictures.</source>
            <translation>Images left out: %1. They are SVG drawings, which a statement cannot hold; a statement keeps PNG, JPEG, BMP and GIF pictures.</translation>
        </message>
        <message>
            <source>Export each from the drawing program as a PNG picture and insert that.</source>
            <translation>Export each from the drawing program as a PNG picture and insert that.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor_DLG</name>
        <message>
            <source>Statement Editor</source>
            <translation>Statement Editor</translation>
        </message>
        <message>
            <source>Zorvik: Statement options</source>
            <translation>Zorvik: Statement options</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Labels</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Add label</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Delete label</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Statement Name</source>
            <translation>Statement Name</translation>
        </message>
        <message>
            <source>Write statement name here</source>
            <translation>Write statement name here</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Subject</translation>
        </message>
        <message>
            <source>Grade</source>
            <translation>Grade</translation>
        </message>
        <message>
            <source>Number answers</source>
            <translation>Number answers</translation>
        </message>
        <message>
            <source>Answers shown in line, instead of in column</source>
            <translation>Answers shown in line, instead of in column</translation>
        </message>
        <message>
            <source>Answers in line</source>
            <translation>Answers in line</translation>
        </message>
        <message>
            <source>Number answers correct</source>
            <translation>Number answers correct</translation>
        </message>
        <message>
            <source>Difficulty (1 to 10)</source>
            <translation>Difficulty (1 to 10)</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Zorvik: Preview</source>
            <translation>Zorvik: Preview</translation>
        </message>
        <message>
            <source>HTML code</source>
            <translation>HTML code</translation>
        </message>
        <message>
            <source>apply inverse</source>
            <translation>apply inverse</translation>
        </message>
    </context>
</TS>
