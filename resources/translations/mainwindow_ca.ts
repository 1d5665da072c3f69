<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>ZORVIK -- USER SPACE --</source>
        <translation>ZORVIK -- ESPAI D'USUARI --</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Obrir</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Exams corrector</source>
        <translation>Corrector d'exàmens</translation>
    </message>
    <message>
        <source>Path scanned tests</source>
        <translation>Carpeta de tests escanejats</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examina</translation>
    </message>
    <message>
        <source>Path corrected test</source>
        <translation>Carpeta de tests corregits</translation>
    </message>
    <message>
        <source>Correct!!</source>
        <translation>Corregeix!!</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>usuari:</translation>
    </message>
    <message>
        <source>pass:</source>
        <translation>contrasenya:</translation>
    </message>
    <message>
        <source>I am in my private PC. Remember user and password</source>
        <translation>Sóc al meu ordinador personal. Recorda l'usuari i la contrasenya</translation>
    </message>
    <message>
        <source>Create new test</source>
        <translation>Crea un test nou</translation>
    </message>
    <message>
        <source>Edit test</source>
        <translation>Edita el test</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edita la plantilla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Set perms</source>
        <translation>Permutacions</translation>
    </message>
    <message>
        <source>Set Permutations Solutions</source>
        <translation>Solucions de les permutacions</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregeix</translation>
    </message>
    <message>
        <source>Correct Tests</source>
        <translation>Corregeix els tests</translation>
    </message>
    <message>
        <source>Analyze results</source>
        <translation>Analitza els resultats</translation>
    </message>
    <message>
        <source>Analyze Results</source>
        <translation>Analitza els resultats</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprova</translation>
    </message>
    <message>
        <source>Send Image test</source>
        <translation>Envia la imatge</translation>
    </message>
    <message>
        <source>check connection</source>
        <translation>comprova la connexió</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuari: </translation>
    </message>
    <message>
        <source>Test name: </source>
        <translation>Nom del test: </translation>
    </message>
    <message>
        <source>Test reference: # </source>
        <translation>Referència del test: # </translation>
    </message>
    <message>
        <source>Switch view boxes/statement</source>
        <translation>Canvia la vista caselles/enunciat</translation>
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
        <translation>Tests de l'usuari</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referència</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>VentanaPrincipal</name>
    <message>
        <source>The statement pages were saved in the file %1.</source>
        <translation>Les pàgines d&apos;enunciats s&apos;han desat al fitxer %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglès</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Castellà</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Català</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvingut</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuari</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultats</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eines</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Eines</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferències</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;juda</translation>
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
        <translation>Opcions d'exportació &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplica</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>&amp;Info Correction</source>
        <translation>&amp;Informació de correcció</translation>
    </message>
    <message>
        <source>&amp;Instructions for correction</source>
        <translation>&amp;Instruccions de correcció</translation>
    </message>
    <message>
        <source>Log&amp;Out</source>
        <translation>&amp;Tanca la sessió</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Esborra</translation>
    </message>
    <message>
        <source>Sh&amp;ow</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Co&amp;rrect</source>
        <translation>Co&amp;rregeix</translation>
    </message>
    <message>
        <source>E&amp;xport test template</source>
        <translation>E&amp;xporta la plantilla</translation>
    </message>
    <message>
        <source>Ope&amp;n</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Combin&amp;e</source>
        <translation>Combi&amp;na</translation>
    </message>
    <message>
        <source>E&amp;dit Test Image</source>
        <translation>E&amp;dita la imatge del test</translation>
    </message>
    <message>
        <source>Check &amp;Reference Marks</source>
        <translation>Comprova les marques de &amp;referència</translation>
    </message>
    <message>
        <source>My Labels</source>
        <translation>Les meves etiquetes</translation>
    </message>
    <message>
        <source>My Statements</source>
        <translation>Els meus enunciats</translation>
    </message>
    <message>
        <source>&amp;Results preferences</source>
        <translation>Preferències de &amp;resultats</translation>
    </message>
    <message>
        <source>&amp;General preferences</source>
        <translation>Preferències &amp;generals</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostra totes les etiquetes</translation>
    </message>
    <message>
        <source>Create new test</source>
        <translation>Crea un test nou</translation>
    </message>
    <message>
        <source>Duplicate Test</source>
        <translation>Duplica el test</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Surt de l'aplicació</translation>
    </message>
    <message>
        <source>Read the user's manual</source>
        <translation>Llegeix el manual d'usuari</translation>
    </message>
    <message>
        <source>Instructions for a correct correction</source>
        <translation>Instruccions per a una correcció correcta</translation>
    </message>
    <message>
        <source>Instructions for a correct correction process </source>
        <translation>Instruccions per a un procés de correcció correcte </translation>
    </message>
    <message>
        <source>Information about Zorvik </source>
        <translation>Informació sobre Zorvik </translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Edita el test</translation>
    </message>
    <message>
        <source>Delete Test</source>
        <translation>Esborra el test</translation>
    </message>
    <message>
        <source>Show Test</source>
        <translation>Mostra el test</translation>
    </message>
    <message>
        <source>Correct Test!!</source>
        <translation>Corregeix el test!!</translation>
    </message>
    <message>
        <source>Open results file</source>
        <translation>Obre el fitxer de resultats</translation>
    </message>
    <message>
        <source>Combine result files</source>
        <translation>Combina fitxers de resultats</translation>
    </message>
    <message>
        <source>Edit Test Image</source>
        <translation>Edita la imatge del test</translation>
    </message>
    <message>
        <source>Check reference marks</source>
        <translation>Comprova les marques de referència</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetes</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Enunciats</translation>
    </message>
    <message>
        <source>Set up results preferences</source>
        <translation>Configura les preferències de resultats</translation>
    </message>
    <message>
        <source>Set up general preferences</source>
        <translation>Configura les preferències generals</translation>
    </message>
    <message>
        <source>Export template to image test!!</source>
        <translation>Exporta la plantilla del test!!</translation>
    </message>
    <message>
        <source>&amp;dot "." </source>
        <translation>&amp;punt "." </translation>
    </message>
    <message>
        <source>&amp;comma "," </source>
        <translation>&amp;coma "," </translation>
    </message>
    <message>
        <source>&amp;Use margins</source>
        <translation>&amp;Usa marges</translation>
    </message>
    <message>
        <source>Do &amp;not use margins</source>
        <translation>&amp;No usis marges</translation>
    </message>
    <message>
        <source>Export in 1 file</source>
        <translation>Exporta en 1 fitxer</translation>
    </message>
    <message>
        <source>Export in multiple files</source>
        <translation>Exporta en diversos fitxers</translation>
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
        <translation>&amp;Negre</translation>
    </message>
    <message>
        <source>B&amp;lue</source>
        <translation>B&amp;lau</translation>
    </message>
    <message>
        <source>Bro&amp;wn</source>
        <translation>&amp;Marró</translation>
    </message>
    <message>
        <source>Color changed to silver</source>
        <translation>Color canviat a plata</translation>
    </message>
    <message>
        <source>Color changed to gray</source>
        <translation>Color canviat a gris</translation>
    </message>
    <message>
        <source>Color changed to black</source>
        <translation>Color canviat a negre</translation>
    </message>
    <message>
        <source>Color changed to blue</source>
        <translation>Color canviat a blau</translation>
    </message>
    <message>
        <source>Color changed to brown</source>
        <translation>Color canviat a marró</translation>
    </message>
    <message>
        <source>Current Language changed to %1</source>
        <translation>Idioma canviat a %1</translation>
    </message>
    <message>
        <source>Edit Test Template</source>
        <translation>Edita la plantilla del test</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edita la plantilla</translation>
    </message>
    <message>
        <source>Set Permutations Solutions</source>
        <translation>Solucions de les permutacions</translation>
    </message>
    <message>
        <source>Correct Tests</source>
        <translation>Corregeix els tests</translation>
    </message>
    <message>
        <source>Analyze Results</source>
        <translation>Analitza els resultats</translation>
    </message>
    <message>
        <source>Associate ID with names,
personalize tests</source>
        <translation>Associa identificadors amb noms,
personalitza els tests</translation>
    </message>
    <message>
        <source>Combine result files 
into one result file </source>
        <translation>Combina fitxers de resultats 
en un sol fitxer </translation>
    </message>
    <message>
        <source>Check reference marks
and correct detection errors </source>
        <translation>Comprova les marques de referència
i corregeix errors de detecció </translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Did you forget your password?&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;Has oblidat la contrasenya?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Did you forget your user name?&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;Has oblidat el nom d'usuari?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href="%1"&gt;Don't you have an account? Create one!&lt;/a&gt;</source>
        <translation>&lt;a href="%1"&gt;No tens compte? Crea'n un!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versió</translation>
    </message>
    <message>
        <source>You are going to exit the program.</source>
        <translation>Sortireu del programa.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voleu continuar?</translation>
    </message>
    <message>
        <source>Zorvik. Version </source>
        <translation>Zorvik. Versió </translation>
    </message>
    <message>
        <source>&lt;p&gt;You will find all the information of Zorvik in the web page. Read the user's manual at: &lt;/p&gt;</source>
        <translation>&lt;p&gt;Trobareu tota la informació de Zorvik a la pàgina web. Llegiu el manual d'usuari a: &lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;More information at: &lt;/p&gt;</source>
        <translation>&lt;p&gt;Més informació a: &lt;/p&gt;</translation>
    </message>
    <message>
        <source>The settings could not be saved in the file %1.</source>
        <translation>No s'ha pogut desar la configuració al fitxer %1.</translation>
    </message>
    <message>
        <source>Test not found</source>
        <translation>Test no trobat</translation>
    </message>
    <message>
        <source>Select a test to edit.</source>
        <translation>Seleccioneu un test per editar.</translation>
    </message>
    <message>
        <source>You can not delete anything.</source>
        <translation>No podeu esborrar res.</translation>
    </message>
    <message>
        <source>The test is going to be deleted.</source>
        <translation>S'esborrarà el test.</translation>
    </message>
    <message>
        <source>Select one test first.</source>
        <translation>Seleccioneu primer un test.</translation>
    </message>
    <message>
        <source>Select a test first.</source>
        <translation>Seleccioneu primer un test.</translation>
    </message>
    <message>
        <source>Select a test to correct.</source>
        <translation>Seleccioneu un test per corregir.</translation>
    </message>
    <message>
        <source>Select a test to generate the template.</source>
        <translation>Seleccioneu un test per generar la plantilla.</translation>
    </message>
    <message>
        <source>Test to correct: </source>
        <translation>Test a corregir: </translation>
    </message>
    <message>
        <source>Test name: </source>
        <translation>Nom del test: </translation>
    </message>
    <message>
        <source>Test reference: #</source>
        <translation>Referència del test: #</translation>
    </message>
    <message>
        <source>NamE</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SurnamE</source>
        <translation>Cognoms</translation>
    </message>
    <message>
        <source>DatE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The test %1 is incomplete and can not be used.</source>
        <translation>El test %1 és incomplet i no es pot fer servir.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No s'ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>Save template as image</source>
        <translation>Desa la plantilla com a imatge</translation>
    </message>
    <message>
        <source>Choose a file inside to select the folder</source>
        <translation>Trieu un fitxer de la carpeta per seleccionar-la</translation>
    </message>
    <message>
        <source>Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</source>
        <translation>Imatges (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)</translation>
    </message>
    <message>
        <source>Choose a folder to open</source>
        <translation>Trieu una carpeta</translation>
    </message>
    <message>
        <source>Empty fields</source>
        <translation>Camps buits</translation>
    </message>
    <message>
        <source>Please, fill all the fields!!</source>
        <translation>Si us plau, ompliu tots els camps!!</translation>
    </message>
    <message>
        <source>Output folder not writable</source>
        <translation>Carpeta de sortida sense permís d'escriptura</translation>
    </message>
    <message>
        <source>Please, select a folder with writing permissions!!</source>
        <translation>Si us plau, seleccioneu una carpeta amb permís d'escriptura!!</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La carpeta de sortida %1 no existeix.</translation>
    </message>
    <message>
        <source>Do you want to create it?</source>
        <translation>Voleu crear-la?</translation>
    </message>
    <message>
        <source>Folder not created</source>
        <translation>Carpeta no creada</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist and could not be created.</source>
        <translation>La carpeta de sortida %1 no existeix i no s'ha pogut crear.</translation>
    </message>
    <message>
        <source>Input folder not writable</source>
        <translation>Carpeta d'entrada sense permís d'escriptura</translation>
    </message>
    <message>
        <source>It is preferable to have input tests in a writable folder in order to allow Zorvik renaming if necessary. Please, consider it if you have any problem with the correction process. Correction will start now!!!</source>
        <translation>És preferible tenir els tests en una carpeta amb permís d'escriptura perquè Zorvik els pugui reanomenar si cal. Tingueu-ho en compte si teniu cap problema amb la correcció. La correcció comença ara!!!</translation>
    </message>
    <message>
        <source>Zorvik. Check marks in Scanned Tests</source>
        <translation>Zorvik. Comprova les marques dels tests escanejats</translation>
    </message>
    <message>
        <source>Select the folder wich contains inside the tests to analyze. This will allow you to check the quality of the corner marks detection of the scanned tests.</source>
        <translation>Seleccioneu la carpeta que conté els tests a analitzar. Així podreu comprovar la qualitat de la detecció de les marques de les cantonades dels tests escanejats.</translation>
    </message>
    <message>
        <source>There are not tests inside the selected folder. Please, select a correct one!!!</source>
        <translation>No hi ha tests a la carpeta seleccionada. Si us plau, seleccioneu-ne una de correcta!!!</translation>
    </message>
    <message>
        <source>Open zorvik result file</source>
        <translation>Obre el fitxer de resultats de zorvik</translation>
    </message>
    <message>
        <source>Zorvik Result Files (*.xm )</source>
        <translation>Fitxers de resultats de Zorvik (*.xm )</translation>
    </message>
    <message>
        <source>Zorvik. Results</source>
        <translation>Zorvik. Resultats</translation>
    </message>
    <message>
        <source>Select the zorvik file (.xm) of the test that you want to analyze.</source>
        <translation>Seleccioneu el fitxer zorvik (.xm) del test que voleu analitzar.</translation>
    </message>
    <message>
        <source>Error when opening the file</source>
        <translation>Error en obrir el fitxer</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Could not open the input file. Please, select a correct one!!
 Error in file: </source>
        <translation>No s'ha pogut obrir el fitxer. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Could not  find the file type. Please, select a correct one!!
 Error in file: </source>
        <translation>No s'ha pogut  determinar el tipus de fitxer. Si us plau, seleccioneu-ne un de correcte!!
 Error al fitxer: </translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Error </translation>
    </message>
    <message>
        <source>Answers file doesn't match with the test reference you want to correct. Please select a correct one.</source>
        <translation>El fitxer no correspon a la referència del test. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of questions and answers of the test that you want to correct. Please select a correct one.</source>
        <translation>El fitxer no correspon al nombre de preguntes i respostes del test. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of questions of the test that you want to correct. Please select a correct one.</source>
        <translation>El fitxer no correspon al nombre de preguntes del test. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the number of answers of the test that you want to correct. Please select a correct one.</source>
        <translation>El fitxer no correspon al nombre de respostes del test. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>Answers file doesn't match with the test you want to correct. Please select a correct one.</source>
        <translation>El fitxer no correspon al test. Si us plau, seleccioneu-ne un de correcte.</translation>
    </message>
    <message>
        <source>statements</source>
        <translation>enunciats</translation>
    </message>
    <message>
        <source>answer_sheet</source>
        <translation>full_de_respostes</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>No s&apos;ha trobat la carpeta</translation>
    </message>
    <message>
        <source>The folder of scanned tests %1 does not exist.</source>
        <translation>La carpeta de tests escanejats %1 no existeix.</translation>
    </message>
    <message>
        <source>A folder typed without its full path is taken inside your tests folder, %1.</source>
        <translation>Una carpeta escrita sense la seva ruta completa es pren dins de la vostra carpeta de tests, %1.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>No és una carpeta</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Please, choose a folder.</source>
        <translation>%1 és un fitxer, no una carpeta. Si us plau, seleccioneu una carpeta.</translation>
    </message>
    <message>
        <source>The test #%1 is no longer on the server: it may have been deleted on another computer.</source>
        <translation>El test #%1 ja no és al servidor: potser s'ha esborrat en un altre ordinador.</translation>
        </message>
        <message>
        <source>Not a folder of this computer</source>
        <translation>No és una carpeta d'aquest ordinador</translation>
    </message>
    <message>
        <source>%1 is not a folder of this computer. A folder field takes a folder of this computer, as a path (%2) or as a file: URL (%3).</source>
        <translation>%1 no és una carpeta d'aquest ordinador. Un camp de carpeta admet una carpeta d'aquest ordinador, com a camí (%2) o com a URL file: (%3).</translation>
    </message>
    <message>
        <source>Which decimal mark should your exports use?</source>
        <translation>Quin separador decimal han de fer servir les vostres exportacions?</translation>
    </message>
    <message>
        <source>Your settings hold the point (.), which the version before wrote for every teacher, so it may not be your choice. With a comma (,), a spreadsheet in Spanish or Catalan reads the marks as numbers and counts them in its averages. With a point (.), it takes them for text and leaves them out. You can change it later in Preferences &gt; Decimal separator.</source>
        <translation>La vostra configuració desa el punt (.), que la versió anterior escrivia per a tots els professors, així que potser no és la vostra elecció. Amb la coma (,), un full de càlcul en català o en castellà llegeix les notes com a nombres i les compta en les seves mitjanes. Amb el punt (.), les pren per text i les deixa fora. Podeu canviar-ho més endavant a Preferències &gt; Separador decimal.</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <translation>Punt (.)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Marks checked!!!</source>
        <translation>Marques comprovades!!!</translation>
    </message>
    <message>
        <source>Press continue to see a summary of the tests correctly detected.</source>
        <translation>Premeu D'acord per veure un resum dels tests detectats correctament.</translation>
    </message>
</context>
<context>
    <name>reconnect_dialog</name>
    <message>
        <source>The connection with the server has been lost. The windows with changes that have not been saved stay open: log in again to save them.</source>
        <translation>S'ha perdut la connexió amb el servidor. Les finestres amb canvis sense desar continuen obertes: torneu a iniciar la sessió per desar-los.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuari:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
</context>
</TS>
