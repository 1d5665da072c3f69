<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>QObject</name>
    <message>
        <source>The correction was cancelled. Sheets corrected before the cancel: %1.</source>
        <translation>S&apos;ha cancel·lat la correcció. Fulls corregits abans de cancel·lar: %1.</translation>
    </message>
    <message>
        <source>The result file holds only those sheets: </source>
        <translation>El fitxer de resultats només conté aquests fulls: </translation>
    </message>
    <message>
        <source>The output folder already holds a result file of this test: </source>
        <translation>La carpeta de sortida ja conté un fitxer de resultats d&apos;aquest test: </translation>
    </message>
    <message>
        <source>It is the only record of the earlier correction. Press OK to replace it, or Cancel to choose another output folder.</source>
        <translation>És l&apos;únic registre de la correcció anterior. Premeu D&apos;acord per substituir-lo, o Cancel·la per triar una altra carpeta de sortida.</translation>
    </message>
    <message>
        <source>A correction is still writing the result file of this test in the output folder: </source>
        <translation>Una correcció encara està escrivint el fitxer de resultats d&apos;aquest test a la carpeta de sortida: </translation>
    </message>
    <message>
        <source>It changed since you were asked.</source>
        <translation>Ha canviat des que se us va preguntar.</translation>
    </message>
    <message>
        <source>It is written by %1.</source>
        <translation>L&apos;escriu %1.</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>el procés %1 a %2</translation>
    </message>
    <message>
        <source>Press OK to add the sheets of this correction to it, or Cancel to choose another output folder.</source>
        <translation>Premeu D&apos;acord per afegir-hi els fulls d&apos;aquesta correcció, o Cancel·la per triar una altra carpeta de sortida.</translation>
    </message>
    <message>
        <source>Another writer kept the result file for more than %1 seconds: it is held by %2. Please, try again once it has ended.</source>
        <translation>Un altre programa ha retingut el fitxer de resultats més de %1 segons: el té %2. Torneu-ho a provar quan hagi acabat.</translation>
    </message>
    <message>
        <source>Another writer kept the files of the sheet for more than %1 seconds: they are held by %2. Please, try again once it has ended.</source>
        <translation>Un altre programa ha retingut els fitxers del full més de %1 segons: els té %2. Torneu-ho a provar quan hagi acabat.</translation>
    </message>
    <message>
        <source>Error saving correction_info!</source>
        <translation>Error en desar correction_info!</translation>
    </message>
    <message>
        <source>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</source>
        <translation>No s&apos;ha pogut desar correction_info a la carpeta de sortida. Si us plau, comproveu que teniu prou espai al disc!!!</translation>
    </message>
    <message>
        <source>Couldn't open the input directory!!!</source>
        <translation>No s'ha pogut obrir la carpeta d'entrada!!!</translation>
    </message>
    <message>
        <source>The input directory can't be openned!!!</source>
        <translation>No es pot obrir la carpeta d'entrada!!!</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!.</source>
        <translation>Si us plau, seleccioneu un camí correcte!!!.</translation>
    </message>
    <message>
        <source>No test images found in the folder.</source>
        <translation>No s'han trobat imatges de tests a la carpeta.</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!</source>
        <translation>Si us plau, seleccioneu un camí correcte!!!</translation>
    </message>
    <message>
        <source>The result file could not be written.</source>
        <translation>No s'ha pogut escriure el fitxer de resultats.</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>Si us plau, comproveu que es pot escriure a la carpeta de sortida i que hi ha prou espai al disc: </translation>
    </message>
    <message>
        <source>The answer sheet of the test could not be prepared for the correction.</source>
        <translation>No s'ha pogut preparar el full de respostes del test per a la correcció.</translation>
    </message>
    <message>
        <source>Errors while detecting the test images.</source>
        <translation>Errors en detectar les imatges dels tests.</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circunference marks. But no tests corresponding to this folder have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Potser les imatges de la carpeta d'entrada no són tests per corregir, o hi ha errors en l'escaneig que impedeixen detectar les marques circulars. En tot cas, no s'han trobat tests d'aquesta plantilla. Si us plau, comproveu que la carpeta conté imatges de tests. Si és així, comproveu que els tests estan ben escanejats i que les marques circulars apareixen correctament a les cantonades de les imatges!!!</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circumference marks. But no tests corresponding to this template have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Potser les imatges de la carpeta d'entrada no són tests per corregir, o hi ha errors en l'escaneig que impedeixen detectar les marques circulars. En tot cas, no s'han trobat tests d'aquesta plantilla. Si us plau, comproveu que la carpeta conté imatges de tests. Si és així, comproveu que els tests estan ben escanejats i que les marques circulars apareixen correctament a les cantonades de les imatges!!!</translation>
    </message>
    <message>
        <source>Test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>Les imatges de la carpeta no corresponen a la plantilla de test seleccionada!!!</translation>
    </message>
    <message>
        <source>The test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>Les imatges de tests de la carpeta no corresponen a la plantilla de test seleccionada!!!</translation>
    </message>
    <message>
        <source>Please, select the correct test template to analyze, or a correct path for the exams!!!</source>
        <translation>Si us plau, seleccioneu la plantilla de test correcta o un camí correcte per als tests!!!</translation>
    </message>
    <message>
        <source>The sheet is not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>El full no s&apos;ha corregit: un forat perforat tapa els seus quadrats de codi, així que no es pot saber si és un full d&apos;aquest test.</translation>
    </message>
    <message>
        <source>Please, check by hand which test it belongs to: on a white lid the hole would read as a white square.</source>
        <translation>Si us plau, comproveu a mà a quin test pertany: amb una tapa blanca el forat es llegiria com un quadrat blanc.</translation>
    </message>
    <message>
        <source>No sheet is corrected: on some sheets a punched hole covers the code squares, so it can not be told whether they are sheets of this test.</source>
        <translation>No s&apos;ha corregit cap full: en alguns un forat perforat tapa els quadrats de codi, així que no es pot saber si són fulls d&apos;aquest test.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check by hand which test they belong to: on a white lid the hole would read as a white square.</source>
        <translation>Apareixen a la llista d&apos;imatges omeses, cadascun amb el motiu. Si us plau, comproveu a mà a quin test pertanyen: amb una tapa blanca el forat es llegiria com un quadrat blanc.</translation>
    </message>
    <message>
        <source>Tests corrected!!!</source>
        <translation>Tests corregits!!!</translation>
    </message>
    <message>
        <source>Press continue to see a summary of the results.</source>
        <translation>Premeu D'acord per veure un resum dels resultats.</translation>
    </message>
    <message>
        <source>Errors while detecting the test image.</source>
        <translation>Errors en detectar la imatge del test.</translation>
    </message>
    <message>
        <source>The marks can't be correctly detected. Please, try to correct it writing the corresponding marks!!!</source>
        <translation>Les marques no es poden detectar correctament. Si us plau, intenteu corregir-ho dibuixant les marques corresponents!!!</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>Si us plau, comproveu que es pot escriure a la carpeta de sortida i que hi ha prou espai al disc.</translation>
    </message>
    <message>
        <source>Some sheets were read but could not be written, so they are not corrected: %1.</source>
        <translation>Alguns fulls s'han llegit però no s'han pogut escriure, per tant no s'han corregit: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>Apareixen a la llista d'imatges omeses, cadascun amb el motiu. Si us plau, comproveu que es pot escriure a la carpeta de sortida i que hi ha prou espai al disc: </translation>
    </message>
    <message>
        <source>The corrected image or the box file of the sheet could not be written, so it is not corrected.</source>
        <translation>No s'ha pogut escriure la imatge corregida o el fitxer de caselles del full, per tant no s'ha corregit.</translation>
    </message>
    <message>
        <source>The sheet is corrected, but an old file of it could not be removed from the output folder.</source>
        <translation>El full s'ha corregit, però no s'ha pogut eliminar un fitxer antic seu de la carpeta de sortida.</translation>
    </message>
    <message>
        <source>It is removed the next time the results of the folder are opened or a sheet is corrected there. Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>S'eliminarà la propera vegada que s'obrin els resultats de la carpeta o s'hi corregeixi un full. Si us plau, comproveu que es pot escriure a la carpeta de sortida i que hi ha prou espai al disc.</translation>
    </message>
    <message>
        <source>Test %1, scans of %2.</source>
        <translation>Test %1, fulls escanejats de %2.</translation>
    </message>
    <message>
        <source>None of the files in the folder is a scan this program reads. Files not read: %1.</source>
        <translation>Cap dels fitxers de la carpeta no és un escaneig que aquest programa llegeixi. Fitxers no llegits: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Scans are read from PNG, JPEG and BMP files.</source>
        <translation>Apareixen a la llista d&apos;imatges omeses, cadascun amb el motiu. Els escanejos es llegeixen de fitxers PNG, JPEG i BMP.</translation>
    </message>
</context>
<context>
    <name>check_marks_DLG</name>
    <message>
        <source>Zorvik Check Marks</source>
        <translation>Zorvik Comprovar marques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Marks detected Tests:</source>
        <translation>Tests amb marques detectades:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Imatges descartades:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom de fitxer</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Vista del test</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Editar el test per marcar les marques a mà</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Mostrar les marques de les cantonades</translation>
    </message>
</context>
<context>
    <name>check_marks_log</name>
    <message>
        <source>Check and correct the marks detection: </source>
        <translation>Comproveu i corregiu la detecció de marques: </translation>
    </message>
    <message>
        <source>Here you can check visually if the reference marks have been correctly detected. If not, you can correct them using the manual editor tool!!!</source>
        <translation>Aquí podeu comprovar visualment si les marques de referència s'han detectat correctament. Si no, les podeu corregir amb l'editor manual!!!</translation>
    </message>
</context>
<context>
    <name>corr_log_DLG</name>
    <message>
        <source>Zorvik Correction Summary</source>
        <translation>Zorvik Resum de la correcció</translation>
    </message>
    <message>
        <source>Go to results</source>
        <translation>Anar als resultats</translation>
    </message>
    <message>
        <source>Corrected Tests:</source>
        <translation>Tests corregits:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Imatges descartades:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom de fitxer</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Vista del test</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Editar el test per marcar les marques a mà</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Mostrar les marques de les cantonades</translation>
    </message>
    <message>
        <source>Results display</source>
        <translation>Vista de resultats</translation>
    </message>
</context>
<context>
    <name>correction_log</name>
    <message>
        <source>Correction information has been saved in file: </source>
        <translation>La informació de la correcció s'ha desat al fitxer: </translation>
    </message>
    <message>
        <source>Find in this file all the files corrected and skipped!!!</source>
        <translation>En aquest fitxer trobareu tots els fitxers corregits i descartats!!!</translation>
    </message>
    <message>
        <source>There are no corrected tests to analyze.</source>
        <translation>No hi ha tests corregits per analitzar.</translation>
    </message>
    <message>
        <source>Please, try to correct your tests again with corresponding images.</source>
        <translation>Si us plau, intenteu corregir de nou els tests amb les imatges corresponents.</translation>
    </message>
    <message>
        <source>The tests inspector won't be displayed. Are you sure you want to close without correcting skipped tests?</source>
        <translation>No es mostrarà l'inspector de tests. Segur que voleu tancar sense corregir els tests descartats?</translation>
    </message>
    <message>
        <source>Error saving correction_info!</source>
        <translation>Error en desar correction_info!</translation>
    </message>
    <message>
        <source>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</source>
        <translation>No s'ha pogut desar correction_info a la carpeta de sortida. Si us plau, comproveu que teniu prou espai al disc!!!</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ara és %2</translation>
    </message>
    <message>
        <source>Renamed, as the result file can not hold their names: %1.</source>
        <translation>S'han canviat de nom, perquè el fitxer de resultats no en pot desar els noms: %1.</translation>
    </message>
    <message>
        <source>Read but not written, so not corrected: %1 (each with the reason in the list of skipped images).</source>
        <translation>Llegits però no escrits, per tant no s'han corregit: %1 (cadascun amb el motiu a la llista d'imatges omeses).</translation>
    </message>
    <message>
        <source>The program keeps the original of every scan it turns, reduces or repairs in the folder: </source>
        <translation>El programa desa l'original de cada imatge escanejada que gira, redueix o repara a la carpeta: </translation>
    </message>
    <message>
        <source>%1 scans were renamed, as the result file can not hold their names; the tip of this note lists them.</source>
        <translation>S'han canviat de nom %1 imatges escanejades, perquè el fitxer de resultats no en pot desar els noms; el consell emergent d'aquesta nota les enumera.</translation>
    </message>
    <message>
        <source>Not read, so not corrected: %1.</source>
        <translation>No llegits, així que no s&apos;han corregit: %1.</translation>
    </message>
    <message>
        <source>%1 files were not read, so not corrected (each with the reason in the list of skipped images and in the tip of this note).</source>
        <translation>%1 fitxers no s&apos;han llegit, així que no s&apos;han corregit (cadascun amb el motiu a la llista d&apos;imatges omeses i al consell emergent d&apos;aquesta nota).</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600; text-decoration: underline;&quot;&gt;Molt important:  instruccions per al procés de correcció&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;1.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; Per evitar problemes en el procés d&apos;avaluació,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; assegureu-vos que totes les marques de referència surten correctament en imprimir els tests i en escanejar-los per corregir-los.&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; Sense elles no es poden obtenir els resultats.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Les marques de referència són a les cantonades del test, al centre de la vora superior i al centre de la vora esquerra. A baix a l&apos;esquerra podeu veure un exemple de test mal imprès o escanejat, en què les marques de les cantonades inferiors només s&apos;han imprès en part. El mateix test ben imprès i escanejat es mostra a la imatge de la dreta:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;table align=&quot;center&quot; width=&quot;533&quot; style=&quot;margin-top:10px;&quot; cellspacing=&quot;0&quot; cellpadding=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;50%&quot; align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt;Exemple mal imprès/escanejat&lt;/span&gt;&lt;/td&gt;&lt;td width=&quot;50%&quot; align=&quot;center&quot;&gt;&lt;span style=&quot;font-size:10pt; color:#00ff00;&quot;&gt;Exemple ben imprès/escanejat&lt;/span&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/ImageMarcasMalEscaneadas4.png&quot; width=&quot;533&quot; height=&quot;374&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;A la imatge,&lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#ff0000;&quot;&gt; les fletxes vermelles&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; assenyalen marques incompletes per una mala impressió o un mal escaneig. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; color:#15dc1c;&quot;&gt;Les fletxes verdes&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; assenyalen marques ben impreses i escanejades. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Aquestes situacions poden dificultar molt la correcció automàtica dels tests.  Per això, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;comproveu sempre les marques i eviteu les marques de referència incompletes.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;2.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Feu servir preferiblement bolígraf de qualsevol color&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;: &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;blau&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#ff0000;&quot;&gt;vermell&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00aa00;&quot;&gt;verd&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;, negre &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;O &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;llapis fosc&lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt; HB2 o més tou (3B, 4B,..., 9B)&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;3.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; Ompliu les caselles completament: &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoFillMarks.png&quot; width=&quot;722&quot; height=&quot;452&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:11pt; font-weight:600;&quot;&gt;4.-&lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt; &lt;/span&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Si ompliu les caselles amb llapis i us equivoqueu, esborreu amb la goma qualsevol rastre de llapis sobre la casella. &lt;/span&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;Procureu no deixar taques que puguin afectar la correcció d&apos;aquella pregunta o de les veïnes:&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/myresources/InfoBorrones.png&quot; width=&quot;708&quot; height=&quot;210&quot; /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt; font-weight:600;&quot;&gt;5.- Imprimiu les plantilles del test en FULLS DE PAPER BLANC, ni de color ni reciclats. A més, s&apos;han d&apos;IMPRIMIR PER UNA SOLA CARA. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:10pt;&quot;&gt;Gràcies per la vostra atenció. Tingueu en compte aquestes instruccions quan feu servir Zorvik! &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zorvik Info</source>
        <translation>Zorvik Informació</translation>
    </message>
    <message>
        <source>Don't show it again</source>
        <translation>No tornar a mostrar</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entesos</translation>
    </message>
</context>
<context>
    <name>scan_list_window</name>
    <message>
        <source>There are some test that could not be corrected.</source>
        <translation>Hi ha alguns tests que no s'han pogut corregir.</translation>
    </message>
    <message>
        <source>Are you sure you want to close without correcting them?</source>
        <translation>Segur que voleu tancar sense corregir-los?</translation>
    </message>
    <message>
        <source>Aligned from three reference marks (the fourth is cut off or hidden): check its reading.</source>
        <translation>Alineada amb tres marques de referència (la quarta està tallada o amagada): reviseu-ne la lectura.</translation>
    </message>
    <message>
        <source>Not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>No corregit: un forat perforat tapa els seus quadrats de codi, així que no es pot saber si és un full d&apos;aquest test.</translation>
    </message>
    <message>
        <source>Not corrected: its name holds characters that the result file can not hold, and it could not be renamed.</source>
        <translation>No corregit: el seu nom té caràcters que el fitxer de resultats no pot desar, i no se li ha pogut canviar el nom.</translation>
    </message>
    <message>
        <source>Not corrected: its corrected image could not be written.</source>
        <translation>No corregit: no s'ha pogut escriure la seva imatge corregida.</translation>
    </message>
    <message>
        <source>Not corrected: its box file could not be written.</source>
        <translation>No corregit: no s'ha pogut escriure el seu fitxer de caselles.</translation>
    </message>
    <message>
        <source>Not corrected: its row could not be written to the result file.</source>
        <translation>No corregit: no s'ha pogut escriure la seva fila al fitxer de resultats.</translation>
    </message>
    <message>
        <source>not a scan this program reads: %1</source>
        <translation>no és un escaneig que aquest programa llegeixi: %1</translation>
    </message>
    <message>
        <source>PDF: print or export the pages as images first</source>
        <translation>PDF: imprimiu o exporteu abans les pàgines com a imatges</translation>
    </message>
    <message>
        <source>not an image: scans are read from PNG, JPEG and BMP files</source>
        <translation>no és una imatge: els escanejos es llegeixen de fitxers PNG, JPEG i BMP</translation>
    </message>
    <message>
        <source>a %1 image under a name that is not read as a scan: name it .png, .jpg or .bmp</source>
        <translation>una imatge %1 amb un nom que no es llegeix com a escaneig: anomeneu-la .png, .jpg o .bmp</translation>
    </message>
    <message>
        <source>could not be read as an image: the file is damaged or is no image</source>
        <translation>no s&apos;ha pogut llegir com a imatge: el fitxer està malmès o no és una imatge</translation>
    </message>
    <message>
        <source>smaller than an answer sheet: %1 pixels</source>
        <translation>més petita que un full de respostes: %1 píxels</translation>
    </message>
    <message>
        <source>more pixels than an image is read with: %1 (at most %2)</source>
        <translation>més píxels dels que es llegeixen d&apos;una imatge: %1 (com a màxim %2)</translation>
    </message>
    <message>
        <source>a JPEG of %1 scans: at most %2 are read</source>
        <translation>un JPEG de %1 passades: se&apos;n llegeixen com a màxim %2</translation>
    </message>
    <message>
        <source>its colour profile is larger than an image is read with</source>
        <translation>el seu perfil de color és més gran del que es llegeix d&apos;una imatge</translation>
    </message>
</context>
</TS>
