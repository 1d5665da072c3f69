<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>NamE</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Date</translation>
    </message>
</context>
</TS>
