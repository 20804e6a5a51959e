<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>Brickyard has successfully exported the level</source>
        <translation>Brickyard ha exportado el nivel correctamente</translation>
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
    <name>brickyard::MainWindow</name>
    <message>
        <source>Open ROM</source>
        <translation>Abrir ROM</translation>
    </message>
    <message>
        <source>Save ROM</source>
        <translation>Guardar ROM</translation>
    </message>
    <message>
        <source>Close ROM</source>
        <translation>Cerrar ROM</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Starting Lives Editor</source>
        <translation>Editor de vidas iniciales</translation>
    </message>
    <message>
        <source>Import Level..</source>
        <translation>Importar nivel..</translation>
    </message>
    <message>
        <source>Export Level..</source>
        <translation>Exportar nivel..</translation>
    </message>
    <message>
        <source>Export SaveState</source>
        <translation>Exportar desde estado guardado</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Acerca de..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy Phase</source>
        <translation>Copiar fase</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Pegar fase</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Exportar imagen...</translation>
    </message>
    <message>
        <source>Test Phase in Emulator</source>
        <translation>Probar la fase en el emulador</translation>
    </message>
    <message>
        <source>Create Patch...</source>
        <translation>Crear parche...</translation>
    </message>
    <message>
        <source>Apply Patch...</source>
        <translation>Aplicar parche...</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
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
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Row %1, Column %2: block type %3</source>
        <translation>Fila %1, columna %2: tipo de bloque %3</translation>
    </message>
    <message>
        <source>Block type %1</source>
        <translation>Tipo de bloque %1</translation>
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
        <source>Changes Saved.</source>
        <translation>Cambios guardados.</translation>
    </message>
    <message>
        <source>Do you want to save the ROM before closing?</source>
        <translation>¿Desea guardar la ROM antes de cerrarla?</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Borrar la lista</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Fase %1 copiada.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase.</source>
        <translation>No se ha pegado nada: el portapapeles no contiene ninguna fase.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Fase %1 iniciada en el emulador.</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Parche guardado en %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard no puede aplicar %1: cambia el tamaño de la imagen (%2 bytes, después %3).</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Aplicar el parche %1</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Fase %2</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Parches (*.ips *.bps)</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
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
</context>
<context>
    <name>brickyard::Prompts</name>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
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
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
</TS>
