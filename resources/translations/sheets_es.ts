<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>print_general_DLG</name>
    <message>
        <source>Print test templates</source>
        <translation>Imprimir plantillas del examen</translation>
    </message>
    <message>
        <source>Print Statements</source>
        <translation>Enunciados</translation>
    </message>
    <message>
        <source>Print Statement Pages</source>
        <translation>Imprimir las páginas de enunciados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print Boxes page</source>
        <translation>Hoja de casillas</translation>
    </message>
    <message>
        <source>Print Answer Pages</source>
        <translation>Imprimir las hojas de respuestas</translation>
    </message>
    <message>
        <source>Print: 
-Empty boxes template 
-Basic statements template where the solutions appear in the test pages. </source>
        <translation>Imprimir: 
-Plantilla de casillas vacía 
-Plantilla básica de enunciados con las soluciones en el examen. </translation>
    </message>
    <message>
        <source>Print empty templates</source>
        <translation>Imprimir plantillas vacías</translation>
    </message>
    <message>
        <source>Print permutations</source>
        <translation>Imprimir permutaciones</translation>
    </message>
    <message>
        <source>Print pages to give to students: 
-Boxes templates 
-Statements templates</source>
        <translation>Imprimir páginas para entregar a los alumnos: 
-Plantillas de casillas 
-Plantillas de enunciados</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Redirect to set statements -&gt;</source>
        <translation>Ir a las versiones del examen -&gt;</translation>
    </message>
    <message>
        <source>Print personalized tests for each student</source>
        <translation>Imprimir exámenes personalizados para cada alumno</translation>
    </message>
    <message>
        <source>Print pages to give to students with students&apos; info: 
-Boxes templates 
-Statements templates</source>
        <translation>Imprimir páginas para entregar a los alumnos con sus datos: 
-Plantillas de casillas 
-Plantillas de enunciados</translation>
    </message>
    <message>
        <source>Redirect to set names -&gt;</source>
        <translation>Ir a la lista de alumnos -&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reference: #</source>
        <translation>Referencia: #</translation>
    </message>
</context>
</TS>
