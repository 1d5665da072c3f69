<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>manual_marks_detector</name>
    <message>
        <source>Test Edition options</source>
        <translation>Test Edition options</translation>
    </message>
    <message>
        <source>Tests List</source>
        <translation>Tests List</translation>
    </message>
    <message>
        <source>Zorvik Test Image Editor</source>
        <translation>Zorvik Test Image Editor</translation>
    </message>
    <message>
        <source>There are errors in corner marks detection. Please, use the painting tool to correct it!!!</source>
        <translation>There are errors in corner marks detection. Please, use the painting tool to correct it!!!</translation>
    </message>
    <message>
        <source>Congratulations, corner marks are correctly detected!!!</source>
        <translation>Congratulations, corner marks are correctly detected!!!</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Fit window</translation>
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
        <source>Pointer selector</source>
        <translation>Pointer selector</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>Scroll grabber</source>
        <translation>Scroll grabber</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Grabber</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Left</source>
        <translation>Rotate image 90º to the Left</translation>
    </message>
    <message>
        <source>Rotate
Left</source>
        <translation>Rotate
Left</translation>
    </message>
    <message>
        <source>Rotate image 90º to the Right</source>
        <translation>Rotate image 90º to the Right</translation>
    </message>
    <message>
        <source>Rotate
Right</source>
        <translation>Rotate
Right</translation>
    </message>
    <message>
        <source>Corner mark</source>
        <translation>Corner mark</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Reference number mark</source>
        <translation>Reference number mark</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>ID mark</source>
        <translation>ID mark</translation>
    </message>
    <message>
        <source>Answer box mark</source>
        <translation>Answer box mark</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Rubber</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Close file</source>
        <translation>Close file</translation>
    </message>
    <message>
        <source>Error when saving the test image. Please, try again.</source>
        <translation>Error when saving the test image. Please, try again.</translation>
    </message>
    <message>
        <source>Test corrected!!!</source>
        <translation>Test corrected!!!</translation>
    </message>
    <message>
        <source>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</source>
        <translation>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>There are marks that have not been written in the image.</source>
        <translation>There are marks that have not been written in the image.</translation>
    </message>
    <message>
        <source>Open test image</source>
        <translation>Open test image</translation>
    </message>
    <message>
        <source>Choose a file inside to select the folder</source>
        <translation>Choose a file inside to select the folder</translation>
    </message>
    <message>
        <source>Empty folder. Please, try again.</source>
        <translation>Empty folder. Please, try again.</translation>
    </message>
    <message>
        <source>No readable images to open.</source>
        <translation>No readable images to open.</translation>
    </message>
    <message>
        <source>Do you want to change without saving?</source>
        <translation>Do you want to change without saving?</translation>
    </message>
    <message>
        <source>Error opening the test path. Please, try again.</source>
        <translation>Error opening the test path. Please, try again.</translation>
    </message>
    <message>
        <source>Path is Empty</source>
        <translation>Path is Empty</translation>
    </message>
    <message>
        <source>Error opening the test image. Please, try again.</source>
        <translation>Error opening the test image. Please, try again.</translation>
    </message>
    <message>
        <source>Image is Empty</source>
        <translation>Image is Empty</translation>
    </message>
    <message>
        <source>Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels.</source>
        <translation>Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels.</translation>
    </message>
    <message>
        <source>Do you want to close without saving?</source>
        <translation>Do you want to close without saving?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Close and back</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete item from test</source>
        <translation>Delete item from test</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items</source>
        <translation>Select all items</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Select &amp;None</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Unselect items</source>
        <translation>Unselect items</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>Zoom &amp;In (25%)</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>Zoom &amp;Out (25%)</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Item</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About Zorvik Image Editor</source>
        <translation>About Zorvik Image Editor</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Test Image Editor&lt;/b&gt;</source>
        <translation>&lt;p&gt;The Zorvik Test Image Editor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Its original could not be kept in the folder %1, so the scan was not changed: %2</source>
        <translation>Its original could not be kept in the folder %1, so the scan was not changed: %2</translation>
    </message>
    <message>
        <source>the top-left circle</source>
        <translation>the top-left circle</translation>
    </message>
    <message>
        <source>the top-right circle</source>
        <translation>the top-right circle</translation>
    </message>
    <message>
        <source>the bottom-left circle</source>
        <translation>the bottom-left circle</translation>
    </message>
    <message>
        <source>the bottom-right circle</source>
        <translation>the bottom-right circle</translation>
    </message>
    <message>
        <source>the middle mark</source>
        <translation>the middle mark</translation>
    </message>
    <message>
        <source>The four circles were found, but they do not lie as the corners of a sheet.</source>
        <translation>The four circles were found, but they do not lie as the corners of a sheet.</translation>
    </message>
    <message>
        <source>Paint each with the Corner tool centred on its printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>Paint each with the Corner tool centred on its printed circle; &quot;%1&quot; shows the corners found.</translation>
    </message>
    <message>
        <source>The corners are found (drawn in red), but the printed squares do not lie where they place the sheet: a painted corner may lie off its circle. Paint it again centred on the printed circle; &quot;%1&quot; shows the corners found.</source>
        <translation>The corners are found (drawn in red), but the printed squares do not lie where they place the sheet: a painted corner may lie off its circle. Paint it again centred on the printed circle; &quot;%1&quot; shows the corners found.</translation>
    </message>
    <message>
        <source>Not found: %1.</source>
        <translation>Not found: %1.</translation>
    </message>
</context>
<context>
    <name>manual_mask_DLG</name>
    <message>
        <source>Set manual marks</source>
        <translation>Set manual marks</translation>
    </message>
    <message>
        <source>-         Marks Size        +</source>
        <translation>-         Marks Size        +</translation>
    </message>
    <message>
        <source>Print marks</source>
        <translation>Print marks</translation>
    </message>
    <message>
        <source>check corners</source>
        <translation>check corners</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Clear marks</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Undo all</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
</context>
</TS>
