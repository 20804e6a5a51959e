<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PhaseChangeReport</name>
    <message>
        <source>%1 changed no phase.</source>
        <translation>%1 no ha cambiado ninguna fase.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed phases %2.</source>
        <translation>
            <numerusform>%1 ha cambiado la fase %2.</numerusform>
            <numerusform>%1 ha cambiado las fases %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>phases %1</source>
        <translation>
            <numerusform>fase %1</numerusform>
            <numerusform>fases %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starting lives %1 → %2</source>
        <translation>vidas iniciales %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n otro byte</numerusform>
            <numerusform>%n otros bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed %2.</source>
        <translation>%1 cambió %2.</translation>
    </message>
</context>
<context>
    <name>RomDocument</name>
    <message>
        <source>Paint 1 Cell in Phase %1</source>
        <translation>Pintar 1 celda en la fase %1</translation>
    </message>
    <message>
        <source>Paint %1 Cells in Phase %2</source>
        <translation>Pintar %1 celdas en la fase %2</translation>
    </message>
    <message>
        <source>%1 into Phase %2</source>
        <translation>%1 en la fase %2</translation>
    </message>
    <message>
        <source>Starting Lives %1 → %2</source>
        <translation>Vidas iniciales %1 → %2</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Importar nivel</translation>
    </message>
    <message>
        <source>Copy Phase %1 over %2</source>
        <translation>Copiar la fase %1 sobre la fase %2</translation>
    </message>
    <message>
        <source>%1 in Phase %2</source>
        <translation>%1 en la fase %2</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Importar fases</translation>
    </message>
    <message>
        <source>Move Phase %1 to %2</source>
        <translation>Mover la fase %1 a la %2</translation>
    </message>
    <message>
        <source>Swap Phases %1 and %2</source>
        <translation>Intercambiar las fases %1 y %2</translation>
    </message>
    <message>
        <source>Change Selection in Phase %1</source>
        <translation>Cambiar la selección en la fase %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Reemplazar tipo de bloque</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pincel</translation>
    </message>
    <message>
        <source>Fi&amp;ll</source>
        <translation>Relle&amp;nar</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Li&amp;ne</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation>Rectángulo rell&amp;eno</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Moving needs a rectangular selection.</source>
        <translation>Mover necesita una selección rectangular.</translation>
    </message>
</context>
<context>
    <name>brickyard</name>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
</context>
<context>
    <name>brickyard::AboutDialog</name>
    <message>
        <source>About Brickyard</source>
        <translation>Acerca de Brickyard</translation>
    </message>
    <message>
        <source>Brickyard is a level editor for the NES game
Wrecking Crew.</source>
        <translation>Brickyard es un editor de niveles para el juego de NES
Wrecking Crew.</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manual del usuario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1

Free software under the GNU General Public License, version 3 or later (%2), with no warranty.</source>
        <translation>Versión %1

Software libre bajo la GNU General Public License, versión 3 o posterior (%2), sin ninguna garantía.</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>C&amp;omparar con...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>Diferencia &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>Diferencia a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>&amp;Dejar de comparar</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>No phase differs from %1.</source>
        <translation>Ninguna fase difiere de %1.</translation>
    </message>
    <message>
        <source>no phase differs</source>
        <translation>ninguna fase difiere</translation>
    </message>
    <message>
        <source>starting lives %1 there, %2 here</source>
        <translation>vidas iniciales: %1 allí, %2 aquí</translation>
    </message>
    <message>
        <source>Comparing with %1: %2</source>
        <translation>Comparando con %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the comparison&apos;s status text</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n phases differ</source>
        <translation>
            <numerusform>%n fase difiere</numerusform>
            <numerusform>%n fases difieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells here</source>
        <translation>
            <numerusform>%n celda aquí</numerusform>
            <numerusform>%n celdas aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>also %Ln bytes elsewhere</source>
        <translation>
            <numerusform>y %Ln byte en otra parte</numerusform>
            <numerusform>y %Ln bytes en otra parte</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonSession</name>
    <message>
        <source>Brickyard cannot compare with %1: the description of the open image does not fit it.

%2</source>
        <translation>Brickyard no puede comparar con %1: la descripción de la imagen abierta no le corresponde.

%2</translation>
    </message>
</context>
<context>
    <name>brickyard::DescriptionCommands</name>
    <message>
        <source>Choose &amp;Description...</source>
        <translation>Elegir &amp;descripción...</translation>
    </message>
    <message>
        <source>Descriptions (*.ini)</source>
        <translation>Descripciones (*.ini)</translation>
    </message>
    <message>
        <source>Reading the image with %1 clears the undo history. Your changes stay, unsaved. Go on?</source>
        <translation>Leer la imagen con %1 borra el historial de deshacer. Sus cambios se conservan, sin guardar. ¿Continuar?</translation>
    </message>
    <message>
        <source>%1 now opens with %2.</source>
        <translation>%1 se abre ahora con %2.</translation>
    </message>
    <message>
        <source>Description: %1, made for another image, so the pictures may be wrong. File &gt; Choose Description picks the one for this image.</source>
        <translation>Descripción: %1, hecha para otra imagen, así que las imágenes pueden ser erróneas. Archivo &gt; Elegir descripción elige la de esta imagen.</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>The pictures may be wrong: %1 was made for another image.</source>
        <translation>Las imágenes pueden ser erróneas: %1 se hizo para otra imagen.</translation>
    </message>
</context>
<context>
    <name>brickyard::DialogCommands</name>
    <message>
        <source>&amp;Jump To</source>
        <translation>Ir &amp;a</translation>
    </message>
    <message>
        <source>Starting &amp;Lives Editor</source>
        <translation>Editor de vi&amp;das iniciales</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Pr&amp;eferencias</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Restore Po&amp;ints...</source>
        <translation>Pu&amp;ntos de restauración...</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Importar nivel</translation>
    </message>
    <message>
        <source>Import Designer Level</source>
        <translation>Importar nivel de diseño</translation>
    </message>
    <message>
        <source>&amp;Import Level...</source>
        <translation>&amp;Importar nivel...</translation>
    </message>
    <message>
        <source>&amp;Export Level...</source>
        <translation>E&amp;xportar nivel...</translation>
    </message>
    <message>
        <source>Export &amp;SaveState...</source>
        <translation>Exportar desde es&amp;tado guardado...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Atajos de &amp;teclado...</translation>
    </message>
</context>
<context>
    <name>brickyard::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Replace Block Type...</source>
        <translation>&amp;Reemplazar tipo de bloque...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Reemplazar tipo de bloque</translation>
    </message>
    <message>
        <source>Replace Block Type in All Phases</source>
        <translation>Reemplazar tipo de bloque en todas las fases</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cells copied.</source>
        <translation>Celdas copiadas.</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Fase %1 copiada.</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;No seleccionar nada</translation>
    </message>
    <message>
        <source>Nothing is selected to cut.</source>
        <translation>No hay nada seleccionado para cortar.</translation>
    </message>
    <message>
        <source>Nothing is selected to cut. Exit is %1.</source>
        <translation>No hay nada seleccionado para cortar. Salir es %1.</translation>
    </message>
    <message>
        <source>Invert &amp;Selection</source>
        <translation>Invertir se&amp;lección</translation>
    </message>
    <message>
        <source>Cut needs a rectangular selection.</source>
        <translation>Cortar necesita una selección rectangular.</translation>
    </message>
    <message>
        <source>Copy needs a rectangular selection.</source>
        <translation>Copiar necesita una selección rectangular.</translation>
    </message>
    <message>
        <source>Flipping needs a rectangular selection.</source>
        <translation>Voltear necesita una selección rectangular.</translation>
    </message>
</context>
<context>
    <name>brickyard::Errors</name>
    <message>
        <source>Phase %1 lies outside an image of %2 bytes.</source>
        <translation>La fase %1 queda fuera de una imagen de %2 bytes.</translation>
    </message>
    <message>
        <source>The starting-lives byte lies outside an image of %1 bytes.</source>
        <translation>El byte de las vidas iniciales queda fuera de una imagen de %1 bytes.</translation>
    </message>
    <message>
        <source>The description names %1 phases; Brickyard compares 0 to %2.</source>
        <translation>La descripción indica %1 fases; Brickyard compara de 0 a %2.</translation>
    </message>
    <message>
        <source>The patched image would no longer fit the description file:

%1</source>
        <translation>La imagen parcheada ya no se ajustaría al archivo de descripción:

%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of phases such as 3,7-9.</source>
        <translation>«%1» no es una lista de fases como 3,7-9.</translation>
    </message>
    <message>
        <source>The range %1-%2 runs backwards.</source>
        <translation>El intervalo %1-%2 va hacia atrás.</translation>
    </message>
    <message>
        <source>This ROM image has phases 1 to %1; there is no phase %2.</source>
        <translation>Esta imagen ROM tiene las fases 1 a %1; no hay fase %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot use this ROM image with the description file %1:

%2</source>
        <translation>Brickyard no puede usar esta imagen ROM con el archivo de descripción %1:

%2</translation>
    </message>
    <message>
        <source>Brickyard cannot revert to %1: the file now has %2 bytes, the open image %3.</source>
        <translation>Brickyard no puede volver a %1: el archivo tiene ahora %2 bytes y la imagen abierta %3.</translation>
    </message>
    <message>
        <source>%1 now has %2 bytes, and the open image has %3: open it again to see it.</source>
        <translation>%1 tiene ahora %2 bytes y la imagen abierta tiene %3: vuelva a abrirlo para verlo.</translation>
    </message>
    <message>
        <source>Brickyard has no ROM image open.</source>
        <translation>Brickyard no tiene ninguna imagen ROM abierta.</translation>
    </message>
    <message>
        <source>The new image has %1 bytes; the open image has %2.</source>
        <translation>La nueva imagen tiene %1 bytes; la imagen abierta tiene %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard no puede aplicar %1: cambia el tamaño de la imagen (%2 bytes, después %3).</translation>
    </message>
    <message>
        <source>Phase %1 lies outside the image.</source>
        <translation>La fase %1 queda fuera de la imagen.</translation>
    </message>
    <message>
        <source>The emulator command ends in a backslash.</source>
        <translation>La orden del emulador termina en una barra invertida.</translation>
    </message>
    <message>
        <source>The emulator command has a %1 at character %2 that is not closed.</source>
        <translation>La orden del emulador tiene un %1 en el carácter %2 que no se cierra.</translation>
    </message>
    <message>
        <source>The emulator command is empty.</source>
        <translation>La orden del emulador está vacía.</translation>
    </message>
    <message>
        <source>Brickyard cannot start the emulator: %1
%2</source>
        <translation>Brickyard no puede iniciar el emulador: %1
%2</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: this image has phases 1 to %2.</source>
        <translation>Brickyard no puede probar la fase %1: esta imagen tiene las fases 1 a %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: the phase lies outside the image.</source>
        <translation>Brickyard no puede probar la fase %1: la fase queda fuera de la imagen.</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot read this FCEUX save state: %1</source>
        <translation>Brickyard no puede leer este estado guardado de FCEUX: %1</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>El archivo indicado no existe</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 names phase %2; phases are numbered 1 to %3.</source>
        <translation>%1 indica la fase %2; las fases van numeradas de 1 a %3.</translation>
    </message>
    <message>
        <source>Phase %1 has more than one file in %2.</source>
        <translation>La fase %1 tiene más de un archivo en %2.</translation>
    </message>
    <message>
        <source>%1 is not a level data file: %2</source>
        <translation>%1 no es un archivo de datos de nivel: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no phase files (phase-001.wcd to phase-%2.wcd).</source>
        <translation>La carpeta %1 no contiene archivos de fase (phase-001.wcd a phase-%2.wcd).</translation>
    </message>
    <message>
        <source>The pack holds phases %1 to %2; put at phase %3 it would reach phase %4, but the image has phases 1 to %5.</source>
        <translation>El paquete contiene las fases %1 a %2; colocado en la fase %3 llegaría a la fase %4, pero la imagen tiene las fases 1 a %5.</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to export: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard necesita un nivel de diseño que exportar: elija uno de Nivel de diseño 1 a Nivel de diseño %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot export Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard no puede exportar el nivel de diseño %1: el nivel necesita un estado guardado de al menos %2 bytes, y este tiene %3 bytes.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>File %1 is too large (%2 bytes, at most %3)</source>
        <translation>El archivo %1 es demasiado grande (%2 bytes, como máximo %3)</translation>
    </message>
    <message>
        <source>Another program is using %1: it held the file for %2 seconds without finishing. Try again when it is done.</source>
        <translation>Otro programa está usando %1: ha retenido el archivo %2 segundos sin terminar. Vuelva a intentarlo cuando haya acabado.</translation>
    </message>
    <message>
        <source>Read outside the ROM image at offset %1</source>
        <translation>Lectura fuera de la imagen ROM en la posición %1</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>No se puede codificar la imagen como PNG</translation>
    </message>
    <message>
        <source>%1 is not recovery data of this Brickyard: %2</source>
        <translation>%1 no son datos de recuperación de este Brickyard: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1</source>
        <translation>No se puede bloquear %1</translation>
    </message>
    <message>
        <source>%1 is not a restore point index of this Brickyard: %2</source>
        <translation>%1 no es un índice de puntos de restauración de este Brickyard: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The restore points in %1 belong to %2, not to %3.</source>
        <translation>Los puntos de restauración de %1 pertenecen a %2, no a %3.</translation>
    </message>
    <message>
        <source>The restore points of %1 are unavailable: the image has changed since Brickyard last wrote it, and the copy of what it wrote (%2) is missing or damaged.</source>
        <translation>Los puntos de restauración de %1 no están disponibles: la imagen ha cambiado desde que Brickyard la escribió por última vez, y la copia de lo escrito (%2) falta o está dañada.</translation>
    </message>
    <message>
        <source>%1 has %2 restore points; there is no point %3.</source>
        <translation>%1 tiene %2 puntos de restauración; no hay punto %3.</translation>
    </message>
    <message>
        <source>Restore point %1 of %2 is unavailable: %3</source>
        <translation>El punto de restauración %1 de %2 no está disponible: %3</translation>
    </message>
    <message>
        <source>it makes other bytes than the index records.</source>
        <translation>da otros bytes que los que registra el índice.</translation>
    </message>
    <message>
        <source>Cannot record a restore point for %1: %2</source>
        <translation>No se puede registrar un punto de restauración para %1: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this BPS patch: %1</source>
        <translation>Brickyard no puede aplicar este parche BPS: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make a patch of files over 64 MiB, and the %1 file has %2 bytes.</source>
        <translation>Brickyard no puede crear un parche de archivos de más de 64 MiB, y el archivo %1 tiene %2 bytes.</translation>
    </message>
    <message>
        <source>Brickyard can make an aligned patch only of two files of one size up to 64 MiB.</source>
        <translation>Brickyard solo puede crear un parche alineado de dos archivos del mismo tamaño, de hasta 64 MiB.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this IPS patch: %1</source>
        <translation>Brickyard no puede aplicar este parche IPS: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make an IPS patch: IPS reaches only the first 16 MiB of a file, and the %1 file has %2 bytes. Make a BPS patch instead.</source>
        <translation>Brickyard no puede crear un parche IPS: IPS solo alcanza los primeros 16 MiB de un archivo, y el archivo %1 tiene %2 bytes. Cree un parche BPS en su lugar.</translation>
    </message>
    <message>
        <source>Brickyard makes IPS and BPS patches: name the patch file *.ips or *.bps, not %1.</source>
        <translation>Brickyard crea parches IPS y BPS: llame al archivo de parche *.ips o *.bps, no %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this patch: it is neither an IPS patch (which begins with &quot;PATCH&quot;) nor a BPS patch (&quot;BPS1&quot;).</source>
        <translation>Brickyard no puede aplicar este parche: no es un parche IPS (que empieza por «PATCH») ni un parche BPS («BPS1»).</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled.</source>
        <translation>Se ha cancelado la aplicación del parche.</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>«$%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot write file %1: its old contents cannot be kept safe while it is written over (%2)</source>
        <translation>No se puede escribir el archivo %1: su contenido anterior no se puede proteger mientras se sobrescribe (%2)</translation>
    </message>
    <message>
        <source>Another program is writing %1; try again when it has finished.</source>
        <translation>Otro programa está escribiendo %1; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <source>File %1 was left half written when a save was stopped, and cannot be put back: %2</source>
        <translation>El archivo %1 quedó a medio escribir al detenerse un guardado, y no se puede restablecer: %2</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>está cortado.</translation>
    </message>
    <message>
        <source>a number at byte %1 is too large.</source>
        <translation>un número en el byte %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the %2.</source>
        <translation>la acción del byte %1 copia desde fuera %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BPS1&quot;.</source>
        <translation>no empieza por «BPS1».</translation>
    </message>
    <message>
        <source>it is damaged: its CRC-32 is %1, and it should be %2.</source>
        <translation>está dañado: su CRC-32 es %1 y debería ser %2.</translation>
    </message>
    <message>
        <source>it was made for a file of %1 bytes, and this one has %2 bytes.</source>
        <translation>se hizo para un archivo de %1 bytes, y este tiene %2 bytes.</translation>
    </message>
    <message>
        <source>it was made for another file: that file&apos;s CRC-32 is %1, and this one&apos;s is %2.</source>
        <translation>se hizo para otro archivo: el CRC-32 de aquel es %1 y el de este es %2.</translation>
    </message>
    <message>
        <source>it makes a file of %1 bytes, and Brickyard handles files up to 64 MiB.</source>
        <translation>produce un archivo de %1 bytes, y Brickyard maneja archivos de hasta 64 MiB.</translation>
    </message>
    <message>
        <source>the action at byte %1 writes past the end of the %2-byte result.</source>
        <translation>la acción del byte %1 escribe más allá del final del resultado de %2 bytes.</translation>
    </message>
    <message>
        <source>the action at byte %1 reads past the end of the original file.</source>
        <translation>la acción del byte %1 lee más allá del final del archivo original.</translation>
    </message>
    <message>
        <source>original file</source>
        <translation>del archivo original</translation>
    </message>
    <message>
        <source>result</source>
        <translation>del resultado</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the result.</source>
        <translation>la acción del byte %1 copia desde fuera del resultado.</translation>
    </message>
    <message>
        <source>it ends after %1 of the %2 bytes it makes.</source>
        <translation>termina tras %1 de los %2 bytes que produce.</translation>
    </message>
    <message>
        <source>the result&apos;s CRC-32 is %1, and the patch expects %2.</source>
        <translation>el CRC-32 del resultado es %1 y el parche espera %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;PATCH&quot;.</source>
        <translation>no empieza por «PATCH».</translation>
    </message>
    <message>
        <source>it ends before its EOF marker.</source>
        <translation>termina antes de su marca EOF.</translation>
    </message>
    <message>
        <source>it ends inside the record at byte %1.</source>
        <translation>termina dentro del registro del byte %1.</translation>
    </message>
    <message>
        <source>the record at byte %1 writes up to offset %2, past the 16 MiB that IPS can reach.</source>
        <translation>el registro del byte %1 escribe hasta la posición %2, más allá de los 16 MiB que alcanza IPS.</translation>
    </message>
    <message>
        <source>it cuts the file to %1 bytes, more than the %2 bytes it patched.</source>
        <translation>corta el archivo a %1 bytes, más que los %2 bytes que parcheó.</translation>
    </message>
    <message>
        <source>%1 bytes follow its EOF marker, where only a 3-byte file size may stand.</source>
        <translation>tras su marca EOF siguen %1 bytes, donde solo puede haber un tamaño de archivo de 3 bytes.</translation>
    </message>
    <message>
        <source>its 16-byte header is cut short at %1 bytes.</source>
        <translation>su cabecera de 16 bytes está cortada en %1 bytes.</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, more than any save state holds.</source>
        <translation>su cabecera indica un tamaño de %1 bytes, más de lo que contiene cualquier estado guardado.</translation>
    </message>
    <message>
        <source>its header says %1 bytes follow it, and %2 do.</source>
        <translation>su cabecera dice que siguen %1 bytes, y siguen %2.</translation>
    </message>
    <message>
        <source>its header says %1 compressed bytes follow it, and %2 do.</source>
        <translation>su cabecera dice que siguen %1 bytes comprimidos, y siguen %2.</translation>
    </message>
    <message>
        <source>its compressed contents are damaged (zlib: %1).</source>
        <translation>su contenido comprimido está dañado (zlib: %1).</translation>
    </message>
    <message>
        <source>its contents inflate to more than the %1 bytes its header says.</source>
        <translation>su contenido se descomprime en más de los %1 bytes que indica su cabecera.</translation>
    </message>
    <message>
        <source>its contents inflate to %1 bytes, and its header says %2.</source>
        <translation>su contenido se descomprime en %1 bytes, y su cabecera indica %2.</translation>
    </message>
    <message>
        <source>a chunk header in the CPU section is cut short.</source>
        <translation>una cabecera de bloque de la sección CPU está cortada.</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; of %2 bytes runs past the end of the CPU section.</source>
        <translation>el bloque «%1» de %2 bytes pasa del final de la sección CPU.</translation>
    </message>
    <message>
        <source>the section header at byte %1 of its contents is cut short.</source>
        <translation>la cabecera de sección del byte %1 de su contenido está cortada.</translation>
    </message>
    <message>
        <source>section %1 of %2 bytes runs past the end of its contents.</source>
        <translation>la sección %1 de %2 bytes pasa del final de su contenido.</translation>
    </message>
    <message>
        <source>it holds no console RAM (no &quot;RAM&quot; chunk in its CPU section).</source>
        <translation>no contiene RAM de la consola (no hay bloque «RAM» en su sección CPU).</translation>
    </message>
    <message>
        <source>its console RAM has %1 bytes instead of %2.</source>
        <translation>su RAM de la consola tiene %1 bytes en lugar de %2.</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run.</source>
        <translation>%1 no es un programa que se pueda ejecutar.</translation>
    </message>
    <message>
        <source>%1 is neither on the PATH nor in /usr/games.</source>
        <translation>%1 no está ni en el PATH ni en /usr/games.</translation>
    </message>
    <message>
        <source>another file has taken its place since it was read</source>
        <translation>otro archivo ha ocupado su lugar desde que se leyó</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>no se pudo escribir entero (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>[General] NumberOfLevels = %1: the editor needs 1 to %2 phases</source>
        <translation>[General] NumberOfLevels = %1: el editor necesita de 1 a %2 fases</translation>
    </message>
    <message>
        <source>[Level%1] Offset (phase %2, %3 bytes)</source>
        <translation>[Level%1] Offset (fase %2, %3 bytes)</translation>
    </message>
    <message>
        <source>[Palette] LevelPalette (%1 level palette bytes)</source>
        <translation>[Palette] LevelPalette (%1 bytes de paleta de nivel)</translation>
    </message>
    <message>
        <source>[General] StartingLives (the starting-lives byte)</source>
        <translation>[General] StartingLives (el byte de las vidas iniciales)</translation>
    </message>
    <message>
        <source>%1 (tile list of %2 bytes)</source>
        <translation>%1 (lista de tiles de %2 bytes)</translation>
    </message>
    <message>
        <source>%1 names tile %2 of %3 (%4 bytes)</source>
        <translation>%1 indica el tile %2 de %3 (%4 bytes)</translation>
    </message>
    <message>
        <source>%1: offset %2 is negative</source>
        <translation>%1: el desplazamiento %2 es negativo</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 are negative</source>
        <translation>%1: los desplazamientos %2..%3 son negativos</translation>
    </message>
    <message>
        <source>%1: offset %2 lies outside the image (%3 bytes)</source>
        <translation>%1: el desplazamiento %2 queda fuera de la imagen (%3 bytes)</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 lie outside the image (%4 bytes)</source>
        <translation>%1: los desplazamientos %2..%3 quedan fuera de la imagen (%4 bytes)</translation>
    </message>
    <message>
        <source>the image was changed by another program before point %1, and what it held then was not kept.</source>
        <translation>la imagen fue modificada por otro programa antes del punto %1, y lo que contenía entonces no se guardó.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is missing.</source>
        <translation>falta el archivo del punto %1, %2.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is damaged: %3</source>
        <translation>el archivo del punto %1, %2, está dañado: %3</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>a line &quot;%1 ...&quot; is missing.</source>
        <translation>falta una línea «%1 ...».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0 to %2.</source>
        <translation>«%1» no es un número de 0 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CRC-32.</source>
        <translation>«%1» no es un CRC-32.</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>es demasiado grande.</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;.</source>
        <translation>su primera línea no es «%1».</translation>
    </message>
    <message>
        <source>its image path is not UTF-8 text.</source>
        <translation>su ruta de imagen no es texto UTF-8.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; line is not a size and a CRC-32.</source>
        <translation>su línea «saved» no es un tamaño y un CRC-32.</translation>
    </message>
    <message>
        <source>its bytes do not end where it says.</source>
        <translation>sus bytes no terminan donde indica.</translation>
    </message>
    <message>
        <source>something follows its last line.</source>
        <translation>algo sigue a su última línea.</translation>
    </message>
    <message>
        <source>it is damaged (its checksum does not match).</source>
        <translation>está dañado (su suma de comprobación no coincide).</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>su %1 «%2» no es un número de %3 a %4.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>a text in it is not UTF-8.</source>
        <translation>un texto que contiene no es UTF-8.</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>fase</translation>
    </message>
    <message>
        <source>its tip patch is not Base64.</source>
        <translation>su parche hacia el estado más reciente no es Base64.</translation>
    </message>
    <message>
        <source>it lists more than %1 points.</source>
        <translation>enumera más de %1 puntos.</translation>
    </message>
    <message>
        <source>its points are out of order.</source>
        <translation>sus puntos están desordenados.</translation>
    </message>
    <message>
        <source>it holds a line it does not expect: &quot;%1&quot;.</source>
        <translation>contiene una línea inesperada: «%1».</translation>
    </message>
    <message>
        <source>it names no image.</source>
        <translation>no indica ninguna imagen.</translation>
    </message>
    <message>
        <source>%1 is a link; a level pack must hold its phase files themselves.</source>
        <translation>%1 es un enlace; un paquete debe contener sus propios archivos de fase.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the input file %2</source>
        <translation>No se puede escribir el archivo %1: es el archivo de entrada %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 has 1 restore point; there is no point %2.</source>
        <translation>%1 tiene 1 punto de restauración; no hay punto %2.</translation>
    </message>
    <message>
        <source>The command does not run FCEUX on the image.</source>
        <translation>La orden no ejecuta FCEUX con la imagen.</translation>
    </message>
    <message>
        <source>not a RAM address (hexadecimal 0000 to 07FF, or 6000 to 7FFF)</source>
        <translation>no es una dirección de RAM (hexadecimal 0000 a 07FF, o 6000 a 7FFF)</translation>
    </message>
    <message>
        <source>write poweron or softreset</source>
        <translation>escriba poweron o softreset</translation>
    </message>
    <message>
        <source>write a number of frames from 0 to %1</source>
        <translation>escriba un número de fotogramas de 0 a %1</translation>
    </message>
    <message>
        <source>write steps such as 60:none,2:start,30:none (frames, then none or buttons joined by +: a, b, select, start, up, down, left, right)</source>
        <translation>escriba pasos como 60:none,2:start,30:none (fotogramas, luego none o botones unidos por +: a, b, select, start, up, down, left, right)</translation>
    </message>
    <message>
        <source>the steps last %1 frames, at most %2</source>
        <translation>los pasos duran %1 fotogramas, como máximo %2</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to import: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard necesita un nivel de diseño que importar: elija uno de Nivel de diseño 1 a Nivel de diseño %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot import Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard no puede importar el nivel de diseño %1: el nivel necesita un estado guardado de al menos %2 bytes, y este tiene %3 bytes.</translation>
    </message>
    <message>
        <source>not a ROM image: %1 bytes; the description needs at least %2 bytes</source>
        <translation>no es una imagen ROM: %1 bytes; la descripción necesita al menos %2 bytes</translation>
    </message>
    <message>
        <source>Brickyard cannot use this file with the description file %1: %2.</source>
        <translation>Brickyard no puede usar este archivo con el archivo de descripción %1: %2.</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a whole number from 0 to %4</source>
        <translation>[%1] %2 = %3: no es un número entero de 0 a %4</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a list of block types 0 to %4 separated by commas</source>
        <translation>[%1] %2 = %3: no es una lista de tipos de bloque de 0 a %4 separados por comas</translation>
    </message>
    <message>
        <source>[%1] Min = %2 is more than Max = %3</source>
        <translation>[%1] Min = %2 es mayor que Max = %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3</source>
        <translation>[Rules] %1 = %2: no hay %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3 to name its block types</source>
        <translation>[Rules] %1 = %2: no hay %3 que nombre sus tipos de bloque</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportLevelDialog</name>
    <message>
        <source>Export Level</source>
        <translation>Exportar nivel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Archivos de datos de Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has no phase to export: no ROM image is open.</source>
        <translation>Brickyard no tiene ninguna fase que exportar: no hay ninguna imagen ROM abierta.</translation>
    </message>
    <message>
        <source>%1 phase %2.wcd</source>
        <translation>%1 fase %2.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a file name to export the level to.</source>
        <translation>Brickyard necesita un nombre de archivo al que exportar el nivel.</translation>
    </message>
    <message>
        <source>Phase %1 exported to %2.</source>
        <translation>Fase %1 exportada a %2.</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportPhasesDialog</name>
    <message>
        <source>Export Phases</source>
        <translation>Exportar fases</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>Choose the folder to write the phases into.</source>
        <translation>Elija la carpeta en la que escribir las fases.</translation>
    </message>
    <message>
        <source>The last phase (%1) comes before the first (%2).</source>
        <translation>La última fase (%1) va antes que la primera (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 exported to %2.</source>
        <translation>
            <numerusform>Fase %1 exportada a %2.</numerusform>
            <numerusform>Fases %1 exportadas a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::FileCommands</name>
    <message>
        <source>&amp;Open ROM</source>
        <translation>&amp;Abrir ROM</translation>
    </message>
    <message>
        <source>&amp;Save ROM</source>
        <translation>&amp;Guardar ROM</translation>
    </message>
    <message>
        <source>&amp;Close ROM</source>
        <translation>Ce&amp;rrar ROM</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>Re&amp;vertir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Abrir recien&amp;te</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>ROM de NES (*.nes)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>Revert %1 to the file as last saved? Undo brings your changes back.</source>
        <translation>¿Revertir %1 a la última versión guardada? Deshacer recupera sus cambios.</translation>
    </message>
    <message>
        <source>Reverted to %1 as last saved.</source>
        <translation>Se ha revertido %1 a la última versión guardada.</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>Changes Saved. (%1)</source>
        <translation>Cambios guardados. (%1)</translation>
    </message>
</context>
<context>
    <name>brickyard::GuideWindow</name>
    <message>
        <source>Brickyard User Guide</source>
        <translation>Guía del usuario de Brickyard</translation>
    </message>
</context>
<context>
    <name>brickyard::ImageWatcher</name>
    <message>
        <source>%1 was deleted or moved away; Save writes it again.</source>
        <translation>%1 se ha eliminado o movido; Guardar lo vuelve a escribir.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Your changes stay in Undo.</source>
        <translation>%1 ha sido modificado por otro programa. ¿Volver a cargarlo? Sus cambios se conservan en Deshacer.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 ha sido modificado por otro programa y se ha vuelto a cargar.</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportLevelDialog</name>
    <message>
        <source>Import Level</source>
        <translation>Importar nivel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Archivos de datos de Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>El archivo indicado no existe</translation>
    </message>
    <message>
        <source>Brickyard has no phase to import into: no ROM image is open.</source>
        <translation>Brickyard no tiene ninguna fase en la que importar: no hay ninguna imagen ROM abierta.</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportPhasesDialog</name>
    <message>
        <source>Import Phases</source>
        <translation>Importar fases</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds phases %2.</source>
        <translation>
            <numerusform>%1 contiene la fase %2.</numerusform>
            <numerusform>%1 contiene las fases %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>First phase into:</source>
        <translation>Primera fase en:</translation>
    </message>
    <message>
        <source>From Phase %1 the pack would run past the last phase.</source>
        <translation>Desde la fase %1, el paquete pasaría de la última fase.</translation>
    </message>
    <message numerus="yes">
        <source>This replaces phases %1.</source>
        <translation>
            <numerusform>Esto reemplaza la fase %1.</numerusform>
            <numerusform>Esto reemplaza las fases %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Fase %1
%n celda cambiada</numerusform>
            <numerusform>Fase %1
%n celdas cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 already hold these levels: importing changes nothing.</source>
        <translation>
            <numerusform>La fase %1 ya contiene este nivel: importar no cambia nada.</numerusform>
            <numerusform>Las fases %1 ya contienen estos niveles: importar no cambia nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phases already hold their levels and stay as they are.</source>
        <translation>
            <numerusform>%n fase ya contiene su nivel y queda como está.</numerusform>
            <numerusform>%n fases ya contienen sus niveles y quedan como están.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::JumpToDialog</name>
    <message>
        <source>Jump To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is no phase %1: the last phase is %2.</source>
        <translation>No existe la fase %1: la última fase es la %2.</translation>
    </message>
    <message>
        <source>Type a phase number from 1 to %1.</source>
        <translation>Escriba un número de fase del 1 al %1.</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelFileDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation>Fase:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelView</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Fase %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Row %1, Column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>block type %1</source>
        <translation>tipo de bloque %1</translation>
    </message>
    <message>
        <source>block type %1 (%2)</source>
        <translation>tipo de bloque %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (tecla %2)</translation>
    </message>
    <message>
        <source>Open the Menu Bar</source>
        <translation>Abrir la barra de menús</translation>
    </message>
</context>
<context>
    <name>brickyard::PaletteNames</name>
    <message>
        <source>Built-in</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>The editor&apos;s built-in colours</source>
        <translation>Los colores integrados del editor</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Computed from a model of the NTSC video signal</source>
        <translation>Calculados a partir de un modelo de la señal de vídeo NTSC</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Shades of grey, the brightness of the NTSC model</source>
        <translation>Tonos de gris con el brillo del modelo NTSC</translation>
    </message>
</context>
<context>
    <name>brickyard::PatchPreviewDialog</name>
    <message>
        <source>Apply Patch</source>
        <translation>Aplicar parche</translation>
    </message>
    <message>
        <source>%1 changes nothing in this image.</source>
        <translation>%1 no cambia nada en esta imagen.</translation>
    </message>
    <message>
        <source>Starting lives: %1 to %2</source>
        <translation>Vidas iniciales: de %1 a %2</translation>
    </message>
    <message>
        <source>No bytes elsewhere (graphics, code) change</source>
        <translation>No cambia ningún byte en otra parte (gráficos, código)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Aplicar el parche %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n phases. Choose what to apply:</source>
        <translation>
            <numerusform>%1 cambia %n fase. Elija qué aplicar:</numerusform>
            <numerusform>%1 cambia %n fases. Elija qué aplicar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Fase %1
%n celda cambiada</numerusform>
            <numerusform>Fase %1
%n celdas cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes elsewhere (graphics, code), all or none</source>
        <translation>
            <numerusform>%Ln byte en otra parte (gráficos, código), todos o ninguno</numerusform>
            <numerusform>%Ln bytes en otra parte (gráficos, código), todos o ninguno</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::PhaseCommands</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>S&amp;wap Phase With...</source>
        <translation>&amp;Intercambiar fase con...</translation>
    </message>
    <message>
        <source>Export Phas&amp;es...</source>
        <translation>E&amp;xportar fases...</translation>
    </message>
    <message>
        <source>Impo&amp;rt Phases...</source>
        <translation>Importar &amp;fases...</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase and no cells.</source>
        <translation>No se ha pegado nada: el portapapeles no contiene ninguna fase ni celdas.</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Pegar fase</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Importar fases</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>Pegar en el &amp;mismo lugar</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no cells copied from a place.</source>
        <translation>No se ha pegado nada: el portapapeles no contiene celdas copiadas de un lugar.</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>Pegar en el mismo lugar</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>%1
Differs from %2</source>
        <translation>%1
Difiere de %2</translation>
    </message>
    <message>
        <source>Breaks a rule of the description (see Problems)</source>
        <translation>Incumple una regla de la descripción (vea Problemas)</translation>
    </message>
</context>
<context>
    <name>brickyard::PlayAndShareCommands</name>
    <message>
        <source>Test Phase in E&amp;mulator</source>
        <translation>Probar la fase en el e&amp;mulador</translation>
    </message>
    <message>
        <source>Create Patc&amp;h...</source>
        <translation>Crear &amp;parche...</translation>
    </message>
    <message>
        <source>Appl&amp;y Patch...</source>
        <translation>Aplicar parc&amp;he...</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Fase %1 iniciada en el emulador.</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Parches (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Parche guardado en %1.</translation>
    </message>
    <message>
        <source>Applying %1…</source>
        <translation>Aplicando %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled; the image is as it was.</source>
        <translation>Se ha cancelado la aplicación del parche; la imagen no ha cambiado.</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Aplicar parche</translation>
    </message>
    <message>
        <source>Emulator closed</source>
        <translation>Emulador cerrado</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator</source>
        <translation>Jugando la fase %1 en el emulador</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator. It does not follow edits: only FCEUX does, so press F5 again after a change.</source>
        <translation>Fase %1 iniciada en el emulador. No sigue los cambios (solo FCEUX lo hace): pulse F5 de nuevo tras un cambio.</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator; the description&apos;s [Play] values left out: %2</source>
        <translation>Jugando la fase %1 en el emulador; valores de [Play] de la descripción omitidos: %2</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Palettes:</source>
        <translation>Paletas:</translation>
    </message>
    <message>
        <source>Palette Description:</source>
        <translation>Descripción de la paleta:</translation>
    </message>
    <message>
        <source>Enable Gridlines By Default</source>
        <translation>Mostrar la cuadrícula por defecto</translation>
    </message>
    <message>
        <source>Gridlines Colour:</source>
        <translation>Color de la cuadrícula:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>Emulador:</translation>
    </message>
    <message>
        <source>The command that starts the emulator; %f stands for the image.</source>
        <translation>La orden que inicia el emulador; %f representa la imagen.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>The language changes when Brickyard starts again.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Brickyard.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>brickyard::ProblemsDock</name>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>Pro&amp;blemas</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>No image is open.</source>
        <translation>No hay ninguna imagen abierta.</translation>
    </message>
    <message>
        <source>The description gives no rules for phases.</source>
        <translation>La descripción no da reglas para las fases.</translation>
    </message>
    <message>
        <source>Every phase meets the description&apos;s rules.</source>
        <translation>Todas las fases cumplen las reglas de la descripción.</translation>
    </message>
    <message numerus="yes">
        <source>%n phases break the description&apos;s rules:</source>
        <translation>
            <numerusform>%n fase incumple las reglas de la descripción:</numerusform>
            <numerusform>%n fases incumplen las reglas de la descripción:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::RecoveryController</name>
    <message>
        <source>Brickyard cannot keep recovery data: %1</source>
        <translation>Brickyard no puede guardar datos de recuperación: %1</translation>
    </message>
    <message>
        <source>%1

Brickyard has set it aside.</source>
        <translation>%1

Brickyard ha apartado estos datos de recuperación.</translation>
    </message>
    <message>
        <source>Brickyard closed while %1 had unsaved changes. Recover them?</source>
        <translation>Brickyard se cerró mientras %1 tenía cambios sin guardar. ¿Recuperarlos?</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ya no existe.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since then.</source>
        <translation>%1 ha cambiado en el disco desde entonces.</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
</context>
<context>
    <name>brickyard::ReplaceBlockTypeDialog</name>
    <message>
        <source>Block type %1 (key %2)</source>
        <translation>Tipo de bloque %1 (tecla %2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Reemplazar tipo de bloque</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>In this phase</source>
        <translation>En esta fase</translation>
    </message>
    <message>
        <source>In all phases</source>
        <translation>En todas las fases</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Block type %1 (%2, key %3)</source>
        <translation>Tipo de bloque %1 (%2, tecla %3)</translation>
    </message>
</context>
<context>
    <name>brickyard::RestorePointsDialog</name>
    <message>
        <source>Restore Points</source>
        <translation>Puntos de restauración</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nothing has written this image yet.</source>
        <translation>Esta imagen aún no se ha escrito.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message numerus="yes">
        <source>and %n more phases</source>
        <translation>
            <numerusform>y %n fase más</numerusform>
            <numerusform>y %n fases más</numerusform>
        </translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Restore Point</source>
        <translation>Punto de restauración</translation>
    </message>
    <message>
        <source>This write changed nothing.</source>
        <translation>Esta escritura no cambió nada.</translation>
    </message>
    <message>
        <source>Starting lives %1 → %2</source>
        <translation>Vidas iniciales %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes changed</source>
        <translation>
            <numerusform>%n otro byte cambiado</numerusform>
            <numerusform>%n otros bytes cambiados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Rules</name>
    <message>
        <source>block type %1</source>
        <translation>tipo de bloque %1</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at least %4)</source>
        <translation>Fase %1: %2 %3 (al menos %4)</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at most %4)</source>
        <translation>Fase %1: %2 %3 (como mucho %4)</translation>
    </message>
    <message>
        <source>cells of group %1</source>
        <translation>celdas del grupo %1</translation>
    </message>
    <message>
        <source>Phase %1: no %2 (needs at least one)</source>
        <translation>Fase %1: ningún %2 (necesita al menos uno)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>brickyard::SaveStateExportDialog</name>
    <message>
        <source>Save State Export</source>
        <translation>Exportar desde estado guardado</translation>
    </message>
    <message>
        <source>Save State:</source>
        <translation>Estado guardado:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveles:</translation>
    </message>
    <message>
        <source>Designer Level %1</source>
        <translation>Nivel de diseño %1</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Archivo de destino:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>FCE Ultra (*.fc*)</source>
        <translation>FCE Ultra (*.fc*)</translation>
    </message>
    <message>
        <source>Wrecking Crew Data File (*.wcd)</source>
        <translation>Archivo de datos de Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level from the save state.</source>
        <translation>Brickyard ha exportado el nivel desde el estado guardado correctamente.</translation>
    </message>
    <message>
        <source>Import into Phase %1</source>
        <translation>Importar en la fase %1</translation>
    </message>
    <message>
        <source>designer level %1.wcd</source>
        <translation>nivel de diseño %1.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a save state: type its path or choose it with Browse.</source>
        <translation>Brickyard necesita un estado guardado: escriba su ruta o elíjalo con Examinar.</translation>
    </message>
    <message>
        <source>Brickyard needs an export file: type its path or choose it with Browse.</source>
        <translation>Brickyard necesita un archivo de destino: escriba su ruta o elíjalo con Examinar.</translation>
    </message>
    <message>
        <source>Import Designer Level %1</source>
        <translation>Importar nivel de diseño %1</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>Tecla o ratón</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Next phase (after the last, the first)</source>
        <translation>Fase siguiente (tras la última, la primera)</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Previous phase (before the first, the last)</source>
        <translation>Fase anterior (antes de la primera, la última)</translation>
    </message>
    <message>
        <source>0–9, A–F</source>
        <translation>0–9, A–F</translation>
    </message>
    <message>
        <source>Choose that block type (with no Ctrl, Alt or Shift)</source>
        <translation>Elegir ese tipo de bloque (sin Ctrl, Alt ni Mayús)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Move the cell cursor in the level view</source>
        <translation>Mover el cursor de celda en la vista del nivel</translation>
    </message>
    <message>
        <source>Shift+Arrow keys</source>
        <translation>Mayús+teclas de flecha</translation>
    </message>
    <message>
        <source>Select from the cell cursor</source>
        <translation>Seleccionar desde el cursor de celda</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Put the chosen block type under the cell cursor</source>
        <translation>Poner el tipo de bloque elegido bajo el cursor de celda</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Place a floating paste where it shows</source>
        <translation>Colocar un pegado flotante donde se muestra</translation>
    </message>
    <message>
        <source>Ctrl+Mouse Wheel</source>
        <translation>Ctrl+rueda del ratón</translation>
    </message>
    <message>
        <source>Zoom around the mouse</source>
        <translation>Hacer zoom alrededor del ratón</translation>
    </message>
    <message>
        <source>Shift+Click with Fill</source>
        <translation>Mayús+clic con Rellenar</translation>
    </message>
    <message>
        <source>Replace every cell of that type in the phase</source>
        <translation>Reemplazar todas las celdas de ese tipo en la fase</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Pick up the cell&apos;s block type, whatever the tool</source>
        <translation>Tomar el tipo de bloque de la celda, con cualquier herramienta</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsEditor</name>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atajos de teclado:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tecla:</translation>
    </message>
    <message>
        <source>&amp;No Key</source>
        <translation>&amp;Sin tecla</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>Restaurar &amp;valores predeterminados</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give that command another key first.</source>
        <translation>%1 ya es la tecla de %2. Primero asigne otra tecla a ese comando.</translation>
    </message>
    <message>
        <source>%1 belongs to the level view (block types, paging and the cell cursor); no command can take it.</source>
        <translation>%1 pertenece a la vista del nivel (tipos de bloque, paso de fases y cursor de celda); ningún comando puede usarla.</translation>
    </message>
</context>
<context>
    <name>brickyard::StartPage</name>
    <message>
        <source>Open Image...</source>
        <translation>Abrir imagen...</translation>
    </message>
    <message>
        <source>Try the Demo Image</source>
        <translation>Probar la imagen de demostración</translation>
    </message>
    <message>
        <source>Recent images:</source>
        <translation>Imágenes recientes:</translation>
    </message>
    <message>
        <source>You can also drop an image (.nes) on this window to open it.</source>
        <translation>También puede soltar una imagen (.nes) en esta ventana para abrirla.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no encontrada)</translation>
    </message>
    <message>
        <source>No images opened yet.</source>
        <translation>Todavía no se ha abierto ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>brickyard::StartingLivesDialog</name>
    <message>
        <source>Starting Lives</source>
        <translation>Vidas iniciales</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>brickyard::StatisticsDock</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statisti&amp;cs</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>This phase</source>
        <translation>Esta fase</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Choose a block type to list the phases that use it.</source>
        <translation>Elija un tipo de bloque para listar las fases que lo usan.</translation>
    </message>
    <message>
        <source>No phase uses %1.</source>
        <translation>Ninguna fase usa %1.</translation>
    </message>
    <message>
        <source>Phases that use %1, most first:</source>
        <translation>Fases que usan %1, primero las que más:</translation>
    </message>
    <message numerus="yes">
        <source>Phase %1: %n cells</source>
        <translation>
            <numerusform>Fase %1: %n celda</numerusform>
            <numerusform>Fase %1: %n celdas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::SwapPhaseDialog</name>
    <message>
        <source>Swap Phase With</source>
        <translation>Intercambiar fase con</translation>
    </message>
    <message>
        <source>Swap Phase %1 with:</source>
        <translation>Intercambiar la fase %1 con:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>brickyard::ViewCommands</name>
    <message>
        <source>Show &amp;Gridlines</source>
        <translation>Mostrar la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>Export Pic&amp;ture...</source>
        <translation>Exportar &amp;imagen...</translation>
    </message>
    <message>
        <source>P&amp;hases</source>
        <translation>&amp;Fases</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message>
        <source>%1 phase %2.png</source>
        <translation>%1 fase %2.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>brickyard::ZoomButton</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
</context>
</TS>
