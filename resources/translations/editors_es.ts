<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>create_edit_test_basic_DLG</name>
        <message>
            <source>Create/edit test</source>
            <translation>Crear/editar test</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: opciones del test</translation>
        </message>
        <message>
            <source>Basic Configuration</source>
            <translation>Configuración básica</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetas</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Añadir etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Eliminar etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Test configuration</source>
            <translation>Configuración del test</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Núm. preguntas</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nombre del test</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Number answers</source>
            <translation>Núm. respuestas</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Letras grandes</translation>
        </message>
        <message>
            <source>Correct file</source>
            <translation>Con corrección</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Título del ID personal</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Usar el número de IDentificación personal</translation>
        </message>
        <message>
            <source>PERSON ID -&gt;</source>
            <translation>ID PERSONAL -&gt;</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Identificación de la persona y de la permutación</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Usar el IDentificador de permutación en la corrección</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>ID CÓDIGO -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Título del código</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Título del grupo</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>ID GRUPO -&gt;</translation>
        </message>
        <message>
            <source>Number ID digits -&gt;</source>
            <translation>Número de dígitos del ID -&gt;</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Título del test</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalizar los títulos</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Título del campo 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Título del campo 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Título del campo 3</translation>
        </message>
        <message>
            <source>NamE</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>SurnamE</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>DatE</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Personalize logo</source>
            <translation>Personalizar el logo</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insertar logo</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Añadir logo</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Eliminar logo</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalizar el texto informativo</translation>
        </message>
        <message>
            <source>Statement</source>
            <translation>Enunciado</translation>
        </message>
        <message>
            <source>Test template:</source>
            <translation>Plantilla del test:</translation>
        </message>
        <message>
            <source>Header:</source>
            <translation>Cabecera:</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Use logo</source>
            <translation>Usar logo</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Logo inline</source>
            <translation>Logo en línea</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Alineación</translation>
        </message>
        <message>
            <source>Exam Title</source>
            <translation>Título del examen</translation>
        </message>
        <message>
            <source>Write the Exam Title. Use several Lines if necessary</source>
            <translation>Escriba el título del examen. Use varias líneas si hace falta</translation>
        </message>
        <message>
            <source>Write the ExamTitle. Use several Lines if necessary</source>
            <translation>Escriba el título del examen. Use varias líneas si hace falta</translation>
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
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;TÍTULO DEL TEST AQUÍ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Student Info</source>
            <translation>Datos alumno</translation>
        </message>
        <message>
            <source>Show student info</source>
            <translation>Mostrar datos del alumno</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Use defined style</source>
            <translation>Estilo definido</translation>
        </message>
        <message>
            <source>Set the style of the students info box</source>
            <translation>Defina el estilo del recuadro de datos del alumno</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Nombre&lt;/span&gt;&lt;/p&gt;&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Instructions</source>
            <translation>Instrucciones</translation>
        </message>
        <message>
            <source>Write the statements instructions. Use several lines if necessary.</source>
            <translation>Escriba las instrucciones de los enunciados. Use varias líneas si hace falta.</translation>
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
&lt;p align="center" style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Escriba aquí las instrucciones o la información adicional del examen&lt;/span&gt;&lt;/p&gt;&lt;p align="center" style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Body:</source>
            <translation>Cuerpo:</translation>
        </message>
        <message>
            <source>Statements Title</source>
            <translation>Título enunciados</translation>
        </message>
        <message>
            <source>Write the statements title. Use just one word. For example: Question.</source>
            <translation>Escriba el título de los enunciados. Use una sola palabra. Por ejemplo: Pregunta.</translation>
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
            <translation>Mismo estilo que el enunciado</translation>
        </message>
        <message>
            <source>Write inline</source>
            <translation>Escribir en línea</translation>
        </message>
        <message>
            <source>Statements</source>
            <translation>Enunciados</translation>
        </message>
        <message>
            <source>Number Lines between:</source>
            <translation>Líneas entre medio:</translation>
        </message>
        <message>
            <source>Set the statements style</source>
            <translation>Defina el estilo de los enunciados</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Enunciado&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Bold,Italic...</source>
            <translation>Negrita, cursiva...</translation>
        </message>
        <message>
            <source>Answers Title</source>
            <translation>Título respuestas</translation>
        </message>
        <message>
            <source>Set the style of the answers title</source>
            <translation>Defina el estilo del título de las respuestas</translation>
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
            <translation>Respuestas</translation>
        </message>
        <message>
            <source>Number Lines after statement:</source>
            <translation>Líneas tras enunciado:</translation>
        </message>
        <message>
            <source>Use defined position</source>
            <translation>Posición definida</translation>
        </message>
        <message>
            <source> all inline</source>
            <translation> todas en línea</translation>
        </message>
        <message>
            <source> all new line</source>
            <translation> todas en línea nueva</translation>
        </message>
        <message>
            <source>Set the answers style</source>
            <translation>Defina el estilo de las respuestas</translation>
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
&lt;p style="margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:8pt;"&gt;Respuesta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Zorvik: Test statement list</source>
            <translation>Zorvik: lista de enunciados del test</translation>
        </message>
        <message>
            <source>Add statements</source>
            <translation>Añadir enunciados</translation>
        </message>
        <message>
            <source>Move selected row Up</source>
            <translation>Subir la fila seleccionada</translation>
        </message>
        <message>
            <source>Move Selected row Down</source>
            <translation>Bajar la fila seleccionada</translation>
        </message>
        <message>
            <source>Remove statement</source>
            <translation>Quitar el enunciado</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Quitar todos</translation>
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
            <translation>Asignatura</translation>
        </message>
        <message>
            <source>Grade</source>
            <translation>Curso</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Difficulty</source>
            <translation>Dificultad</translation>
        </message>
        <message>
            <source>Number uses</source>
            <translation>Número de usos</translation>
        </message>
        <message>
            <source>Test where appears</source>
            <translation>Tests donde aparece</translation>
        </message>
        <message>
            <source>Creation Date</source>
            <translation>Fecha de creación</translation>
        </message>
        <message>
            <source>number_answers_correct</source>
            <translation>respuestas_correctas</translation>
        </message>
        <message>
            <source>Difficulty-automatic</source>
            <translation>Dificultad automática</translation>
        </message>
        <message>
            <source>labels ID</source>
            <translation>ID de etiquetas</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Answers_inline</source>
            <translation>Respuestas_en_línea</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Importar desde Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Generar plantillas (PDF)</translation>
        </message>
        <message>
            <source>&amp;Add Permutation</source>
            <translation>&amp;Añadir permutación</translation>
        </message>
        <message>
            <source>Dupli&amp;cate Permutation</source>
            <translation>Dupli&amp;car permutación</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Eliminar fila</translation>
        </message>
        <message>
            <source>Remove All Rows</source>
            <translation>Eliminar todas las filas</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntero</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mano</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajustar al ancho</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajustar a la ventana</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Tamaño normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Display Name and surname</source>
            <translation>Mostrar nombre y apellidos</translation>
        </message>
        <message>
            <source>Display Group</source>
            <translation>Mostrar grupo</translation>
        </message>
        <message>
            <source>Display ID</source>
            <translation>Mostrar ID</translation>
        </message>
        <message>
            <source>Display Date</source>
            <translation>Mostrar fecha</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close and back</source>
            <translation>Cerrar y volver</translation>
        </message>
        <message>
            <source>Display Code</source>
            <translation>Mostrar código</translation>
        </message>
        <message>
            <source>PDF Preview</source>
            <translation>Vista previa PDF</translation>
        </message>
        <message>
            <source>Show all labels</source>
            <translation>Mostrar todas las etiquetas</translation>
        </message>
    </context>
    <context>
        <name>myQtApp</name>
        <message>
            <source>Test Name</source>
            <translation>Nombre del test</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions or of answers.</source>
            <translation>Reduzca el número de preguntas o de respuestas.</translation>
        </message>
        <message>
            <source>You are going to remove the statement from the test list. If you want to include it again, you have to reselect it from set statements window.</source>
            <translation>Va a quitar el enunciado de la lista del test. Si quiere volver a incluirlo, tendrá que seleccionarlo otra vez en la ventana de enunciados.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Va a quitar el contenido de la tabla.</translation>
        </message>
        <message>
            <source>If you want to include it again, you have to reselect it from set statements window. Do you want to continue?</source>
            <translation>Si quiere volver a incluirlo, tendrá que seleccionarlo otra vez en la ventana de enunciados. ¿Desea continuar?</translation>
        </message>
    <message>
        <source>statements</source>
        <translation>enunciados</translation>
    </message>
</context>
    <context>
        <name>sheet_editor_window</name>
        <message>
            <source>New test</source>
            <translation>Nuevo test</translation>
        </message>
        <message>
            <source>Write the title for your test</source>
            <translation>Escriba el título de su test</translation>
        </message>
        <message>
            <source>Click right button to add/remove logo</source>
            <translation>Pulse el botón derecho para añadir o quitar logos</translation>
        </message>
        <message>
            <source>Only available if no ID is used.</source>
            <translation>Solo disponible si no se usa el ID.</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Añadir logo</translation>
        </message>
        <message>
            <source>Remove logo</source>
            <translation>Quitar logo</translation>
        </message>
        <message>
            <source>Open Labels Menu</source>
            <translation>Abrir el menú de etiquetas</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>¿Desea guardarlos antes de cerrar?</translation>
        </message>
        <message>
            <source>This form is devoted to define the configuration of the test.
</source>
            <translation>Este formulario sirve para definir la configuración del test.
</translation>
        </message>
        <message>
            <source>You can define here the number of questions, logo and other characteristics.
</source>
            <translation>Aquí puede definir el número de preguntas, el logo y otras características.
</translation>
        </message>
        <message>
            <source>The field "%1" holds characters that can not be saved: %2.</source>
            <translation>El campo «%1» contiene caracteres que no se pueden guardar: %2.</translation>
        </message>
        <message>
            <source>Please, change them and save again.</source>
            <translation>Cámbielos y vuelva a guardar.</translation>
        </message>
        <message>
            <source>The test name can not be the name of a folder: it must not be "." or ".." nor hold "/", "\" or control characters.</source>
            <translation>El nombre del test no puede ser el nombre de una carpeta: no puede ser «.» ni «..» ni contener «/», «\» ni caracteres de control.</translation>
        </message>
        <message>
            <source>Please, change it and save again.</source>
            <translation>Cámbielo y vuelva a guardar.</translation>
        </message>
        <message>
            <source>There is no connection with the server: the test has not been saved.</source>
            <translation>No hay conexión con el servidor: el test no se ha guardado.</translation>
        </message>
        <message>
            <source>Please, connect again and save it.</source>
            <translation>Vuelva a conectarse y guárdelo.</translation>
        </message>
        <message>
            <source>The preview file %1 could not be written; the test is saved all the same.</source>
            <translation>No se ha podido escribir el archivo de vista previa %1; el test se guarda igualmente.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>No se ha podido escribir el archivo %1.</translation>
        </message>
        <message>
            <source>The answer sheet does not fit on the page.</source>
            <translation>La hoja de respuestas no cabe en la página.</translation>
        </message>
        <message>
            <source>Ups, this test reference is already in use. Please, change it!!</source>
            <translation>¡Vaya! Esta referencia de test ya se usa. ¡Cámbiela!</translation>
        </message>
        <message>
            <source>Please, fill all the fields!!</source>
            <translation>¡Rellene todos los campos!</translation>
        </message>
        <message>
            <source>The field "%1" is empty.</source>
            <translation>El campo «%1» está vacío.</translation>
        </message>
        <message>
            <source>The test "%1" has been saved.</source>
            <translation>El test «%1» se ha guardado.</translation>
        </message>
        <message>
            <source>The server did not send its copy of the test: the test has not been saved.</source>
            <translation>El servidor no ha enviado su copia del test: el test no se ha guardado.</translation>
        </message>
        <message>
            <source>Please, save it again.</source>
            <translation>Vuelva a guardarlo.</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sobrescribir</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Recargar</translation>
        </message>
        <message>
            <source>The test "%1" has been changed on the server since this window read it, perhaps on another computer.</source>
            <translation>El test «%1» se ha cambiado en el servidor desde que esta ventana lo leyó, quizá en otro ordenador.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test over the server's copy. Reload shows the server's copy here instead, without this window's changes. Cancel keeps both as they are.</source>
            <translation>Sobrescribir guarda el test de esta ventana sobre la copia del servidor. Recargar muestra aquí la copia del servidor, sin los cambios de esta ventana. Cancelar deja las dos como están.</translation>
        </message>
        <message>
            <source>The test "%1" has been deleted on the server since this window read it, perhaps on another computer.</source>
            <translation>El test «%1» se ha borrado en el servidor desde que esta ventana lo leyó, quizá en otro ordenador.</translation>
        </message>
        <message>
            <source>Overwrite saves this window's test again. Cancel keeps it unsaved.</source>
            <translation>Sobrescribir vuelve a guardar el test de esta ventana. Cancelar lo deja sin guardar.</translation>
        </message>
        <message>
            <source>With big letters these titles do not fit where the sheet prints them: %1.</source>
            <translation>Con letras grandes estos títulos no caben donde la hoja los imprime: %1.</translation>
        </message>
        <message>
            <source>Please, shorten them: the sheet prints them in smaller letters to show them whole.</source>
            <translation>Acórtelos: la hoja los imprime en letra más pequeña para mostrarlos enteros.</translation>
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
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntero</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mano</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajustar al ancho</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajustar a la ventana</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Tamaño normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>Zorvik: Test options</source>
            <translation>Zorvik: opciones del test</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetas</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Añadir etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Eliminar etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Test configuration</source>
            <translation>Configuración del test</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nombre del test</translation>
        </message>
        <message>
            <source>Test reference</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Number questions</source>
            <translation>Núm. preguntas</translation>
        </message>
        <message>
            <source>Number subjects</source>
            <translation>Número de asignaturas</translation>
        </message>
        <message>
            <source>Number casillas</source>
            <translation>Número de casillas</translation>
        </message>
        <message>
            <source>Big letters</source>
            <translation>Letras grandes</translation>
        </message>
        <message>
            <source>Person and permutation identification</source>
            <translation>Identificación de la persona y de la permutación</translation>
        </message>
        <message>
            <source>Person ID title</source>
            <translation>Título del ID personal</translation>
        </message>
        <message>
            <source>Use personal IDentifier Number</source>
            <translation>Usar el número de IDentificación personal</translation>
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
            <translation>Número de dígitos del ID -&gt;</translation>
        </message>
        <message>
            <source>Code title</source>
            <translation>Título del código</translation>
        </message>
        <message>
            <source>Use Permutation IDentifier for correction</source>
            <translation>Usar el IDentificador de permutación en la corrección</translation>
        </message>
        <message>
            <source>CODE ID -&gt;</source>
            <translation>ID CÓDIGO -&gt;</translation>
        </message>
        <message>
            <source>CoDe</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group title</source>
            <translation>Título del grupo</translation>
        </message>
        <message>
            <source>GROUP ID -&gt;</source>
            <translation>ID GRUPO -&gt;</translation>
        </message>
        <message>
            <source>GRouP</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Personalize titles</source>
            <translation>Personalizar los títulos</translation>
        </message>
        <message>
            <source>Test Title</source>
            <translation>Título del test</translation>
        </message>
        <message>
            <source>Title Field 1</source>
            <translation>Título del campo 1</translation>
        </message>
        <message>
            <source>Title Field 2</source>
            <translation>Título del campo 2</translation>
        </message>
        <message>
            <source>Title Field 3</source>
            <translation>Título del campo 3</translation>
        </message>
        <message>
            <source>NamE</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>SurnamE</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>DatE</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Personalize logo</source>
            <translation>Personalizar el logo</translation>
        </message>
        <message>
            <source>Insert logo</source>
            <translation>Insertar logo</translation>
        </message>
        <message>
            <source>Add logo</source>
            <translation>Añadir logo</translation>
        </message>
        <message>
            <source>Delete logo</source>
            <translation>Eliminar logo</translation>
        </message>
        <message>
            <source>Personalize informative text</source>
            <translation>Personalizar el texto informativo</translation>
        </message>
        <message>
            <source>Basic configuration</source>
            <translation>Configuración básica</translation>
        </message>
        <message>
            <source>Subject titles</source>
            <translation>Títulos de las asignaturas</translation>
        </message>
        <message>
            <source>Subject 1</source>
            <translation>Asignatura 1</translation>
        </message>
        <message>
            <source>Subject 2</source>
            <translation>Asignatura 2</translation>
        </message>
        <message>
            <source>Subject 3</source>
            <translation>Asignatura 3</translation>
        </message>
        <message>
            <source>Subject 4</source>
            <translation>Asignatura 4</translation>
        </message>
        <message>
            <source>Subject 5</source>
            <translation>Asignatura 5</translation>
        </message>
        <message>
            <source>Subject 6</source>
            <translation>Asignatura 6</translation>
        </message>
        <message>
            <source>Subject 7</source>
            <translation>Asignatura 7</translation>
        </message>
        <message>
            <source>Subject 8</source>
            <translation>Asignatura 8</translation>
        </message>
        <message>
            <source>Subject 9</source>
            <translation>Asignatura 9</translation>
        </message>
        <message>
            <source>Subject 10</source>
            <translation>Asignatura 10</translation>
        </message>
        <message>
            <source>Subject 11</source>
            <translation>Asignatura 11</translation>
        </message>
        <message>
            <source>Subject 12</source>
            <translation>Asignatura 12</translation>
        </message>
        <message>
            <source>Question titles</source>
            <translation>Títulos de las preguntas</translation>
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
            <translation>Enunciados de las preguntas</translation>
        </message>
    </context>
    <context>
        <name>myQtAppDLG_encuesta</name>
        <message>
            <source>Create new test</source>
            <translation>Crear nuevo test</translation>
        </message>
        <message>
            <source>Statement writing model polls</source>
            <translation>Modelo de encuesta con enunciados</translation>
        </message>
        <message>
            <source>Standard model</source>
            <translation>Modelo estándar</translation>
        </message>
        <message>
            <source>Standard model with 
correction file</source>
            <translation>Modelo estándar con
archivo de corrección</translation>
        </message>
        <message>
            <source>Statement writing model</source>
            <translation>Modelo con enunciados</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Volver</translation>
        </message>
    </context>
    <context>
        <name>temp_enc_zel</name>
        <message>
            <source>Click right to add/remove logo</source>
            <translation>Pulse con el botón derecho para añadir o quitar logos</translation>
        </message>
        <message>
            <source>Question %1: Here your statement for this question</source>
            <translation>Pregunta %1: escriba aquí el enunciado de esta pregunta</translation>
        </message>
        <message>
            <source>sub %1</source>
            <translation>asig %1</translation>
        </message>
        <message>
            <source>Test Name</source>
            <translation>Nombre del test</translation>
        </message>
        <message>
            <source>Question %1</source>
            <translation>Pregunta %1</translation>
        </message>
        <message>
            <source>Subject %1</source>
            <translation>Asignatura %1</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Please, reduce the number of questions, subjects or boxes.</source>
            <translation>Reduzca el número de preguntas, de asignaturas o de casillas.</translation>
        </message>
    </context>
</TS>
