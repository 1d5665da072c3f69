<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>myTextEdit</name>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>Les línies amb etiquetes no es poden editar.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Si us plau, escriviu dins de les etiquetes destinades a això.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor</name>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Quant a</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Subjects</source>
            <translation>Assignatures</translation>
        </message>
        <message>
            <source>Grades</source>
            <translation>Cursos</translation>
        </message>
        <message>
            <source>Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?</source>
            <translation>Esborreu aquesta línia i escriviu aquí el vostre enunciat. Exemple: Quin és el valor de la constant d'Avogadro?</translation>
        </message>
        <message>
            <source>answer_</source>
            <translation>resposta_</translation>
        </message>
        <message>
            <source>Remove this line and write here the correct answer. Example: 6.02214 E23</source>
            <translation>Esborreu aquesta línia i escriviu aquí la resposta correcta. Exemple: 6.02214 E23</translation>
        </message>
        <message>
            <source>Remove this line and write here a wrong answer. Example: 3.45 E10</source>
            <translation>Esborreu aquesta línia i escriviu aquí una resposta incorrecta. Exemple: 3.45 E10</translation>
        </message>
        <message>
            <source>Statement Editor</source>
            <translation>Editor d'enunciats</translation>
        </message>
        <message>
            <source>Duplicate statement</source>
            <translation>Duplicar enunciat</translation>
        </message>
        <message>
            <source>New statement</source>
            <translation>Nou enunciat</translation>
        </message>
        <message>
            <source>File Actions</source>
            <translation>Accions de fitxer</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fitxer</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Desa</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimeix...</translation>
        </message>
        <message>
            <source>Print Preview...</source>
            <translation>Previsualització d'impressió...</translation>
        </message>
        <message>
            <source>&amp;Export PDF...</source>
            <translation>&amp;Exporta PDF...</translation>
        </message>
        <message>
            <source>Cl&amp;ose and back</source>
            <translation>&amp;Tanca i torna</translation>
        </message>
        <message>
            <source>Insert &amp;Image</source>
            <translation>Insereix &amp;imatge</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Surt</translation>
        </message>
        <message>
            <source>Statements editor. Write here your statements to be included into the database.</source>
            <translation>Editor d'enunciats. Escriviu aquí els enunciats que s'inclouran a la base de dades.</translation>
        </message>
        <message>
            <source>The lines with tags cannot be edited.</source>
            <translation>Les línies amb etiquetes no es poden editar.</translation>
        </message>
        <message>
            <source>Number of images exceed the limit of </source>
            <translation>El nombre d'imatges supera el límit de </translation>
        </message>
        <message>
            <source>  images per statement. Please remove a previous image to insert a new one.</source>
            <translation>  imatges per enunciat. Si us plau, elimineu una imatge anterior per inserir-ne una de nova.</translation>
        </message>
        <message>
            <source>Images left out: %1. They could not be read (a link to another computer, or a missing or unreadable file); a statement keeps only the images stored with it.</source>
            <translation>Imatges omeses: %1. No s&apos;han pogut llegir (un enllaç a un altre ordinador, o un fitxer que falta o que no es pot llegir); un enunciat només desa les imatges emmagatzemades amb ell.</translation>
        </message>
        <message>
            <source>The selection contains tags that can't be modified. Please, avoid their selection to edit the text.</source>
            <translation>La selecció conté etiquetes que no es poden modificar. Si us plau, no les seleccioneu per editar el text.</translation>
        </message>
        <message>
            <source>Please, write inside the tags designed for this purpose.</source>
            <translation>Si us plau, escriviu dins de les etiquetes destinades a això.</translation>
        </message>
        <message>
            <source>Image edit or new </source>
            <translation>Editar imatge o nova </translation>
        </message>
        <message>
            <source>Image edit </source>
            <translation>Editar imatge </translation>
        </message>
        <message>
            <source> width - height</source>
            <translation> amplada - alçada</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copia</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Ctrl+C</translation>
        </message>
        <message>
            <source>&amp;Select all</source>
            <translation>&amp;Selecciona-ho tot</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation>Ctrl+A</translation>
        </message>
        <message>
            <source>&amp;Cut</source>
            <translation>Re&amp;talla</translation>
        </message>
        <message>
            <source>Ctrl+X</source>
            <translation>Ctrl+X</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Enganxa</translation>
        </message>
        <message>
            <source>Ctrl+V</source>
            <translation>Ctrl+V</translation>
        </message>
        <message>
            <source>Open File...</source>
            <translation>Obre un fitxer...</translation>
        </message>
        <message>
            <source>HTML-Files (*.htm *.html);;All Files (*)</source>
            <translation>Fitxers HTML (*.htm *.html);;Tots els fitxers (*)</translation>
        </message>
        <message>
            <source>Statement Name is empty. </source>
            <translation>El nom de l'enunciat és buit. </translation>
        </message>
        <message>
            <source>Please, write a name before saving.</source>
            <translation>Si us plau, escriviu un nom abans de desar.</translation>
        </message>
        <message>
            <source>The statement name is already in use by other statements.</source>
            <translation>El nom de l'enunciat ja l'utilitzen altres enunciats.</translation>
        </message>
        <message>
            <source>Do you want to save anyway?</source>
            <translation>Voleu desar-lo igualment?</translation>
        </message>
        <message>
            <source>The document has been modified.
Do you want to save your changes?</source>
            <translation>El document s'ha modificat.
Voleu desar els canvis?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the statement has not been stored.</source>
            <translation>No hi ha connexió amb el servidor: l'enunciat no s'ha desat.</translation>
        </message>
        <message>
            <source>Saved in this window: the statement is sent to the server when the window closes.</source>
            <translation>Desat en aquesta finestra: l'enunciat s'envia al servidor en tancar la finestra.</translation>
        </message>
        <message>
            <source>The window stays open with the statement: log in again, then close the window to store it. Discard closes the window without storing the statement.</source>
            <translation>La finestra continua oberta amb l'enunciat: torneu a iniciar la sessió i tanqueu la finestra per desar-lo. Descarta tanca la finestra sense desar l'enunciat.</translation>
        </message>
        <message>
            <source>The lines with tags of this statement are not whole: the statement has not been saved.</source>
            <translation>Les línies amb etiquetes d'aquest enunciat no són completes: l'enunciat no s'ha desat.</translation>
        </message>
        <message>
            <source>Undo the last changes until every line with tags is back in its place, then save again.</source>
            <translation>Desfeu els últims canvis fins que cada línia amb etiquetes torni al seu lloc i deseu de nou.</translation>
        </message>
        <message>
            <source>Images left out: %1. They are SVG drawings, which a statement cannot hold; a statement keeps PNG, JPEG, BMP and GIF pictures.</source>
            <translation>Imatges omeses: %1. Són dibuixos SVG, que un enunciat no pot contenir; un enunciat desa imatges PNG, JPEG, BMP i GIF.</translation>
        </message>
        <message>
            <source>Export each from the drawing program as a PNG picture and insert that.</source>
            <translation>Exporteu-ne cada un des del programa de dibuix com a imatge PNG i inseriu aquesta.</translation>
        </message>
    </context>
    <context>
        <name>statement_editor_DLG</name>
        <message>
            <source>Statement Editor</source>
            <translation>Editor d'enunciats</translation>
        </message>
        <message>
            <source>Zorvik: Statement options</source>
            <translation>Zorvik: Opcions de l'enunciat</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Etiquetes</translation>
        </message>
        <message>
            <source>Add label</source>
            <translation>Afegeix una etiqueta</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Delete label</source>
            <translation>Elimina l&apos;etiqueta</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Statement Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Write statement name here</source>
            <translation>Escriviu aquí el nom de l'enunciat</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Assignatura</translation>
        </message>
        <message>
            <source>Grade</source>
            <translation>Curs</translation>
        </message>
        <message>
            <source>Number answers</source>
            <translation>Nombre de respostes</translation>
        </message>
        <message>
            <source>Answers shown in line, instead of in column</source>
            <translation>Respostes en línia, en lloc d'en columna</translation>
        </message>
        <message>
            <source>Answers in line</source>
            <translation>Respostes en línia</translation>
        </message>
        <message>
            <source>Number answers correct</source>
            <translation>Nombre de respostes correctes</translation>
        </message>
        <message>
            <source>Difficulty (1 to 10)</source>
            <translation>Dificultat (1 a 10)</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripció</translation>
        </message>
        <message>
            <source>Zorvik: Preview</source>
            <translation>Zorvik: Previsualització</translation>
        </message>
        <message>
            <source>HTML code</source>
            <translation>Codi HTML</translation>
        </message>
        <message>
            <source>apply inverse</source>
            <translation>aplica l'invers</translation>
        </message>
    </context>
</TS>
