<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>set_label_attributes</name>
    <message>
        <source>Add subject</source>
        <translation>Add subject</translation>
    </message>
    <message>
        <source>Remove subject</source>
        <translation>Remove subject</translation>
    </message>
    <message>
        <source>Add grade</source>
        <translation>Add grade</translation>
    </message>
    <message>
        <source>Remove grade</source>
        <translation>Remove grade</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Click right button to add/remove subject</source>
        <translation>Click right button to add/remove subject</translation>
    </message>
    <message>
        <source>Click right button to add/remove grade</source>
        <translation>Click right button to add/remove grade</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zorvik add Text</source>
        <translation>Zorvik add Text</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>New subject</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Grade:</translation>
    </message>
    <message>
        <source>New grade</source>
        <translation>New grade</translation>
    </message>
    <message>
        <source>You are going to remove one entry.</source>
        <translation>You are going to remove one entry.</translation>
    </message>
    <message>
        <source>This action can not be undone. Remember that if there are any label with this value, the label will change to blank parameter. Do you want to continue?</source>
        <translation>This action can not be undone. Remember that if there are any label with this value, the label will change to blank parameter. Do you want to continue?</translation>
    </message>
    <message>
        <source>No subject selected to be removed.</source>
        <translation>No subject selected to be removed.</translation>
    </message>
    <message>
        <source>Please, select the subject that you want to remove before pressing the button.</source>
        <translation>Please, select the subject that you want to remove before pressing the button.</translation>
    </message>
    <message>
        <source>No grades selected to be removed.</source>
        <translation>No grades selected to be removed.</translation>
    </message>
    <message>
        <source>Please, select the grade that you want to remove before pressing the button.</source>
        <translation>Please, select the grade that you want to remove before pressing the button.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the subjects and grades have not been saved.</source>
        <translation>There is no connection with the server: the subjects and grades have not been saved.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Please, connect again and save them.</translation>
    </message>
    <message>
        <source>There are changes that have not been saved.</source>
        <translation>There are changes that have not been saved.</translation>
    </message>
    <message>
        <source>Do you want to save them before closing?</source>
        <translation>Do you want to save them before closing?</translation>
    </message>
</context>
<context>
    <name>set_label_attributes_DLG</name>
    <message>
        <source>Set Label Attributes</source>
        <translation>Set Label Attributes</translation>
    </message>
    <message>
        <source>Attribute 1: </source>
        <translation>Attribute 1: </translation>
    </message>
    <message>
        <source>Attribute 2: </source>
        <translation>Attribute 2: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Close and back</translation>
    </message>
</context>
<context>
    <name>set_labels</name>
    <message>
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>School</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Under graduate</source>
        <translation>Under graduate</translation>
    </message>
    <message>
        <source>Under graduate specialization</source>
        <translation>Under graduate specialization</translation>
    </message>
    <message>
        <source>University</source>
        <translation>University</translation>
    </message>
    <message>
        <source>Postgraduate</source>
        <translation>Postgraduate</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>High specialization</source>
        <translation>High specialization</translation>
    </message>
    <message>
        <source>Ph.D.</source>
        <translation>Ph.D.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Nursing</source>
        <translation>Nursing</translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation>Mathematics</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literature</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>Nature Sciences</source>
        <translation>Nature Sciences</translation>
    </message>
    <message>
        <source>Social Sciences</source>
        <translation>Social Sciences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Informatics</source>
        <translation>Informatics</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electronics</translation>
    </message>
    <message>
        <source>Telecommunications</source>
        <translation>Telecommunications</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation>Gymnastics</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geography</translation>
    </message>
    <message>
        <source>Geology</source>
        <translation>Geology</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation>Tourism</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Veterinary</source>
        <translation>Veterinary</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Audiovisual</source>
        <translation>Audiovisual</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Pharmacy</translation>
    </message>
    <message>
        <source>Biology</source>
        <translation>Biology</translation>
    </message>
    <message>
        <source>Human Resources</source>
        <translation>Human Resources</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Business Administration</source>
        <translation>Business Administration</translation>
    </message>
    <message>
        <source>Archeology</source>
        <translation>Archeology</translation>
    </message>
    <message>
        <source>You are going to remove this label.</source>
        <translation>You are going to remove this label.</translation>
    </message>
    <message>
        <source>If you remove the label, the tests associated to this label will have no label associated. </source>
        <translation>If you remove the label, the tests associated to this label will have no label associated. </translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>This step can not be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>You are going to remove the content of the table.</translation>
    </message>
    <message>
        <source>If you remove the labels, the tests will remove also the associated labels. </source>
        <translation>If you remove the labels, the tests will remove also the associated labels. </translation>
    </message>
    <message>
        <source>This form is devoted to manage the labels used to define the statements and tests that you create.
</source>
        <translation>This form is devoted to manage the labels used to define the statements and tests that you create.
</translation>
    </message>
    <message>
        <source>There is no connection with the server: the labels have not been saved.</source>
        <translation>There is no connection with the server: the labels have not been saved.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Please, connect again and save them.</translation>
    </message>
    <message>
        <source>Do you want to ignore it and save?</source>
        <translation>Do you want to ignore it and save?</translation>
    </message>
    <message>
        <source>The label in line %1 has no valid colour.</source>
        <translation>The label in line %1 has no valid colour.</translation>
    </message>
    <message>
        <source>Please, choose its colour before saving.</source>
        <translation>Please, choose its colour before saving.</translation>
    </message>
    <message>
        <source>There are changes that have not been saved.</source>
        <translation>There are changes that have not been saved.</translation>
    </message>
    <message>
        <source>Do you want to save them before closing?</source>
        <translation>Do you want to save them before closing?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>excel .csv (*.csv)</source>
        <translation>excel .csv (*.csv)</translation>
    </message>
    <message>
        <source>Error when opening the file. Please try again!!!</source>
        <translation>Error when opening the file. Please try again!!!</translation>
    </message>
    <message>
        <source>Table successfully exported!!!</source>
        <translation>Table successfully exported!!!</translation>
    </message>
</context>
<context>
    <name>set_labels_DLG</name>
    <message>
        <source>Set labels</source>
        <translation>Set labels</translation>
    </message>
    <message>
        <source>Example: #3c78d8 | Maths 2B | Academic | School | Mathematics | Algebra | Second year | Sciences | 2B | Equations and functions</source>
        <translation>Example: #3c78d8 | Maths 2B | Academic | School | Mathematics | Algebra | Second year | Sciences | 2B | Equations and functions</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Label Name</source>
        <translation>Label Name</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Academic</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Matter</source>
        <translation>Matter</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ref_number</source>
        <translation>Ref_number</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>&amp;Import From Excel (.csv)</source>
        <translation>&amp;Import From Excel (.csv)</translation>
    </message>
    <message>
        <source>&amp;Export to Excel (.csv)</source>
        <translation>&amp;Export to Excel (.csv)</translation>
    </message>
    <message>
        <source>&amp;Generate templates (PDF)</source>
        <translation>&amp;Generate templates (PDF)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Close and back</source>
        <translation> Close and back</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Add Row</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>Dupli&amp;cate Row</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>Remove All Rows</source>
        <translation>Remove All Rows</translation>
    </message>
    <message>
        <source>Manage Subjects and Grades</source>
        <translation>Manage Subjects and Grades</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
