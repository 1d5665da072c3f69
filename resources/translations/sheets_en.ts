<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>print_general_DLG</name>
    <message>
        <source>Print test templates</source>
        <translation>Print test templates</translation>
    </message>
    <message>
        <source>Print Statements</source>
        <translation>Print Statements</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Print Statement Pages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Print Boxes page</source>
        <translation>Print Boxes page</translation>
    </message>
    <message>
        <source>Print Answer Pages</source>
        <translation>Print Answer Pages</translation>
    </message>
    <message>
        <source>Print: 
-Empty boxes template 
-Basic statements template where the solutions appear in the test pages. </source>
        <translation>Print: 
-Empty boxes template 
-Basic statements template where the solutions appear in the test pages. </translation>
    </message>
    <message>
        <source>Print empty templates</source>
        <translation>Print empty templates</translation>
    </message>
    <message>
        <source>Print permutations</source>
        <translation>Print permutations</translation>
    </message>
    <message>
        <source>Print pages to give to students: 
-Boxes templates 
-Statements templates</source>
        <translation>Print pages to give to students: 
-Boxes templates 
-Statements templates</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Redirect</translation>
    </message>
    <message>
        <source>Redirect to set statements -&gt;</source>
        <translation>Redirect to set statements -&gt;</translation>
    </message>
    <message>
        <source>Print personalized tests for each student</source>
        <translation>Print personalized tests for each student</translation>
    </message>
    <message>
        <source>Print pages to give to students with students&apos; info: 
-Boxes templates 
-Statements templates</source>
        <translation>Print pages to give to students with students&apos; info: 
-Boxes templates 
-Statements templates</translation>
    </message>
    <message>
        <source>Redirect to set names -&gt;</source>
        <translation>Redirect to set names -&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reference: #</source>
        <translation>Reference: #</translation>
    </message>
</context>
</TS>
