<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>set_label_attributes</name>
    <message>
        <source>Add subject</source>
        <translation>Añadir asignatura</translation>
    </message>
    <message>
        <source>Remove subject</source>
        <translation>Quitar asignatura</translation>
    </message>
    <message>
        <source>Add grade</source>
        <translation>Añadir curso</translation>
    </message>
    <message>
        <source>Remove grade</source>
        <translation>Quitar curso</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Click right button to add/remove subject</source>
        <translation>Pulse el botón derecho para añadir o quitar asignaturas</translation>
    </message>
    <message>
        <source>Click right button to add/remove grade</source>
        <translation>Pulse el botón derecho para añadir o quitar cursos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Zorvik add Text</source>
        <translation>Zorvik: añadir texto</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asignatura:</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nueva asignatura</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Curso:</translation>
    </message>
    <message>
        <source>New grade</source>
        <translation>Nuevo curso</translation>
    </message>
    <message>
        <source>You are going to remove one entry.</source>
        <translation>Va a quitar una entrada.</translation>
    </message>
    <message>
        <source>This action can not be undone. Remember that if there are any label with this value, the label will change to blank parameter. Do you want to continue?</source>
        <translation>Esta acción no se puede deshacer. Recuerde que las etiquetas que tengan este valor lo perderán y quedarán en blanco. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>No subject selected to be removed.</source>
        <translation>No hay ninguna asignatura seleccionada para quitar.</translation>
    </message>
    <message>
        <source>Please, select the subject that you want to remove before pressing the button.</source>
        <translation>Seleccione la asignatura que quiere quitar antes de pulsar el botón.</translation>
    </message>
    <message>
        <source>No grades selected to be removed.</source>
        <translation>No hay ningún curso seleccionado para quitar.</translation>
    </message>
    <message>
        <source>Please, select the grade that you want to remove before pressing the button.</source>
        <translation>Seleccione el curso que quiere quitar antes de pulsar el botón.</translation>
    </message>
    <message>
        <source>There is no connection with the server: the subjects and grades have not been saved.</source>
        <translation>No hay conexión con el servidor: las asignaturas y los cursos no se han guardado.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Vuelva a conectarse y guárdelos.</translation>
    </message>
    <message>
        <source>There are changes that have not been saved.</source>
        <translation>Hay cambios que no se han guardado.</translation>
    </message>
    <message>
        <source>Do you want to save them before closing?</source>
        <translation>¿Desea guardarlos antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>set_label_attributes_DLG</name>
    <message>
        <source>Set Label Attributes</source>
        <translation>Atributos de las etiquetas</translation>
    </message>
    <message>
        <source>Attribute 1: </source>
        <translation>Atributo 1: </translation>
    </message>
    <message>
        <source>Attribute 2: </source>
        <translation>Atributo 2: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close and back</source>
        <translation>Cerrar y volver</translation>
    </message>
</context>
<context>
    <name>set_labels</name>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escuela</translation>
    </message>
    <message>
        <source>Under graduate</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Under graduate specialization</source>
        <translation>Especialización de grado</translation>
    </message>
    <message>
        <source>University</source>
        <translation>Universidad</translation>
    </message>
    <message>
        <source>Postgraduate</source>
        <translation>Posgrado</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>High specialization</source>
        <translation>Alta especialización</translation>
    </message>
    <message>
        <source>Ph.D.</source>
        <translation>Doctorado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Arte</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>Nursing</source>
        <translation>Enfermería</translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation>Matemáticas</translation>
    </message>
    <message>
        <source>Literature</source>
        <translation>Literatura</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message>
        <source>Nature Sciences</source>
        <translation>Ciencias naturales</translation>
    </message>
    <message>
        <source>Social Sciences</source>
        <translation>Ciencias sociales</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lengua</translation>
    </message>
    <message>
        <source>Informatics</source>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electrónica</translation>
    </message>
    <message>
        <source>Telecommunications</source>
        <translation>Telecomunicaciones</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation>Educación física</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Márketing</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>Geografía</translation>
    </message>
    <message>
        <source>Geology</source>
        <translation>Geología</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ofimática</translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation>Turismo</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Veterinary</source>
        <translation>Veterinaria</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economía</translation>
    </message>
    <message>
        <source>Audiovisual</source>
        <translation>Audiovisual</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Farmacia</translation>
    </message>
    <message>
        <source>Biology</source>
        <translation>Biología</translation>
    </message>
    <message>
        <source>Human Resources</source>
        <translation>Recursos humanos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Business Administration</source>
        <translation>Administración de empresas</translation>
    </message>
    <message>
        <source>Archeology</source>
        <translation>Arqueología</translation>
    </message>
    <message>
        <source>You are going to remove this label.</source>
        <translation>Va a quitar esta etiqueta.</translation>
    </message>
    <message>
        <source>If you remove the label, the tests associated to this label will have no label associated. </source>
        <translation>Si quita la etiqueta, las pruebas asociadas a ella se quedarán sin etiqueta. </translation>
    </message>
    <message>
        <source>This step can not be undone. Do you want to continue?</source>
        <translation>Este paso no se puede deshacer. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>You are going to remove the content of the table.</source>
        <translation>Va a quitar el contenido de la tabla.</translation>
    </message>
    <message>
        <source>If you remove the labels, the tests will remove also the associated labels. </source>
        <translation>Si quita las etiquetas, las pruebas también perderán sus etiquetas. </translation>
    </message>
    <message>
        <source>This form is devoted to manage the labels used to define the statements and tests that you create.
</source>
        <translation>Esta ventana sirve para gestionar las etiquetas con las que clasifica los enunciados y las pruebas que crea.
</translation>
    </message>
    <message>
        <source>There is no connection with the server: the labels have not been saved.</source>
        <translation>No hay conexión con el servidor: las etiquetas no se han guardado.</translation>
    </message>
    <message>
        <source>Please, connect again and save them.</source>
        <translation>Vuelva a conectarse y guárdelos.</translation>
    </message>
    <message>
        <source>Do you want to ignore it and save?</source>
        <translation>¿Desea ignorarlo y guardar?</translation>
    </message>
    <message>
        <source>The label in line %1 has no valid colour.</source>
        <translation>La etiqueta de la línea %1 no tiene un color válido.</translation>
    </message>
    <message>
        <source>Please, choose its colour before saving.</source>
        <translation>Elija su color antes de guardar.</translation>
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
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>excel .csv (*.csv)</source>
        <translation>excel .csv (*.csv)</translation>
    </message>
    <message>
        <source>Error when opening the file. Please try again!!!</source>
        <translation>Error al abrir el archivo. ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Table successfully exported!!!</source>
        <translation>¡Tabla exportada correctamente!</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>etiquetas</translation>
    </message>
</context>
<context>
    <name>set_labels_DLG</name>
    <message>
        <source>Set labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Example: #3c78d8 | Maths 2B | Academic | School | Mathematics | Algebra | Second year | Sciences | 2B | Equations and functions</source>
        <translation>Ejemplo: #3c78d8 | Mates 2B | Académica | Escuela | Matemáticas | Álgebra | Segundo curso | Ciencias | 2B | Ecuaciones y funciones</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Label Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Académica</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Matter</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Asignaturas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Ref_number</source>
        <translation>Número de referencia</translation>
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
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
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
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source> Close and back</source>
        <translation> Cerrar y volver</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Row</source>
        <translation>Dupli&amp;car fila</translation>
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
        <source>Manage Subjects and Grades</source>
        <translation>Asignaturas y cursos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>
