<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
    <context>
        <name>create_edit_test_basic_DLG</name>
        <message>
            <source>Create/edit test</source>
            <translation>Create/edit test</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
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
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>toolBar</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: Test options</translation>
        </message>
        <message>
            <source>Basic Configuration</source>
            <translation>Basic Configuration</translation>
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
            <source>Test configuration</source>
            <translation>Test configuration</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Number questions</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Test Name</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Test reference</translation>
        </message>
        <message>
            <source>Number answers</source>
            <translation>Number answers</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Big letters</translation>
        </message>
        <message>
            <source>Correct file</source>
            <translation>Correct file</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Person ID title</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Use personal IDentifier Number</translation>
        </message>
        <message>
            <source>PERSON ID -&gt;</source>
            <translation>PERSON ID -&gt;</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Person and permutation identification</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>CoDe</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Use Permutation IDentifier for correction</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>CODE ID -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Code title</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Group title</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>GRouP</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>GROUP ID -&gt;</translation>
        </message>
        <message>
            <source>Number ID digits -&gt;</source>
            <translation>Number ID digits -&gt;</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Test Title</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalize titles</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Title Field 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Title Field 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Title Field 3</translation>
        </message>
        <message>
            <source>NamE</source>
            <translation>NamE</translation>
        </message>
        <message>
            <source>SurnamE</source>
            <translation>SurnamE</translation>
        </message>
        <message>
            <source>DatE</source>
            <translation>DatE</translation>
        </message>
        <message>
            <source>Personalize logo</source>
            <translation>Personalize logo</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insert logo</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Add logo</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Delete logo</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalize informative text</translation>
        </message>
        <message>
            <source>Statement</source>
            <translation>Statement</translation>
        </message>
        <message>
            <source>Test template:</source>
            <translation>Test template:</translation>
        </message>
        <message>
            <source>Header:</source>
            <translation>Header:</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Use logo</source>
            <translation>Use logo</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Logo inline</source>
            <translation>Logo inline</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Alignment</translation>
        </message>
        <message>
            <source>Exam Title</source>
            <translation>Exam Title</translation>
        </message>
        <message>
            <source>Write the Exam Title. Use several Lines if necessary</source>
            <translation>Write the Exam Title. Use several Lines if necessary</translation>
        </message>
        <message>
            <source>Write the ExamTitle. Use several Lines if necessary</source>
            <translation>Write the ExamTitle. Use several Lines if necessary</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;TEST TITLE HERE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;TEST TITLE HERE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Student Info</source>
            <translation>Student Info</translation>
        </message>
        <message>
            <source>Show student info</source>
            <translation>Show student info</translation>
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
            <source>Date</source>
            <translation>Date</translation>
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
            <source>Use defined style</source>
            <translation>Use defined style</translation>
        </message>
        <message>
            <source>Set the style of the students info box</source>
            <translation>Set the style of the students info box</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Name&lt;/span&gt;&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Name&lt;/span&gt;&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Instructions</source>
            <translation>Instructions</translation>
        </message>
        <message>
            <source>Write the statements instructions. Use several lines if necessary.</source>
            <translation>Write the statements instructions. Use several lines if necessary.</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Write here instructions or additional information about the test exam&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Write here instructions or additional information about the test exam&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Body:</source>
            <translation>Body:</translation>
        </message>
        <message>
            <source>Statements Title</source>
            <translation>Statements Title</translation>
        </message>
        <message>
            <source>Write the statements title. Use just one word. For example: Question.</source>
            <translation>Write the statements title. Use just one word. For example: Question.</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Question&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Question&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Use same style as statement</source>
            <translation>Use same style as statement</translation>
        </message>
        <message>
            <source>Write inline</source>
            <translation>Write inline</translation>
        </message>
        <message>
            <source>Statements</source>
            <translation>Statements</translation>
        </message>
        <message>
            <source>Number Lines between:</source>
            <translation>Number Lines between:</translation>
        </message>
        <message>
            <source>Set the statements style</source>
            <translation>Set the statements style</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Statement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Statement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Bold,Italic...</source>
            <translation>Bold,Italic...</translation>
        </message>
        <message>
            <source>Answers Title</source>
            <translation>Answers Title</translation>
        </message>
        <message>
            <source>Set the style of the answers title</source>
            <translation>Set the style of the answers title</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;a)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;a)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Answers</source>
            <translation>Answers</translation>
        </message>
        <message>
            <source>Number Lines after statement:</source>
            <translation>Number Lines after statement:</translation>
        </message>
        <message>
            <source>Use defined position</source>
            <translation>Use defined position</translation>
        </message>
        <message>
            <source> all inline</source>
            <translation> all inline</translation>
        </message>
        <message>
            <source> all new line</source>
            <translation> all new line</translation>
        </message>
        <message>
            <source>Set the answers style</source>
            <translation>Set the answers style</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Answer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:7.8pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Answer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Zorvik: Test statement list</source>
            <translation>Zorvik: Test statement list</translation>
        </message>
        <message>
            <source>Add statements</source>
            <translation>Add statements</translation>
        </message>
        <message>
            <source>Move selected row Up</source>
            <translation>Move selected row Up</translation>
        </message>
        <message>
            <source>Move Selected row Down</source>
            <translation>Move Selected row Down</translation>
        </message>
        <message>
            <source>Remove statement</source>
            <translation>Remove statement</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Remove all</translation>
        </message>
        <message>
            <source>ID Num</source>
            <translation>ID Num</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Label</translation>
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
            <source>Difficulty</source>
            <translation>Difficulty</translation>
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
            <source>Dupli&amp;cate Permutation</source>
            <translation>Dupli&amp;cate Permutation</translation>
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
            <source>Display Name and surname</source>
            <translation>Display Name and surname</translation>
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
            <source>PDF Preview</source>
            <translation>PDF Preview</translation>
        </message>
        <message>
            <source>Show all labels</source>
            <translation>Show all labels</translation>
        </message>
    </context>
    <context>
        <name>myQtApp</name>
        <message>
            <source>Test Name</source>
            <translation>Test Name</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions or of answers.</source>
            <translation>Please, reduce the number of questions or of answers.</translation>
        </message>
        <message>
            <source>You are going to remove the statement from the test list. If you want to include it again, you have to reselect it from set statements window.</source>
            <translation>You are going to remove the statement from the test list. If you want to include it again, you have to reselect it from set statements window.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>You are going to remove the content of the table.</translation>
        </message>
        <message>
            <source>If you want to include it again, you have to reselect it from set statements window. Do you want to continue?</source>
            <translation>If you want to include it again, you have to reselect it from set statements window. Do you want to continue?</translation>
        </message>
    </context>
    <context>
        <name>sheet_editor_window</name>
        <message>
            <source>New test</source>
            <translation>New test</translation>
        </message>
        <message>
            <source>Write the title for your test</source>
            <translation>Write the title for your test</translation>
        </message>
        <message>
            <source>Click right button to add/remove logo</source>
            <translation>Click right button to add/remove logo</translation>
        </message>
        <message>
            <source>Only available if no ID is used.</source>
            <translation>Only available if no ID is used.</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Add logo</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Remove logo</translation>
        </message>
        <message>
            <source>Open Labels Menu</source>
            <translation>Open Labels Menu</translation>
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
            <source>This form is devoted to define the configuration of the test.
</source>
            <translation>This form is devoted to define the configuration of the test.
</translation>
        </message>
        <message>
            <source>You can define here the number of questions, logo and other characteristics.
</source>
            <translation>You can define here the number of questions, logo and other characteristics.
</translation>
        </message>
        <message>
            <source>The field "%1" holds characters that can not be saved: %2.</source>
            <translation>The field "%1" holds characters that can not be saved: %2.</translation>
        </message>
        <message>
            <source>Please, change them and save again.</source>
            <translation>Please, change them and save again.</translation>
        </message>
        <message>
            <source>The test name can not be the name of a folder: it must not be "." or ".." nor hold "/", "\" or control characters.</source>
            <translation>The test name can not be the name of a folder: it must not be "." or ".." nor hold "/", "\" or control characters.</translation>
        </message>
        <message>
            <source>Please, change it and save again.</source>
            <translation>Please, change it and save again.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the test has not been saved.</source>
            <translation>There is no connection with the server: the test has not been saved.</translation>
        </message>
        <message>
            <source>Please, connect again and save it.</source>
            <translation>Please, connect again and save it.</translation>
        </message>
        <message>
            <source>The preview file %1 could not be written; the test is saved all the same.</source>
            <translation>The preview file %1 could not be written; the test is saved all the same.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>The file %1 could not be written.</translation>
        </message>
        <message>
            <source>The answer sheet does not fit on the page.</source>
            <translation>The answer sheet does not fit on the page.</translation>
        </message>
        <message>
            <source>Ups, this test reference is already in use. Please, change it!!</source>
            <translation>Ups, this test reference is already in use. Please, change it!!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>Please, fill all the fields!!</translation>
        </message>
        <message>
            <source>The field "%1" is empty.</source>
            <translation>The field "%1" is empty.</translation>
        </message>
        <message>
            <source>The test "%1" has been saved.</source>
            <translation>The test "%1" has been saved.</translation>
        </message>
        <message>
            <source>The server did not send its copy of the test: the test has not been saved.</source>
            <translation>The server did not send its copy of the test: the test has not been saved.</translation>
        </message>
        <message>
            <source>Please, save it again.</source>
            <translation>Please, save it again.</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Reload</translation>
        </message>
        <message>
            <source>The test "%1" has been changed on the server since this window read it, perhaps on another computer.</source>
            <translation>The test "%1" has been changed on the server since this window read it, perhaps on another computer.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test over the server's copy. Reload shows the server's copy here instead, without this window's changes. Cancel keeps both as they are.</source>
            <translation>Overwrite saves this window's test over the server's copy. Reload shows the server's copy here instead, without this window's changes. Cancel keeps both as they are.</translation>
        </message>
        <message>
            <source>The test "%1" has been deleted on the server since this window read it, perhaps on another computer.</source>
            <translation>The test "%1" has been deleted on the server since this window read it, perhaps on another computer.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test again. Cancel keeps it unsaved.</source>
            <translation>Overwrite saves this window's test again. Cancel keeps it unsaved.</translation>
        </message>
        <message>
            <source>With big letters these titles do not fit where the sheet prints them: %1.</source>
            <translation>With big letters these titles do not fit where the sheet prints them: %1.</translation>
        </message>
        <message>
            <source>Please, shorten them: the sheet prints them in smaller letters to show them whole.</source>
            <translation>Please, shorten them: the sheet prints them in smaller letters to show them whole.</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>"%1"</translation>
        </message>
    </context>
    <context>
        <name>create_edit_test_encuesta_DLG</name>
        <message>
            <source>Create/edit test</source>
            <translation>Create/edit test</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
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
            <source>File</source>
            <translation>File</translation>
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
            <source>toolBar</source>
            <translation>toolBar</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: Test options</translation>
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
            <source>Test configuration</source>
            <translation>Test configuration</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Test Name</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Test reference</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Number questions</translation>
        </message>
        <message>
            <source>Number subjects</source>
            <translation>Number subjects</translation>
        </message>
        <message>
            <source>Number casillas</source>
            <translation>Number casillas</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Big letters</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Person and permutation identification</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Person ID title</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Use personal IDentifier Number</translation>
        </message>
        <message>
            <source>PERSON ID -&gt;</source>
            <translation>PERSON ID -&gt;</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Number ID digits -&gt;</source>
            <translation>Number ID digits -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Code title</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Use Permutation IDentifier for correction</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>CODE ID -&gt;</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>CoDe</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Group title</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>GROUP ID -&gt;</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>GRouP</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalize titles</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Test Title</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Title Field 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Title Field 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Title Field 3</translation>
        </message>
        <message>
            <source>NamE</source>
            <translation>NamE</translation>
        </message>
        <message>
            <source>SurnamE</source>
            <translation>SurnamE</translation>
        </message>
        <message>
            <source>DatE</source>
            <translation>DatE</translation>
        </message>
        <message>
            <source>Personalize logo</source>
            <translation>Personalize logo</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insert logo</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Add logo</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Delete logo</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalize informative text</translation>
        </message>
        <message>
            <source>Basic configuration</source>
            <translation>Basic configuration</translation>
        </message>
        <message>
            <source>Subject titles</source>
            <translation>Subject titles</translation>
        </message>
        <message>
            <source>Subject 1</source>
            <translation>Subject 1</translation>
        </message>
        <message>
            <source>Subject 2</source>
            <translation>Subject 2</translation>
        </message>
        <message>
            <source>Subject 3</source>
            <translation>Subject 3</translation>
        </message>
        <message>
            <source>Subject 4</source>
            <translation>Subject 4</translation>
        </message>
        <message>
            <source>Subject 5</source>
            <translation>Subject 5</translation>
        </message>
        <message>
            <source>Subject 6</source>
            <translation>Subject 6</translation>
        </message>
        <message>
            <source>Subject 7</source>
            <translation>Subject 7</translation>
        </message>
        <message>
            <source>Subject 8</source>
            <translation>Subject 8</translation>
        </message>
        <message>
            <source>Subject 9</source>
            <translation>Subject 9</translation>
        </message>
        <message>
            <source>Subject 10</source>
            <translation>Subject 10</translation>
        </message>
        <message>
            <source>Subject 11</source>
            <translation>Subject 11</translation>
        </message>
        <message>
            <source>Subject 12</source>
            <translation>Subject 12</translation>
        </message>
        <message>
            <source>Question titles</source>
            <translation>Question titles</translation>
        </message>
        <message>
            <source>Question 1</source>
            <translation>Question 1</translation>
        </message>
        <message>
            <source>Question 2</source>
            <translation>Question 2</translation>
        </message>
        <message>
            <source>Question 3</source>
            <translation>Question 3</translation>
        </message>
        <message>
            <source>Question 4</source>
            <translation>Question 4</translation>
        </message>
        <message>
            <source>Question 5</source>
            <translation>Question 5</translation>
        </message>
        <message>
            <source>Question 6</source>
            <translation>Question 6</translation>
        </message>
        <message>
            <source>Question 7</source>
            <translation>Question 7</translation>
        </message>
        <message>
            <source>Question 8</source>
            <translation>Question 8</translation>
        </message>
        <message>
            <source>Question 9</source>
            <translation>Question 9</translation>
        </message>
        <message>
            <source>Question 10</source>
            <translation>Question 10</translation>
        </message>
        <message>
            <source>Question 11</source>
            <translation>Question 11</translation>
        </message>
        <message>
            <source>Questions Statements</source>
            <translation>Questions Statements</translation>
        </message>
    </context>
    <context>
        <name>myQtAppDLG_encuesta</name>
        <message>
            <source>Create new test</source>
            <translation>Create new test</translation>
        </message>
        <message>
            <source>Statement writing model polls</source>
            <translation>Statement writing model polls</translation>
        </message>
        <message>
            <source>Standard model</source>
            <translation>Standard model</translation>
        </message>
        <message>
            <source>Standard model with 
correction file</source>
            <translation>Standard model with 
correction file</translation>
        </message>
        <message>
            <source>Statement writing model</source>
            <translation>Statement writing model</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>temp_enc_zel</name>
        <message>
            <source>Click right to add/remove logo</source>
            <translation>Click right to add/remove logo</translation>
        </message>
        <message>
            <source>Question %1: Here your statement for this question</source>
            <translation>Question %1: Here your statement for this question</translation>
        </message>
        <message>
            <source>sub %1</source>
            <translation>sub %1</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Test Name</translation>
        </message>
        <message>
            <source>Question %1</source>
            <translation>Question %1</translation>
        </message>
        <message>
            <source>Subject %1</source>
            <translation>Subject %1</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions, subjects or boxes.</source>
            <translation>Please, reduce the number of questions, subjects or boxes.</translation>
        </message>
    </context>
</TS>
