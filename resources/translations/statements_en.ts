<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>set_statements</name>
    <message>
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>You are going to remove the statement "%1". This step can not be undone.
Do you want to continue?</source>
        <translation>You are going to remove the statement "%1". This step can not be undone.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Only this row has been removed: another row of the table holds the same statement "%1", which stays on the server. Remove that row too to delete the statement from the server.</source>
        <translation>Only this row has been removed: another row of the table holds the same statement "%1", which stays on the server. Remove that row too to delete the statement from the server.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the statement has not been removed.</source>
        <translation>There is no connection with the server: the statement has not been removed.</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>You are going to remove the content of the table.</translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>This step can not be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>This form is devoted to manage the statements used to create the tests.
</source>
        <translation>This form is devoted to manage the statements used to create the tests.
</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Select items</translation>
    </message>
</context>
<context>
    <name>set_statements_DLG</name>
    <message>
        <source>Set Statements</source>
        <translation>Set Statements</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Zorvik: Staments - table</source>
        <translation>Zorvik: Staments - table</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>Duplicate row</source>
        <translation>Duplicate row</translation>
    </message>
    <message>
        <source>Edit statement</source>
        <translation>Edit statement</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Export to excel (.csv)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Remove all rows</source>
        <translation>Remove all rows</translation>
    </message>
    <message>
        <source>Activate/Deactivate Filters</source>
        <translation>Activate/Deactivate Filters</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Activate/Deactivate Sorting</source>
        <translation>Activate/Deactivate Sorting</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Number answers</source>
        <translation>Number answers</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulty</translation>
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
        <source>Apply filters</source>
        <translation>Apply filters</translation>
    </message>
    <message>
        <source>Zorvik: Set statements for test</source>
        <translation>Zorvik: Set statements for test</translation>
    </message>
    <message>
        <source>Use statements in test:</source>
        <translation>Use statements in test:</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>Take out the list</source>
        <translation>Take out the list</translation>
    </message>
    <message>
        <source>Export to test and close</source>
        <translation>Export to test and close</translation>
    </message>
    <message>
        <source>Import From Excel (.csv)</source>
        <translation>Import From Excel (.csv)</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Export to Excel (.csv)</translation>
    </message>
    <message>
        <source>&amp;Export to PDF</source>
        <translation>&amp;Export to PDF</translation>
    </message>
    <message>
        <source>PDF print preview</source>
        <translation>PDF print preview</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Close and back</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Add Row</translation>
    </message>
    <message>
        <source>Duplicate Row</source>
        <translation>Duplicate Row</translation>
    </message>
    <message>
        <source>Edit Row</source>
        <translation>Edit Row</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Show all labels</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ID Num</source>
        <translation>ID Num</translation>
    </message>
    <message>
        <source>Label2</source>
        <translation>Label2</translation>
    </message>
    <message>
        <source>Label3</source>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Number uses</source>
        <translation>Number uses</translation>
    </message>
    <message>
        <source>Test where appears</source>
        <translation>Test where appears</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>number_answers_correct</source>
        <translation>number_answers_correct</translation>
    </message>
    <message>
        <source>Difficulty-automatic</source>
        <translation>Difficulty-automatic</translation>
    </message>
    <message>
        <source>labels ID</source>
        <translation>labels ID</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Answers_inline</source>
        <translation>Answers_inline</translation>
    </message>
</context>
</TS>
