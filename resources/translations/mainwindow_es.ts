<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>ZORVIK -- USER SPACE --</source>
        <translation>ZORVIK -- ESPACIO DE USUARIO --</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exams corrector</source>
        <translation>Corrector de exámenes</translation>
    </message>
    <message>
        <source>Path scanned tests</source>
        <translation>Carpeta de tests escaneados</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Path corrected test</source>
        <translation>Carpeta de tests corregidos</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>¡¡Corregir!!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>usuario:</translation>
    </message>
    <message>
        <source>pass:</source>
        <translation>contraseña:</translation>
    </message>
    <message>
        <source>I am in my private PC. Remember user and password</source>
        <translation>Estoy en mi ordenador personal. Recordar usuario y contraseña</translation>
    </message>
    <message>
        <source>Create new test</source>
        <translation>Crear nuevo test</translation>
    </message>
    <message>
        <source>Edit test</source>
        <translation>Editar test</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Set perms</source>
        <translation>Permutaciones</translation>
    </message>
    <message>
        <source>Set Permutations Solutions</source>
        <translation>Soluciones de las permutaciones</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Correct Tests</source>
        <translation>Corregir tests</translation>
    </message>
    <message>
        <source>Analyze results</source>
        <translation>Analizar resultados</translation>
    </message>
    <message>
        <source>Analyze Results</source>
        <translation>Analizar resultados</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Send Image test</source>
        <translation>Enviar imagen</translation>
    </message>
    <message>
        <source>check connection</source>
        <translation>comprobar conexión</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Test name: </source>
        <translation>Nombre del test: </translation>
    </message>
    <message>
        <source>Test reference: # </source>
        <translation>Referencia del test: # </translation>
    </message>
    <message>
        <source>Switch view boxes/statement</source>
        <translation>Cambiar vista casillas/enunciado</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Etiqueta 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Etiqueta 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Etiqueta 3</translation>
    </message>
    <message>
        <source>User Tests</source>
        <translation>Tests del usuario</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>The statement pages were saved in the file %1.</source>
        <translation>Las páginas de enunciados se han guardado en el archivo %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>Col&amp;or</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Decimal separator</source>
        <translation>Separador &amp;decimal</translation>
    </message>
    <message>
        <source>&amp;PDF export options</source>
        <translation>Opciones de exportación &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Info Correction</source>
        <translation>&amp;Información de corrección</translation>
    </message>
    <message>
        <source>&amp;Instructions for correction</source>
        <translation>&amp;Instrucciones de corrección</translation>
    </message>
    <message>
        <source>Log&amp;Out</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Sh&amp;ow</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Co&amp;rrect</source>
        <translation>Co&amp;rregir</translation>
    </message>
    <message>
        <source>E&amp;xport test template</source>
        <translation>E&amp;xportar plantilla</translation>
    </message>
    <message>
        <source>Ope&amp;n</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Combin&amp;e</source>
        <translation>Combi&amp;nar</translation>
    </message>
    <message>
        <source>E&amp;dit Test Image</source>
        <translation>E&amp;ditar imagen de test</translation>
    </message>
    <message>
        <source>Check &amp;Reference Marks</source>
        <translation>Comprobar marcas de &amp;referencia</translation>
    </message>
    <message>
        <source>My Labels</source>
        <translation>Mis etiquetas</translation>
    </message>
    <message>
        <source>My Statements</source>
        <translation>Mis enunciados</translation>
    </message>
    <message>
        <source>&amp;Results preferences</source>
        <translation>Preferencias de &amp;resultados</translation>
    </message>
    <message>
        <source>&amp;General preferences</source>
        <translation>Preferencias &amp;generales</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostrar todas las etiquetas</translation>
    </message>
    <message>
        <source>Create new test</source>
        <translation>Crear nuevo test</translation>
    </message>
    <message>
        <source>Duplicate Test</source>
        <translation>Duplicar test</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Read the user's manual</source>
        <translation>Leer el manual de usuario</translation>
    </message>
    <message>
        <source>Instructions for a correct correction</source>
        <translation>Instrucciones para una corrección correcta</translation>
    </message>
    <message>
        <source>Instructions for a correct correction process </source>
        <translation>Instrucciones para un proceso de corrección correcto </translation>
    </message>
    <message>
        <source>Information about Zorvik </source>
        <translation>Información sobre Zorvik </translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Editar test</translation>
    </message>
    <message>
        <source>Delete Test</source>
        <translation>Borrar test</translation>
    </message>
    <message>
        <source>Show Test</source>
        <translation>Mostrar test</translation>
    </message>
    <message>
        <source>Correct Test!!</source>
        <translation>¡¡Corregir test!!</translation>
    </message>
    <message>
        <source>Open results file</source>
        <translation>Abrir archivo de resultados</translation>
    </message>
    <message>
        <source>Combine result files</source>
        <translation>Combinar archivos de resultados</translation>
    </message>
    <message>
        <source>Edit Test Image</source>
        <translation>Editar imagen de test</translation>
    </message>
    <message>
        <source>Check reference marks</source>
        <translation>Comprobar marcas de referencia</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Enunciados</translation>
    </message>
    <message>
        <source>Set up results preferences</source>
        <translation>Configurar preferencias de resultados</translation>
    </message>
    <message>
        <source>Set up general preferences</source>
        <translation>Configurar preferencias generales</translation>
    </message>
    <message>
        <source>Export template to image test!!</source>
        <translation>¡¡Exportar plantilla del test!!</translation>
    </message>
    <message>
        <source>&amp;dot "." </source>
        <translation>&amp;punto "." </translation>
    </message>
    <message>
        <source>&amp;comma "," </source>
        <translation>&amp;coma "," </translation>
    </message>
    <message>
        <source>&amp;Use margins</source>
        <translation>&amp;Usar márgenes</translation>
    </message>
    <message>
        <source>Do &amp;not use margins</source>
        <translation>&amp;No usar márgenes</translation>
    </message>
    <message>
        <source>Export in 1 file</source>
        <translation>Exportar en 1 archivo</translation>
    </message>
    <message>
        <source>Export in multiple files</source>
        <translation>Exportar en varios archivos</translation>
    </message>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Plata</translation>
    </message>
    <message>
        <source>&amp;Gray</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Negro</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>Bro&amp;wn</source>
        <translation>&amp;Marrón</translation>
    </message>
    <message>
        <source>Color changed to silver</source>
        <translation>Color cambiado a plata</translation>
    </message>
    <message>
        <source>Color changed to gray</source>
        <translation>Color cambiado a gris</translation>
    </message>
    <message>
        <source>Color changed to black</source>
        <translation>Color cambiado a negro</translation>
    </message>
    <message>
        <source>Color changed to blue</source>
        <translation>Color cambiado a azul</translation>
    </message>
    <message>
        <source>Color changed to brown</source>
        <translation>Color cambiado a marrón</translation>
    </message>
    <message>
        <source>Current Language changed to %1</source>
        <translation>Idioma cambiado a %1</translation>
    </message>
    <message>
        <source>Edit Test Template</source>
        <translation>Editar plantilla del test</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Set Permutations Solutions</source>
        <translation>Soluciones de las permutaciones</translation>
    </message>
    <message>
        <source>Correct Tests</source>
        <translation>Corregir tests</translation>
    </message>
    <message>
        <source>Analyze Results</source>
        <translation>Analizar resultados</translation>
    </message>
    <message>
        <source>Associate ID with names,
personalize tests</source>
        <translation>Asociar identificadores con nombres,
personalizar tests</translation>
    </message>
    <message>
        <source>Combine result files 
into one result file </source>
        <translation>Combinar archivos de resultados 
en un solo archivo </translation>
    </message>
    <message>
        <source>Check reference marks
and correct detection errors </source>
        <translation>Comprobar marcas de referencia
y corregir errores de detección </translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Did you forget your password?&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;¿Has olvidado tu contraseña?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Did you forget your user name?&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;¿Has olvidado tu nombre de usuario?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Don't you have an account? Create one!&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;¿No tienes cuenta? ¡Crea una!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>You are going to exit the program.</source>
        <translation>Va a salir del programa.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Zorvik. Version </source>
        <translation>Zorvik. Versión </translation>
    </message>
    <message>
        <source>&lt;p&gt;You will find all the information of Zorvik in the web page. Read the user's manual at: &lt;/p&gt;</source>
        <translation>&lt;p&gt;Encontrará toda la información de Zorvik en la página web. Lea el manual de usuario en: &lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;More information at: &lt;/p&gt;</source>
        <translation>&lt;p&gt;Más información en: &lt;/p&gt;</translation>
    </message>
    <message>
        <source>The settings could not be saved in the file %1.</source>
        <translation>No se ha podido guardar la configuración en el archivo %1.</translation>
    </message>
    <message>
        <source>Test not found</source>
        <translation>Test no encontrado</translation>
    </message>
    <message>
        <source>Select a test to edit.</source>
        <translation>Seleccione un test para editar.</translation>
    </message>
    <message>
        <source>You can not delete anything.</source>
        <translation>No puede borrar nada.</translation>
    </message>
    <message>
        <source>The test is going to be deleted.</source>
        <translation>El test va a ser borrado.</translation>
    </message>
    <message>
        <source>Select one test first.</source>
        <translation>Seleccione primero un test.</translation>
    </message>
    <message>
        <source>Select a test first.</source>
        <translation>Seleccione primero un test.</translation>
    </message>
    <message>
        <source>Select a test to correct.</source>
        <translation>Seleccione un test para corregir.</translation>
    </message>
    <message>
        <source>Select a test to generate the template.</source>
        <translation>Seleccione un test para generar la plantilla.</translation>
    </message>
    <message>
        <source>Test to correct: </source>
        <translation>Test a corregir: </translation>
    </message>
    <message>
        <source>Test name: </source>
        <translation>Nombre del test: </translation>
    </message>
    <message>
        <source>Test reference: #</source>
        <translation>Referencia del test: #</translation>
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
        <source>The test %1 is incomplete and can not be used.</source>
        <translation>El test %1 está incompleto y no se puede usar.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Save template as image</source>
        <translation>Guardar plantilla como imagen</translation>
    </message>
    <message>
        <source>Choose a file inside to select the folder</source>
        <translation>Elija un archivo de la carpeta para seleccionarla</translation>
    </message>
    <message>
        <source>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</source>
        <translation>Imágenes (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>Choose a folder to open</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Empty fields</source>
        <translation>Campos vacíos</translation>
    </message>
    <message>
        <source>Please, fill all the fields!!</source>
        <translation>¡¡Por favor, rellene todos los campos!!</translation>
    </message>
    <message>
        <source>Output folder not writable</source>
        <translation>Carpeta de salida sin permiso de escritura</translation>
    </message>
    <message>
        <source>Please, select a folder with writing permissions!!</source>
        <translation>¡¡Por favor, seleccione una carpeta con permiso de escritura!!</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La carpeta de salida %1 no existe.</translation>
    </message>
    <message>
        <source>Do you want to create it?</source>
        <translation>¿Desea crearla?</translation>
    </message>
    <message>
        <source>Folder not created</source>
        <translation>Carpeta no creada</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist and could not be created.</source>
        <translation>La carpeta de salida %1 no existe y no se ha podido crear.</translation>
    </message>
    <message>
        <source>Input folder not writable</source>
        <translation>Carpeta de entrada sin permiso de escritura</translation>
    </message>
    <message>
        <source>It is preferable to have input tests in a writable folder in order to allow Zorvik renaming if necessary. Please, consider it if you have any problem with the correction process. Correction will start now!!!</source>
        <translation>Es preferible tener los tests en una carpeta con permiso de escritura para que Zorvik pueda renombrarlos si es necesario. Téngalo en cuenta si tiene algún problema con la corrección. ¡¡¡La corrección empieza ahora!!!</translation>
    </message>
    <message>
        <source>Zorvik. Check marks in Scanned Tests</source>
        <translation>Zorvik. Comprobar marcas en tests escaneados</translation>
    </message>
    <message>
        <source>Select the folder wich contains inside the tests to analyze. This will allow you to check the quality of the corner marks detection of the scanned tests.</source>
        <translation>Seleccione la carpeta que contiene los tests a analizar. Así podrá comprobar la calidad de la detección de las marcas de las esquinas de los tests escaneados.</translation>
    </message>
    <message>
        <source>There are not tests inside the selected folder. Please, select a correct one!!!</source>
        <translation>No hay tests en la carpeta seleccionada. ¡¡¡Por favor, seleccione una correcta!!!</translation>
    </message>
    <message>
        <source>Open zorvik result file</source>
        <translation>Abrir archivo de resultados de zorvik</translation>
    </message>
    <message>
        <source>Zorvik Result Files (*.xm )</source>
        <translation>Archivos de resultados de Zorvik (*.xm )</translation>
    </message>
    <message>
        <source>Zorvik. Results</source>
        <translation>Zorvik. Resultados</translation>
    </message>
    <message>
        <source>Select the zorvik file (.xm) of the test that you want to analyze.</source>
        <translation>Seleccione el archivo zorvik (.xm) del test que quiere analizar.</translation>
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
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido abrir el archivo. ¡¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Could not  find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No se ha podido  determinar el tipo de archivo. ¡¡Por favor, seleccione uno correcto!!
 Error en el archivo: </translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Answers file doesn't match with the test reference you want to correct. Please select a correct one.</source>
        <translation>El archivo no corresponde a la referencia del test. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of questions and answers of the test that you want to correct. Please select a correct one.</source>
        <translation>El archivo no corresponde al número de preguntas y respuestas del test. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of questions of the test that you want to correct. Please select a correct one.</source>
        <translation>El archivo no corresponde al número de preguntas del test. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of answers of the test that you want to correct. Please select a correct one.</source>
        <translation>El archivo no corresponde al número de respuestas del test. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the test you want to correct. Please select a correct one.</source>
        <translation>El archivo no corresponde al test. Por favor, seleccione uno correcto.</translation>
    </message>
    <message>
        <source>statements</source>
        <translation>enunciados</translation>
    </message>
    <message>
        <source>answer_sheet</source>
        <translation>hoja_de_respuestas</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>The folder of scanned tests %1 does not exist.</source>
        <translation>La carpeta de tests escaneados %1 no existe.</translation>
    </message>
    <message>
        <source>A folder typed without its full path is taken inside your tests folder, %1.</source>
        <translation>Una carpeta escrita sin su ruta completa se toma dentro de su carpeta de tests, %1.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Please, choose a folder.</source>
        <translation>%1 es un archivo, no una carpeta. Por favor, seleccione una carpeta.</translation>
    </message>
    <message>
        <source>The test #%1 is no longer on the server: it may have been deleted on another computer.</source>
        <translation>El test #%1 ya no está en el servidor: puede que se haya borrado en otro ordenador.</translation>
        </message>
        <message>
        <source>Not a folder of this computer</source>
        <translation>No es una carpeta de este ordenador</translation>
    </message>
    <message>
        <source>%1 is not a folder of this computer. A folder field takes a folder of this computer, as a path (%2) or as a file: URL (%3).</source>
        <translation>%1 no es una carpeta de este ordenador. Un campo de carpeta admite una carpeta de este ordenador, como ruta (%2) o como URL file: (%3).</translation>
    </message>
    <message>
        <source>Which decimal mark should your exports use?</source>
        <translation>¿Qué separador decimal deben usar sus exportaciones?</translation>
    </message>
    <message>
        <source>Your settings hold the point (.), which the version before wrote for every teacher, so it may not be your choice. With a comma (,), a spreadsheet in Spanish or Catalan reads the marks as numbers and counts them in its averages. With a point (.), it takes them for text and leaves them out. You can change it later in Preferences &gt; Decimal separator.</source>
        <translation>Su configuración guarda el punto (.), que la versión anterior escribía para todos los profesores, así que puede que no sea su elección. Con la coma (,), una hoja de cálculo en español o en catalán lee las notas como números y las cuenta en sus medias. Con el punto (.), las toma por texto y las deja fuera. Puede cambiarlo más tarde en Preferencias &gt; Separador decimal.</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <translation>Punto (.)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Marks checked!!!</source>
        <translation>¡¡¡Marcas comprobadas!!!</translation>
    </message>
    <message>
        <source>Press continue to see a summary of the tests correctly detected.</source>
        <translation>Pulse Aceptar para ver un resumen de los tests detectados correctamente.</translation>
    </message>
</context>
<context>
    <name>reconnect_dialog</name>
    <message>
        <source>The connection with the server has been lost. The windows with changes that have not been saved stay open: log in again to save them.</source>
        <translation>Se ha perdido la conexión con el servidor. Las ventanas con cambios sin guardar siguen abiertas: vuelva a iniciar sesión para guardarlos.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
</TS>
