<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>The correction was cancelled. Sheets corrected before the cancel: %1.</source>
        <translation>Se ha cancelado la corrección. Hojas corregidas antes de cancelar: %1.</translation>
    </message>
    <message>
        <source>The result file holds only those sheets: </source>
        <translation>El archivo de resultados contiene solo esas hojas: </translation>
    </message>
    <message>
        <source>The output folder already holds a result file of this test: </source>
        <translation>La carpeta de salida ya contiene un archivo de resultados de este test: </translation>
    </message>
    <message>
        <source>It is the only record of the earlier correction. Press OK to replace it, or Cancel to choose another output folder.</source>
        <translation>Es el único registro de la corrección anterior. Pulse Aceptar para sustituirlo, o Cancelar para elegir otra carpeta de salida.</translation>
    </message>
    <message>
        <source>A correction is still writing the result file of this test in the output folder: </source>
        <translation>Una corrección aún está escribiendo el archivo de resultados de este test en la carpeta de salida: </translation>
    </message>
    <message>
        <source>It changed since you were asked.</source>
        <translation>Ha cambiado desde que se le preguntó.</translation>
    </message>
    <message>
        <source>It is written by %1.</source>
        <translation>Lo escribe %1.</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>el proceso %1 en %2</translation>
    </message>
    <message>
        <source>Press OK to add the sheets of this correction to it, or Cancel to choose another output folder.</source>
        <translation>Pulse Aceptar para añadirle las hojas de esta corrección, o Cancelar para elegir otra carpeta de salida.</translation>
    </message>
    <message>
        <source>Another writer kept the result file for more than %1 seconds: it is held by %2. Please, try again once it has ended.</source>
        <translation>Otro programa ha retenido el archivo de resultados más de %1 segundos: lo tiene %2. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Another writer kept the files of the sheet for more than %1 seconds: they are held by %2. Please, try again once it has ended.</source>
        <translation>Otro programa ha retenido los archivos de la hoja más de %1 segundos: los tiene %2. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Error saving correction_info!</source>
        <translation>¡Error al guardar correction_info!</translation>
    </message>
    <message>
        <source>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</source>
        <translation>No se ha podido guardar correction_info en la carpeta de salida. ¡¡¡Por favor, compruebe que tiene espacio suficiente en el disco!!!</translation>
    </message>
    <message>
        <source>Couldn't open the input directory!!!</source>
        <translation>¡¡¡No se ha podido abrir la carpeta de entrada!!!</translation>
    </message>
    <message>
        <source>The input directory can't be openned!!!</source>
        <translation>¡¡¡No se puede abrir la carpeta de entrada!!!</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!.</source>
        <translation>¡¡¡Por favor, seleccione una ruta correcta!!!.</translation>
    </message>
    <message>
        <source>No test images found in the folder.</source>
        <translation>No se han encontrado imágenes de tests en la carpeta.</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!</source>
        <translation>¡¡¡Por favor, seleccione una ruta correcta!!!</translation>
    </message>
    <message>
        <source>The result file could not be written.</source>
        <translation>No se ha podido escribir el fichero de resultados.</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>Por favor, compruebe que se puede escribir en la carpeta de salida y que hay espacio suficiente en el disco: </translation>
    </message>
    <message>
        <source>The answer sheet of the test could not be prepared for the correction.</source>
        <translation>No se ha podido preparar la hoja de respuestas del test para la corrección.</translation>
    </message>
    <message>
        <source>Errors while detecting the test images.</source>
        <translation>Errores al detectar las imágenes de los tests.</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circunference marks. But no tests corresponding to this folder have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Quizá las imágenes de la carpeta de entrada no son tests que corregir, o hay errores en el escaneado que impiden detectar las marcas circulares. En cualquier caso, no se han encontrado tests de esta plantilla. Por favor, compruebe que la carpeta contiene imágenes de tests. ¡Si es así, compruebe que los tests están bien escaneados y que las marcas circulares aparecen correctamente en las esquinas de las imágenes!!!</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circumference marks. But no tests corresponding to this template have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Quizá las imágenes de la carpeta de entrada no son tests que corregir, o hay errores en el escaneado que impiden detectar las marcas circulares. En cualquier caso, no se han encontrado tests de esta plantilla. Por favor, compruebe que la carpeta contiene imágenes de tests. ¡Si es así, compruebe que los tests están bien escaneados y que las marcas circulares aparecen correctamente en las esquinas de las imágenes!!!</translation>
    </message>
    <message>
        <source>Test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>¡¡¡Las imágenes de la carpeta no corresponden a la plantilla de test seleccionada!!!</translation>
    </message>
    <message>
        <source>The test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>¡¡¡Las imágenes de tests de la carpeta no corresponden a la plantilla de test seleccionada!!!</translation>
    </message>
    <message>
        <source>Please, select the correct test template to analyze, or a correct path for the exams!!!</source>
        <translation>¡¡¡Por favor, seleccione la plantilla de test correcta o una ruta correcta para los tests!!!</translation>
    </message>
    <message>
        <source>The sheet is not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>La hoja no se ha corregido: un agujero perforado tapa sus cuadrados de código, así que no se puede saber si es una hoja de este test.</translation>
    </message>
    <message>
        <source>Please, check by hand which test it belongs to: on a white lid the hole would read as a white square.</source>
        <translation>Por favor, compruebe a mano a qué test pertenece: con una tapa blanca el agujero se leería como un cuadrado blanco.</translation>
    </message>
    <message>
        <source>No sheet is corrected: on some sheets a punched hole covers the code squares, so it can not be told whether they are sheets of this test.</source>
        <translation>No se ha corregido ninguna hoja: en algunas un agujero perforado tapa los cuadrados de código, así que no se puede saber si son hojas de este test.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check by hand which test they belong to: on a white lid the hole would read as a white square.</source>
        <translation>Aparecen en la lista de imágenes omitidas, cada una con el motivo. Por favor, compruebe a mano a qué test pertenecen: con una tapa blanca el agujero se leería como un cuadrado blanco.</translation>
    </message>
    <message>
        <source>Tests corrected!!!</source>
        <translation>¡¡¡Tests corregidos!!!</translation>
    </message>
    <message>
        <source>Press continue to see a summary of the results.</source>
        <translation>Pulse Aceptar para ver un resumen de los resultados.</translation>
    </message>
    <message>
        <source>Errors while detecting the test image.</source>
        <translation>Errores al detectar la imagen del test.</translation>
    </message>
    <message>
        <source>The marks can't be correctly detected. Please, try to correct it writing the corresponding marks!!!</source>
        <translation>Las marcas no se pueden detectar correctamente. ¡¡¡Por favor, intente corregirlo dibujando las marcas correspondientes!!!</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>Por favor, compruebe que se puede escribir en la carpeta de salida y que hay espacio suficiente en el disco.</translation>
    </message>
    <message>
        <source>Some sheets were read but could not be written, so they are not corrected: %1.</source>
        <translation>Algunas hojas se han leído pero no se han podido escribir, así que no se han corregido: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>Aparecen en la lista de imágenes omitidas, cada una con el motivo. Por favor, compruebe que se puede escribir en la carpeta de salida y que hay suficiente espacio en el disco: </translation>
    </message>
    <message>
        <source>The corrected image or the box file of the sheet could not be written, so it is not corrected.</source>
        <translation>No se ha podido escribir la imagen corregida o el archivo de casillas de la hoja, así que no se ha corregido.</translation>
    </message>
    <message>
        <source>The sheet is corrected, but an old file of it could not be removed from the output folder.</source>
        <translation>La hoja se ha corregido, pero no se ha podido eliminar un archivo antiguo suyo de la carpeta de salida.</translation>
    </message>
    <message>
        <source>It is removed the next time the results of the folder are opened or a sheet is corrected there. Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>Se eliminará la próxima vez que se abran los resultados de la carpeta o se corrija una hoja en ella. Por favor, compruebe que se puede escribir en la carpeta de salida y que hay espacio suficiente en el disco.</translation>
    </message>
    <message>
        <source>Test %1, scans of %2.</source>
        <translation>Test %1, hojas escaneadas de %2.</translation>
    </message>
    <message>
        <source>None of the files in the folder is a scan this program reads. Files not read: %1.</source>
        <translation>Ninguno de los archivos de la carpeta es un escaneo que este programa lea. Archivos no leídos: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Scans are read from PNG, JPEG and BMP files.</source>
        <translation>Aparecen en la lista de imágenes omitidas, cada una con el motivo. Los escaneos se leen de archivos PNG, JPEG y BMP.</translation>
    </message>
</context>
<context>
    <name>check_marks_DLG</name>
    <message>
        <source>Zorvik Check Marks</source>
        <translation>Zorvik Comprobar marcas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Marks detected Tests:</source>
        <translation>Tests con marcas detectadas:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Imágenes descartadas:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nombre de fichero</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Vista del test</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Editar el test para marcar las marcas a mano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Mostrar las marcas de las esquinas</translation>
    </message>
</context>
<context>
    <name>check_marks_log</name>
    <message>
        <source>Check and correct the marks detection: </source>
        <translation>Compruebe y corrija la detección de marcas: </translation>
    </message>
    <message>
        <source>Here you can check visually if the reference marks have been correctly detected. If not, you can correct them using the manual editor tool!!!</source>
        <translation>Aquí puede comprobar visualmente si las marcas de referencia se han detectado correctamente. ¡¡¡Si no, puede corregirlas con el editor manual!!!</translation>
    </message>
</context>
<context>
    <name>corr_log_DLG</name>
    <message>
        <source>Zorvik Correction Summary</source>
        <translation>Zorvik Resumen de la corrección</translation>
    </message>
    <message>
        <source>Go to results</source>
        <translation>Ir a los resultados</translation>
    </message>
    <message>
        <source>Corrected Tests:</source>
        <translation>Tests corregidos:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Imágenes descartadas:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nombre de fichero</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Vista del test</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Editar el test para marcar las marcas a mano</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Mostrar las marcas de las esquinas</translation>
    </message>
    <message>
        <source>Results display</source>
        <translation>Vista de resultados</translation>
    </message>
</context>
<context>
    <name>correction_log</name>
    <message>
        <source>Correction information has been saved in file: </source>
        <translation>La información de la corrección se ha guardado en el fichero: </translation>
    </message>
    <message>
        <source>Find in this file all the files corrected and skipped!!!</source>
        <translation>¡¡¡En este fichero encontrará todos los ficheros corregidos y descartados!!!</translation>
    </message>
    <message>
        <source>There are no corrected tests to analyze.</source>
        <translation>No hay tests corregidos que analizar.</translation>
    </message>
    <message>
        <source>Please, try to correct your tests again with corresponding images.</source>
        <translation>Por favor, intente corregir de nuevo sus tests con las imágenes correspondientes.</translation>
    </message>
    <message>
        <source>The tests inspector won't be displayed. Are you sure you want to close without correcting skipped tests?</source>
        <translation>No se mostrará el inspector de tests. ¿Seguro que quiere cerrar sin corregir los tests descartados?</translation>
    </message>
    <message>
        <source>Error saving correction_info!</source>
        <translation>¡Error al guardar correction_info!</translation>
    </message>
    <message>
        <source>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</source>
        <translation>No se ha podido guardar correction_info en la carpeta de salida. ¡¡¡Por favor, compruebe que tiene espacio suficiente en el disco!!!</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ahora es %2</translation>
    </message>
    <message>
        <source>Renamed, as the result file can not hold their names: %1.</source>
        <translation>Se han renombrado, porque el archivo de resultados no puede guardar sus nombres: %1.</translation>
    </message>
    <message>
        <source>Read but not written, so not corrected: %1 (each with the reason in the list of skipped images).</source>
        <translation>Leídas pero no escritas, así que no se han corregido: %1 (cada una con el motivo en la lista de imágenes omitidas).</translation>
    </message>
    <message>
        <source>The program keeps the original of every scan it turns, reduces or repairs in the folder: </source>
        <translation>El programa guarda el original de cada imagen escaneada que gira, reduce o repara en la carpeta: </translation>
    </message>
    <message>
        <source>%1 scans were renamed, as the result file can not hold their names; the tip of this note lists them.</source>
        <translation>Se han renombrado %1 imágenes escaneadas, porque el archivo de resultados no puede guardar sus nombres; la ayuda emergente de esta nota las enumera.</translation>
    </message>
    <message>
        <source>Not read, so not corrected: %1.</source>
        <translation>No leídos, así que no se han corregido: %1.</translation>
    </message>
    <message>
        <source>%1 files were not read, so not corrected (each with the reason in the list of skipped images and in the tip of this note).</source>
        <translation>%1 archivos no se han leído, así que no se han corregido (cada uno con el motivo en la lista de imágenes omitidas y en la ayuda emergente de esta nota).</translation>
    </message>
</context>
<context>
    <name>info_marks_DLG</name>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:7.5pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600; text-decoration: underline;&quot;&gt;Very important:  Instructions in the correction process&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;1.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; In order to avoid problems in the evaluation process,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; be sure that all the reference marks appear correctly when printing the tests and when scanning them for correction.&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; It is mandatory to have them for obtaining the results.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Reference marks are placed on the corners of the test, on the middle-up point, and at the center-left position. You can see an example of incorrectly printed/scanned test (below left), where the bottom marks placed on the corners are partially printed. The same test correctly printed and scanned is shown in the image placed on the right:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;	    &lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt;Example wrongly printed/scanned       &lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#00ff00;&quot;&gt;Example correctly printed/scanned&lt;/span&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/ImageMarcasMalEscaneadas4.png&quot; width=&quot;533&quot; height=&quot;374&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;In the image,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt; Red arrows&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; denote wrong incomplete printed and/or scanned marks. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#15dc1c;&quot;&gt;Green arrows&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; stand for correctly printed/scanned marks. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;These situations can lead to diffucult in a high manner the automatic correction of the tests.  Therefore, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;please, check always the marks and avoid incomplete reference marks.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;2.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Use preferably pen of any color&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;: &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;blue&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#ff0000;&quot;&gt;red&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00aa00;&quot;&gt;green&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, black &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Or &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;dark pencil&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; HB2 or higher (3B, 4B,..., 9B)&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;3.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; Fill in the boxes completely: &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoFillMarks.png&quot; width=&quot;722&quot; height=&quot;452&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;4.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;If you use pencil to fill in the boxes, and they make a mistake, use the eraser to remove any traces of pencil over the box. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;Try not to make smudges that may affect the correction of the question, or neighbor questions:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoBorrones.png&quot; width=&quot;708&quot; height=&quot;210&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;5.- Print the test templates in a WHITE SHEET OF PAPER, nor coloured, neither recycled one. Moreover, it must be PRINTED JUST IN ONE SIDE by the test template. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Thank you for your attention. Take into account these instructions when using Zorvik!! &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:7.5pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600; text-decoration: underline;&quot;&gt;Muy importante:  instrucciones para el proceso de corrección&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;1.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; Para evitar problemas en el proceso de evaluación,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; asegúrese de que todas las marcas de referencia aparecen correctamente al imprimir los tests y al escanearlos para corregirlos.&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; Sin ellas no se pueden obtener los resultados.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Las marcas de referencia están en las esquinas del test, en el centro del borde superior y en el centro del borde izquierdo. Abajo a la izquierda puede ver un ejemplo de test mal impreso o escaneado, en el que las marcas de las esquinas inferiores solo se han impreso en parte. El mismo test bien impreso y escaneado se muestra en la imagen de la derecha:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;table align=&quot;center&quot; width=&quot;533&quot; style=&quot;margin-top:10px;&quot; cellspacing=&quot;0&quot; cellpadding=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;50%&quot; align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt;Ejemplo mal impreso/escaneado&lt;/span&gt;&lt;/td&gt;&lt;td width=&quot;50%&quot; align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:10pt; color:#00ff00;&quot;&gt;Ejemplo bien impreso/escaneado&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/ImageMarcasMalEscaneadas4.png&quot; width=&quot;533&quot; height=&quot;374&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;En la imagen,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt; las flechas rojas&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; señalan marcas incompletas por una mala impresión o un mal escaneado. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#15dc1c;&quot;&gt;Las flechas verdes&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; señalan marcas bien impresas y escaneadas. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Estas situaciones pueden dificultar mucho la corrección automática de los tests.  Por eso, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;compruebe siempre las marcas y evite las marcas de referencia incompletas.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;2.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Use preferiblemente bolígrafo de cualquier color&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;: &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;azul&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#ff0000;&quot;&gt;rojo&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00aa00;&quot;&gt;verde&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, negro &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;O &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;lápiz oscuro&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; HB2 o más blando (3B, 4B,..., 9B)&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;3.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; Rellene las casillas por completo: &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoFillMarks.png&quot; width=&quot;722&quot; height=&quot;452&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;4.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Si rellena las casillas a lápiz y se equivoca, borre con la goma todo rastro de lápiz sobre la casilla. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;Procure no dejar borrones que puedan afectar a la corrección de esa pregunta o de las vecinas:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoBorrones.png&quot; width=&quot;708&quot; height=&quot;210&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;5.- Imprima las plantillas del test en HOJAS DE PAPEL BLANCO, ni de color ni recicladas. Además, deben IMPRIMIRSE POR UNA SOLA CARA. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Gracias por su atención. ¡Tenga en cuenta estas instrucciones cuando use Zorvik! &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zorvik Info</source>
        <translation>Zorvik Información</translation>
    </message>
    <message>
        <source>Don't show it again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>scan_list_window</name>
    <message>
        <source>There are some test that could not be corrected.</source>
        <translation>Hay algunos tests que no se han podido corregir.</translation>
    </message>
    <message>
        <source>Are you sure you want to close without correcting them?</source>
        <translation>¿Seguro que quiere cerrar sin corregirlos?</translation>
    </message>
    <message>
        <source>Aligned from three reference marks (the fourth is cut off or hidden): check its reading.</source>
        <translation>Alineada con tres marcas de referencia (la cuarta está cortada u oculta): revise su lectura.</translation>
    </message>
    <message>
        <source>Not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>No corregido: un agujero perforado tapa sus cuadrados de código, así que no se puede saber si es una hoja de este test.</translation>
    </message>
    <message>
        <source>Not corrected: its name holds characters that the result file can not hold, and it could not be renamed.</source>
        <translation>No corregido: su nombre tiene caracteres que el archivo de resultados no puede guardar, y no se ha podido renombrar.</translation>
    </message>
    <message>
        <source>Not corrected: its corrected image could not be written.</source>
        <translation>No corregido: no se ha podido escribir su imagen corregida.</translation>
    </message>
    <message>
        <source>Not corrected: its box file could not be written.</source>
        <translation>No corregido: no se ha podido escribir su archivo de casillas.</translation>
    </message>
    <message>
        <source>Not corrected: its row could not be written to the result file.</source>
        <translation>No corregido: no se ha podido escribir su fila en el archivo de resultados.</translation>
    </message>
    <message>
        <source>not a scan this program reads: %1</source>
        <translation>no es un escaneo que este programa lea: %1</translation>
    </message>
    <message>
        <source>PDF: print or export the pages as images first</source>
        <translation>PDF: imprima o exporte antes las páginas como imágenes</translation>
    </message>
    <message>
        <source>not an image: scans are read from PNG, JPEG and BMP files</source>
        <translation>no es una imagen: los escaneos se leen de archivos PNG, JPEG y BMP</translation>
    </message>
    <message>
        <source>a %1 image under a name that is not read as a scan: name it .png, .jpg or .bmp</source>
        <translation>una imagen %1 con un nombre que no se lee como escaneo: nómbrela .png, .jpg o .bmp</translation>
    </message>
    <message>
        <source>could not be read as an image: the file is damaged or is no image</source>
        <translation>no se ha podido leer como imagen: el archivo está dañado o no es una imagen</translation>
    </message>
    <message>
        <source>smaller than an answer sheet: %1 pixels</source>
        <translation>más pequeña que una hoja de respuestas: %1 píxeles</translation>
    </message>
    <message>
        <source>more pixels than an image is read with: %1 (at most %2)</source>
        <translation>más píxeles de los que se leen de una imagen: %1 (como máximo %2)</translation>
    </message>
    <message>
        <source>a JPEG of %1 scans: at most %2 are read</source>
        <translation>un JPEG de %1 pasadas: se leen como máximo %2</translation>
    </message>
    <message>
        <source>its colour profile is larger than an image is read with</source>
        <translation>su perfil de color es mayor de lo que se lee de una imagen</translation>
    </message>
</context>
</TS>
