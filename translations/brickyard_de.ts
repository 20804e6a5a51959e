<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RomDocument</name>
    <message>
        <source>Paint 1 Cell in Phase %1</source>
        <translation>1 Zelle in Phase %1 malen</translation>
    </message>
    <message>
        <source>Paint %1 Cells in Phase %2</source>
        <translation>%1 Zellen in Phase %2 malen</translation>
    </message>
    <message>
        <source>%1 into Phase %2</source>
        <translation>%1 in Phase %2</translation>
    </message>
    <message>
        <source>Starting Lives %1 → %2</source>
        <translation>Startleben %1 → %2</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Level importieren</translation>
    </message>
</context>
<context>
    <name>brickyard</name>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
</context>
<context>
    <name>brickyard::AboutDialog</name>
    <message>
        <source>About Brickyard</source>
        <translation>Über Brickyard</translation>
    </message>
    <message>
        <source>Brickyard is a level editor for the NES game
Wrecking Crew.</source>
        <translation>Brickyard ist ein Level-Editor für das NES-Spiel
Wrecking Crew.</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportLevelDialog</name>
    <message>
        <source>Export Level</source>
        <translation>Level exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Wrecking-Crew-Datendateien (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has no phase to export: no ROM image is open.</source>
        <translation>Brickyard hat keine Phase zum Exportieren: Es ist kein ROM-Abbild geöffnet.</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level</source>
        <translation>Brickyard hat das Level erfolgreich exportiert</translation>
    </message>
</context>
<context>
    <name>brickyard::GuideWindow</name>
    <message>
        <source>Brickyard User Guide</source>
        <translation>Brickyard-Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportLevelDialog</name>
    <message>
        <source>Import Level</source>
        <translation>Level importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Wrecking-Crew-Datendateien (*.wcd)</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>Die angegebene Datei existiert nicht</translation>
    </message>
    <message>
        <source>Brickyard has no phase to import into: no ROM image is open.</source>
        <translation>Brickyard hat keine Phase, in die importiert werden kann: Es ist kein ROM-Abbild geöffnet.</translation>
    </message>
</context>
<context>
    <name>brickyard::JumpToDialog</name>
    <message>
        <source>Jump To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelFileDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation>Phase:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Open ROM</source>
        <translation>ROM öffnen</translation>
    </message>
    <message>
        <source>Save ROM</source>
        <translation>ROM speichern</translation>
    </message>
    <message>
        <source>Close ROM</source>
        <translation>ROM schließen</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Starting Lives Editor</source>
        <translation>Startleben bearbeiten</translation>
    </message>
    <message>
        <source>Import Level..</source>
        <translation>Level importieren..</translation>
    </message>
    <message>
        <source>Export Level..</source>
        <translation>Level exportieren..</translation>
    </message>
    <message>
        <source>Export SaveState</source>
        <translation>Aus Speicherstand exportieren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Gitterlinien anzeigen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy Phase</source>
        <translation>Phase kopieren</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Phase einfügen</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Bild exportieren...</translation>
    </message>
    <message>
        <source>Test Phase in Emulator</source>
        <translation>Phase im Emulator testen</translation>
    </message>
    <message>
        <source>Create Patch...</source>
        <translation>Patch erstellen...</translation>
    </message>
    <message>
        <source>Apply Patch...</source>
        <translation>Patch anwenden...</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Row %1, Column %2: block type %3</source>
        <translation>Zeile %1, Spalte %2: Blocktyp %3</translation>
    </message>
    <message>
        <source>Block type %1</source>
        <translation>Blocktyp %1</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>NES-ROMs (*.nes)</translation>
    </message>
    <message>
        <source>Changes Saved.</source>
        <translation>Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to save the ROM before closing?</source>
        <translation>Möchten Sie das ROM vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Phase %1 kopiert.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält keine Phase.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Phase %1 im Emulator gestartet.</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Patch nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard kann %1 nicht anwenden: Der Patch ändert die Größe des Abbilds (%2 Bytes, danach %3).</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Phase %2</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Patches (*.ips *.bps)</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Palettes:</source>
        <translation>Paletten:</translation>
    </message>
    <message>
        <source>Palette Description:</source>
        <translation>Palettenbeschreibung:</translation>
    </message>
    <message>
        <source>Enable Gridlines By Default</source>
        <translation>Gitterlinien standardmäßig anzeigen</translation>
    </message>
    <message>
        <source>Gridlines Colour:</source>
        <translation>Farbe der Gitterlinien:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>Emulator:</translation>
    </message>
    <message>
        <source>The command that starts the emulator; %f stands for the image.</source>
        <translation>Der Befehl, der den Emulator startet; %f steht für das Abbild.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>The language changes when Brickyard starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Brickyard.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>brickyard::SaveStateExportDialog</name>
    <message>
        <source>Save State Export</source>
        <translation>Export aus Speicherstand</translation>
    </message>
    <message>
        <source>Save State:</source>
        <translation>Speicherstand:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Designer Level %1</source>
        <translation>Designer-Level %1</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Zieldatei:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>FCE Ultra (*.fc*)</source>
        <translation>FCE Ultra (*.fc*)</translation>
    </message>
    <message>
        <source>Wrecking Crew Data File (*.wcd)</source>
        <translation>Wrecking-Crew-Datendatei (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level from the save state.</source>
        <translation>Brickyard hat das Level erfolgreich aus dem Speicherstand exportiert.</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickyard::StartPage</name>
    <message>
        <source>Open Image...</source>
        <translation>Abbild öffnen...</translation>
    </message>
    <message>
        <source>Try the Demo Image</source>
        <translation>Demo-Abbild ausprobieren</translation>
    </message>
    <message>
        <source>Recent images:</source>
        <translation>Zuletzt verwendete Abbilder:</translation>
    </message>
    <message>
        <source>You can also drop an image (.nes) on this window to open it.</source>
        <translation>Sie können ein Abbild (.nes) auch auf dieses Fenster ziehen, um es zu öffnen.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>No images opened yet.</source>
        <translation>Noch keine Abbilder geöffnet.</translation>
    </message>
</context>
<context>
    <name>brickyard::StartingLivesDialog</name>
    <message>
        <source>Starting Lives</source>
        <translation>Startleben</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Leben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
