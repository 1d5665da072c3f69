<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>ClientConnection</name>
    <message>
        <source>No server answered at %1, port %2. The local server is started by the program&apos;s run command, scripts/run.</source>
        <translation>Cap servidor no ha respost a %1, port %2. El servidor local s&apos;inicia amb l&apos;ordre d&apos;execució del programa, scripts/run.</translation>
    </message>
    <message>
        <source>Error when connecting to the host</source>
        <translation>Error en connectar amb el servidor</translation>
    </message>
    <message>
        <source>Remote Host closed Error. Please check the internet connection.</source>
        <translation>El servidor remot ha tancat la connexió. Si us plau, comproveu la connexió a internet.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>No s'ha trobat el servidor. Si us plau, comproveu el nom del servidor i el port.</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the Chat server is running, and check that the host name and port settings are correct.</source>
        <translation>El servidor ha refusat la connexió. Assegureu-vos que el servidor està en marxa i comproveu que el nom del servidor i el port són correctes.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>S'ha produït l'error següent: %1.</translation>
    </message>
    <message>
        <source>Chat Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>The server sent a message this program cannot read: it is larger than %1 MB or damaged. The connection has been closed.</source>
        <translation>El servidor ha enviat un missatge que aquest programa no pot llegir: ocupa més de %1 MB o està malmès. S'ha tancat la connexió.</translation>
    </message>
    <message>
        <source>No server answered at %1, port %2. The local server is started by the command scripts/start-server.</source>
        <translation>Cap servidor no ha respost a %1, port %2. El servidor local s&apos;inicia amb l&apos;ordre scripts/start-server.</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>Subject</source>
        <translation>Assignatura</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Curs</translation>
    </message>
    <message>
        <source>The user name can not hold folder separators, &quot;..&quot; or control characters. Please, check it and try again.</source>
        <translation>El nom d'usuari no pot contenir separadors de carpeta, &quot;..&quot; ni caràcters de control. Si us plau, reviseu-lo i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The connection with the server has been lost. Please try to connect it again.</source>
        <translation>S'ha perdut la connexió amb el servidor. Si us plau, intenteu connectar-vos de nou.</translation>
    </message>
    <message>
        <source>You are going to logout.</source>
        <translation>Tancareu la sessió.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voleu continuar?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;New version of ZORVIK is already available. Please, download it from the web page.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Ja hi ha disponible una nova versió de ZORVIK. Si us plau, descarregueu-la de la pàgina web.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>User not identified. Please, try again with the correct user and password</source>
        <translation>Usuari no identificat. Si us plau, torneu-ho a provar amb l'usuari i la contrasenya correctes</translation>
    </message>
    <message>
        <source>Too many wrong passwords have been given for this user. Please wait %1 s and try again.</source>
        <translation>S'han introduït massa contrasenyes incorrectes per a aquest usuari. Si us plau, espereu %1 s i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuari: </translation>
    </message>
    <message>
        <source>Your test does not have ID for evaluated people to insert the corresponding names.</source>
        <translation>El vostre examen no té ID de les persones avaluades per poder inserir-hi els noms corresponents.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descarregant</translation>
    </message>
    <message>
        <source>logo images from the server!!!</source>
        <translation>imatges de logos del servidor!!!</translation>
    </message>
    <message>
        <source>The user name and password could not be remembered.</source>
        <translation>No s'han pogut recordar el nom d'usuari i la contrasenya.</translation>
    </message>
    <message>
        <source>The server did not store the change: the tests or statements of this user would become too large to be sent to the program.</source>
        <translation>El servidor no ha desat el canvi: els tests o els enunciats d'aquest usuari serien massa grans per enviar-los al programa.</translation>
    </message>
    <message>
        <source>Delete tests or statements that are no longer needed and try again.</source>
        <translation>Esborreu els tests o enunciats que ja no necessiteu i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The server closed the connection: too many connections from this computer's network are logging in at once.</source>
        <translation>El servidor ha tancat la connexió: massa connexions de la xarxa d'aquest ordinador estan iniciant sessió alhora.</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Si us plau, torneu-ho a provar d'aquí a un moment.</translation>
    </message>
    <message>
        <source>The server closed the connection: it has too many connections at once.</source>
        <translation>El servidor ha tancat la connexió: té massa connexions alhora.</translation>
    </message>
    <message>
        <source>The server closed the connection: the login took too long.</source>
        <translation>El servidor ha tancat la connexió: l'inici de sessió ha trigat massa.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The server closed the connection: this user is logged in on too many connections at once.</source>
        <translation>El servidor ha tancat la connexió: aquest usuari té la sessió iniciada en massa connexions alhora.</translation>
    </message>
    <message>
        <source>Log out on a computer you no longer use, or close the program there, and try again.</source>
        <translation>Tanqueu la sessió en un ordinador que ja no feu servir, o tanqueu-hi el programa, i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>A computer that went away without logging out keeps its place until the server&apos;s idle time has passed.</source>
        <translation>Un ordinador que se&apos;n va anar sense tancar la sessió conserva el seu lloc fins que passa el temps d&apos;inactivitat del servidor.</translation>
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
        <translation>Un ordinador que se&apos;n va anar sense tancar la sessió conserva el seu lloc durant %1 com a màxim en aquest servidor.</translation>
    </message>
    <message>
        <source>There is no connection with the server</source>
        <translation>No hi ha connexió amb el servidor</translation>
    </message>
    <message>
        <source>The connection ended before the server answered the login. Please try again.</source>
        <translation>La connexió s'ha acabat abans que el servidor respongués a l'inici de sessió. Si us plau, torneu-ho a provar.</translation>
    </message>
    <message>
        <source>This computer could not keep the code the server gave it for the next logins.</source>
        <translation>Aquest ordinador no ha pogut desar el codi que li ha donat el servidor per als propers inicis de sessió.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Number of logos exceeds the maximum number permitted of 30. Please, remove old logos to add new ones!!</source>
        <translation>El nombre de logos supera el màxim permès de 30. Si us plau, elimineu logos antics per afegir-ne de nous!!</translation>
    </message>
    <message>
        <source>Choose logo image</source>
        <translation>Trieu la imatge del logo</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Pujant</translation>
    </message>
    <message>
        <source>logo images!!!</source>
        <translation>imatges de logos!!!</translation>
    </message>
    <message>
        <source>statement images!!!</source>
        <translation>imatges d'enunciats!!!</translation>
    </message>
    <message>
        <source>Downloading %1 statement images from the server</source>
        <translation>S'estan baixant %1 imatges d'enunciats del servidor</translation>
    </message>
    <message>
        <source>These pictures of the statements are not on this computer and could not be had from the server: %1</source>
        <translation>Aquestes imatges dels enunciats no són en aquest ordinador i no s'han pogut obtenir del servidor: %1</translation>
    </message>
    <message>
        <source>This server does not send statement pictures back. Copy them into the folder %1 from the computer where they were inserted.</source>
        <translation>Aquest servidor no retorna les imatges dels enunciats. Copieu-les a la carpeta %1 des de l'ordinador on es van inserir.</translation>
    </message>
    <message>
        <source>There is no connection with the server. Please, connect again to have them.</source>
        <translation>No hi ha connexió amb el servidor. Torneu a connectar-vos per obtenir-les.</translation>
    </message>
    <message>
        <source>The server does not hold them.</source>
        <translation>El servidor no les té.</translation>
    </message>
    <message>
        <source>Check the pictures of these statements: %1. An earlier version stored each under the name of a picture of another statement, inserted on another computer, and this computer cannot tell which of the two is theirs, so it shows neither.</source>
        <translation>Reviseu les imatges d&apos;aquests enunciats: %1. Una versió anterior va desar cada una amb el nom d&apos;una imatge d&apos;un altre enunciat, inserida en un altre ordinador, i aquest ordinador no pot saber quina de les dues és la seva, així que no en mostra cap.</translation>
    </message>
    <message>
        <source>Open each on the computer where it was written and save it there: it shows its own picture there, and the save gives the picture a name of its own on every computer. Where that computer is not at hand, insert the picture again.</source>
        <translation>Obriu cada un a l&apos;ordinador on es va escriure i deseu-lo allà: allà mostra la seva pròpia imatge, i en desar-lo la imatge rep un nom propi a tots els ordinadors. Si aquell ordinador no és a mà, torneu a inserir la imatge.</translation>
    </message>
</context>
</TS>
