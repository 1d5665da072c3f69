<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>print_permutations_DLG</name>
        <message>
            <source>Print permutations</source>
            <translation>Print permutations</translation>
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
        <message>
            <source>Print Answer Pages</source>
            <translation>Print Answer Pages</translation>
        </message>
        <message>
            <source>Print Boxes page</source>
            <translation>Print Boxes page</translation>
        </message>
        <message>
            <source>Print in  the pages the solutions for each question</source>
            <translation>Print in  the pages the solutions for each question</translation>
        </message>
        <message>
            <source>Print solutions   -&gt;</source>
            <translation>Print solutions   -&gt;</translation>
        </message>
        <message>
            <source>The solutions will appear in the test pages.
  Enable this option if you print the tests
for your own revision, not to give them 
to students. </source>
            <translation>The solutions will appear in the test pages.
  Enable this option if you print the tests
for your own revision, not to give them 
to students. </translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Export in one file</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Export in several files</translation>
        </message>
    </context>
    <context>
        <name>set_perm_DLG</name>
        <message>
            <source>Set Permutation Solutions</source>
            <translation>Set Permutation Solutions</translation>
        </message>
        <message>
            <source>Zorvik: Solutions table</source>
            <translation>Zorvik: Solutions table</translation>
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
            <source>Generate permutation tests</source>
            <translation>Export tests with permutation</translation>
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
            <source>Insert permutation</source>
            <translation>Insert permutation</translation>
        </message>
        <message>
            <source>Insert random filled permutation</source>
            <translation>Insert random filled permutation</translation>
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
            <source>Table answers:</source>
            <translation>Table solutions:</translation>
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
            <source>Table sort questions:</source>
            <translation>Table questions sort:</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>View Options</source>
            <translation>View Options</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>toolBar</translation>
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
            <source>&amp;Add Permutation</source>
            <translation>&amp;Add Permutation</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Copy Permutation</source>
            <translation>&amp;Copy Permutation</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Delete Row</translation>
        </message>
        <message>
            <source>Ctrl+D</source>
            <translation>Ctrl+D</translation>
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
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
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
            <source>Edit in Viewer</source>
            <translation>Edit in Viewer</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <translation>Ctrl+E</translation>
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
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Close and Back</source>
            <translation>Close and back</translation>
        </message>
        <message>
            <source>Add random permutation</source>
            <translation>Add random permutation</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Switch view boxes/statement</translation>
        </message>
        <message>
            <source>pdf viewer</source>
            <translation>Pdf viewer</translation>
        </message>
    </context>
    <context>
        <name>set_permutations</name>
        <message>
            <source>Can&apos;t add more permutations. All possible combinations are being used.</source>
            <translation>Can&apos;t add more permutations. All possible combinations are being used.</translation>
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
            <source>This permutation already exists!</source>
            <translation>This permutation already exists!</translation>
        </message>
        <message>
            <source>This permutation already exist!</source>
            <translation>This permutation already exist!</translation>
        </message>
        <message>
            <source>the solutions table</source>
            <translation>the solutions table</translation>
        </message>
        <message>
            <source>the questions sort table</source>
            <translation>the questions sort table</translation>
        </message>
        <message>
            <source>There are two entries for the same permutation. Please, correct it!!</source>
            <translation>There are two entries for the same permutation. Please, correct it!!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>Please, fill all the fields!!</translation>
        </message>
        <message>
            <source>Row %1 of %2: the code &quot;%3&quot; is no digit from 0 to 9.</source>
            <translation>Row %1 of %2: the code &quot;%3&quot; is no digit from 0 to 9.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the group &quot;%3&quot; is no number from 00 to 99.</source>
            <translation>Row %1 of %2: the group &quot;%3&quot; is no number from 00 to 99.</translation>
        </message>
        <message>
            <source>Row %1 of %2: &quot;%3&quot; is not one of the test&apos;s answers.</source>
            <translation>Row %1 of %2: &quot;%3&quot; is not one of the test&apos;s answers.</translation>
        </message>
        <message>
            <source>Row %1 of %2: the position &quot;%3&quot; is no whole number.</source>
            <translation>Row %1 of %2: the position &quot;%3&quot; is no whole number.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the versions have not been saved.</source>
            <translation>There is no connection with the server: the versions have not been saved.</translation>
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
            <source>Save File</source>
            <translation>Save File</translation>
        </message>
        <message>
            <source>excel .csv (*.csv)</source>
            <translation>excel .csv (*.csv)</translation>
        </message>
        <message>
            <source>Permutations for </source>
            <translation>Permutations for </translation>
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
            <source>Open .csv file</source>
            <translation>Open .csv file</translation>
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
            <source>The file %1 could not be written.</source>
            <translation>The file %1 could not be written.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>The answer sheet of this test does not fit on its page.</translation>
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
            <source>Tests exported successfully!!!</source>
            <translation>Tests exported successfully!!!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>Permutation tests exported successfully!!!</translation>
        </message>
        <message>
            <source>WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS.</source>
            <translation>WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS.</translation>
        </message>
        <message>
            <source>All the correct answers are highlighted by the &quot;*&quot; symbol.</source>
            <translation>All the correct answers are highlighted by the &quot;*&quot; symbol.</translation>
        </message>
        <message>
            <source>the code &quot;%1&quot; is no digit from 0 to 9</source>
            <translation>the code &quot;%1&quot; is no digit from 0 to 9</translation>
        </message>
        <message>
            <source>the group &quot;%1&quot; is no number from 0 to 99</source>
            <translation>the group &quot;%1&quot; is no number from 0 to 99</translation>
        </message>
        <message>
            <source>the line has too few fields</source>
            <translation>the line has too few fields</translation>
        </message>
        <message>
            <source>&quot;%1&quot; is not one of the test&apos;s answers</source>
            <translation>&quot;%1&quot; is not one of the test&apos;s answers</translation>
        </message>
        <message>
            <source>the position &quot;%1&quot; is no whole number</source>
            <translation>the position &quot;%1&quot; is no whole number</translation>
        </message>
        <message>
            <source>its code and group come twice in the file</source>
            <translation>its code and group come twice in the file</translation>
        </message>
        <message>
            <source>the table has this code and group already</source>
            <translation>the table has this code and group already</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines cannot become versions:</source>
            <translation>Nothing was imported. These lines cannot become versions:</translation>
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
            <source>Q</source>
            <translation>Q</translation>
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
</TS>
