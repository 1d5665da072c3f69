<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ClientConnection</name>
    <message>
        <source>Error when connecting to the host</source>
        <translation>Error when connecting to the host</translation>
    </message>
    <message>
        <source>Remote Host closed Error. Please check the internet connection.</source>
        <translation>Remote Host closed Error. Please check the internet connection.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>The host was not found. Please check the host name and port settings.</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the Chat server is running, and check that the host name and port settings are correct.</source>
        <translation>The connection was refused by the peer. Make sure the Chat server is running, and check that the host name and port settings are correct.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>The following error occurred: %1.</translation>
    </message>
    <message>
        <source>Chat Client</source>
        <translation>Chat Client</translation>
    </message>
    <message>
        <source>The server sent a message this program cannot read: it is larger than %1 MB or damaged. The connection has been closed.</source>
        <translation>The server sent a message this program cannot read: it is larger than %1 MB or damaged. The connection has been closed.</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>The user name can not hold folder separators, &quot;..&quot; or control characters. Please, check it and try again.</source>
        <translation>The user name can not hold folder separators, &quot;..&quot; or control characters. Please, check it and try again.</translation>
    </message>
    <message>
        <source>The connection with the server has been lost. Please try to connect it again.</source>
        <translation>The connection with the server has been lost. Please try to connect it again.</translation>
    </message>
    <message>
        <source>You are going to logout.</source>
        <translation>You are going to logout.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;New version of ZORVIK is already available. Please, download it from the web page.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;New version of ZORVIK is already available. Please, download it from the web page.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>User not identified. Please, try again with the correct user and password</source>
        <translation>User not identified. Please, try again with the correct user and password</translation>
    </message>
    <message>
        <source>Too many wrong passwords have been given for this user. Please wait %1 s and try again.</source>
        <translation>Too many wrong passwords have been given for this user. Please wait %1 s and try again.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Your test does not have ID for evaluated people to insert the corresponding names.</source>
        <translation>Your test does not have ID for evaluated people to insert the corresponding names.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>logo images from the server!!!</source>
        <translation>logo images from the server!!!</translation>
    </message>
    <message>
        <source>The user name and password could not be remembered.</source>
        <translation>The user name and password could not be remembered.</translation>
    </message>
    <message>
        <source>The server did not store the change: the tests or statements of this user would become too large to be sent to the program.</source>
        <translation>The server did not store the change: the tests or statements of this user would become too large to be sent to the program.</translation>
    </message>
    <message>
        <source>Delete tests or statements that are no longer needed and try again.</source>
        <translation>Delete tests or statements that are no longer needed and try again.</translation>
    </message>
    <message>
        <source>The server closed the connection: too many connections from this computer's network are logging in at once.</source>
        <translation>The server closed the connection: too many connections from this computer's network are logging in at once.</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Please try again in a moment.</translation>
    </message>
    <message>
        <source>The server closed the connection: it has too many connections at once.</source>
        <translation>The server closed the connection: it has too many connections at once.</translation>
    </message>
    <message>
        <source>The server closed the connection: the login took too long.</source>
        <translation>The server closed the connection: the login took too long.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Please try again.</translation>
    </message>
    <message>
        <source>The server closed the connection: this user is logged in on too many connections at once.</source>
        <translation>The server closed the connection: this user is logged in on too many connections at once.</translation>
    </message>
    <message>
        <source>Log out on a computer you no longer use, or close the program there, and try again.</source>
        <translation>Log out on a computer you no longer use, or close the program there, and try again.</translation>
    </message>
    <message>
        <source>A computer that went away without logging out keeps its place until the server&apos;s idle time has passed.</source>
        <translation>A computer that went away without logging out keeps its place until the server&apos;s idle time has passed.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>A computer that went away without logging out keeps its place for up to %1 on this server.</source>
        <translation>A computer that went away without logging out keeps its place for up to %1 on this server.</translation>
    </message>
    <message>
        <source>There is no connection with the server</source>
        <translation>There is no connection with the server</translation>
    </message>
    <message>
        <source>The connection ended before the server answered the login. Please try again.</source>
        <translation>The connection ended before the server answered the login. Please try again.</translation>
    </message>
    <message>
        <source>This computer could not keep the code the server gave it for the next logins.</source>
        <translation>This computer could not keep the code the server gave it for the next logins.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Number of logos exceeds the maximum number permitted of 30. Please, remove old logos to add new ones!!</source>
        <translation>Number of logos exceeds the maximum number permitted of 30. Please, remove old logos to add new ones!!</translation>
    </message>
    <message>
        <source>Choose logo image</source>
        <translation>Choose logo image</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>logo images!!!</source>
        <translation>logo images!!!</translation>
    </message>
    <message>
        <source>statement images!!!</source>
        <translation>statement images!!!</translation>
    </message>
    <message>
        <source>Downloading %1 statement images from the server</source>
        <translation>Downloading %1 statement images from the server</translation>
    </message>
    <message>
        <source>These pictures of the statements are not on this computer and could not be had from the server: %1</source>
        <translation>These pictures of the statements are not on this computer and could not be had from the server: %1</translation>
    </message>
    <message>
        <source>This server does not send statement pictures back. Copy them into the folder %1 from the computer where they were inserted.</source>
        <translation>This server does not send statement pictures back. Copy them into the folder %1 from the computer where they were inserted.</translation>
    </message>
    <message>
        <source>There is no connection with the server. Please, connect again to have them.</source>
        <translation>There is no connection with the server. Please, connect again to have them.</translation>
    </message>
    <message>
        <source>The server does not hold them.</source>
        <translation>The server does not hold them.</translation>
    </message>
    <message>
        <source>Check the pictures of these statements: %1. An earlier version stored each under the name of a picture of another statement, inserted on another computer, and this computer cannot tell which of the two is theirs, so it shows neither.</source>
        <translation>Check the pictures of these statements: %1. An earlier version stored each under the name of a picture of another statement, inserted on another computer, and this computer cannot tell which of the two is theirs, so it shows neither.</translation>
    </message>
    <message>
        <source>Open each on the computer where it was written and save it there: it shows its own picture there, and the save gives the picture a name of its own on every computer. Where that computer is not at hand, insert the picture again.</source>
        <translation>Open each on the computer where it was written and save it there: it shows its own picture there, and the save gives the picture a name of its own on every computer. Where that computer is not at hand, insert the picture again.</translation>
    </message>
</context>
</TS>
