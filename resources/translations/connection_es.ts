<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ClientConnection</name>
    <message>
        <source>No server answered at %1, port %2. The local server is started by the program&apos;s run command, scripts/run.</source>
        <translation>Ningún servidor ha respondido en %1, puerto %2. El servidor local se inicia con la orden de ejecución del programa, scripts/run.</translation>
    </message>
    <message>
        <source>Error when connecting to the host</source>
        <translation>Error al conectar con el servidor</translation>
    </message>
    <message>
        <source>Remote Host closed Error. Please check the internet connection.</source>
        <translation>El servidor remoto ha cerrado la conexión. Por favor, compruebe la conexión a internet.</translation>
    </message>
    <message>
        <source>The host was not found. Please check the host name and port settings.</source>
        <translation>No se ha encontrado el servidor. Por favor, compruebe el nombre del servidor y el puerto.</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the Chat server is running, and check that the host name and port settings are correct.</source>
        <translation>El servidor ha rechazado la conexión. Asegúrese de que el servidor está en marcha y compruebe que el nombre del servidor y el puerto son correctos.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Se ha producido el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Chat Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>The server sent a message this program cannot read: it is larger than %1 MB or damaged. The connection has been closed.</source>
        <translation>El servidor ha enviado un mensaje que este programa no puede leer: ocupa más de %1 MB o está dañado. Se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>No server answered at %1, port %2. The local server is started by the command scripts/start-server.</source>
        <translation>Ningún servidor ha respondido en %1, puerto %2. El servidor local se inicia con la orden scripts/start-server.</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>Subject</source>
        <translation>Asignatura</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>The user name can not hold folder separators, &quot;..&quot; or control characters. Please, check it and try again.</source>
        <translation>El nombre de usuario no puede contener separadores de carpeta, &quot;..&quot; ni caracteres de control. Por favor, revíselo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection with the server has been lost. Please try to connect it again.</source>
        <translation>Se ha perdido la conexión con el servidor. Por favor, intente conectarse de nuevo.</translation>
    </message>
    <message>
        <source>You are going to logout.</source>
        <translation>Va a cerrar la sesión.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;New version of ZORVIK is already available. Please, download it from the web page.&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Ya está disponible una nueva versión de ZORVIK. Por favor, descárguela de la página web.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>User not identified. Please, try again with the correct user and password</source>
        <translation>Usuario no identificado. Por favor, inténtelo de nuevo con el usuario y la contraseña correctos</translation>
    </message>
    <message>
        <source>Too many wrong passwords have been given for this user. Please wait %1 s and try again.</source>
        <translation>Se han introducido demasiadas contraseñas incorrectas para este usuario. Por favor, espere %1 s e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Your test does not have ID for evaluated people to insert the corresponding names.</source>
        <translation>Su examen no tiene ID de las personas evaluadas para poder insertar los nombres correspondientes.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>¡Descargando</translation>
    </message>
    <message>
        <source>logo images from the server!!!</source>
        <translation>imágenes de logos del servidor!!!</translation>
    </message>
    <message>
        <source>The user name and password could not be remembered.</source>
        <translation>No se han podido recordar el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The server did not store the change: the tests or statements of this user would become too large to be sent to the program.</source>
        <translation>El servidor no ha guardado el cambio: los tests o los enunciados de este usuario serían demasiado grandes para enviarlos al programa.</translation>
    </message>
    <message>
        <source>Delete tests or statements that are no longer needed and try again.</source>
        <translation>Borre los tests o enunciados que ya no necesite e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The server closed the connection: too many connections from this computer's network are logging in at once.</source>
        <translation>El servidor ha cerrado la conexión: demasiadas conexiones de la red de este ordenador están iniciando sesión a la vez.</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Por favor, inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The server closed the connection: it has too many connections at once.</source>
        <translation>El servidor ha cerrado la conexión: tiene demasiadas conexiones a la vez.</translation>
    </message>
    <message>
        <source>The server closed the connection: the login took too long.</source>
        <translation>El servidor ha cerrado la conexión: el inicio de sesión ha tardado demasiado.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The server closed the connection: this user is logged in on too many connections at once.</source>
        <translation>El servidor ha cerrado la conexión: este usuario tiene la sesión iniciada en demasiadas conexiones a la vez.</translation>
    </message>
    <message>
        <source>Log out on a computer you no longer use, or close the program there, and try again.</source>
        <translation>Cierre la sesión en un ordenador que ya no use, o cierre allí el programa, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A computer that went away without logging out keeps its place until the server&apos;s idle time has passed.</source>
        <translation>Un ordenador que se fue sin cerrar la sesión conserva su lugar hasta que pasa el tiempo de inactividad del servidor.</translation>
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
        <translation>Un ordenador que se fue sin cerrar la sesión conserva su lugar durante %1 como máximo en este servidor.</translation>
    </message>
    <message>
        <source>There is no connection with the server</source>
        <translation>No hay conexión con el servidor</translation>
    </message>
    <message>
        <source>The connection ended before the server answered the login. Please try again.</source>
        <translation>La conexión terminó antes de que el servidor respondiera al inicio de sesión. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This computer could not keep the code the server gave it for the next logins.</source>
        <translation>Este ordenador no ha podido guardar el código que le ha dado el servidor para los próximos inicios de sesión.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Number of logos exceeds the maximum number permitted of 30. Please, remove old logos to add new ones!!</source>
        <translation>El número de logos supera el máximo permitido de 30. ¡Por favor, elimine logos antiguos para añadir otros nuevos!!</translation>
    </message>
    <message>
        <source>Choose logo image</source>
        <translation>Escoja la imagen del logo</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>¡Subiendo</translation>
    </message>
    <message>
        <source>logo images!!!</source>
        <translation>imágenes de logos!!!</translation>
    </message>
    <message>
        <source>statement images!!!</source>
        <translation>imágenes de enunciados!!!</translation>
    </message>
    <message>
        <source>Downloading %1 statement images from the server</source>
        <translation>Descargando %1 imágenes de enunciados del servidor</translation>
    </message>
    <message>
        <source>These pictures of the statements are not on this computer and could not be had from the server: %1</source>
        <translation>Estas imágenes de los enunciados no están en este ordenador y no se han podido obtener del servidor: %1</translation>
    </message>
    <message>
        <source>This server does not send statement pictures back. Copy them into the folder %1 from the computer where they were inserted.</source>
        <translation>Este servidor no devuelve las imágenes de los enunciados. Cópielas en la carpeta %1 desde el ordenador donde se insertaron.</translation>
    </message>
    <message>
        <source>There is no connection with the server. Please, connect again to have them.</source>
        <translation>No hay conexión con el servidor. Vuelva a conectarse para obtenerlas.</translation>
    </message>
    <message>
        <source>The server does not hold them.</source>
        <translation>El servidor no las tiene.</translation>
    </message>
    <message>
        <source>Check the pictures of these statements: %1. An earlier version stored each under the name of a picture of another statement, inserted on another computer, and this computer cannot tell which of the two is theirs, so it shows neither.</source>
        <translation>Revise las imágenes de estos enunciados: %1. Una versión anterior guardó cada una con el nombre de una imagen de otro enunciado, insertada en otro ordenador, y este ordenador no puede saber cuál de las dos es la suya, así que no muestra ninguna.</translation>
    </message>
    <message>
        <source>Open each on the computer where it was written and save it there: it shows its own picture there, and the save gives the picture a name of its own on every computer. Where that computer is not at hand, insert the picture again.</source>
        <translation>Abra cada uno en el ordenador donde se escribió y guárdelo allí: allí muestra su propia imagen, y al guardarlo la imagen recibe un nombre propio en todos los ordenadores. Si ese ordenador no está a mano, vuelva a insertar la imagen.</translation>
    </message>
</context>
</TS>
