<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>preference_general</name>
        <message>
            <source>You don't have permissions to write in the selected folder. Please, select a writable one!!!</source>
            <translation>No tiene permiso para escribir en la carpeta elegida. ¡¡¡Elija una en la que se pueda escribir, por favor!!!</translation>
        </message>
        <message>
            <source>Choose a folder for tests in/scanned</source>
            <translation>Elija una carpeta para los tests y los escaneados</translation>
        </message>
        <message>
            <source>Choose a folder for logos</source>
            <translation>Elija una carpeta para los logotipos</translation>
        </message>
    </context>
    <context>
        <name>preference_general_DLG</name>
        <message>
            <source>General Preferences</source>
            <translation>Preferencias generales</translation>
        </message>
        <message>
            <source>Zorvik Paths</source>
            <translation>Rutas de Zorvik</translation>
        </message>
        <message>
            <source>Path configuration files</source>
            <translation>Ruta de los archivos de configuración</translation>
        </message>
        <message>
            <source>Path Import/Save tests</source>
            <translation>Ruta para importar/guardar tests</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Examinar</translation>
        </message>
        <message>
            <source>Path logos</source>
            <translation>Ruta de los logotipos</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Restore default values</source>
            <translation>Restaurar los valores por defecto</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Correction</source>
            <translation>Corrección</translation>
        </message>
        <message>
            <source>Sheets corrected at once</source>
            <translation>Hojas corregidas a la vez</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Automatic: one for each core of this computer, as many as its free memory holds. Fewer leave the computer freer for other work while a correction runs.</source>
            <translation>Automático: una por cada núcleo de este ordenador, tantas como quepan en su memoria libre. Con menos, el ordenador queda más libre para otros trabajos mientras corrige.</translation>
        </message>
    </context>
    <context>
        <name>preference_results</name>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>¿Desea guardarlos antes de cerrar?</translation>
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
            <translation>Defina aquí las opciones por defecto del menú del inspector de resultados.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>Va a eliminar el contenido de la tabla.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>Este paso no se puede deshacer. ¿Desea continuar?</translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error al abrir el archivo. ¡¡¡Inténtelo de nuevo, por favor!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>¡¡¡Tabla exportada correctamente!!!</translation>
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
            <source>Save File</source>
            <translation>Guardar archivo</translation>
        </message>
        <message>
            <source>Open .csv file with custom marks</source>
            <translation>Abrir un archivo .csv con notas personalizadas</translation>
        </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>custom_marks</source>
        <translation>notas_personalizadas</translation>
    </message>
</context>
    <context>
        <name>preference_results_DLG</name>
        <message>
            <source>Zorvik Results preferences</source>
            <translation>Zorvik: preferencias de resultados</translation>
        </message>
        <message>
            <source>Recompute marks</source>
            <translation>Recalcular notas</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Puntuación</translation>
        </message>
        <message>
            <source>Decimals</source>
            <translation>Decimales</translation>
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
            <translation>Puntos por acierto</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Wrong ans deduct</source>
            <translation>Resta por error</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Blank answer deduct </source>
            <translation>Resta por blanco </translation>
        </message>
        <message>
            <source>Threshold mark pass/fail</source>
            <translation>Nota de corte aprobado/suspenso</translation>
        </message>
        <message>
            <source>Text for approved:</source>
            <translation>Texto para aprobado:</translation>
        </message>
        <message>
            <source>Pass</source>
            <translation>Aprobado</translation>
        </message>
        <message>
            <source>Text for failed:</source>
            <translation>Texto para suspenso:</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Suspenso</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Marks</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Numeric</source>
            <translation>Numérico</translation>
        </message>
        <message>
            <source>max mark:</source>
            <translation>nota máx.:</translation>
        </message>
        <message>
            <source>Qualitative (Letters)</source>
            <translation>Cualitativo (letras)</translation>
        </message>
        <message>
            <source>num. qualitative:</source>
            <translation>núm. cualitativas:</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Correspondence</source>
            <translation>Correspondencia</translation>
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
            <translation>Notas personalizadas</translation>
        </message>
        <message>
            <source>Use customized values</source>
            <translation>Usar valores personalizados</translation>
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
            <translation>Gestión de avisos</translation>
        </message>
        <message>
            <source>Alerts (?) treated as wrong answers</source>
            <translation>Avisos (?) tratados como respuestas incorrectas</translation>
        </message>
        <message>
            <source>Alerts (?) treated as blank answers</source>
            <translation>Avisos (?) tratados como respuestas en blanco</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>Manage displays</source>
            <translation>Gestión de la visualización</translation>
        </message>
        <message>
            <source>Display Marks in tests  (top) </source>
            <translation>Mostrar las notas en los tests  (arriba) </translation>
        </message>
        <message>
            <source>Display correction info   (bottom)</source>
            <translation>Mostrar la información de corrección   (abajo)</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
</TS>
