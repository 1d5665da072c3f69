<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>set_statements</name>
    <message>
        <source>Subjects</source>
        <translation>Assignatures</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>You are going to remove the statement "%1". This step can not be undone.
Do you want to continue?</source>
        <translation>Eliminareu l'enunciat «%1». Aquest pas no es pot desfer.
Voleu continuar?</translation>
    </message>
    <message>
        <source>Only this row has been removed: another row of the table holds the same statement "%1", which stays on the server. Remove that row too to delete the statement from the server.</source>
        <translation>Només s'ha eliminat aquesta fila: una altra fila de la taula conté el mateix enunciat «%1», que es manté al servidor. Elimineu també aquella fila per esborrar l'enunciat del servidor.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the statement has not been removed.</source>
        <translation>No hi ha connexió amb el servidor: l'enunciat no s'ha eliminat.</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>Eliminareu el contingut de la taula.</translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>Aquest pas no es pot desfer. Voleu continuar?</translation>
    </message>
    <message>
        <source>This form is devoted to manage the statements used to create the tests.
</source>
        <translation>Aquest formulari serveix per gestionar els enunciats amb què es creen els exàmens.
</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Seleccioneu elements</translation>
    </message>
</context>
<context>
    <name>set_statements_DLG</name>
    <message>
        <source>Set Statements</source>
        <translation>Enunciats</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra d'eines</translation>
    </message>
    <message>
        <source>Zorvik: Staments - table</source>
        <translation>Zorvik: Enunciats - taula</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insereix una fila</translation>
    </message>
    <message>
        <source>Duplicate row</source>
        <translation>Duplica la fila</translation>
    </message>
    <message>
        <source>Edit statement</source>
        <translation>Edita l'enunciat</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importa de CSV</translation>
    </message>
    <message>
        <source>Export to excel (.csv)</source>
        <translation>Exporta a full de càlcul (.csv)</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporta a PDF</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Elimina la fila</translation>
    </message>
    <message>
        <source>Remove all rows</source>
        <translation>Elimina totes les files</translation>
    </message>
    <message>
        <source>Activate/Deactivate Filters</source>
        <translation>Activa/desactiva els filtres</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Activate/Deactivate Sorting</source>
        <translation>Activa/desactiva l'ordenació</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Number answers</source>
        <translation>Nombre de respostes</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultat</translation>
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
        <source>Apply filters</source>
        <translation>Aplica els filtres</translation>
    </message>
    <message>
        <source>Zorvik: Set statements for test</source>
        <translation>Zorvik: Enunciats de l'examen</translation>
    </message>
    <message>
        <source>Use statements in test:</source>
        <translation>Enunciats per a l'examen:</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Afegeix a la llista</translation>
    </message>
    <message>
        <source>Take out the list</source>
        <translation>Treu de la llista</translation>
    </message>
    <message>
        <source>Export to test and close</source>
        <translation>Exporta a l'examen i tanca</translation>
    </message>
    <message>
        <source>Import From Excel (.csv)</source>
        <translation>Importa de full de càlcul (.csv)</translation>
    </message>
    <message>
        <source>Export to Excel (.csv)</source>
        <translation>Exporta a full de càlcul (.csv)</translation>
    </message>
    <message>
        <source>&amp;Export to PDF</source>
        <translation>&amp;Exporta a PDF</translation>
    </message>
    <message>
        <source>PDF print preview</source>
        <translation>Previsualització d'impressió PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Tanca i torna</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Afegeix una fila</translation>
    </message>
    <message>
        <source>Duplicate Row</source>
        <translation>Duplica la fila</translation>
    </message>
    <message>
        <source>Edit Row</source>
        <translation>Edita la fila</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Elimina la fila</translation>
    </message>
    <message>
        <source>Show all labels</source>
        <translation>Mostra totes les etiquetes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>ID Num</source>
        <translation>Núm. ID</translation>
    </message>
    <message>
        <source>Label2</source>
        <translation>Etiqueta2</translation>
    </message>
    <message>
        <source>Label3</source>
        <translation>Etiqueta3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Number uses</source>
        <translation>Nombre d'usos</translation>
    </message>
    <message>
        <source>Test where appears</source>
        <translation>Tests on apareix</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Enunciat</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostes</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data de creació</translation>
    </message>
    <message>
        <source>number_answers_correct</source>
        <translation>respostes_correctes</translation>
    </message>
    <message>
        <source>Difficulty-automatic</source>
        <translation>Dificultat automàtica</translation>
    </message>
    <message>
        <source>labels ID</source>
        <translation>ID d'etiquetes</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Answers_inline</source>
        <translation>Respostes_en_línia</translation>
    </message>
</context>
</TS>
