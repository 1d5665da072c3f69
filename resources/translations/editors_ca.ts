<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>create_edit_test_basic_DLG</name>
        <message>
            <source>Create/edit test</source>
            <translation>Crear/editar test</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fitxer</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Visualitza</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Quant a</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edita</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra d'eines</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: opcions del test</translation>
        </message>
        <message>
            <source>Basic Configuration</source>
            <translation>Configuració bàsica</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetes</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Afegeix una etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Elimina l'etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Test configuration</source>
            <translation>Configuració del test</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Núm. preguntes</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nom del test</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Number answers</source>
            <translation>Núm. respostes</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Lletres grans</translation>
        </message>
        <message>
            <source>Correct file</source>
            <translation>Amb correcció</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Títol de l'ID personal</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Fes servir el número d'IDentificació personal</translation>
        </message>
        <message>
            <source>PERSON ID -&gt;</source>
            <translation>ID PERSONAL -&gt;</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Identificació de la persona i de la permutació</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Fes servir l'IDentificador de permutació en la correcció</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>ID CODI -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Títol del codi</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Títol del grup</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>ID GRUP -&gt;</translation>
        </message>
        <message>
            <source>Number ID digits -&gt;</source>
            <translation>Nombre de dígits de l'ID -&gt;</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Títol del test</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalitza els títols</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Títol del camp 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Títol del camp 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Títol del camp 3</translation>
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
            <source>Personalize logo</source>
            <translation>Personalitza el logotip</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insereix el logotip</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Afegeix un logotip</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Elimina el logotip</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalitza el text informatiu</translation>
        </message>
        <message>
            <source>Statement</source>
            <translation>Enunciat</translation>
        </message>
        <message>
            <source>Test template:</source>
            <translation>Plantilla del test:</translation>
        </message>
        <message>
            <source>Header:</source>
            <translation>Capçalera:</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logotip</translation>
        </message>
        <message>
            <source>Use logo</source>
            <translation>Fes servir el logotip</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Mida</translation>
        </message>
        <message>
            <source>Logo inline</source>
            <translation>Logotip en línia</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Alineació</translation>
        </message>
        <message>
            <source>Exam Title</source>
            <translation>Títol de l'examen</translation>
        </message>
        <message>
            <source>Write the Exam Title. Use several Lines if necessary</source>
            <translation>Escriviu el títol de l'examen. Feu servir diverses línies si cal</translation>
        </message>
        <message>
            <source>Write the ExamTitle. Use several Lines if necessary</source>
            <translation>Escriviu el títol de l'examen. Feu servir diverses línies si cal</translation>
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
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;TÍTOL DEL TEST AQUÍ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
            <translation>Dades alumne</translation>
        </message>
        <message>
            <source>Show student info</source>
            <translation>Mostra dades de l'alumne</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Cognoms</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Use defined style</source>
            <translation>Estil definit</translation>
        </message>
        <message>
            <source>Set the style of the students info box</source>
            <translation>Definiu l'estil del requadre de dades de l'alumne</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Nom&lt;/span&gt;&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Instructions</source>
            <translation>Instruccions</translation>
        </message>
        <message>
            <source>Write the statements instructions. Use several lines if necessary.</source>
            <translation>Escriviu les instruccions dels enunciats. Feu servir diverses línies si cal.</translation>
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
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Escriviu aquí les instruccions o la informació addicional de l'examen&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Body:</source>
            <translation>Cos:</translation>
        </message>
        <message>
            <source>Statements Title</source>
            <translation>Títol enunciats</translation>
        </message>
        <message>
            <source>Write the statements title. Use just one word. For example: Question.</source>
            <translation>Escriviu el títol dels enunciats. Feu servir una sola paraula. Per exemple: Pregunta.</translation>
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
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Pregunta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Use same style as statement</source>
            <translation>Mateix estil que l'enunciat</translation>
        </message>
        <message>
            <source>Write inline</source>
            <translation>Escriu en línia</translation>
        </message>
        <message>
            <source>Statements</source>
            <translation>Enunciats</translation>
        </message>
        <message>
            <source>Number Lines between:</source>
            <translation>Línies entremig:</translation>
        </message>
        <message>
            <source>Set the statements style</source>
            <translation>Definiu l'estil dels enunciats</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Enunciat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Tipus de lletra</translation>
        </message>
        <message>
            <source>Bold,Italic...</source>
            <translation>Negreta, cursiva...</translation>
        </message>
        <message>
            <source>Answers Title</source>
            <translation>Títol respostes</translation>
        </message>
        <message>
            <source>Set the style of the answers title</source>
            <translation>Definiu l'estil del títol de les respostes</translation>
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
            <translation>Respostes</translation>
        </message>
        <message>
            <source>Number Lines after statement:</source>
            <translation>Línies rere l'enunciat:</translation>
        </message>
        <message>
            <source>Use defined position</source>
            <translation>Posició definida</translation>
        </message>
        <message>
            <source> all inline</source>
            <translation> totes en línia</translation>
        </message>
        <message>
            <source> all new line</source>
            <translation> totes en línia nova</translation>
        </message>
        <message>
            <source>Set the answers style</source>
            <translation>Definiu l'estil de les respostes</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Resposta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Zorvik: Test statement list</source>
            <translation>Zorvik: llista d'enunciats del test</translation>
        </message>
        <message>
            <source>Add statements</source>
            <translation>Afegeix enunciats</translation>
        </message>
        <message>
            <source>Move selected row Up</source>
            <translation>Puja la fila seleccionada</translation>
        </message>
        <message>
            <source>Move Selected row Down</source>
            <translation>Baixa la fila seleccionada</translation>
        </message>
        <message>
            <source>Remove statement</source>
            <translation>Treu l'enunciat</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Treu-los tots</translation>
        </message>
        <message>
            <source>ID Num</source>
            <translation>Núm. ID</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Etiqueta</translation>
        </message>
        <message>
            <source>Label2</source>
            <translation>Etiqueta2</translation>
        </message>
        <message>
            <source>Label3</source>
            <translation>Etiqueta3</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Assignatura</translation>
        </message>
        <message>
            <source>Grade</source>
            <translation>Curs</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Difficulty</source>
            <translation>Dificultat</translation>
        </message>
        <message>
            <source>Number uses</source>
            <translation>Nombre d'usos</translation>
        </message>
        <message>
            <source>Test where appears</source>
            <translation>Tests on apareix</translation>
        </message>
        <message>
            <source>Creation Date</source>
            <translation>Data de creació</translation>
        </message>
        <message>
            <source>number_answers_correct</source>
            <translation>respostes_correctes</translation>
        </message>
        <message>
            <source>Difficulty-automatic</source>
            <translation>Dificultat automàtica</translation>
        </message>
        <message>
            <source>labels ID</source>
            <translation>ID d'etiquetes</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Answers_inline</source>
            <translation>Respostes_en_línia</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Importa des d'Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Exporta a Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Genera plantilles (PDF)</translation>
        </message>
        <message>
            <source>&amp;Add Permutation</source>
            <translation>&amp;Afegeix una permutació</translation>
        </message>
        <message>
            <source>Dupli&amp;cate Permutation</source>
            <translation>Dupli&amp;ca la permutació</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Elimina la fila</translation>
        </message>
        <message>
            <source>Remove All Rows</source>
            <translation>Elimina totes les files</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Punter</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mà</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Amplia</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Redueix</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajusta a l'amplada</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajusta a la finestra</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Mida normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Display Name and surname</source>
            <translation>Mostra el nom i els cognoms</translation>
        </message>
        <message>
            <source>Display Group</source>
            <translation>Mostra el grup</translation>
        </message>
        <message>
            <source>Display ID</source>
            <translation>Mostra l'ID</translation>
        </message>
        <message>
            <source>Display Date</source>
            <translation>Mostra la data</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Close and back</source>
            <translation>Tanca i torna</translation>
        </message>
        <message>
            <source>Display Code</source>
            <translation>Mostra el codi</translation>
        </message>
        <message>
            <source>PDF Preview</source>
            <translation>Previsualització PDF</translation>
        </message>
        <message>
            <source>Show all labels</source>
            <translation>Mostra totes les etiquetes</translation>
        </message>
    </context>
    <context>
        <name>myQtApp</name>
        <message>
            <source>Test Name</source>
            <translation>Nom del test</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logotip</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions or of answers.</source>
            <translation>Reduïu el nombre de preguntes o de respostes.</translation>
        </message>
        <message>
            <source>You are going to remove the statement from the test list. If you want to include it again, you have to reselect it from set statements window.</source>
            <translation>Traureu l'enunciat de la llista del test. Si el voleu tornar a incloure, l'haureu de tornar a seleccionar a la finestra d'enunciats.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Traureu el contingut de la taula.</translation>
        </message>
        <message>
            <source>If you want to include it again, you have to reselect it from set statements window. Do you want to continue?</source>
            <translation>Si el voleu tornar a incloure, l'haureu de tornar a seleccionar a la finestra d'enunciats. Voleu continuar?</translation>
        </message>
    <message>
        <source>statements</source>
        <translation>enunciats</translation>
    </message>
</context>
    <context>
        <name>sheet_editor_window</name>
        <message>
            <source>New test</source>
            <translation>Test nou</translation>
        </message>
        <message>
            <source>Write the title for your test</source>
            <translation>Escriviu el títol del vostre test</translation>
        </message>
        <message>
            <source>Click right button to add/remove logo</source>
            <translation>Feu clic amb el botó dret per afegir o treure logotips</translation>
        </message>
        <message>
            <source>Only available if no ID is used.</source>
            <translation>Només disponible si no es fa servir l'ID.</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Afegeix un logotip</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Treu el logotip</translation>
        </message>
        <message>
            <source>Open Labels Menu</source>
            <translation>Obre el menú d'etiquetes</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hi ha canvis que no s'han desat.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>Voleu desar-los abans de tancar?</translation>
        </message>
        <message>
            <source>This form is devoted to define the configuration of the test.
</source>
            <translation>Aquest formulari serveix per definir la configuració del test.
</translation>
        </message>
        <message>
            <source>You can define here the number of questions, logo and other characteristics.
</source>
            <translation>Aquí podeu definir el nombre de preguntes, el logotip i altres característiques.
</translation>
        </message>
        <message>
            <source>The field "%1" holds characters that can not be saved: %2.</source>
            <translation>El camp «%1» conté caràcters que no es poden desar: %2.</translation>
        </message>
        <message>
            <source>Please, change them and save again.</source>
            <translation>Canvieu-los i torneu a desar.</translation>
        </message>
        <message>
            <source>The test name can not be the name of a folder: it must not be "." or ".." nor hold "/", "\" or control characters.</source>
            <translation>El nom del test no pot ser el nom d'una carpeta: no pot ser «.» ni «..» ni contenir «/», «\» ni caràcters de control.</translation>
        </message>
        <message>
            <source>Please, change it and save again.</source>
            <translation>Canvieu-lo i torneu a desar.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the test has not been saved.</source>
            <translation>No hi ha connexió amb el servidor: el test no s'ha desat.</translation>
        </message>
        <message>
            <source>Please, connect again and save it.</source>
            <translation>Torneu a connectar-vos i deseu-lo.</translation>
        </message>
        <message>
            <source>The preview file %1 could not be written; the test is saved all the same.</source>
            <translation>No s&apos;ha pogut escriure el fitxer de previsualització %1; el test es desa igualment.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>No s'ha pogut escriure el fitxer %1.</translation>
        </message>
        <message>
            <source>The answer sheet does not fit on the page.</source>
            <translation>El full de respostes no hi cap a la pàgina.</translation>
        </message>
        <message>
            <source>Ups, this test reference is already in use. Please, change it!!</source>
            <translation>Vaja! Aquesta referència de test ja es fa servir. Canvieu-la!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>Ompliu tots els camps!</translation>
        </message>
        <message>
            <source>The field "%1" is empty.</source>
            <translation>El camp «%1» és buit.</translation>
        </message>
        <message>
            <source>The test "%1" has been saved.</source>
            <translation>El test «%1» s'ha desat.</translation>
        </message>
        <message>
            <source>The server did not send its copy of the test: the test has not been saved.</source>
            <translation>El servidor no ha enviat la seva còpia del test: el test no s'ha desat.</translation>
        </message>
        <message>
            <source>Please, save it again.</source>
            <translation>Torneu a desar-lo.</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sobreescriure</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Recarregar</translation>
        </message>
        <message>
            <source>The test "%1" has been changed on the server since this window read it, perhaps on another computer.</source>
            <translation>El test «%1» s'ha canviat al servidor des que aquesta finestra el va llegir, potser en un altre ordinador.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test over the server's copy. Reload shows the server's copy here instead, without this window's changes. Cancel keeps both as they are.</source>
            <translation>Sobreescriure desa el test d'aquesta finestra sobre la còpia del servidor. Recarregar mostra aquí la còpia del servidor, sense els canvis d'aquesta finestra. Cancel·la deixa les dues com estan.</translation>
        </message>
        <message>
            <source>The test "%1" has been deleted on the server since this window read it, perhaps on another computer.</source>
            <translation>El test «%1» s'ha esborrat al servidor des que aquesta finestra el va llegir, potser en un altre ordinador.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test again. Cancel keeps it unsaved.</source>
            <translation>Sobreescriure torna a desar el test d'aquesta finestra. Cancel·la el deixa sense desar.</translation>
        </message>
        <message>
            <source>With big letters these titles do not fit where the sheet prints them: %1.</source>
            <translation>Amb lletres grans aquests títols no hi caben on el full els imprimeix: %1.</translation>
        </message>
        <message>
            <source>Please, shorten them: the sheet prints them in smaller letters to show them whole.</source>
            <translation>Escurceu-los: el full els imprimeix en lletra més petita per mostrar-los sencers.</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>«%1»</translation>
        </message>
    </context>
    <context>
        <name>create_edit_test_encuesta_DLG</name>
        <message>
            <source>Create/edit test</source>
            <translation>Crear/editar test</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tanca</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Punter</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mà</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Amplia</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Redueix</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajusta a l'amplada</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajusta a la finestra</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Mida normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fitxer</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Visualitza</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Quant a</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra d'eines</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: opcions del test</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetes</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Afegeix una etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Elimina l'etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Test configuration</source>
            <translation>Configuració del test</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nom del test</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Referència</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Núm. preguntes</translation>
        </message>
        <message>
            <source>Number subjects</source>
            <translation>Nombre d'assignatures</translation>
        </message>
        <message>
            <source>Number casillas</source>
            <translation>Nombre de caselles</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Lletres grans</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Identificació de la persona i de la permutació</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Títol de l'ID personal</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Fes servir el número d'IDentificació personal</translation>
        </message>
        <message>
            <source>PERSON ID -&gt;</source>
            <translation>ID PERSONAL -&gt;</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Number ID digits -&gt;</source>
            <translation>Nombre de dígits de l'ID -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Títol del codi</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Fes servir l'IDentificador de permutació en la correcció</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>ID CODI -&gt;</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>Codi</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Títol del grup</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>ID GRUP -&gt;</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalitza els títols</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Títol del test</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Títol del camp 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Títol del camp 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Títol del camp 3</translation>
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
            <source>Personalize logo</source>
            <translation>Personalitza el logotip</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insereix el logotip</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Afegeix un logotip</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Elimina el logotip</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalitza el text informatiu</translation>
        </message>
        <message>
            <source>Basic configuration</source>
            <translation>Configuració bàsica</translation>
        </message>
        <message>
            <source>Subject titles</source>
            <translation>Títols de les assignatures</translation>
        </message>
        <message>
            <source>Subject 1</source>
            <translation>Assignatura 1</translation>
        </message>
        <message>
            <source>Subject 2</source>
            <translation>Assignatura 2</translation>
        </message>
        <message>
            <source>Subject 3</source>
            <translation>Assignatura 3</translation>
        </message>
        <message>
            <source>Subject 4</source>
            <translation>Assignatura 4</translation>
        </message>
        <message>
            <source>Subject 5</source>
            <translation>Assignatura 5</translation>
        </message>
        <message>
            <source>Subject 6</source>
            <translation>Assignatura 6</translation>
        </message>
        <message>
            <source>Subject 7</source>
            <translation>Assignatura 7</translation>
        </message>
        <message>
            <source>Subject 8</source>
            <translation>Assignatura 8</translation>
        </message>
        <message>
            <source>Subject 9</source>
            <translation>Assignatura 9</translation>
        </message>
        <message>
            <source>Subject 10</source>
            <translation>Assignatura 10</translation>
        </message>
        <message>
            <source>Subject 11</source>
            <translation>Assignatura 11</translation>
        </message>
        <message>
            <source>Subject 12</source>
            <translation>Assignatura 12</translation>
        </message>
        <message>
            <source>Question titles</source>
            <translation>Títols de les preguntes</translation>
        </message>
        <message>
            <source>Question 1</source>
            <translation>Pregunta 1</translation>
        </message>
        <message>
            <source>Question 2</source>
            <translation>Pregunta 2</translation>
        </message>
        <message>
            <source>Question 3</source>
            <translation>Pregunta 3</translation>
        </message>
        <message>
            <source>Question 4</source>
            <translation>Pregunta 4</translation>
        </message>
        <message>
            <source>Question 5</source>
            <translation>Pregunta 5</translation>
        </message>
        <message>
            <source>Question 6</source>
            <translation>Pregunta 6</translation>
        </message>
        <message>
            <source>Question 7</source>
            <translation>Pregunta 7</translation>
        </message>
        <message>
            <source>Question 8</source>
            <translation>Pregunta 8</translation>
        </message>
        <message>
            <source>Question 9</source>
            <translation>Pregunta 9</translation>
        </message>
        <message>
            <source>Question 10</source>
            <translation>Pregunta 10</translation>
        </message>
        <message>
            <source>Question 11</source>
            <translation>Pregunta 11</translation>
        </message>
        <message>
            <source>Questions Statements</source>
            <translation>Enunciats de les preguntes</translation>
        </message>
    </context>
    <context>
        <name>myQtAppDLG_encuesta</name>
        <message>
            <source>Create new test</source>
            <translation>Crea un test nou</translation>
        </message>
        <message>
            <source>Statement writing model polls</source>
            <translation>Model d'enquesta amb enunciats</translation>
        </message>
        <message>
            <source>Standard model</source>
            <translation>Model estàndard</translation>
        </message>
        <message>
            <source>Standard model with 
correction file</source>
            <translation>Model estàndard amb
fitxer de correcció</translation>
        </message>
        <message>
            <source>Statement writing model</source>
            <translation>Model amb enunciats</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Següent</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Torna</translation>
        </message>
    </context>
    <context>
        <name>temp_enc_zel</name>
        <message>
            <source>Click right to add/remove logo</source>
            <translation>Feu clic amb el botó dret per afegir o treure logos</translation>
        </message>
        <message>
            <source>Question %1: Here your statement for this question</source>
            <translation>Pregunta %1: escriviu aquí l'enunciat d'aquesta pregunta</translation>
        </message>
        <message>
            <source>sub %1</source>
            <translation>assig %1</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nom del test</translation>
        </message>
        <message>
            <source>Question %1</source>
            <translation>Pregunta %1</translation>
        </message>
        <message>
            <source>Subject %1</source>
            <translation>Assignatura %1</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logotip</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions, subjects or boxes.</source>
            <translation>Reduïu el nombre de preguntes, d'assignatures o de caselles.</translation>
        </message>
    </context>
</TS>
