<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
    <context>
        <name>preference_general</name>
        <message>
            <source>You don't have permissions to write in the selected folder. Please, select a writable one!!!</source>
            <translation>You don't have permissions to write in the selected folder. Please, select a writable one!!!</translation>
        </message>
        <message>
            <source>Choose a folder for tests in/scanned</source>
            <translation>Choose a folder for tests in/scanned</translation>
        </message>
        <message>
            <source>Choose a folder for logos</source>
            <translation>Choose a folder for logos</translation>
        </message>
    </context>
    <context>
        <name>preference_general_DLG</name>
        <message>
            <source>General Preferences</source>
            <translation>General Preferences</translation>
        </message>
        <message>
            <source>Zorvik Paths</source>
            <translation>Zorvik Paths</translation>
        </message>
        <message>
            <source>Path configuration files</source>
            <translation>Path configuration files</translation>
        </message>
        <message>
            <source>Path Import/Save tests</source>
            <translation>Path Import/Save tests</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Path logos</source>
            <translation>Path logos</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Restore default values</source>
            <translation>Restore default values</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Correction</source>
            <translation>Correction</translation>
        </message>
        <message>
            <source>Sheets corrected at once</source>
            <translation>Sheets corrected at once</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>Automatic: one for each core of this computer, as many as its free memory holds. Fewer leave the computer freer for other work while a correction runs.</source>
            <translation>Automatic: one for each core of this computer, as many as its free memory holds. Fewer leave the computer freer for other work while a correction runs.</translation>
        </message>
    </context>
    <context>
        <name>preference_results</name>
        <message>
            <source>There are changes that have not been saved.</source>
            <translation>There are changes that have not been saved.</translation>
        </message>
        <message>
            <source>Do you want to save them before closing?</source>
            <translation>Do you want to save them before closing?</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Mark</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Define here your default menu options for results inspector.</source>
            <translation>Define here your default menu options for results inspector.</translation>
        </message>
        <message>
            <source>You are going to remove the content of the table.</source>
            <translation>You are going to remove the content of the table.</translation>
        </message>
        <message>
            <source>This step can not be undone. Do you want to continue?</source>
            <translation>This step can not be undone. Do you want to continue?</translation>
        </message>
        <message>
            <source>Error when opening the file. Please try again!!!</source>
            <translation>Error when opening the file. Please try again!!!</translation>
        </message>
        <message>
            <source>Table successfully exported!!!</source>
            <translation>Table successfully exported!!!</translation>
        </message>
        <message>
            <source>Error when opening the file</source>
            <translation>Error when opening the file</translation>
        </message>
        <message>
            <source>Try again.</source>
            <translation>Try again.</translation>
        </message>
        <message>
            <source>Save File</source>
            <translation>Save File</translation>
        </message>
        <message>
            <source>Open .csv file with custom marks</source>
            <translation>Open .csv file with custom marks</translation>
        </message>
    </context>
    <context>
        <name>preference_results_DLG</name>
        <message>
            <source>Zorvik Results preferences</source>
            <translation>Zorvik Results preferences</translation>
        </message>
        <message>
            <source>Recompute marks</source>
            <translation>Recompute marks</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Score</translation>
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
            <translation>Correct ans score</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>Wrong ans deduct</source>
            <translation>Wrong ans deduct</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Blank answer deduct </source>
            <translation>Blank answer deduct </translation>
        </message>
        <message>
            <source>Threshold mark pass/fail</source>
            <translation>Threshold mark pass/fail</translation>
        </message>
        <message>
            <source>Text for approved:</source>
            <translation>Text for approved:</translation>
        </message>
        <message>
            <source>Pass</source>
            <translation>Pass</translation>
        </message>
        <message>
            <source>Text for failed:</source>
            <translation>Text for failed:</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Marks</source>
            <translation>Marks</translation>
        </message>
        <message>
            <source>Numeric</source>
            <translation>Numeric</translation>
        </message>
        <message>
            <source>max mark:</source>
            <translation>max mark:</translation>
        </message>
        <message>
            <source>Qualitative (Letters)</source>
            <translation>Qualitative (Letters)</translation>
        </message>
        <message>
            <source>num. qualitative:</source>
            <translation>num. qualitative:</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Mark</translation>
        </message>
        <message>
            <source>Correspondence</source>
            <translation>Correspondence</translation>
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
            <translation>Custom Marks</translation>
        </message>
        <message>
            <source>Use customized values</source>
            <translation>Use customized values</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alerts</translation>
        </message>
        <message>
            <source>Manage Alerts</source>
            <translation>Manage Alerts</translation>
        </message>
        <message>
            <source>Alerts (?) treated as wrong answers</source>
            <translation>Alerts (?) treated as wrong answers</translation>
        </message>
        <message>
            <source>Alerts (?) treated as blank answers</source>
            <translation>Alerts (?) treated as blank answers</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Manage displays</source>
            <translation>Manage displays</translation>
        </message>
        <message>
            <source>Display Marks in tests  (top) </source>
            <translation>Display Marks in tests  (top) </translation>
        </message>
        <message>
            <source>Display correction info   (bottom)</source>
            <translation>Display correction info   (bottom)</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
</TS>
