<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>open_csv_delimiters</name>
        <message>
            <source>The file's columns are: %1.</source>
            <translation>The file's columns are: %1.</translation>
        </message>
        <message>
            <source>Nothing was imported: the file holds no line of a person.</source>
            <translation>Nothing was imported: the file holds no line of a person.</translation>
        </message>
        <message>
            <source>Nothing was imported. No line of the file could be taken:</source>
            <translation>Nothing was imported. No line of the file could be taken:</translation>
        </message>
        <message>
            <source>%1 is in the table already</source>
            <translation>%1 is in the table already</translation>
        </message>
        <message>
            <source>Nothing was imported: every person of the file is in the table already.</source>
            <translation>Nothing was imported: every person of the file is in the table already.</translation>
        </message>
        <message>
            <source>People imported: %1. These lines of the file were not imported:</source>
            <translation>People imported: %1. These lines of the file were not imported:</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Line %1, %2: "%3"</source>
            <translation>Line %1, %2: "%3"</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines hold values the table cannot take:</source>
            <translation>Nothing was imported. These lines hold values the table cannot take:</translation>
        </message>
        <message>
            <source>There are ID numbers with more than 8 digits. They have been trimmed to 8 digits. Please, verify the ID numbers in the table.</source>
            <translation>There are ID numbers with more than 8 digits. They have been trimmed to 8 digits. Please, verify the ID numbers in the table.</translation>
        </message>
        <message>
            <source>The file has no "%1" column.</source>
            <translation>The file has no "%1" column.</translation>
        </message>
        <message>
            <source>The file's column %1 is "%2", which the table takes as column %3.</source>
            <translation>The file's column %1 is "%2", which the table takes as column %3.</translation>
        </message>
        <message>
            <source>The table takes the columns in this order: %1.</source>
            <translation>The table takes the columns in this order: %1.</translation>
        </message>
        <message>
            <source>People imported: %1. Please check these lines of the file:</source>
            <translation>People imported: %1. Please check these lines of the file:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_permutations</name>
        <message>
            <source>Nothing was imported: no line of the file starts with a code and a group.</source>
            <translation>Nothing was imported: no line of the file starts with a code and a group.</translation>
        </message>
        <message>
            <source>These lines of the file are no versions and were not imported:</source>
            <translation>These lines of the file are no versions and were not imported:</translation>
        </message>
        <message>
            <source>There are code or group numbers that didn't match the specifications. They have been corrected to standard code and group. Please, verify the table.</source>
            <translation>There are code or group numbers that didn't match the specifications. They have been corrected to standard code and group. Please, verify the table.</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Please check these lines of the file:</translation>
        </message>
    </context>
    <context>
        <name>print_personalized_tests_DLG</name>
        <message>
            <source>Print personalized tests</source>
            <translation>Print personalized tests</translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Export in one file</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Export in several files</translation>
        </message>
        <message>
            <source>Print names</source>
            <translation>Print names</translation>
        </message>
        <message>
            <source>Print surnames</source>
            <translation>Print surnames</translation>
        </message>
        <message>
            <source>Print ID</source>
            <translation>Print ID</translation>
        </message>
        <message>
            <source>Print code</source>
            <translation>Print code</translation>
        </message>
        <message>
            <source>Print group</source>
            <translation>Print group</translation>
        </message>
        <message>
            <source>Print date</source>
            <translation>Print date</translation>
        </message>
        <message>
            <source>Print Answer Pages</source>
            <translation>Print Answer Pages</translation>
        </message>
        <message>
            <source>Print Boxes page</source>
            <translation>Print Boxes page</translation>
        </message>
        <message>
            <source>Print Statement Pages</source>
            <translation>Print Statement Pages</translation>
        </message>
        <message>
            <source>Print Statements</source>
            <translation>Print Statements</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>set_name_DLG</name>
        <message>
            <source>Set names and ID</source>
            <translation>Set names and ID</translation>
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
            <source>View</source>
            <translation>View</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Zorvik: Names - ID table</source>
            <translation>Zorvik: Names - ID table</translation>
        </message>
        <message>
            <source>Import from excel (.csv)</source>
            <translation>Import from excel (.csv)</translation>
        </message>
        <message>
            <source>Export to excel (.csv)</source>
            <translation>Export to excel (.csv)</translation>
        </message>
        <message>
            <source>Export personalized tests</source>
            <translation>Export personalized tests</translation>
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
            <source>Add row</source>
            <translation>Add row</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicate row</translation>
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
            <source>Example: Ann | Lee | 00000123 | 0 |00 | 3 May 2026 | ann@example.org</source>
            <translation>Example: Ann | Lee | 00000123 | 0 |00 | 3 May 2026 | ann@example.org</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Surname</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Mail</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Import From Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Export to Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Generate templates (PDF)</translation>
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
            <source>&amp;Delete Row</source>
            <translation>&amp;Delete Row</translation>
        </message>
        <message>
            <source>Remove All Rows</source>
            <translation>Remove All Rows</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Pointer</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Grabber</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom In</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom Out</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Fit to width</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Fit to window</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Normal Size</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Display Name</source>
            <translation>Display Name</translation>
        </message>
        <message>
            <source>Display Group</source>
            <translation>Display Group</translation>
        </message>
        <message>
            <source>Display ID</source>
            <translation>Display ID</translation>
        </message>
        <message>
            <source>Display Date</source>
            <translation>Display Date</translation>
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
            <source>Display Code</source>
            <translation>Display Code</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Switch view boxes/statement</translation>
        </message>
        <message>
            <source>pdf viewer</source>
            <translation>pdf viewer</translation>
        </message>
        <message>
            <source>Display Surname</source>
            <translation>Display Surname</translation>
        </message>
    </context>
    <context>
        <name>set_names</name>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>You are going to remove the content of the table.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>This step can not be undone. Do you want to continue?</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Error when selecting a filename. Please, try it again!!!</source>
            <translation>Error when selecting a filename. Please, try it again!!!</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>The file %1 could not be written.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>The answer sheet of this test does not fit on its page.</translation>
        </message>
        <message>
            <source>Tests exported successfully!!!</source>
            <translation>Tests exported successfully!!!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>Permutation tests exported successfully!!!</translation>
        </message>
        <message>
            <source>Save File</source>
            <translation>Save File</translation>
        </message>
        <message>
            <source>excel .csv (*.csv)</source>
            <translation>excel .csv (*.csv)</translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error when opening the file. Please try again!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>Table successfully exported!!!</translation>
        </message>
        <message>
            <source>Open .csv file with names</source>
            <translation>Open .csv file with names</translation>
        </message>
        <message>
            <source>Excel Files (*.csv )</source>
            <translation>Excel Files (*.csv )</translation>
        </message>
        <message>
            <source>Error when opening the file</source>
            <translation>Error when opening the file</translation>
        </message>
        <message>
            <source>Try again.</source>
            <translation>Try again.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Surname</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Mail</translation>
        </message>
        <message>
            <source>This form is devoted to insert the data of the people you are going to evaluate.
</source>
            <translation>This window is where you enter the data of the people you are going to evaluate.
</translation>
        </message>
        <message>
            <source>
The parameters to insert are: 
Name: text, 
Surname: text, 
ID (IDentification): 8 digits number, 
Code: 1 digit number, 
Group: 2 digits number, 
Date: text, 
Mail:text</source>
            <translation>
The fields to fill in are: 
Name: text, 
Surname: text, 
ID (identification): an 8-digit number, 
Code: a 1-digit number, 
Group: a 2-digit number, 
Date: text, 
Mail: text</translation>
        </message>
        <message>
            <source>

You have to insert at least Name, Surname and ID parameters.</source>
            <translation>

You must fill in at least the Name, Surname and ID fields.</translation>
        </message>
        <message>
            <source>
Example: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: ann@example.org</source>
            <translation>
Example: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: ann@example.org</translation>
        </message>
        <message>
            <source>

Buttons Functionality: 
  import from excel (.csv): It is used to import data from a .csv excel file. To separate the fields using character ; is preferable. One row per person data. File should present the 7 fields in correct order (Name, Surname, ID, Code, Group, date and mail) although your test doesn't need all them. Fields don't used can remain empty. First 3 fields: Name, Surname and ID must be filled for all users.</source>
            <translation>

What the buttons do: 
  Import from Excel (.csv): imports the data from a .csv file. Separating the fields with the character ; is preferable. One row per person. The file should hold the 7 fields in this order (Name, Surname, ID, Code, Group, Date and Mail), even if your test does not need all of them. Fields that are not used can stay empty. The first 3 fields, Name, Surname and ID, must be filled in for everyone.</translation>
        </message>
        <message>
            <source>
  export to excel (.csv): It is used to export the table content to an excel text file .csv. The character used to separate the fields is: ; character</source>
            <translation>
  Export to Excel (.csv): exports the table's content to a .csv text file. The fields are separated by the character ;</translation>
        </message>
        <message>
            <source>
  Generate personalized tests (.csv): Since table data can be used to fill in the data fields for each user. This button allows to create a personalized test for each one of the evaluated people that appears in the table.</source>
            <translation>
  Generate personalized tests: the table's data fill in the personal fields of each person's sheet. This button creates a personalized test for each person in the table.</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>Entry</translation>
        </message>
        <message>
            <source>Name: </source>
            <translation>Name: </translation>
        </message>
        <message>
            <source>  Surname: </source>
            <translation>  Surname: </translation>
        </message>
        <message>
            <source>There are two entries with the same ID in lines: </source>
            <translation>There are two entries with the same ID in lines: </translation>
        </message>
        <message>
            <source>and</source>
            <translation>and</translation>
        </message>
        <message>
            <source>. The two entries are: 

 </source>
            <translation>. The two entries are: 

 </translation>
        </message>
        <message>
            <source>Please, correct it!!!</source>
            <translation>Please, correct it!!!</translation>
        </message>
        <message>
            <source>Do you want to ignore it and save?</source>
            <translation>Do you want to ignore it and save?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the names have not been saved.</source>
            <translation>There is no connection with the server: the names have not been saved.</translation>
        </message>
        <message>
            <source>Please, connect again and save them.</source>
            <translation>Please, connect again and save them.</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>There are changes that have not been saved.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>Do you want to save them before closing?</translation>
        </message>
        <message>
            <source>THE PERMUTATION OF THIS TEST DOES NOT EXIST IN SECTION: SET STATEMENTS. THEREFORE THE STATEMENT PAGE CAN'T BE CREATED. If you want to create this permutation, first you must define it in SET STATEMENTS section. </source>
            <translation>THE PERMUTATION OF THIS TEST DOES NOT EXIST IN SECTION: SET STATEMENTS. THEREFORE THE STATEMENT PAGE CAN'T BE CREATED. If you want to create this permutation, first you must define it in SET STATEMENTS section. </translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
    </context>
    <context>
        <name>set_separator_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Open csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>File preview:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Choose columns delimiter:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Semicolon (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Comma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulator</translation>
        </message>
        <message>
            <source>other </source>
            <translation>other </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Split fields preview:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Surname</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accept</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>set_separator_permutations_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Open csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>File preview:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Choose columns delimiter:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Semicolon (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Comma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulator</translation>
        </message>
        <message>
            <source>other </source>
            <translation>other </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Split fields preview:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Surname</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Accept</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>csv_delimiters_dialog</name>
        <message>
            <source>it has fewer than %1 fields with this delimiter</source>
            <translation>it has fewer than %1 fields with this delimiter</translation>
        </message>
        <message>
            <source>its quotes do not show where its fields end, so it was not split</source>
            <translation>its quotes do not show where its fields end, so it was not split</translation>
        </message>
        <message>
            <source>the test has neither ID nor code to tell the people apart</source>
            <translation>the test has neither ID nor code to tell the people apart</translation>
        </message>
        <message>
            <source>"%1" is no ID or code of digits</source>
            <translation>"%1" is no ID or code of digits</translation>
        </message>
        <message>
            <source>"%1" is not a number</source>
            <translation>"%1" is not a number</translation>
        </message>
        <message>
            <source>"%1" is not a whole number</source>
            <translation>"%1" is not a whole number</translation>
        </message>
        <message>
            <source>its field %1 is empty</source>
            <translation>its field %1 is empty</translation>
        </message>
        <message>
            <source>... %1 lines in all.</source>
            <translation>... %1 lines in all.</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Line %1: %2.</translation>
        </message>
        <message>
            <source>a quote opens a field there and closes it nowhere, so it was read as a character</source>
            <translation>a quote opens a field there and closes it nowhere, so it was read as a character</translation>
        </message>
        <message>
            <source>Imported, to be checked:</source>
            <translation>Imported, to be checked:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_custom_marks</name>
        <message>
            <source>the mark %1 is in the table already (%2)</source>
            <translation>the mark %1 is in the table already (%2)</translation>
        </message>
        <message>
            <source>Nothing was imported: every mark of the file is in the table already.</source>
            <translation>Nothing was imported: every mark of the file is in the table already.</translation>
        </message>
        <message>
            <source>Nothing was imported: no line of the file starts with a mark value and its text.</source>
            <translation>Nothing was imported: no line of the file starts with a mark value and its text.</translation>
        </message>
        <message>
            <source>These lines of the file were not imported:</source>
            <translation>These lines of the file were not imported:</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Please check these lines of the file:</translation>
        </message>
    </context>
</TS>
