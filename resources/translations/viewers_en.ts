<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>DocumentView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Number of words in the document</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Number of words in the page</translation>
    </message>
    <message>
        <source>Printing '%1'...</source>
        <translation>Printing '%1'...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>The image could not be saved.</translation>
    </message>
    <message>
        <source>Loading pdf...</source>
        <translation>Loading pdf...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Unlock %1</source>
        <translation>Unlock %1</translation>
    </message>
    <message>
        <source>This link opens &quot;%1&quot;. Do you want to open it?</source>
        <translation>This link opens &quot;%1&quot;. Do you want to open it?</translation>
    </message>
</context>
<context>
    <name>ImageViewer</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Zorvik Image Viewer&lt;/b&gt;</source>
        <translation>&lt;p&gt;The Zorvik Image Viewer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>About Image Viewer</source>
        <translation>About Image Viewer</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>Zoom &amp;In (25%)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>Zoom &amp;Out (25%)</translation>
    </message>
    <message>
        <source>Zorvik Viewer</source>
        <translation>Zorvik Viewer</translation>
    </message>
</context>
<context>
    <name>PageItem</name>
    <message>
        <source>Click to jump to the line</source>
        <translation>Click to jump to the line</translation>
    </message>
    <message>
        <source>Convert page to png image</source>
        <translation>Convert page to png image</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>Number of words in the document</source>
        <translation>Number of words in the document</translation>
    </message>
    <message>
        <source>Number of words in the page</source>
        <translation>Number of words in the page</translation>
    </message>
    <message>
        <source>Open the file browser</source>
        <translation>Open the file browser</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>&quot;%1&quot; was not found in the document.</source>
        <translation>&quot;%1&quot; was not found in the document.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Fit Page</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>Next Position</source>
        <translation>Next Position</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Presentation...</source>
        <translation>Presentation...</translation>
    </message>
    <message>
        <source>Previous Position</source>
        <translation>Previous Position</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation>Two pages</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zorvik --- pdf viewer</source>
        <translation>Zorvik --- pdf viewer</translation>
    </message>
    <message>
        <source>Zorvik --- pdf viewer: </source>
        <translation>Zorvik --- pdf viewer: </translation>
    </message>
</context>
</TS>
