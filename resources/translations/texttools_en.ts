<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CharacterWindow</name>
    <message>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Automatic Font Merging:</source>
        <translation>Automatic Font Merging:</translation>
    </message>
    <message>
        <source>Subset:</source>
        <translation>Subset:</translation>
    </message>
    <message>
        <source>&amp;Copy last to clipboard</source>
        <translation>&amp;Copy last to clipboard</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>Character Map</source>
        <translation>Character Map</translation>
    </message>
    <message>
        <source>Basic Latin</source>
        <translation>Basic Latin</translation>
    </message>
    <message>
        <source>Latin-1 Supplement</source>
        <translation>Latin-1 Supplement</translation>
    </message>
    <message>
        <source>Latin Extended-A</source>
        <translation>Latin Extended-A</translation>
    </message>
    <message>
        <source>Latin Extended-B</source>
        <translation>Latin Extended-B</translation>
    </message>
    <message>
        <source>IPA extensions</source>
        <translation>IPA extensions</translation>
    </message>
    <message>
        <source>Spacing Modifier Letters</source>
        <translation>Spacing Modifier Letters</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks</source>
        <translation>Combining Diacritical Marks</translation>
    </message>
    <message>
        <source>Greek and Coptic</source>
        <translation>Greek and Coptic</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Cyrillic Supplement</source>
        <translation>Cyrillic Supplement</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Phonetic Extensions</source>
        <translation>Phonetic Extensions</translation>
    </message>
    <message>
        <source>Phonetic Extensions Supplement</source>
        <translation>Phonetic Extensions Supplement</translation>
    </message>
    <message>
        <source>Combining Diacritical Marks Supplement</source>
        <translation>Combining Diacritical Marks Supplement</translation>
    </message>
    <message>
        <source>Latin Extended Additional</source>
        <translation>Latin Extended Additional</translation>
    </message>
    <message>
        <source>Greek Extended</source>
        <translation>Greek Extended</translation>
    </message>
    <message>
        <source>General Punctuation</source>
        <translation>General Punctuation</translation>
    </message>
    <message>
        <source>Superscripts and Subscripts</source>
        <translation>Superscripts and Subscripts</translation>
    </message>
    <message>
        <source>Currency Symbols</source>
        <translation>Currency Symbols</translation>
    </message>
    <message>
        <source>Letterlike Symbols</source>
        <translation>Letterlike Symbols</translation>
    </message>
    <message>
        <source>Number Forms</source>
        <translation>Number Forms</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Mathematical Operators</source>
        <translation>Mathematical Operators</translation>
    </message>
    <message>
        <source>Miscellaneous Technical</source>
        <translation>Miscellaneous Technical</translation>
    </message>
    <message>
        <source>Enclosed Alphanumerics</source>
        <translation>Enclosed Alphanumerics</translation>
    </message>
    <message>
        <source>Geometric Shapes</source>
        <translation>Geometric Shapes</translation>
    </message>
    <message>
        <source>Dingbats</source>
        <translation>Dingbats</translation>
    </message>
    <message>
        <source>Glagolitic</source>
        <translation>Glagolitic</translation>
    </message>
    <message>
        <source>Supplemental Punctuation</source>
        <translation>Supplemental Punctuation</translation>
    </message>
    <message>
        <source>Modifier Tone Letters</source>
        <translation>Modifier Tone Letters</translation>
    </message>
    <message>
        <source>Phags-pa</source>
        <translation>Phags-pa</translation>
    </message>
    <message>
        <source>Alphabetic Presentation Forms</source>
        <translation>Alphabetic Presentation Forms</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Insert the characters of the line into the text</source>
        <translation>Insert the characters of the line into the text</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>Image minimal editor</source>
        <translation>Image minimal editor</translation>
    </message>
    <message>
        <source>Image manipulation</source>
        <translation>Image manipulation</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Only save CTRL+S</source>
        <translation>Only save CTRL+S</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Save and Exit</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Quality on Save:</source>
        <translation>Quality on Save:</translation>
    </message>
    <message>
        <source>Filter apply:</source>
        <translation>Filter apply:</translation>
    </message>
    <message>
        <source>Color selector:</source>
        <translation>Color selector:</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>Image info</source>
        <translation>Image info</translation>
    </message>
    <message>
        <source>Crop coordinate</source>
        <translation>Crop coordinate</translation>
    </message>
    <message>
        <source>Select a filter..</source>
        <translation>Select a filter..</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>GreyScale</translation>
    </message>
    <message>
        <source>RGB Swapped</source>
        <translation>RGB Swapped</translation>
    </message>
    <message>
        <source>InvertPixels color</source>
        <translation>InvertPixels color</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorize</translation>
    </message>
    <message>
        <source>No crop action</source>
        <translation>No crop action</translation>
    </message>
    <message>
        <source>Init crop on X=%1 Y=%2  px %3x%4 CTRL + mouse to move crop area.</source>
        <translation>Init crop on X=%1 Y=%2  px %3x%4 CTRL + mouse to move crop area.</translation>
    </message>
    <message>
        <source>Name: %1 %2x%3 / Size %4 / lastModified %5 %6</source>
        <translation>Name: %1 %2x%3 / Size %4 / lastModified %5 %6</translation>
    </message>
    <message>
        <source>Save image after rotation!</source>
        <translation>Save image after rotation!</translation>
    </message>
    <message>
        <source>This image is not in the folder of statement images: it opens read-only and is not changed.</source>
        <translation>This image is not in the folder of statement images: it opens read-only and is not changed.</translation>
    </message>
    <message>
        <source>The image could not be saved. The file keeps its earlier picture.</source>
        <translation>The image could not be saved. The file keeps its earlier picture.</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....</source>
        <translation>Wait Sec. to PrintScreen....</translation>
    </message>
    <message>
        <source>Wait Sec. to PrintScreen....&lt;br&gt;Sec: from 1/10</source>
        <translation>Wait Sec. to PrintScreen....&lt;br&gt;Sec: from 1/10</translation>
    </message>
</context>
<context>
    <name>Table_Setting</name>
    <message>
        <source>Table setting &amp; Propriety</source>
        <translation>Table setting &amp; Propriety</translation>
    </message>
    <message>
        <source>Table setting:</source>
        <translation>Table setting:</translation>
    </message>
    <message>
        <source>Table setting widht:</source>
        <translation>Table setting widht:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>CellPadding:</source>
        <translation>CellPadding:</translation>
    </message>
    <message>
        <source>CellSpacing:</source>
        <translation>CellSpacing:</translation>
    </message>
    <message>
        <source>BackgroundColor:</source>
        <translation>BackgroundColor:</translation>
    </message>
    <message>
        <source>Table Align:</source>
        <translation>Table Align:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Table Background Color</translation>
    </message>
</context>
<context>
    <name>rich_text_window</name>
    <message>
        <source>New Table cool</source>
        <translation>New Table cool</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>New Table row</source>
        <translation>New Table row</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>New Table percent on page</source>
        <translation>New Table percent on page</translation>
    </message>
    <message>
        <source>Percent %:</source>
        <translation>Percent %:</translation>
    </message>
    <message>
        <source>Append NR. line row</source>
        <translation>Append NR. line row</translation>
    </message>
    <message>
        <source>Append table column</source>
        <translation>Append table column</translation>
    </message>
    <message>
        <source>Set Cell Width</source>
        <translation>Set Cell Width</translation>
    </message>
    <message>
        <source>Percentage Length:</source>
        <translation>Percentage Length:</translation>
    </message>
    <message>
        <source>Edit Actions</source>
        <translation>Edit Actions</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Format Actions</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>&amp;Highlight</translation>
    </message>
    <message>
        <source>&amp;StrikeOut</source>
        <translation>&amp;StrikeOut</translation>
    </message>
    <message>
        <source>&amp;Overline</source>
        <translation>&amp;Overline</translation>
    </message>
    <message>
        <source>&amp;Superscript</source>
        <translation>&amp;Superscript</translation>
    </message>
    <message>
        <source>&amp;Subscript</source>
        <translation>&amp;Subscript</translation>
    </message>
    <message>
        <source>Insert Actions</source>
        <translation>Insert Actions</translation>
    </message>
    <message>
        <source>I&amp;nsert</source>
        <translation>I&amp;nsert</translation>
    </message>
    <message>
        <source>Insert &amp;Table</source>
        <translation>Insert &amp;Table</translation>
    </message>
    <message>
        <source>Insert S&amp;ymbol</source>
        <translation>Insert S&amp;ymbol</translation>
    </message>
    <message>
        <source>Table Option</source>
        <translation>Table Option</translation>
    </message>
    <message>
        <source>Insert Table here</source>
        <translation>Insert Table here</translation>
    </message>
    <message>
        <source>Table (this) Propriety BackgroundColor, Padding, Spacing</source>
        <translation>Table (this) Propriety BackgroundColor, Padding, Spacing</translation>
    </message>
    <message>
        <source>Merge selected cell (if select)</source>
        <translation>Merge selected cell (if select)</translation>
    </message>
    <message>
        <source>Append Row on this table</source>
        <translation>Append Row on this table</translation>
    </message>
    <message>
        <source>Append Cools on this table</source>
        <translation>Append Cools on this table</translation>
    </message>
    <message>
        <source>Remove this row</source>
        <translation>Remove this row</translation>
    </message>
    <message>
        <source>Remove this cool</source>
        <translation>Remove this cool</translation>
    </message>
    <message>
        <source>Set Cell backgroundColor</source>
        <translation>Set Cell backgroundColor</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
</context>
<context>
    <name>text_editor</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>File Actions</source>
        <translation>File Actions</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Export PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Zorvik text editor. Write here your text adding the format you consider necessary.</source>
        <translation>Zorvik text editor. Write here your text adding the format you consider necessary.</translation>
    </message>
</context>
<context>
    <name>text_editor_DLG</name>
    <message>
        <source>Text Editor</source>
        <translation>Text Editor</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Save and Close</translation>
    </message>
</context>
<context>
    <name>text_print</name>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>The PDF file could not be written.</translation>
    </message>
</context>
</TS>
