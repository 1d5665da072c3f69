<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>print_general_DLG</name>
    <message>
        <source>Print test templates</source>
        <translation>Imprimir plantilles de l&apos;examen</translation>
    </message>
    <message>
        <source>Print Statements</source>
        <translation>Enunciats</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimeix les pàgines d&apos;enunciats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Print Boxes page</source>
        <translation>Full de caselles</translation>
    </message>
    <message>
        <source>Print Answer Pages</source>
        <translation>Imprimeix els fulls de respostes</translation>
    </message>
    <message>
        <source>Print: 
-Empty boxes template 
-Basic statements template where the solutions appear in the test pages. </source>
        <translation>Imprimir: 
-Plantilla de caselles buida 
-Plantilla bàsica d&apos;enunciats amb les solucions a l&apos;examen. </translation>
    </message>
    <message>
        <source>Print empty templates</source>
        <translation>Imprimir plantilles buides</translation>
    </message>
    <message>
        <source>Print permutations</source>
        <translation>Imprimir permutacions</translation>
    </message>
    <message>
        <source>Print pages to give to students: 
-Boxes templates 
-Statements templates</source>
        <translation>Imprimir pàgines per lliurar als alumnes: 
-Plantilles de caselles 
-Plantilles d&apos;enunciats</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Anar-hi</translation>
    </message>
    <message>
        <source>Redirect to set statements -&gt;</source>
        <translation>Anar a les versions de l&apos;examen -&gt;</translation>
    </message>
    <message>
        <source>Print personalized tests for each student</source>
        <translation>Imprimir exàmens personalitzats per a cada alumne</translation>
    </message>
    <message>
        <source>Print pages to give to students with students&apos; info: 
-Boxes templates 
-Statements templates</source>
        <translation>Imprimir pàgines per lliurar als alumnes amb les seves dades: 
-Plantilles de caselles 
-Plantilles d&apos;enunciats</translation>
    </message>
    <message>
        <source>Redirect to set names -&gt;</source>
        <translation>Anar a la llista d&apos;alumnes -&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reference: #</source>
        <translation>Referència: #</translation>
    </message>
</context>
</TS>
