<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>preference_general</name>
        <message>
            <source>You don't have permissions to write in the selected folder. Please, select a writable one!!!</source>
            <translation>No teniu permís per escriure a la carpeta triada. Trieu-ne una on es pugui escriure, si us plau!!!</translation>
        </message>
        <message>
            <source>Choose a folder for tests in/scanned</source>
            <translation>Trieu una carpeta per als tests i els escanejats</translation>
        </message>
        <message>
            <source>Choose a folder for logos</source>
            <translation>Trieu una carpeta per als logotips</translation>
        </message>
    </context>
    <context>
        <name>preference_general_DLG</name>
        <message>
            <source>General Preferences</source>
            <translation>Preferències generals</translation>
        </message>
        <message>
            <source>Zorvik Paths</source>
            <translation>Rutes de Zorvik</translation>
        </message>
        <message>
            <source>Path configuration files</source>
            <translation>Ruta dels fitxers de configuració</translation>
        </message>
        <message>
            <source>Path Import/Save tests</source>
            <translation>Ruta per importar/desar tests</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Examina</translation>
        </message>
        <message>
            <source>Path logos</source>
            <translation>Ruta dels logotips</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Restore default values</source>
            <translation>Restaurar els valors per defecte</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
        <message>
            <source>Correction</source>
            <translation>Correcció</translation>
        </message>
        <message>
            <source>Sheets corrected at once</source>
            <translation>Fulls corregits alhora</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automàtic</translation>
        </message>
        <message>
            <source>Automatic: one for each core of this computer, as many as its free memory holds. Fewer leave the computer freer for other work while a correction runs.</source>
            <translation>Automàtic: un per cada nucli d&apos;aquest ordinador, tants com en càpiguen a la memòria lliure. Amb menys, l&apos;ordinador queda més lliure per a altres feines mentre corregeix.</translation>
        </message>
    </context>
    <context>
        <name>preference_results</name>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hi ha canvis que no s'han desat.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>Voleu desar-los abans de tancar?</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Define here your default menu options for results inspector.</source>
            <translation>Definiu aquí les opcions per defecte del menú de l'inspector de resultats.</translation>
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
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error en obrir l'arxiu. Torneu-ho a provar, si us plau!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>Taula exportada correctament!!!</translation>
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
            <source>Save File</source>
            <translation>Desa el fitxer</translation>
        </message>
        <message>
            <source>Open .csv file with custom marks</source>
            <translation>Obrir un fitxer .csv amb notes personalitzades</translation>
        </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
        <source>custom_marks</source>
        <translation>notes_personalitzades</translation>
    </message>
</context>
    <context>
        <name>preference_results_DLG</name>
        <message>
            <source>Zorvik Results preferences</source>
            <translation>Zorvik: preferències de resultats</translation>
        </message>
        <message>
            <source>Recompute marks</source>
            <translation>Recalcular notes</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntuació</translation>
        </message>
        <message>
            <source>Decimals</source>
            <translation>Decimals</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>Correct ans score</source>
            <translation>Punts per encert</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Wrong ans deduct</source>
            <translation>Resta per error</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Blank answer deduct </source>
            <translation>Resta per blanc </translation>
        </message>
        <message>
            <source>Threshold mark pass/fail</source>
            <translation>Nota de tall aprovat/suspès</translation>
        </message>
        <message>
            <source>Text for approved:</source>
            <translation>Text per a aprovat:</translation>
        </message>
        <message>
            <source>Pass</source>
            <translation>Aprovat</translation>
        </message>
        <message>
            <source>Text for failed:</source>
            <translation>Text per a suspès:</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Suspès</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estil</translation>
        </message>
        <message>
            <source>Marks</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Numeric</source>
            <translation>Numèric</translation>
        </message>
        <message>
            <source>max mark:</source>
            <translation>nota màx.:</translation>
        </message>
        <message>
            <source>Qualitative (Letters)</source>
            <translation>Qualitatiu (lletres)</translation>
        </message>
        <message>
            <source>num. qualitative:</source>
            <translation>núm. qualitatives:</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Correspondence</source>
            <translation>Correspondència</translation>
        </message>
        <message>
            <source>-&gt;</source>
            <translation>-&gt;</translation>
        </message>
        <message>
            <source>&lt;-</source>
            <translation>&lt;-</translation>
        </message>
        <message>
            <source>Custom Marks</source>
            <translation>Notes personalitzades</translation>
        </message>
        <message>
            <source>Use customized values</source>
            <translation>Usar valors personalitzats</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Avisos</translation>
        </message>
        <message>
            <source>Manage Alerts</source>
            <translation>Gestió dels avisos</translation>
        </message>
        <message>
            <source>Alerts (?) treated as wrong answers</source>
            <translation>Avisos (?) tractats com a respostes incorrectes</translation>
        </message>
        <message>
            <source>Alerts (?) treated as blank answers</source>
            <translation>Avisos (?) tractats com a respostes en blanc</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visualització</translation>
        </message>
        <message>
            <source>Manage displays</source>
            <translation>Gestió de la visualització</translation>
        </message>
        <message>
            <source>Display Marks in tests  (top) </source>
            <translation>Mostrar les notes als tests  (a dalt) </translation>
        </message>
        <message>
            <source>Display correction info   (bottom)</source>
            <translation>Mostrar la informació de correcció   (a baix)</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Desa</translation>
        </message>
    </context>
</TS>
