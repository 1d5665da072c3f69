<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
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
<context>
    <name>QObject</name>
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
<context>
    <name>lost_connection</name>
    <message>
        <source>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</source>
        <translation>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</translation>
    </message>
    <message>
        <source>Log in again</source>
        <translation>Log in again</translation>
    </message>
</context>
</TS>
