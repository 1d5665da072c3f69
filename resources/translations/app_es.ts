<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message>
        <source>NamE</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Powered by Zorvik</source>
        <translation>Hecho con Zorvik</translation>
    </message>
    <message>
        <source>NamE</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>You can put your scanned test in the following folder: </source>
        <translation>Puede poner sus tests escaneados en la siguiente carpeta: </translation>
    </message>
    <message>
        <source>Image file exceeds the limit of</source>
        <translation>El archivo de imagen excede el límite de</translation>
    </message>
    <message>
        <source>KB and can't be added.</source>
        <translation>KB y no se puede añadir.</translation>
    </message>
    <message>
        <source>The image has been scaled to a correct size.</source>
        <translation>La imagen se ha escalado a un tamaño correcto.</translation>
    </message>
    <message>
        <source>The image could not be scaled to a correct size.</source>
        <translation>La imagen no se ha podido escalar a un tamaño correcto.</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp *.gif *.jpeg)</source>
        <translation>Archivos de imagen (*.png *.jpg *.bmp *.gif *.jpeg)</translation>
    </message>
    <message>
        <source>The picture is too large to be added whole: %1.</source>
        <translation>La imagen es demasiado grande para añadirla entera: %1.</translation>
    </message>
    <message>
        <source>OK scales it down and adds it, as wide on the page as it would have been; Cancel leaves it out of the statement.</source>
        <translation>Aceptar la reduce y la añade, tan ancha en la página como lo habría sido; Cancelar la deja fuera del enunciado.</translation>
    </message>
    <message>
        <source>Internal Error when converting qimage to IplImage. image jump = </source>
        <translation>Error interno al convertir la imagen. image jump = </translation>
    </message>
    <message>
        <source>%1 x %2 pixels, where a printed page holds %3 x %4</source>
        <translation>%1 x %2 píxeles, donde una página impresa tiene %3 x %4</translation>
    </message>
    <message>
        <source>%1 KB, where a statement keeps at most %2 KB</source>
        <translation>%1 KB, donde un enunciado guarda como máximo %2 KB</translation>
    </message>
    <message>
        <source>The picture and its file are too large to be added whole: %1; its file %2.</source>
        <translation>La imagen y su archivo son demasiado grandes para añadirlos enteros: %1; su archivo, %2.</translation>
    </message>
    <message>
        <source>The picture's file is too large to be added whole: %1.</source>
        <translation>El archivo de la imagen es demasiado grande para añadirla entera: %1.</translation>
    </message>
    <message>
        <source>%1 is an SVG drawing, which a statement cannot hold.</source>
        <translation>%1 es un dibujo SVG, que un enunciado no puede contener.</translation>
    </message>
    <message>
        <source>%1 could not be read as a picture.</source>
        <translation>%1 no se ha podido leer como imagen.</translation>
    </message>
    <message>
        <source>Export it from the drawing program as a PNG picture and insert that.</source>
        <translation>Expórtelo desde el programa de dibujo como imagen PNG e inserte esa.</translation>
    </message>
    <message>
        <source>A statement takes PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Un enunciado admite imágenes PNG, JPEG, BMP y GIF.</translation>
    </message>
    <message>
        <source>Do you want to scale it to a correct size and add it?</source>
        <translation>¿Quiere escalarla a un tamaño correcto y añadirla?</translation>
    </message>
</context>
<context>
    <name>print_dialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The print was cancelled.</source>
        <translation>Se ha cancelado la impresión.</translation>
    </message>
    <message>
        <source>Nothing was written to the file %1.</source>
        <translation>No se ha escrito nada en el archivo %1.</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se ha podido imprimir el documento.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept it.</source>
        <translation>La impresora %1 no lo ha aceptado.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages hold no page of the document.</source>
        <translation>No se ha impreso nada: las páginas elegidas no contienen ninguna página del documento.</translation>
    </message>
    <message>
        <source>The document was printed to the file %1.</source>
        <translation>El documento se ha impreso en el archivo %1.</translation>
    </message>
    <message>
        <source>The document was sent to the printer %1.</source>
        <translation>El documento se ha enviado a la impresora %1.</translation>
    </message>
    <message>
        <source>print</source>
        <translation>impresión</translation>
    </message>
</context>
<context>
    <name>lost_connection</name>
    <message>
        <source>The connection with the server has been lost. This window stays open with its changes: log in again, then save them.</source>
        <translation>Se ha perdido la conexión con el servidor. Esta ventana sigue abierta con sus cambios: vuelva a iniciar sesión y guárdelos.</translation>
    </message>
    <message>
        <source>Log in again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
</context>
<context>
    <name>number_spin_box</name>
        <message>
            <source>This field needs a whole number.</source>
            <translation>Este campo necesita un número entero.</translation>
        </message>
        <message>
            <source>"%1" is not a whole number. This field takes digits only, as in 25.</source>
            <translation>«%1» no es un número entero. Este campo solo admite dígitos, como en 25.</translation>
        </message>
    <message>
        <source>"%1" is not a whole number.</source>
        <translation>«%1» no es un número entero.</translation>
    </message>
    <message>
        <source>"%1" is outside the range of this field, from %2 to %3.</source>
        <translation>«%1» está fuera del intervalo de este campo, de %2 a %3.</translation>
    </message>
    <message>
        <source>This field needs a number.</source>
        <translation>Este campo necesita un número.</translation>
    </message>
    <message>
        <source>"%1" is not a number. A number takes a decimal comma or a decimal point, as in 0,25 or 0.25.</source>
        <translation>«%1» no es un número. Un número lleva coma o punto decimal, como en 0,25 o 0.25.</translation>
    </message>
</context>
<context>
    <name>field_guards</name>
    <message>
        <source>This field holds at most %1 characters.</source>
        <translation>Este campo admite como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The field keeps "%1".</source>
        <translation>El campo conserva «%1».</translation>
    </message>
    <message>
        <source>The field now holds "%1".</source>
        <translation>El campo contiene ahora «%1».</translation>
    </message>
    <message>
        <source>The field stays empty.</source>
        <translation>El campo sigue vacío.</translation>
    </message>
    <message>
        <source>The field is now empty.</source>
        <translation>El campo queda vacío.</translation>
    </message>
    <message>
        <source>"%1"</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 en lugar de %2</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escriba %1.</translation>
    </message>
    <message>
        <source>Write %1 and %2.</source>
        <translation>Escriba %1 y %2.</translation>
    </message>
    <message>
        <source>"%1" does not fit where the sheet prints this field.</source>
        <translation>«%1» no cabe donde la hoja imprime este campo.</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>semirraya</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>raya</translation>
    </message>
    <message>
        <source>left single quotation mark</source>
        <translation>comilla simple de apertura</translation>
    </message>
    <message>
        <source>right single quotation mark</source>
        <translation>comilla simple de cierre</translation>
    </message>
    <message>
        <source>left double quotation mark</source>
        <translation>comilla doble de apertura</translation>
    </message>
    <message>
        <source>right double quotation mark</source>
        <translation>comilla doble de cierre</translation>
    </message>
    <message>
        <source>horizontal ellipsis</source>
        <translation>puntos suspensivos</translation>
    </message>
    <message>
        <source>euro sign</source>
        <translation>símbolo del euro</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>viñeta</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>espacio de ancho cero</translation>
    </message>
    <message>
        <source>zero width no-break space</source>
        <translation>espacio de no separación de ancho cero</translation>
    </message>
    <message>
        <source>narrow no-break space</source>
        <translation>espacio estrecho de no separación</translation>
    </message>
    <message>
        <source>at the start of the field</source>
        <translation>al principio del campo</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>después de %1</translation>
    </message>
    <message>
        <source>%1 (a letter and its accent written apart)</source>
        <translation>%1 (una letra y su acento escritos por separado)</translation>
    </message>
    <message>
        <source>an invisible character (%1) %2</source>
        <translation>un carácter invisible (%1) %2</translation>
    </message>
    <message>
        <source>%1 (Greek letter %2)</source>
        <translation>%1 (letra griega %2)</translation>
    </message>
    <message>
        <source>Delete %1 and type it again as one letter: it looks like %2 but is written as a letter and its accent apart, as some computers keep it.</source>
        <translation>Borre %1 y vuelva a escribirla como una sola letra: parece %2, pero está escrita como una letra y su acento por separado, como la guardan algunos ordenadores.</translation>
    </message>
    <message>
        <source>Delete the invisible character %1: it shows nothing but is there.</source>
        <translation>Borre el carácter invisible %1: no se ve, pero está ahí.</translation>
    </message>
    <message>
        <source>Latin-1 has no Greek letters: write %1 for %2.</source>
        <translation>Latin-1 no tiene letras griegas: escriba %1 en lugar de %2.</translation>
    </message>
    <message>
        <source>an accent written apart (%1) %2</source>
        <translation>un acento escrito por separado (%1) %2</translation>
    </message>
    <message>
        <source>Delete the accent written apart %1: Latin-1 has no such letter.</source>
        <translation>Borre el acento escrito por separado %1: Latin-1 no tiene esa letra.</translation>
    </message>
    <message>
        <source>combining grave accent</source>
        <translation>acento grave combinable</translation>
    </message>
    <message>
        <source>combining acute accent</source>
        <translation>acento agudo combinable</translation>
    </message>
    <message>
        <source>combining diaeresis</source>
        <translation>diéresis combinable</translation>
    </message>
</context>
<context>
    <name>file_chooser</name>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>label_attributes</name>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
</context>
</TS>
