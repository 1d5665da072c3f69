<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>open_csv_delimiters</name>
        <message>
            <source>The file's columns are: %1.</source>
            <translation>Las columnas del archivo son: %1.</translation>
        </message>
        <message>
            <source>Nothing was imported: the file holds no line of a person.</source>
            <translation>No se ha importado nada: el archivo no contiene ninguna línea de una persona.</translation>
        </message>
        <message>
            <source>Nothing was imported. No line of the file could be taken:</source>
            <translation>No se ha importado nada. No se ha podido tomar ninguna línea del archivo:</translation>
        </message>
        <message>
            <source>%1 is in the table already</source>
            <translation>%1 ya está en la tabla</translation>
        </message>
        <message>
            <source>Nothing was imported: every person of the file is in the table already.</source>
            <translation>No se ha importado nada: todas las personas del archivo ya están en la tabla.</translation>
        </message>
        <message>
            <source>People imported: %1. These lines of the file were not imported:</source>
            <translation>Personas importadas: %1. Estas líneas del archivo no se han importado:</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Line %1, %2: "%3"</source>
            <translation>Línea %1, %2: "%3"</translation>
        </message>
        <message>
            <source>Nothing was imported. These lines hold values the table cannot take:</source>
            <translation>No se ha importado nada. Estas líneas contienen valores que la tabla no admite:</translation>
        </message>
        <message>
            <source>There are ID numbers with more than 8 digits. They have been trimmed to 8 digits. Please, verify the ID numbers in the table.</source>
            <translation>Hay números de ID con más de 8 dígitos. Se han recortado a 8 dígitos. Por favor, compruebe los números de ID de la tabla.</translation>
        </message>
        <message>
            <source>The file has no "%1" column.</source>
            <translation>El archivo no tiene la columna "%1".</translation>
        </message>
        <message>
            <source>The file's column %1 is "%2", which the table takes as column %3.</source>
            <translation>La columna %1 del archivo es "%2", que la tabla toma como columna %3.</translation>
        </message>
        <message>
            <source>The table takes the columns in this order: %1.</source>
            <translation>La tabla toma las columnas en este orden: %1.</translation>
        </message>
        <message>
            <source>People imported: %1. Please check these lines of the file:</source>
            <translation>Personas importadas: %1. Por favor, compruebe estas líneas del archivo:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_permutations</name>
        <message>
            <source>Nothing was imported: no line of the file starts with a code and a group.</source>
            <translation>No se ha importado nada: ninguna línea del archivo empieza con un código y un grupo.</translation>
        </message>
        <message>
            <source>These lines of the file are no versions and were not imported:</source>
            <translation>Estas líneas del archivo no son versiones y no se han importado:</translation>
        </message>
        <message>
            <source>There are code or group numbers that didn't match the specifications. They have been corrected to standard code and group. Please, verify the table.</source>
            <translation>Hay números de código o de grupo que no cumplían las especificaciones. Se han corregido a un código y un grupo estándar. Por favor, compruebe la tabla.</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Por favor, compruebe estas líneas del archivo:</translation>
        </message>
    </context>
    <context>
        <name>print_personalized_tests_DLG</name>
        <message>
            <source>Print personalized tests</source>
            <translation>Imprimir pruebas personalizadas</translation>
        </message>
        <message>
            <source>Export in one file</source>
            <translation>Exportar en un archivo</translation>
        </message>
        <message>
            <source>Export in several files</source>
            <translation>Exportar en varios archivos</translation>
        </message>
        <message>
            <source>Print names</source>
            <translation>Imprimir nombres</translation>
        </message>
        <message>
            <source>Print surnames</source>
            <translation>Imprimir apellidos</translation>
        </message>
        <message>
            <source>Print ID</source>
            <translation>Imprimir ID</translation>
        </message>
        <message>
            <source>Print code</source>
            <translation>Imprimir código</translation>
        </message>
        <message>
            <source>Print group</source>
            <translation>Imprimir grupo</translation>
        </message>
        <message>
            <source>Print date</source>
            <translation>Imprimir fecha</translation>
        </message>
        <message>
            <source>Print Answer Pages</source>
            <translation>Imprimir las hojas de respuestas</translation>
        </message>
        <message>
            <source>Print Boxes page</source>
            <translation>Hoja de casillas</translation>
        </message>
        <message>
            <source>Print Statement Pages</source>
            <translation>Imprimir las páginas de enunciados</translation>
        </message>
        <message>
            <source>Print Statements</source>
            <translation>Enunciados</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>set_name_DLG</name>
        <message>
            <source>Set names and ID</source>
            <translation>Nombres e ID</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Zorvik: Names - ID table</source>
            <translation>Zorvik: tabla de nombres e ID</translation>
        </message>
        <message>
            <source>Import from excel (.csv)</source>
            <translation>Importar de Excel (.csv)</translation>
        </message>
        <message>
            <source>Export to excel (.csv)</source>
            <translation>Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>Export personalized tests</source>
            <translation>Exportar pruebas personalizadas</translation>
        </message>
        <message>
            <source>Activate/Deactivate Filters</source>
            <translation>Activar/desactivar la ordenación</translation>
        </message>
        <message>
            <source>Ctrl+F</source>
            <translation>Ctrl+F</translation>
        </message>
        <message>
            <source>Add row</source>
            <translation>Añadir fila</translation>
        </message>
        <message>
            <source>Duplicate row</source>
            <translation>Duplicar fila</translation>
        </message>
        <message>
            <source>Remove row</source>
            <translation>Eliminar fila</translation>
        </message>
        <message>
            <source>Remove all rows</source>
            <translation>Eliminar todas las filas</translation>
        </message>
        <message>
            <source>Example: Ann | Lee | 00000123 | 0 |00 | 3 May 2026 | ann@example.org</source>
            <translation>Ejemplo: Ana | López | 00000123 | 0 |00 | 3 de mayo de 2026 | ana@example.org</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>&amp;Import From Excel (.csv)</source>
            <translation>&amp;Importar de Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Export to Excel (.csv)</source>
            <translation>&amp;Exportar a Excel (.csv)</translation>
        </message>
        <message>
            <source>&amp;Generate templates (PDF)</source>
            <translation>&amp;Generar plantillas (PDF)</translation>
        </message>
        <message>
            <source>&amp;Add Row</source>
            <translation>&amp;Añadir fila</translation>
        </message>
        <message>
            <source>Duplicate Row</source>
            <translation>Duplicar fila</translation>
        </message>
        <message>
            <source>&amp;Delete Row</source>
            <translation>&amp;Eliminar fila</translation>
        </message>
        <message>
            <source>Remove All Rows</source>
            <translation>Eliminar todas las filas</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntero</translation>
        </message>
        <message>
            <source>Ctrl+P</source>
            <translation>Ctrl+P</translation>
        </message>
        <message>
            <source>Grabber</source>
            <translation>Mano</translation>
        </message>
        <message>
            <source>Ctrl+H</source>
            <translation>Ctrl+H</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Fit to width</source>
            <translation>Ajustar al ancho</translation>
        </message>
        <message>
            <source>Ctrl+1</source>
            <translation>Ctrl+1</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Ajustar a la ventana</translation>
        </message>
        <message>
            <source>Ctrl+2</source>
            <translation>Ctrl+2</translation>
        </message>
        <message>
            <source>Normal Size</source>
            <translation>Tamaño normal</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Display Name</source>
            <translation>Mostrar nombre</translation>
        </message>
        <message>
            <source>Display Group</source>
            <translation>Mostrar grupo</translation>
        </message>
        <message>
            <source>Display ID</source>
            <translation>Mostrar ID</translation>
        </message>
        <message>
            <source>Display Date</source>
            <translation>Mostrar fecha</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Close and back</source>
            <translation>Cerrar y volver</translation>
        </message>
        <message>
            <source>Display Code</source>
            <translation>Mostrar código</translation>
        </message>
        <message>
            <source>Switch view boxes/statement</source>
            <translation>Cambiar vista casillas/enunciado</translation>
        </message>
        <message>
            <source>pdf viewer</source>
            <translation>Visor de PDF</translation>
        </message>
        <message>
            <source>Display Surname</source>
            <translation>Mostrar apellidos</translation>
        </message>
    </context>
    <context>
        <name>set_names</name>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Va a eliminar el contenido de la tabla.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>Este paso no se puede deshacer. ¿Desea continuar?</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Error when selecting a filename. Please, try it again!!!</source>
            <translation>Error al seleccionar el nombre del archivo. Por favor, inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The file %1 could not be written.</source>
            <translation>No se ha podido escribir el archivo %1.</translation>
        </message>
        <message>
            <source>The answer sheet of this test does not fit on its page.</source>
            <translation>La hoja de respuestas de esta prueba no cabe en su página.</translation>
        </message>
        <message>
            <source>Tests exported successfully!!!</source>
            <translation>¡Pruebas exportadas correctamente!</translation>
        </message>
        <message>
            <source>Permutation tests exported successfully!!!</source>
            <translation>¡Pruebas de las permutaciones exportadas correctamente!</translation>
        </message>
        <message>
            <source>Save File</source>
            <translation>Guardar archivo</translation>
        </message>
        <message>
            <source>excel .csv (*.csv)</source>
            <translation>Excel .csv (*.csv)</translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error al abrir el archivo. Por favor, inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>¡Tabla exportada correctamente!</translation>
        </message>
        <message>
            <source>Open .csv file with names</source>
            <translation>Abrir archivo .csv con nombres</translation>
        </message>
        <message>
            <source>Excel Files (*.csv )</source>
            <translation>Archivos de Excel (*.csv )</translation>
        </message>
        <message>
            <source>Error when opening the file</source>
            <translation>Error al abrir el archivo</translation>
        </message>
        <message>
            <source>Try again.</source>
            <translation>Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>This form is devoted to insert the data of the people you are going to evaluate.
</source>
            <translation>Este formulario sirve para introducir los datos de las personas que va a evaluar.
</translation>
        </message>
        <message>
            <source>
The parameters to insert are: 
Name: text, 
Surname: text, 
ID (IDentification): 8 digits number, 
Code: 1 digit number, 
Group: 2 digits number, 
Date: text, 
Mail:text</source>
            <translation>
Los parámetros que hay que introducir son: 
Nombre: texto, 
Apellidos: texto, 
ID (identificación): número de 8 dígitos, 
Código: número de 1 dígito, 
Grupo: número de 2 dígitos, 
Fecha: texto, 
Correo: texto</translation>
        </message>
        <message>
            <source>

You have to insert at least Name, Surname and ID parameters.</source>
            <translation>

Debe introducir como mínimo los parámetros Nombre, Apellidos e ID.</translation>
        </message>
        <message>
            <source>
Example: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: ann@example.org</source>
            <translation>
Ejemplo: Nombre: Ana, Apellidos: López, ID: 00000123, Código: 0, Grupo: 00, Fecha: 3 de mayo de 2026, Correo: ana@example.org</translation>
        </message>
        <message>
            <source>

Buttons Functionality: 
  import from excel (.csv): It is used to import data from a .csv excel file. To separate the fields using character ; is preferable. One row per person data. File should present the 7 fields in correct order (Name, Surname, ID, Code, Group, date and mail) although your test doesn't need all them. Fields don't used can remain empty. First 3 fields: Name, Surname and ID must be filled for all users.</source>
            <translation>

Funcionamiento de los botones: 
  Importar de Excel (.csv): sirve para importar datos de un archivo .csv de Excel. Es preferible separar los campos con el carácter ;. Una fila por persona. El archivo debe presentar los 7 campos en el orden correcto (Nombre, Apellidos, ID, Código, Grupo, Fecha y Correo) aunque su prueba no los necesite todos. Los campos que no se usen pueden quedar vacíos. Los 3 primeros campos, Nombre, Apellidos e ID, deben estar rellenados para todas las personas.</translation>
        </message>
        <message>
            <source>
  export to excel (.csv): It is used to export the table content to an excel text file .csv. The character used to separate the fields is: ; character</source>
            <translation>
  Exportar a Excel (.csv): sirve para exportar el contenido de la tabla a un archivo de texto .csv de Excel. El carácter que separa los campos es el carácter ;</translation>
        </message>
        <message>
            <source>
  Generate personalized tests (.csv): Since table data can be used to fill in the data fields for each user. This button allows to create a personalized test for each one of the evaluated people that appears in the table.</source>
            <translation>
  Generar pruebas personalizadas: los datos de la tabla rellenan los campos personales de cada persona. Este botón crea una prueba personalizada para cada una de las personas evaluadas que aparecen en la tabla.</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>Name: </source>
            <translation>Nombre: </translation>
        </message>
        <message>
            <source>  Surname: </source>
            <translation>  Apellidos: </translation>
        </message>
        <message>
            <source>There are two entries with the same ID in lines: </source>
            <translation>Hay dos entradas con el mismo ID en las líneas: </translation>
        </message>
        <message>
            <source>and</source>
            <translation>y</translation>
        </message>
        <message>
            <source>. The two entries are: 

 </source>
            <translation>. Las dos entradas son: 

 </translation>
        </message>
        <message>
            <source>Please, correct it!!!</source>
            <translation>¡Por favor, corríjalo!</translation>
        </message>
        <message>
            <source>Do you want to ignore it and save?</source>
            <translation>¿Desea ignorarlo y guardar?</translation>
        </message>
        <message>
            <source>There is no connection with the server: the names have not been saved.</source>
            <translation>No hay conexión con el servidor: los nombres no se han guardado.</translation>
        </message>
        <message>
            <source>Please, connect again and save them.</source>
            <translation>Por favor, vuelva a conectarse y guárdelos.</translation>
        </message>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>¿Desea guardarlos antes de cerrar?</translation>
        </message>
        <message>
            <source>THE PERMUTATION OF THIS TEST DOES NOT EXIST IN SECTION: SET STATEMENTS. THEREFORE THE STATEMENT PAGE CAN'T BE CREATED. If you want to create this permutation, first you must define it in SET STATEMENTS section. </source>
            <translation>LA PERMUTACIÓN DE ESTA PRUEBA NO EXISTE EN LA SECCIÓN: ENUNCIADOS. POR TANTO NO SE PUEDE CREAR LA PÁGINA DE ENUNCIADOS. Si quiere crear esta permutación, primero debe definirla en la sección ENUNCIADOS. </translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Ctrl+-</source>
            <translation>Ctrl+-</translation>
        </message>
        <message>
            <source>Ctrl++</source>
            <translation>Ctrl++</translation>
        </message>
    <message>
        <source>class_list</source>
        <translation>lista_de_clase</translation>
    </message>
    <message>
        <source>personalised_statements</source>
        <translation>enunciados_personalizados</translation>
    </message>
    <message>
        <source>personalised_answer_sheets</source>
        <translation>hojas_de_respuestas_personalizadas</translation>
    </message>
</context>
    <context>
        <name>set_separator_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Abrir csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>Vista previa del archivo:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Elija el delimitador de columnas:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Punto y coma (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Coma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulador</translation>
        </message>
        <message>
            <source>other </source>
            <translation>otro </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Vista previa de los campos separados:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>set_separator_permutations_DLG</name>
        <message>
            <source>ZORVIK  -- Open csv</source>
            <translation>ZORVIK  -- Abrir csv</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>Vista previa del archivo:</translation>
        </message>
        <message>
            <source>Choose columns delimiter:</source>
            <translation>Elija el delimitador de columnas:</translation>
        </message>
        <message>
            <source>Semicolon (;)</source>
            <translation>Punto y coma (;)</translation>
        </message>
        <message>
            <source>Comma (,)</source>
            <translation>Coma (,)</translation>
        </message>
        <message>
            <source>tabulator</source>
            <translation>tabulador</translation>
        </message>
        <message>
            <source>other </source>
            <translation>otro </translation>
        </message>
        <message>
            <source>Split fields preview:</source>
            <translation>Vista previa de los campos separados:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Surname</source>
            <translation>Apellidos</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>E-Mail</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>csv_delimiters_dialog</name>
        <message>
            <source>it has fewer than %1 fields with this delimiter</source>
            <translation>tiene menos de %1 campos con este delimitador</translation>
        </message>
        <message>
            <source>its quotes do not show where its fields end, so it was not split</source>
            <translation>sus comillas no muestran dónde acaban sus campos, así que no se ha dividido</translation>
        </message>
        <message>
            <source>the test has neither ID nor code to tell the people apart</source>
            <translation>la prueba no tiene ni ID ni código para distinguir a las personas</translation>
        </message>
        <message>
            <source>"%1" is no ID or code of digits</source>
            <translation>«%1» no es un ID ni un código de dígitos</translation>
        </message>
        <message>
            <source>"%1" is not a number</source>
            <translation>«%1» no es un número</translation>
        </message>
        <message>
            <source>"%1" is not a whole number</source>
            <translation>«%1» no es un número entero</translation>
        </message>
        <message>
            <source>its field %1 is empty</source>
            <translation>su campo %1 está vacío</translation>
        </message>
        <message>
            <source>... %1 lines in all.</source>
            <translation>... %1 líneas en total.</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Línea %1: %2.</translation>
        </message>
        <message>
            <source>a quote opens a field there and closes it nowhere, so it was read as a character</source>
            <translation>unas comillas abren allí un campo y no lo cierran en ningún sitio, así que se han leído como un carácter</translation>
        </message>
        <message>
            <source>Imported, to be checked:</source>
            <translation>Importadas, para comprobar:</translation>
        </message>
    </context>
    <context>
        <name>open_csv_delimiters_custom_marks</name>
        <message>
            <source>the mark %1 is in the table already (%2)</source>
            <translation>la nota %1 ya está en la tabla (%2)</translation>
        </message>
        <message>
            <source>Nothing was imported: every mark of the file is in the table already.</source>
            <translation>No se ha importado nada: todas las notas del archivo ya están en la tabla.</translation>
        </message>
        <message>
            <source>Nothing was imported: no line of the file starts with a mark value and its text.</source>
            <translation>No se ha importado nada: ninguna línea del archivo empieza con un valor de nota y su texto.</translation>
        </message>
        <message>
            <source>These lines of the file were not imported:</source>
            <translation>Estas líneas del archivo no se han importado:</translation>
        </message>
        <message>
            <source>Please check these lines of the file:</source>
            <translation>Por favor, compruebe estas líneas del archivo:</translation>
        </message>
    </context>
</TS>
