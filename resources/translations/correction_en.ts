<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QObject</name>
    <message>
        <source>A correction is still writing the result file of this test in the output folder: </source>
        <translation>A correction is still writing the result file of this test in the output folder: </translation>
    </message>
    <message>
        <source>It changed since you were asked.</source>
        <translation>It changed since you were asked.</translation>
    </message>
    <message>
        <source>It is written by %1.</source>
        <translation>It is written by %1.</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>process %1 on %2</translation>
    </message>
    <message>
        <source>Press OK to add the sheets of this correction to it, or Cancel to choose another output folder.</source>
        <translation>Press OK to add the sheets of this correction to it, or Cancel to choose another output folder.</translation>
    </message>
    <message>
        <source>Another writer kept the result file for more than %1 seconds: it is held by %2. Please, try again once it has ended.</source>
        <translation>Another writer kept the result file for more than %1 seconds: it is held by %2. Please, try again once it has ended.</translation>
    </message>
    <message>
        <source>Another writer kept the files of the sheet for more than %1 seconds: they are held by %2. Please, try again once it has ended.</source>
        <translation>Another writer kept the files of the sheet for more than %1 seconds: they are held by %2. Please, try again once it has ended.</translation>
    </message>
    <message>
        <source>Couldn't open the input directory!!!</source>
        <translation>Couldn't open the input directory!!!</translation>
    </message>
    <message>
        <source>The input directory can't be openned!!!</source>
        <translation>The input directory can't be openned!!!</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!.</source>
        <translation>Please, select a correct path!!!.</translation>
    </message>
    <message>
        <source>No test images found in the folder.</source>
        <translation>No test images found in the folder.</translation>
    </message>
    <message>
        <source>Please, select a correct path!!!</source>
        <translation>Please, select a correct path!!!</translation>
    </message>
    <message>
        <source>The result file could not be written.</source>
        <translation>The result file could not be written.</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>Please, check that the output folder can be written and that there is enough space in the disc: </translation>
    </message>
    <message>
        <source>The answer sheet of the test could not be prepared for the correction.</source>
        <translation>The answer sheet of the test could not be prepared for the correction.</translation>
    </message>
    <message>
        <source>Errors while detecting the test images.</source>
        <translation>Errors while detecting the test images.</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circunference marks. But no tests corresponding to this folder have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circunference marks. But no tests corresponding to this folder have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</translation>
    </message>
    <message>
        <source>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circumference marks. But no tests corresponding to this template have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</source>
        <translation>Maybe the images inside the input folder are not tests to correct, or there are some errors in the scanning process that produce miss detection of the circumference marks. But no tests corresponding to this template have been found. Please, check that the folder contains test images. If so, check that the tests are correctly scanned and the circunference marks appear correctly in the corner of the images!!!</translation>
    </message>
    <message>
        <source>Test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>Test images inside the folder don't correspond to the selected test template!!!</translation>
    </message>
    <message>
        <source>The test images inside the folder don't correspond to the selected test template!!!</source>
        <translation>The test images inside the folder don't correspond to the selected test template!!!</translation>
    </message>
    <message>
        <source>Please, select the correct test template to analyze, or a correct path for the exams!!!</source>
        <translation>Please, select the correct test template to analyze, or a correct path for the exams!!!</translation>
    </message>
    <message>
        <source>The sheet is not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>The sheet is not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</translation>
    </message>
    <message>
        <source>Please, check by hand which test it belongs to: on a white lid the hole would read as a white square.</source>
        <translation>Please, check by hand which test it belongs to: on a white lid the hole would read as a white square.</translation>
    </message>
    <message>
        <source>No sheet is corrected: on some sheets a punched hole covers the code squares, so it can not be told whether they are sheets of this test.</source>
        <translation>No sheet is corrected: on some sheets a punched hole covers the code squares, so it can not be told whether they are sheets of this test.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check by hand which test they belong to: on a white lid the hole would read as a white square.</source>
        <translation>They are listed among the skipped images, each with the reason. Please, check by hand which test they belong to: on a white lid the hole would read as a white square.</translation>
    </message>
    <message>
        <source>Tests corrected!!!</source>
        <translation>Tests corrected!!!</translation>
    </message>
    <message>
        <source>Press continue to see a summary of the results.</source>
        <translation>Press OK to see a summary of the results.</translation>
    </message>
    <message>
        <source>Errors while detecting the test image.</source>
        <translation>Errors while detecting the test image.</translation>
    </message>
    <message>
        <source>The marks can't be correctly detected. Please, try to correct it writing the corresponding marks!!!</source>
        <translation>The marks can't be correctly detected. Please, try to correct it writing the corresponding marks!!!</translation>
    </message>
    <message>
        <source>Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>Please, check that the output folder can be written and that there is enough space in the disc.</translation>
    </message>
    <message>
        <source>Some sheets were read but could not be written, so they are not corrected: %1.</source>
        <translation>Some sheets were read but could not be written, so they are not corrected: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Please, check that the output folder can be written and that there is enough space in the disc: </source>
        <translation>They are listed among the skipped images, each with the reason. Please, check that the output folder can be written and that there is enough space in the disc: </translation>
    </message>
    <message>
        <source>The corrected image or the box file of the sheet could not be written, so it is not corrected.</source>
        <translation>The corrected image or the box file of the sheet could not be written, so it is not corrected.</translation>
    </message>
    <message>
        <source>The sheet is corrected, but an old file of it could not be removed from the output folder.</source>
        <translation>The sheet is corrected, but an old file of it could not be removed from the output folder.</translation>
    </message>
    <message>
        <source>It is removed the next time the results of the folder are opened or a sheet is corrected there. Please, check that the output folder can be written and that there is enough space in the disc.</source>
        <translation>It is removed the next time the results of the folder are opened or a sheet is corrected there. Please, check that the output folder can be written and that there is enough space in the disc.</translation>
    </message>
    <message>
        <source>Test %1, scans of %2.</source>
        <translation>Test %1, scans of %2.</translation>
    </message>
    <message>
        <source>None of the files in the folder is a scan this program reads. Files not read: %1.</source>
        <translation>None of the files in the folder is a scan this program reads. Files not read: %1.</translation>
    </message>
    <message>
        <source>They are listed among the skipped images, each with the reason. Scans are read from PNG, JPEG and BMP files.</source>
        <translation>They are listed among the skipped images, each with the reason. Scans are read from PNG, JPEG and BMP files.</translation>
    </message>
</context>
<context>
    <name>check_marks_DLG</name>
    <message>
        <source>Zorvik Check Marks</source>
        <translation>Zorvik Check Marks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Marks detected Tests:</source>
        <translation>Marks detected Tests:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Skipped images:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Test display</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Edit test for Manual marks detection</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Display corner marks</translation>
    </message>
</context>
<context>
    <name>check_marks_log</name>
    <message>
        <source>Check and correct the marks detection: </source>
        <translation>Check and correct the marks detection: </translation>
    </message>
    <message>
        <source>Here you can check visually if the reference marks have been correctly detected. If not, you can correct them using the manual editor tool!!!</source>
        <translation>Here you can check visually if the reference marks have been correctly detected. If not, you can correct them using the manual editor tool!!!</translation>
    </message>
</context>
<context>
    <name>corr_log_DLG</name>
    <message>
        <source>Zorvik Correction Summary</source>
        <translation>Zorvik Correction Summary</translation>
    </message>
    <message>
        <source>Go to results</source>
        <translation>Go to results</translation>
    </message>
    <message>
        <source>Corrected Tests:</source>
        <translation>Corrected Tests:</translation>
    </message>
    <message>
        <source>Skipped images:</source>
        <translation>Skipped images:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>Test display</source>
        <translation>Test display</translation>
    </message>
    <message>
        <source>Edit test for Manual marks detection</source>
        <translation>Edit test for Manual marks detection</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Display corner marks</source>
        <translation>Display corner marks</translation>
    </message>
    <message>
        <source>Results display</source>
        <translation>Results display</translation>
    </message>
</context>
<context>
    <name>correction_log</name>
    <message>
        <source>Correction information has been saved in file: </source>
        <translation>Correction information has been saved in file: </translation>
    </message>
    <message>
        <source>Find in this file all the files corrected and skipped!!!</source>
        <translation>Find in this file all the files corrected and skipped!!!</translation>
    </message>
    <message>
        <source>There are no corrected tests to analyze.</source>
        <translation>There are no corrected tests to analyze.</translation>
    </message>
    <message>
        <source>Please, try to correct your tests again with corresponding images.</source>
        <translation>Please, try to correct your tests again with corresponding images.</translation>
    </message>
    <message>
        <source>The tests inspector won't be displayed. Are you sure you want to close without correcting skipped tests?</source>
        <translation>The tests inspector won't be displayed. Are you sure you want to close without correcting skipped tests?</translation>
    </message>
    <message>
        <source>Error saving correction_info!</source>
        <translation>Error saving correction_info!</translation>
    </message>
    <message>
        <source>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</source>
        <translation>Could not save correction_info in the output folder. Please, check that you have enough space in the disc!!!</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 is now %2</translation>
    </message>
    <message>
        <source>Renamed, as the result file can not hold their names: %1.</source>
        <translation>Renamed, as the result file can not hold their names: %1.</translation>
    </message>
    <message>
        <source>Read but not written, so not corrected: %1 (each with the reason in the list of skipped images).</source>
        <translation>Read but not written, so not corrected: %1 (each with the reason in the list of skipped images).</translation>
    </message>
    <message>
        <source>The program keeps the original of every scan it turns, reduces or repairs in the folder: </source>
        <translation>The program keeps the original of every scan it turns, reduces or repairs in the folder: </translation>
    </message>
    <message>
        <source>%1 scans were renamed, as the result file can not hold their names; the tip of this note lists them.</source>
        <translation>%1 scans were renamed, as the result file can not hold their names; the tip of this note lists them.</translation>
    </message>
    <message>
        <source>Not read, so not corrected: %1.</source>
        <translation>Not read, so not corrected: %1.</translation>
    </message>
    <message>
        <source>%1 files were not read, so not corrected (each with the reason in the list of skipped images and in the tip of this note).</source>
        <translation>%1 files were not read, so not corrected (each with the reason in the list of skipped images and in the tip of this note).</translation>
    </message>
</context>
<context>
    <name>info_marks_DLG</name>
    <message>
        <source>Zorvik Info</source>
        <translation>Zorvik Info</translation>
    </message>
    <message>
        <source>Don't show it again</source>
        <translation>Don't show it again</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
</context>
<context>
    <name>scan_list_window</name>
    <message>
        <source>There are some test that could not be corrected.</source>
        <translation>There are some test that could not be corrected.</translation>
    </message>
    <message>
        <source>Are you sure you want to close without correcting them?</source>
        <translation>Are you sure you want to close without correcting them?</translation>
    </message>
    <message>
        <source>Aligned from three reference marks (the fourth is cut off or hidden): check its reading.</source>
        <translation>Aligned from three reference marks (the fourth is cut off or hidden): check its reading.</translation>
    </message>
    <message>
        <source>Not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</source>
        <translation>Not corrected: a punched hole covers its code squares, so it can not be told whether it is a sheet of this test.</translation>
    </message>
    <message>
        <source>Not corrected: its name holds characters that the result file can not hold, and it could not be renamed.</source>
        <translation>Not corrected: its name holds characters that the result file can not hold, and it could not be renamed.</translation>
    </message>
    <message>
        <source>Not corrected: its corrected image could not be written.</source>
        <translation>Not corrected: its corrected image could not be written.</translation>
    </message>
    <message>
        <source>Not corrected: its box file could not be written.</source>
        <translation>Not corrected: its box file could not be written.</translation>
    </message>
    <message>
        <source>Not corrected: its row could not be written to the result file.</source>
        <translation>Not corrected: its row could not be written to the result file.</translation>
    </message>
    <message>
        <source>not a scan this program reads: %1</source>
        <translation>not a scan this program reads: %1</translation>
    </message>
    <message>
        <source>PDF: print or export the pages as images first</source>
        <translation>PDF: print or export the pages as images first</translation>
    </message>
    <message>
        <source>not an image: scans are read from PNG, JPEG and BMP files</source>
        <translation>not an image: scans are read from PNG, JPEG and BMP files</translation>
    </message>
    <message>
        <source>a %1 image under a name that is not read as a scan: name it .png, .jpg or .bmp</source>
        <translation>a %1 image under a name that is not read as a scan: name it .png, .jpg or .bmp</translation>
    </message>
    <message>
        <source>could not be read as an image: the file is damaged or is no image</source>
        <translation>could not be read as an image: the file is damaged or is no image</translation>
    </message>
    <message>
        <source>smaller than an answer sheet: %1 pixels</source>
        <translation>smaller than an answer sheet: %1 pixels</translation>
    </message>
    <message>
        <source>more pixels than an image is read with: %1 (at most %2)</source>
        <translation>more pixels than an image is read with: %1 (at most %2)</translation>
    </message>
    <message>
        <source>a JPEG of %1 scans: at most %2 are read</source>
        <translation>a JPEG of %1 scans: at most %2 are read</translation>
    </message>
    <message>
        <source>its colour profile is larger than an image is read with</source>
        <translation>its colour profile is larger than an image is read with</translation>
    </message>
</context>
</TS>
