<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>corr_res_DLG</name>
    <message>
        <source>Zorvik Correction Results</source>
        <translation>Zorvik Correction Results</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Warning Message</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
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
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Path_exam</source>
        <translation>Path_exam</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>Recompute Marks</source>
        <translation>Recompute Marks</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Correct ans score</source>
        <translation>Correct ans score</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Wrong ans deduct</source>
        <translation>Wrong ans deduct</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Blank answer deduct </source>
        <translation>Blank answer deduct </translation>
    </message>
    <message>
        <source>Recompute</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail</source>
        <translation>Threshold mark pass/fail</translation>
    </message>
    <message>
        <source>Text for approved:</source>
        <translation>Text for approved:</translation>
    </message>
    <message>
        <source>Text for failed:</source>
        <translation>Text for failed:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Top mark:</source>
        <translation>Top mark:</translation>
    </message>
    <message>
        <source>Tests marks will be scaled inside 0-Top_mark limits</source>
        <translation>Tests marks will be scaled inside 0-Top_mark limits</translation>
    </message>
    <message>
        <source>Qualitative (Letters)</source>
        <translation>Qualitative (Letters)</translation>
    </message>
    <message>
        <source>Use qualitative if you need a word to define one or several numeric marks. Example: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </source>
        <translation>Use qualitative if you need a word to define one or several numeric marks. Example: 9,10-&gt;A;  7,8-&gt;B;  5,6-&gt;C ...  </translation>
    </message>
    <message>
        <source>num. qualitative:</source>
        <translation>num. qualitative:</translation>
    </message>
    <message>
        <source>Number of qualitative marks. Example: For A,B,C,D,E -&gt; 5</source>
        <translation>Number of qualitative marks. Example: For A,B,C,D,E -&gt; 5</translation>
    </message>
    <message>
        <source>Correspondence</source>
        <translation>Correspondence</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Use customized values</source>
        <translation>Use customized values</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Discard questions</source>
        <translation>Discard questions</translation>
    </message>
    <message>
        <source>Permutation:</source>
        <translation>Permutation:</translation>
    </message>
    <message>
        <source>Code | Group</source>
        <translation>Code | Group</translation>
    </message>
    <message>
        <source>Questions
to evaluate</source>
        <translation>Questions
to evaluate</translation>
    </message>
    <message>
        <source>Questions
to discard</source>
        <translation>Questions
to discard</translation>
    </message>
    <message>
        <source>Recompute results</source>
        <translation>Recompute results</translation>
    </message>
    <message>
        <source>Edit Test Results</source>
        <translation>Edit Test Results</translation>
    </message>
    <message>
        <source>Edit boxes</source>
        <translation>Edit boxes</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Start edit results</translation>
    </message>
    <message>
        <source>Click here to start/stop editing the results.</source>
        <translation>Click here to start/stop editing the results.</translation>
    </message>
    <message>
        <source>Modify result </source>
        <translation>Modify result </translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Box to mark:</source>
        <translation>Box to mark:</translation>
    </message>
    <message>
        <source>Modify ID:</source>
        <translation>Modify ID:</translation>
    </message>
    <message>
        <source>Modify Code:</source>
        <translation>Modify Code:</translation>
    </message>
    <message>
        <source>Modify Group:</source>
        <translation>Modify Group:</translation>
    </message>
    <message>
        <source>Apply!</source>
        <translation>Apply!</translation>
    </message>
    <message>
        <source>Edit marks</source>
        <translation>Edit marks</translation>
    </message>
    <message>
        <source>Force manual marks</source>
        <translation>Force manual marks</translation>
    </message>
    <message>
        <source>Modify Num. Correct boxes:</source>
        <translation>Modify Num. Correct boxes:</translation>
    </message>
    <message>
        <source>Modify Num. Blank boxes:</source>
        <translation>Modify Num. Blank boxes:</translation>
    </message>
    <message>
        <source>Modify Num. Wrong boxes:</source>
        <translation>Modify Num. Wrong boxes:</translation>
    </message>
    <message>
        <source>Modify Final mark:</source>
        <translation>Modify Final mark:</translation>
    </message>
    <message>
        <source>Manage Alerts (?) and Search Text</source>
        <translation>Manage Alerts (?) and Search Text</translation>
    </message>
    <message>
        <source>Alerts (?) treated as wrong answers</source>
        <translation>Alerts (?) treated as wrong answers</translation>
    </message>
    <message>
        <source>Alerts (?) treated as blank answers</source>
        <translation>Alerts (?) treated as blank answers</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Show Alerts</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>first alert</source>
        <translation>first alert</translation>
    </message>
    <message>
        <source>last alert</source>
        <translation>last alert</translation>
    </message>
    <message>
        <source>Show Search text</source>
        <translation>Show Search text</translation>
    </message>
    <message>
        <source>Write your search</source>
        <translation>Write your search</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Search Text</translation>
    </message>
    <message>
        <source>Text not found</source>
        <translation>Text not found</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Display Solutions in tests</source>
        <translation>Display Solutions in tests</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Export the current  result image</source>
        <translation>Export the current  result image</translation>
    </message>
    <message>
        <source>Export the current result image</source>
        <translation>Export the current result image</translation>
    </message>
    <message>
        <source>Export all the available result images</source>
        <translation>Export all the available result images</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Export to excel (.csv)</translation>
    </message>
    <message>
        <source>Results ordered by suject</source>
        <translation>Results ordered by suject</translation>
    </message>
    <message>
        <source>Numerical correction </source>
        <translation>Numerical correction </translation>
    </message>
    <message>
        <source>Show overall results</source>
        <translation>Show overall results</translation>
    </message>
    <message>
        <source>Show permutations</source>
        <translation>Show permutations</translation>
    </message>
    <message>
        <source>Show all permutations together</source>
        <translation>Show all permutations together</translation>
    </message>
    <message>
        <source>Detected answers</source>
        <translation>Detected answers</translation>
    </message>
    <message>
        <source>Use Not Answered questions (NA)</source>
        <translation>Use Not Answered questions (NA)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>correction_results</name>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Modify </source>
        <translation>Modify </translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Warning! The number of questions of the permutation results are different than the number of questions defined in the test. This can lead to errors in marks and detected answers:</source>
        <translation>Warning! The number of questions of the permutation results are different than the number of questions defined in the test. This can lead to errors in marks and detected answers:</translation>
    </message>
    <message>
        <source>
Permutations questions number: </source>
        <translation>
Permutations questions number: </translation>
    </message>
    <message>
        <source>
Test questions number: </source>
        <translation>
Test questions number: </translation>
    </message>
    <message>
        <source>

Please, modify again the permutation results in order to have the correct number of questions!!!</source>
        <translation>

Please, modify again the permutation results in order to have the correct number of questions!!!</translation>
    </message>
    <message>
        <source>NaME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SurnaME</source>
        <translation>Surname</translation>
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
        <source>Pass/Fail</source>
        <translation>Pass/Fail</translation>
    </message>
    <message>
        <source>Test Path</source>
        <translation>Test Path</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Correct Answers</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Wrong Answers</translation>
    </message>
    <message>
        <source>Blank Answers</source>
        <translation>Blank Answers</translation>
    </message>
    <message>
        <source>Show/Hide menu</source>
        <translation>Show/Hide menu</translation>
    </message>
    <message>
        <source>Display Marks in test</source>
        <translation>Display Marks in test</translation>
    </message>
    <message>
        <source>Display correction info</source>
        <translation>Display correction info</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Export to Excel (.csv)</translation>
    </message>
    <message>
        <source>Export tests (images)</source>
        <translation>Export tests (images)</translation>
    </message>
    <message>
        <source>Could not find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>Could not find the file type. Please, select a correct one!!
 Error in file: </translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>Could not open the input file. Please, select a correct one!!
 Error in file: </translation>
    </message>
    <message>
        <source>Some characters cannot be kept in the result file and are written as "?": </source>
        <translation>Some characters cannot be kept in the result file and are written as "?": </translation>
    </message>
    <message>
        <source>The sheet %1 is no longer in the result file: its edit was not applied.</source>
        <translation>The sheet %1 is no longer in the result file: its edit was not applied.</translation>
    </message>
    <message>
        <source>The edit was typed for the sheet %1, which is no longer the one shown: it was not applied.</source>
        <translation>The edit was typed for the sheet %1, which is no longer the one shown: it was not applied.</translation>
    </message>
    <message>
        <source>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>The result file could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </translation>
    </message>
    <message>
        <source>Try to save it again, or close the window without saving the changes?</source>
        <translation>Try to save it again, or close the window without saving the changes?</translation>
    </message>
    <message>
        <source> - a correction run is still writing this file: the results are not complete yet</source>
        <translation> - a correction run is still writing this file: the results are not complete yet</translation>
    </message>
    <message>
        <source>The result file could not be written: another writer kept it for more than %1 seconds. It is held by %2. Please, try again once it has ended.
 Error in file: </source>
        <translation>The result file could not be written: another writer kept it for more than %1 seconds. It is held by %2. Please, try again once it has ended.
 Error in file: </translation>
    </message>
    <message>
        <source> - the result file is held by %1</source>
        <translation> - the result file is held by %1</translation>
    </message>
    <message>
        <source>Questions discarded for each permutation:</source>
        <translation>Questions discarded for each permutation:</translation>
    </message>
    <message>
        <source>Threshold mark pass/fail: </source>
        <translation>Threshold mark pass/fail: </translation>
    </message>
    <message>
        <source>  -&gt;  Questions evaluated: </source>
        <translation>  -&gt;  Questions evaluated: </translation>
    </message>
    <message>
        <source>     Questions discarded: </source>
        <translation>     Questions discarded: </translation>
    </message>
    <message>
        <source>Solutions for this permutation</source>
        <translation>Solutions for this permutation</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>Hide Alerts</source>
        <translation>Hide Alerts</translation>
    </message>
    <message>
        <source>Show Alerts</source>
        <translation>Show Alerts</translation>
    </message>
    <message>
        <source>There are no alerts!</source>
        <translation>There are no alerts!</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>There are </translation>
    </message>
    <message>
        <source> alerts, distributed in </source>
        <translation> alerts, distributed in </translation>
    </message>
    <message>
        <source> tests.</source>
        <translation> tests.</translation>
    </message>
    <message>
        <source>Start edit results</source>
        <translation>Start edit results</translation>
    </message>
    <message>
        <source>Stop edit results</source>
        <translation>Stop edit results</translation>
    </message>
    <message>
        <source>A comma or a line break cannot be part of an ID, a code or a group: it would split the sheet&apos;s row in the result file. Please, remove it and apply again.</source>
        <translation>A comma or a line break cannot be part of an ID, a code or a group: it would split the sheet&apos;s row in the result file. Please, remove it and apply again.</translation>
    </message>
    <message>
        <source>The field "%1" holds characters that cannot be written in the result file: %2.</source>
        <translation>The field "%1" holds characters that cannot be written in the result file: %2.</translation>
    </message>
    <message>
        <source>Please, change them and apply again.</source>
        <translation>Please, change them and apply again.</translation>
    </message>
    <message>
        <source>Text of qualitative mark %1</source>
        <translation>Text of qualitative mark %1</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>Code and Group does not match with any permutation defined</source>
        <translation>Code and Group does not match with any permutation defined</translation>
    </message>
    <message>
        <source>Error writing file. Please, select a writable one.</source>
        <translation>Error writing file. Please, select a writable one.</translation>
    </message>
    <message>
        <source>Results successfully exported to .csv file!!!</source>
        <translation>Results successfully exported to .csv file!!!</translation>
    </message>
    <message>
        <source>There is no selected test. Please, select a test to export.</source>
        <translation>There is no selected test. Please, select a test to export.</translation>
    </message>
    <message>
        <source>Result successfully exported to .csv file!!!</source>
        <translation>Result successfully exported to .csv file!!!</translation>
    </message>
    <message>
        <source>Choose a folder to save results</source>
        <translation>Choose a folder to save results</translation>
    </message>
    <message>
        <source>Corrected tests successfully exported!!!</source>
        <translation>Corrected tests successfully exported!!!</translation>
    </message>
    <message>
        <source>Choose a folder to open</source>
        <translation>Choose a folder to open</translation>
    </message>
    <message>
        <source>Error while selecting the file. Please, select a correct one.</source>
        <translation>Error while selecting the file. Please, select a correct one.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>boxes are not detected</source>
        <translation>boxes are not detected</translation>
    </message>
    <message>
        <source>The image could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </source>
        <translation>The image could not be written. Please, check that the folder can be written and that there is enough space in the disc.
 Error in file: </translation>
    </message>
    <message>
        <source>Pdf viewer</source>
        <translation>Pdf viewer</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Fit window</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Edit box detection</source>
        <translation>Edit box detection</translation>
    </message>
    <message>
        <source>The test presents forced manual marks imposed by you. You can disable it in settings or Edit marks tab.</source>
        <translation>The test presents forced manual marks imposed by you. You can disable it in settings or Edit marks tab.</translation>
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
        <source>Save File</source>
        <translation>Save File</translation>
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
        <source>Open .csv file with custom marks</source>
        <translation>Open .csv file with custom marks</translation>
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
        <source>Wrong: </source>
        <translation>Wrong: </translation>
    </message>
    <message>
        <source>Blank: </source>
        <translation>Blank: </translation>
    </message>
    <message>
        <source>Correct: </source>
        <translation>Correct: </translation>
    </message>
    <message>
        <source>Mark: </source>
        <translation>Mark: </translation>
    </message>
    <message>
        <source>Number questions evaluated: </source>
        <translation>Number questions evaluated: </translation>
    </message>
    <message>
        <source>   Number questions discarded: </source>
        <translation>   Number questions discarded: </translation>
    </message>
    <message>
        <source>           Test Reference: </source>
        <translation>           Test Reference: </translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>Overall results:    Number of tests analyzed:    </source>
        <translation>Overall results:    Number of tests analyzed:    </translation>
    </message>
    <message>
        <source>NUMERIC RESULTS:</source>
        <translation>NUMERIC RESULTS:</translation>
    </message>
    <message>
        <source>Overall results:</source>
        <translation>Overall results:</translation>
    </message>
    <message>
        <source>Number of tests analyzed:    </source>
        <translation>Number of tests analyzed:    </translation>
    </message>
    <message>
        <source>Number tests has valid permutation:    </source>
        <translation>Number tests has valid permutation:    </translation>
    </message>
    <message>
        <source>       Percentage tests approved &gt;= </source>
        <translation>       Percentage tests approved &gt;= </translation>
    </message>
    <message>
        <source>Number of tests has valid permutation:    </source>
        <translation>Number of tests has valid permutation:    </translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Detailed marks:</source>
        <translation>Detailed marks:</translation>
    </message>
    <message>
        <source>0 tests associated to any permutation. No graph can be displayed</source>
        <translation>0 tests associated to any permutation. No graph can be displayed</translation>
    </message>
    <message>
        <source>Permutation mark: </source>
        <translation>Permutation mark: </translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation>Number of tests:</translation>
    </message>
    <message>
        <source>Overall mark permutation with: </source>
        <translation>Overall mark permutation with: </translation>
    </message>
    <message>
        <source>   Number of tests: </source>
        <translation>   Number of tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graph can be displayed</source>
        <translation>0 tests associated to this permutation. No graph can be displayed</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Test Reference: </source>
        <translation>Test Reference: </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;    </source>
        <translation>Permutation &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Number of tests: </source>
        <translation>Number of tests: </translation>
    </message>
    <message>
        <source>0 tests associated to this permutation. No graphs will be displayed</source>
        <translation>0 tests associated to this permutation. No graphs will be displayed</translation>
    </message>
    <message>
        <source>Permutation-&gt;</source>
        <translation>Permutation-&gt;</translation>
    </message>
    <message>
        <source>Permutation number tests: </source>
        <translation>Permutation number tests: </translation>
    </message>
    <message>
        <source>Question: </source>
        <translation>Question: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations!!</source>
        <translation>Overall results taking into account all the permutations!!</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <source>Marks per question: </source>
        <translation>Marks per question: </translation>
    </message>
    <message>
        <source>Permutation not detected-&gt;</source>
        <translation>Permutation not detected-&gt;</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>SELECTED BOX RESULTS</source>
        <translation>SELECTED BOX RESULTS</translation>
    </message>
    <message>
        <source>Used not answered questions (NA)</source>
        <translation>Used not answered questions (NA)</translation>
    </message>
    <message>
        <source>Number tests: </source>
        <translation>Number tests: </translation>
    </message>
    <message>
        <source>Results without (NA)</source>
        <translation>Results without (NA)</translation>
    </message>
    <message>
        <source>Permutation num_exams: </source>
        <translation>Permutation num_exams: </translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA</source>
        <translation>Overall results taking into account all the permutations without NA</translation>
    </message>
    <message>
        <source>Overall results taking into account all the permutations without NA!!!</source>
        <translation>Overall results taking into account all the permutations without NA!!!</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Subject: </translation>
    </message>
    <message>
        <source>Subjects </source>
        <translation>Subjects </translation>
    </message>
    <message>
        <source>Permutation  not detected &gt;&gt;&gt;    </source>
        <translation>Permutation  not detected &gt;&gt;&gt;    </translation>
    </message>
    <message>
        <source>Permutation &gt;&gt;&gt;   </source>
        <translation>Permutation &gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>Pointer selector</source>
        <translation>Pointer selector</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Scroll grabber</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Images (*.png *.jpg)</translation>
    </message>
    <message>
        <source>Result successfully exported!!!</source>
        <translation>Result successfully exported!!!</translation>
    </message>
    <message>
        <source>All results successfully exported!!!</source>
        <translation>All results successfully exported!!!</translation>
    </message>
    <message>
        <source>Unable to open .csv file. Please, select a new one!!!</source>
        <translation>Unable to open .csv file. Please, select a new one!!!</translation>
    </message>
    <message>
        <source>its name leads outside the folder</source>
        <translation>its name leads outside the folder</translation>
    </message>
    <message>
        <source>... %1 files in all.</source>
        <translation>... %1 files in all.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be written.</source>
        <translation>%1 of %2 files could not be written.</translation>
    </message>
</context>
<context>
    <name>combine_results</name>
    <message>
        <source>Choose one or several files .xm to combine</source>
        <translation>Choose one or several files .xm to combine</translation>
    </message>
    <message>
        <source>Zorvik results (*.xm)</source>
        <translation>Zorvik results (*.xm)</translation>
    </message>
    <message>
        <source>Choose a file inside the folder</source>
        <translation>Choose a file inside the folder</translation>
    </message>
    <message>
        <source>Output file is empty. Please, select one !!</source>
        <translation>Output file is empty. Please, select one !!</translation>
    </message>
    <message>
        <source>Please, select at least 2 input files to merge!!</source>
        <translation>Please, select at least 2 input files to merge!!</translation>
    </message>
    <message>
        <source>Files correctly combined!!!</source>
        <translation>Files correctly combined!!!</translation>
    </message>
    <message>
        <source>Files combined, but some corrected images or box files are not beside the output file.</source>
        <translation>Files combined, but some corrected images or box files are not beside the output file.</translation>
    </message>
    <message>
        <source>These rows name no file of their folder, nothing was copied for them:</source>
        <translation>These rows name no file of their folder, nothing was copied for them:</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>These files could not be copied:</translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>Could not open the input file. Please, select a correct one!!
 Error in file: </translation>
    </message>
    <message>
        <source>Could not  find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>Could not  find the file type. Please, select a correct one!!
 Error in file: </translation>
    </message>
    <message>
        <source>File code doesn&apos;t match the test code. Please, select a correct result file!!
 Error in file: </source>
        <translation>File code doesn&apos;t match the test code. Please, select a correct result file!!
 Error in file: </translation>
    </message>
    <message>
        <source>The number of questions of the selected file doesn&apos;t match the selected test number of questions. Please, select a correct result file!!
 Error in file: </source>
        <translation>The number of questions of the selected file doesn&apos;t match the selected test number of questions. Please, select a correct result file!!
 Error in file: </translation>
    </message>
    <message>
        <source>The output file is one of the input files. Please, select another output file!!
 Error in file: </source>
        <translation>The output file is one of the input files. Please, select another output file!!
 Error in file: </translation>
    </message>
    <message>
        <source>Two sheets of the inputs would leave different files under one name in the output folder. Nothing was written. Please, choose another output folder!!
 Error in file: </source>
        <translation>Two sheets of the inputs would leave different files under one name in the output folder. Nothing was written. Please, choose another output folder!!
 Error in file: </translation>
    </message>
    <message>
        <source>Could not open the output file. Please, check that you have permissions to write in the selected folder, and try again!!</source>
        <translation>Could not open the output file. Please, check that you have permissions to write in the selected folder, and try again!!</translation>
    </message>
    <message>
        <source>Another writer kept the output file for more than %1 seconds: it is held by %2. Nothing was written. Please, try again once it has ended.
 Error in file: </source>
        <translation>Another writer kept the output file for more than %1 seconds: it is held by %2. Nothing was written. Please, try again once it has ended.
 Error in file: </translation>
    </message>
    <message>
        <source>%1 is not a file of this computer. Please, type a path of this computer, or choose the output file with the button.</source>
        <translation>%1 is not a file of this computer. Please, type a path of this computer, or choose the output file with the button.</translation>
    </message>
    <message>
        <source>%1 is a folder. Please, type the output file&apos;s name after it.</source>
        <translation>%1 is a folder. Please, type the output file&apos;s name after it.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>These sheets are in more than one input file, each time with its own corrected picture: %1. The output folder can hold only one picture of each sheet, so nothing was written. Please, leave out of the list one of the input files that hold them, then combine again.</source>
        <translation>These sheets are in more than one input file, each time with its own corrected picture: %1. The output folder can hold only one picture of each sheet, so nothing was written. Please, leave out of the list one of the input files that hold them, then combine again.</translation>
    </message>
</context>
<context>
    <name>combine_resultsDLG</name>
    <message>
        <source>Combine Results</source>
        <translation>Combine Results</translation>
    </message>
    <message>
        <source>Test reference:</source>
        <translation>Test reference:</translation>
    </message>
    <message>
        <source>1.-&gt; Result .xm files to combine:</source>
        <translation>1.-&gt; Result .xm files to combine:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>2.-&gt; Select output file</source>
        <translation>2.-&gt; Select output file</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>3.-&gt; Combine Files into output file</source>
        <translation>3.-&gt; Combine Files into output file</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Close and back</translation>
    </message>
</context>
<context>
    <name>print_excel_results_DLG</name>
    <message>
        <source>Export results to excel (.csv)</source>
        <translation>Export results to excel (.csv)</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Print Statement Pages</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Export all in one file</source>
        <translation>Export all in one file</translation>
    </message>
    <message>
        <source>Export all in one file per entry</source>
        <translation>Export all in one file per entry</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Export only selected test</translation>
    </message>
</context>
<context>
    <name>print_image_results_DLG</name>
    <message>
        <source>Export image results</source>
        <translation>Export image results</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Print Statement Pages</translation>
    </message>
    <message>
        <source>Export images</source>
        <translation>Export images</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Print in  the pages the solutions for each question</source>
        <translation>Print in  the pages the solutions for each question</translation>
    </message>
    <message>
        <source>Export all</source>
        <translation>Export all</translation>
    </message>
    <message>
        <source>Export only selected test</source>
        <translation>Export only selected test</translation>
    </message>
</context>
<context>
    <name>setting_results_DLG</name>
    <message>
        <source>Setting results</source>
        <translation>Setting results</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Show number wrong answers</source>
        <translation>Show number wrong answers</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Show number blank questions</source>
        <translation>Show number blank questions</translation>
    </message>
    <message>
        <source>Show number correct answers</source>
        <translation>Show number correct answers</translation>
    </message>
    <message>
        <source>Show Marks</source>
        <translation>Show Marks</translation>
    </message>
    <message>
        <source>Show pass/fail</source>
        <translation>Show pass/fail</translation>
    </message>
    <message>
        <source>Edit  test results</source>
        <translation>Edit  test results</translation>
    </message>
    <message>
        <source>Force manual marks if added by user</source>
        <translation>Force manual marks if added by user</translation>
    </message>
</context>
</TS>
