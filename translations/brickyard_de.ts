<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PhaseChangeReport</name>
    <message>
        <source>%1 changed no phase.</source>
        <translation>%1 hat keine Phase geändert.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed phases %2.</source>
        <translation>
            <numerusform>%1 hat Phase %2 geändert.</numerusform>
            <numerusform>%1 hat die Phasen %2 geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>phases %1</source>
        <translation>
            <numerusform>Phase %1</numerusform>
            <numerusform>Phasen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starting lives %1 → %2</source>
        <translation>Startleben %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n weiteres Byte</numerusform>
            <numerusform>%n weitere Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed %2.</source>
        <translation>%1 hat %2 geändert.</translation>
    </message>
</context>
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
    <message>
        <source>Copy Phase %1 over %2</source>
        <translation>Phase %1 über Phase %2 kopieren</translation>
    </message>
    <message>
        <source>%1 in Phase %2</source>
        <translation>%1 in Phase %2</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Phasen importieren</translation>
    </message>
    <message>
        <source>Move Phase %1 to %2</source>
        <translation>Phase %1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Swap Phases %1 and %2</source>
        <translation>Phasen %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Change Selection in Phase %1</source>
        <translation>Auswahl in Phase %1 ändern</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Blocktyp ersetzen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>Fi&amp;ll</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Li&amp;ne</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Moving needs a rectangular selection.</source>
        <translation>Verschieben braucht eine rechteckige Auswahl.</translation>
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
    <message>
        <source>Version %1

Free software under the GNU General Public License, version 3 or later (%2), with no warranty.</source>
        <translation>Version %1

Freie Software unter der GNU General Public License, Version 3 oder neuer (%2), ohne jede Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>&amp;Nächster Unterschied</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>Vo&amp;rheriger Unterschied</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>Vergleich &amp;beenden</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>NES-ROMs (*.nes)</translation>
    </message>
    <message>
        <source>No phase differs from %1.</source>
        <translation>Keine Phase unterscheidet sich von %1.</translation>
    </message>
    <message>
        <source>no phase differs</source>
        <translation>keine Phase weicht ab</translation>
    </message>
    <message>
        <source>starting lives %1 there, %2 here</source>
        <translation>Startleben dort %1, hier %2</translation>
    </message>
    <message>
        <source>Comparing with %1: %2</source>
        <translation>Vergleich mit %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the comparison&apos;s status text</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n phases differ</source>
        <translation>
            <numerusform>%n Phase weicht ab</numerusform>
            <numerusform>%n Phasen weichen ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells here</source>
        <translation>
            <numerusform>%n Zelle hier</numerusform>
            <numerusform>%n Zellen hier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>also %Ln bytes elsewhere</source>
        <translation>
            <numerusform>außerdem %Ln Byte anderswo</numerusform>
            <numerusform>außerdem %Ln Bytes anderswo</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonSession</name>
    <message>
        <source>Brickyard cannot compare with %1: the description of the open image does not fit it.

%2</source>
        <translation>Brickyard kann nicht mit %1 vergleichen: Die Beschreibung des geöffneten Abbilds passt nicht dazu.

%2</translation>
    </message>
</context>
<context>
    <name>brickyard::DescriptionCommands</name>
    <message>
        <source>Choose &amp;Description...</source>
        <translation>Beschreibung fes&amp;tlegen...</translation>
    </message>
    <message>
        <source>Descriptions (*.ini)</source>
        <translation>Beschreibungen (*.ini)</translation>
    </message>
    <message>
        <source>Reading the image with %1 clears the undo history. Your changes stay, unsaved. Go on?</source>
        <translation>Wird das Abbild mit %1 gelesen, wird der Rückgängig-Verlauf geleert. Ihre Änderungen bleiben, ungespeichert. Fortfahren?</translation>
    </message>
    <message>
        <source>%1 now opens with %2.</source>
        <translation>%1 wird nun mit %2 geöffnet.</translation>
    </message>
    <message>
        <source>Description: %1, made for another image, so the pictures may be wrong. File &gt; Choose Description picks the one for this image.</source>
        <translation>Beschreibung: %1, für ein anderes Abbild erstellt, daher können die Bilder falsch sein. Datei &gt; Beschreibung festlegen wählt die für dieses Abbild.</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>The pictures may be wrong: %1 was made for another image.</source>
        <translation>Die Bilder können falsch sein: %1 wurde für ein anderes Abbild erstellt.</translation>
    </message>
</context>
<context>
    <name>brickyard::DialogCommands</name>
    <message>
        <source>&amp;Jump To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Starting &amp;Lives Editor</source>
        <translation>&amp;Startleben bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>Restore Po&amp;ints...</source>
        <translation>&amp;Wiederherstellungspunkte...</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Level importieren</translation>
    </message>
    <message>
        <source>Import Designer Level</source>
        <translation>Designer-Level importieren</translation>
    </message>
    <message>
        <source>&amp;Import Level...</source>
        <translation>Level &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Level...</source>
        <translation>Level &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;SaveState...</source>
        <translation>Aus &amp;Speicherstand exportieren...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Brickyard...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Tastenkürzel...</translation>
    </message>
</context>
<context>
    <name>brickyard::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Replace Block Type...</source>
        <translation>Blocktyp &amp;ersetzen...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Blocktyp ersetzen</translation>
    </message>
    <message>
        <source>Replace Block Type in All Phases</source>
        <translation>Blocktyp in allen Phasen ersetzen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cells copied.</source>
        <translation>Zellen kopiert.</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Phase %1 kopiert.</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Nichts auswählen</translation>
    </message>
    <message>
        <source>Nothing is selected to cut.</source>
        <translation>Nichts ist zum Ausschneiden ausgewählt.</translation>
    </message>
    <message>
        <source>Nothing is selected to cut. Exit is %1.</source>
        <translation>Nichts ist zum Ausschneiden ausgewählt. Beenden ist %1.</translation>
    </message>
    <message>
        <source>Invert &amp;Selection</source>
        <translation>Aus&amp;wahl umkehren</translation>
    </message>
    <message>
        <source>Cut needs a rectangular selection.</source>
        <translation>Ausschneiden braucht eine rechteckige Auswahl.</translation>
    </message>
    <message>
        <source>Copy needs a rectangular selection.</source>
        <translation>Kopieren braucht eine rechteckige Auswahl.</translation>
    </message>
    <message>
        <source>Flipping needs a rectangular selection.</source>
        <translation>Spiegeln braucht eine rechteckige Auswahl.</translation>
    </message>
</context>
<context>
    <name>brickyard::Errors</name>
    <message>
        <source>Phase %1 lies outside an image of %2 bytes.</source>
        <translation>Phase %1 liegt außerhalb eines Abbilds von %2 Bytes.</translation>
    </message>
    <message>
        <source>The starting-lives byte lies outside an image of %1 bytes.</source>
        <translation>Das Byte der Startleben liegt außerhalb eines Abbilds von %1 Bytes.</translation>
    </message>
    <message>
        <source>The description names %1 phases; Brickyard compares 0 to %2.</source>
        <translation>Die Beschreibung nennt %1 Phasen; Brickyard vergleicht 0 bis %2.</translation>
    </message>
    <message>
        <source>The patched image would no longer fit the description file:

%1</source>
        <translation>Das gepatchte Abbild würde nicht mehr zur Beschreibungsdatei passen:

%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of phases such as 3,7-9.</source>
        <translation>„%1“ ist keine Liste von Phasen wie 3,7-9.</translation>
    </message>
    <message>
        <source>The range %1-%2 runs backwards.</source>
        <translation>Der Bereich %1-%2 läuft rückwärts.</translation>
    </message>
    <message>
        <source>This ROM image has phases 1 to %1; there is no phase %2.</source>
        <translation>Dieses ROM-Abbild hat die Phasen 1 bis %1; eine Phase %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>Brickyard cannot use this ROM image with the description file %1:

%2</source>
        <translation>Brickyard kann dieses ROM-Abbild nicht mit der Beschreibungsdatei %1 verwenden:

%2</translation>
    </message>
    <message>
        <source>Brickyard cannot revert to %1: the file now has %2 bytes, the open image %3.</source>
        <translation>Brickyard kann nicht zu %1 zurückkehren: Die Datei hat jetzt %2 Bytes, das geöffnete Abbild %3.</translation>
    </message>
    <message>
        <source>%1 now has %2 bytes, and the open image has %3: open it again to see it.</source>
        <translation>%1 hat jetzt %2 Bytes, das geöffnete Abbild %3: Öffnen Sie die Datei erneut, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Brickyard has no ROM image open.</source>
        <translation>In Brickyard ist kein ROM-Abbild geöffnet.</translation>
    </message>
    <message>
        <source>The new image has %1 bytes; the open image has %2.</source>
        <translation>Das neue Abbild hat %1 Bytes; das geöffnete Abbild hat %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard kann %1 nicht anwenden: Der Patch ändert die Größe des Abbilds (%2 Bytes, danach %3).</translation>
    </message>
    <message>
        <source>Phase %1 lies outside the image.</source>
        <translation>Phase %1 liegt außerhalb des Abbilds.</translation>
    </message>
    <message>
        <source>The emulator command ends in a backslash.</source>
        <translation>Der Emulator-Befehl endet mit einem Backslash.</translation>
    </message>
    <message>
        <source>The emulator command has a %1 at character %2 that is not closed.</source>
        <translation>Der Emulator-Befehl hat an Zeichen %2 ein %1, das nicht geschlossen wird.</translation>
    </message>
    <message>
        <source>The emulator command is empty.</source>
        <translation>Der Emulator-Befehl ist leer.</translation>
    </message>
    <message>
        <source>Brickyard cannot start the emulator: %1
%2</source>
        <translation>Brickyard kann den Emulator nicht starten: %1
%2</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: this image has phases 1 to %2.</source>
        <translation>Brickyard kann Phase %1 nicht testen: Dieses Abbild hat die Phasen 1 bis %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: the phase lies outside the image.</source>
        <translation>Brickyard kann Phase %1 nicht testen: Die Phase liegt außerhalb des Abbilds.</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot read this FCEUX save state: %1</source>
        <translation>Brickyard kann diesen FCEUX-Speicherstand nicht lesen: %1</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>Die angegebene Datei existiert nicht</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 names phase %2; phases are numbered 1 to %3.</source>
        <translation>%1 nennt Phase %2; die Phasen sind von 1 bis %3 nummeriert.</translation>
    </message>
    <message>
        <source>Phase %1 has more than one file in %2.</source>
        <translation>Phase %1 hat mehr als eine Datei in %2.</translation>
    </message>
    <message>
        <source>%1 is not a level data file: %2</source>
        <translation>%1 ist keine Leveldatendatei: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no phase files (phase-001.wcd to phase-%2.wcd).</source>
        <translation>Der Ordner %1 enthält keine Phasendateien (phase-001.wcd bis phase-%2.wcd).</translation>
    </message>
    <message>
        <source>The pack holds phases %1 to %2; put at phase %3 it would reach phase %4, but the image has phases 1 to %5.</source>
        <translation>Das Paket enthält die Phasen %1 bis %2; ab Phase %3 eingefügt, würde es bis Phase %4 reichen, aber das Abbild hat die Phasen 1 bis %5.</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to export: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard braucht ein Designer-Level zum Exportieren: Wählen Sie eines von Designer-Level 1 bis Designer-Level %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot export Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard kann Designer-Level %1 nicht exportieren: Das Level braucht einen Speicherstand von mindestens %2 Bytes, und dieser hat %3 Bytes.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>File %1 is too large (%2 bytes, at most %3)</source>
        <translation>Datei %1 ist zu groß (%2 Bytes, höchstens %3)</translation>
    </message>
    <message>
        <source>Another program is using %1: it held the file for %2 seconds without finishing. Try again when it is done.</source>
        <translation>Ein anderes Programm verwendet %1: Es hat die Datei %2 Sekunden lang gehalten, ohne fertig zu werden. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Read outside the ROM image at offset %1</source>
        <translation>Lesen außerhalb des ROM-Abbilds an Offset %1</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>Das Bild kann nicht als PNG kodiert werden</translation>
    </message>
    <message>
        <source>%1 is not recovery data of this Brickyard: %2</source>
        <translation>%1 sind keine Wiederherstellungsdaten dieses Brickyard: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1</source>
        <translation>%1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>%1 is not a restore point index of this Brickyard: %2</source>
        <translation>%1 ist kein Wiederherstellungspunkt-Verzeichnis dieses Brickyard: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The restore points in %1 belong to %2, not to %3.</source>
        <translation>Die Wiederherstellungspunkte in %1 gehören zu %2, nicht zu %3.</translation>
    </message>
    <message>
        <source>The restore points of %1 are unavailable: the image has changed since Brickyard last wrote it, and the copy of what it wrote (%2) is missing or damaged.</source>
        <translation>Die Wiederherstellungspunkte von %1 sind nicht verfügbar: Das Abbild hat sich geändert, seit Brickyard es zuletzt geschrieben hat, und die Kopie des Geschriebenen (%2) fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 has %2 restore points; there is no point %3.</source>
        <translation>%1 hat %2 Wiederherstellungspunkte; einen Punkt %3 gibt es nicht.</translation>
    </message>
    <message>
        <source>Restore point %1 of %2 is unavailable: %3</source>
        <translation>Wiederherstellungspunkt %1 von %2 ist nicht verfügbar: %3</translation>
    </message>
    <message>
        <source>it makes other bytes than the index records.</source>
        <translation>Er ergibt andere Bytes, als das Verzeichnis festhält.</translation>
    </message>
    <message>
        <source>Cannot record a restore point for %1: %2</source>
        <translation>Für %1 kann kein Wiederherstellungspunkt angelegt werden: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this BPS patch: %1</source>
        <translation>Brickyard kann diesen BPS-Patch nicht anwenden: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make a patch of files over 64 MiB, and the %1 file has %2 bytes.</source>
        <translation>Brickyard kann keinen Patch für Dateien über 64 MiB erstellen, und die %1 Datei hat %2 Bytes.</translation>
    </message>
    <message>
        <source>Brickyard can make an aligned patch only of two files of one size up to 64 MiB.</source>
        <translation>Brickyard kann einen ausgerichteten Patch nur aus zwei gleich großen Dateien bis 64 MiB erstellen.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this IPS patch: %1</source>
        <translation>Brickyard kann diesen IPS-Patch nicht anwenden: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make an IPS patch: IPS reaches only the first 16 MiB of a file, and the %1 file has %2 bytes. Make a BPS patch instead.</source>
        <translation>Brickyard kann keinen IPS-Patch erstellen: IPS reicht nur bis zu den ersten 16 MiB einer Datei, und die %1 Datei hat %2 Bytes. Erstellen Sie stattdessen einen BPS-Patch.</translation>
    </message>
    <message>
        <source>Brickyard makes IPS and BPS patches: name the patch file *.ips or *.bps, not %1.</source>
        <translation>Brickyard erstellt IPS- und BPS-Patches: Nennen Sie die Patch-Datei *.ips oder *.bps, nicht %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this patch: it is neither an IPS patch (which begins with &quot;PATCH&quot;) nor a BPS patch (&quot;BPS1&quot;).</source>
        <translation>Brickyard kann diesen Patch nicht anwenden: Er ist weder ein IPS-Patch (der mit „PATCH“ beginnt) noch ein BPS-Patch („BPS1“).</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled.</source>
        <translation>Das Anwenden des Patches wurde abgebrochen.</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>„$%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write file %1: its old contents cannot be kept safe while it is written over (%2)</source>
        <translation>Datei %1 kann nicht geschrieben werden: Ihr alter Inhalt kann während des Überschreibens nicht gesichert werden (%2)</translation>
    </message>
    <message>
        <source>Another program is writing %1; try again when it has finished.</source>
        <translation>Ein anderes Programm schreibt %1; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>File %1 was left half written when a save was stopped, and cannot be put back: %2</source>
        <translation>Datei %1 blieb halb geschrieben, als ein Speichern abgebrochen wurde, und kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>original</source>
        <translation>ursprüngliche</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geänderte</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>Er ist abgeschnitten.</translation>
    </message>
    <message>
        <source>a number at byte %1 is too large.</source>
        <translation>Eine Zahl bei Byte %1 ist zu groß.</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the %2.</source>
        <translation>Die Aktion bei Byte %1 kopiert von außerhalb %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BPS1&quot;.</source>
        <translation>Er beginnt nicht mit „BPS1“.</translation>
    </message>
    <message>
        <source>it is damaged: its CRC-32 is %1, and it should be %2.</source>
        <translation>Er ist beschädigt: Seine CRC-32 ist %1, sie sollte %2 sein.</translation>
    </message>
    <message>
        <source>it was made for a file of %1 bytes, and this one has %2 bytes.</source>
        <translation>Er wurde für eine Datei von %1 Bytes erstellt, und diese hat %2 Bytes.</translation>
    </message>
    <message>
        <source>it was made for another file: that file&apos;s CRC-32 is %1, and this one&apos;s is %2.</source>
        <translation>Er wurde für eine andere Datei erstellt: Deren CRC-32 ist %1, die dieser Datei %2.</translation>
    </message>
    <message>
        <source>it makes a file of %1 bytes, and Brickyard handles files up to 64 MiB.</source>
        <translation>Er ergibt eine Datei von %1 Bytes, und Brickyard verarbeitet Dateien bis 64 MiB.</translation>
    </message>
    <message>
        <source>the action at byte %1 writes past the end of the %2-byte result.</source>
        <translation>Die Aktion bei Byte %1 schreibt über das Ende des Ergebnisses von %2 Bytes hinaus.</translation>
    </message>
    <message>
        <source>the action at byte %1 reads past the end of the original file.</source>
        <translation>Die Aktion bei Byte %1 liest über das Ende der Originaldatei hinaus.</translation>
    </message>
    <message>
        <source>original file</source>
        <translation>der Originaldatei</translation>
    </message>
    <message>
        <source>result</source>
        <translation>des Ergebnisses</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the result.</source>
        <translation>Die Aktion bei Byte %1 kopiert von außerhalb des Ergebnisses.</translation>
    </message>
    <message>
        <source>it ends after %1 of the %2 bytes it makes.</source>
        <translation>Er endet nach %1 der %2 Bytes, die er ergibt.</translation>
    </message>
    <message>
        <source>the result&apos;s CRC-32 is %1, and the patch expects %2.</source>
        <translation>Die CRC-32 des Ergebnisses ist %1, der Patch erwartet %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;PATCH&quot;.</source>
        <translation>Er beginnt nicht mit „PATCH“.</translation>
    </message>
    <message>
        <source>it ends before its EOF marker.</source>
        <translation>Er endet vor seiner EOF-Marke.</translation>
    </message>
    <message>
        <source>it ends inside the record at byte %1.</source>
        <translation>Er endet im Datensatz bei Byte %1.</translation>
    </message>
    <message>
        <source>the record at byte %1 writes up to offset %2, past the 16 MiB that IPS can reach.</source>
        <translation>Der Datensatz bei Byte %1 schreibt bis Offset %2, über die 16 MiB hinaus, die IPS erreicht.</translation>
    </message>
    <message>
        <source>it cuts the file to %1 bytes, more than the %2 bytes it patched.</source>
        <translation>Er kürzt die Datei auf %1 Bytes, mehr als die %2 Bytes, die er gepatcht hat.</translation>
    </message>
    <message>
        <source>%1 bytes follow its EOF marker, where only a 3-byte file size may stand.</source>
        <translation>Auf seine EOF-Marke folgen %1 Bytes, wo nur eine 3 Byte lange Dateigröße stehen darf.</translation>
    </message>
    <message>
        <source>its 16-byte header is cut short at %1 bytes.</source>
        <translation>Sein 16-Byte-Header ist nach %1 Bytes abgeschnitten.</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, more than any save state holds.</source>
        <translation>Sein Header nennt eine Größe von %1 Bytes, mehr als ein Speicherstand enthält.</translation>
    </message>
    <message>
        <source>its header says %1 bytes follow it, and %2 do.</source>
        <translation>Sein Header sagt, dass %1 Bytes folgen, und es folgen %2.</translation>
    </message>
    <message>
        <source>its header says %1 compressed bytes follow it, and %2 do.</source>
        <translation>Sein Header sagt, dass %1 komprimierte Bytes folgen, und es folgen %2.</translation>
    </message>
    <message>
        <source>its compressed contents are damaged (zlib: %1).</source>
        <translation>Sein komprimierter Inhalt ist beschädigt (zlib: %1).</translation>
    </message>
    <message>
        <source>its contents inflate to more than the %1 bytes its header says.</source>
        <translation>Sein Inhalt entpackt sich zu mehr als den %1 Bytes, die sein Header nennt.</translation>
    </message>
    <message>
        <source>its contents inflate to %1 bytes, and its header says %2.</source>
        <translation>Sein Inhalt entpackt sich zu %1 Bytes, und sein Header nennt %2.</translation>
    </message>
    <message>
        <source>a chunk header in the CPU section is cut short.</source>
        <translation>Ein Chunk-Header im CPU-Abschnitt ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; of %2 bytes runs past the end of the CPU section.</source>
        <translation>Der Chunk „%1“ von %2 Bytes reicht über das Ende des CPU-Abschnitts hinaus.</translation>
    </message>
    <message>
        <source>the section header at byte %1 of its contents is cut short.</source>
        <translation>Der Abschnitts-Header bei Byte %1 seines Inhalts ist abgeschnitten.</translation>
    </message>
    <message>
        <source>section %1 of %2 bytes runs past the end of its contents.</source>
        <translation>Abschnitt %1 von %2 Bytes reicht über das Ende seines Inhalts hinaus.</translation>
    </message>
    <message>
        <source>it holds no console RAM (no &quot;RAM&quot; chunk in its CPU section).</source>
        <translation>Er enthält keinen Konsolen-RAM (kein „RAM“-Chunk in seinem CPU-Abschnitt).</translation>
    </message>
    <message>
        <source>its console RAM has %1 bytes instead of %2.</source>
        <translation>Sein Konsolen-RAM hat %1 Bytes statt %2.</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run.</source>
        <translation>%1 ist kein Programm, das ausgeführt werden kann.</translation>
    </message>
    <message>
        <source>%1 is neither on the PATH nor in /usr/games.</source>
        <translation>%1 ist weder im PATH noch in /usr/games.</translation>
    </message>
    <message>
        <source>another file has taken its place since it was read</source>
        <translation>Eine andere Datei hat seit dem Lesen ihren Platz eingenommen</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>Es konnte nicht alles geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>[General] NumberOfLevels = %1: the editor needs 1 to %2 phases</source>
        <translation>[General] NumberOfLevels = %1: Der Editor braucht 1 bis %2 Phasen</translation>
    </message>
    <message>
        <source>[Level%1] Offset (phase %2, %3 bytes)</source>
        <translation>[Level%1] Offset (Phase %2, %3 Bytes)</translation>
    </message>
    <message>
        <source>[Palette] LevelPalette (%1 level palette bytes)</source>
        <translation>[Palette] LevelPalette (%1 Bytes der Levelpalette)</translation>
    </message>
    <message>
        <source>[General] StartingLives (the starting-lives byte)</source>
        <translation>[General] StartingLives (das Byte der Startleben)</translation>
    </message>
    <message>
        <source>%1 (tile list of %2 bytes)</source>
        <translation>%1 (Tile-Liste von %2 Bytes)</translation>
    </message>
    <message>
        <source>%1 names tile %2 of %3 (%4 bytes)</source>
        <translation>%1 nennt Tile %2 von %3 (%4 Bytes)</translation>
    </message>
    <message>
        <source>%1: offset %2 is negative</source>
        <translation>%1: Offset %2 ist negativ</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 are negative</source>
        <translation>%1: Offsets %2..%3 sind negativ</translation>
    </message>
    <message>
        <source>%1: offset %2 lies outside the image (%3 bytes)</source>
        <translation>%1: Offset %2 liegt außerhalb des Abbilds (%3 Bytes)</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 lie outside the image (%4 bytes)</source>
        <translation>%1: Offsets %2..%3 liegen außerhalb des Abbilds (%4 Bytes)</translation>
    </message>
    <message>
        <source>the image was changed by another program before point %1, and what it held then was not kept.</source>
        <translation>Das Abbild wurde vor Punkt %1 von einem anderen Programm geändert, und sein damaliger Inhalt wurde nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is missing.</source>
        <translation>Die Datei von Punkt %1, %2, fehlt.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is damaged: %3</source>
        <translation>Die Datei von Punkt %1, %2, ist beschädigt: %3</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>a line &quot;%1 ...&quot; is missing.</source>
        <translation>Eine Zeile „%1 ...“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0 to %2.</source>
        <translation>„%1“ ist keine Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CRC-32.</source>
        <translation>„%1“ ist keine CRC-32.</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;.</source>
        <translation>Ihre erste Zeile ist nicht „%1“.</translation>
    </message>
    <message>
        <source>its image path is not UTF-8 text.</source>
        <translation>Ihr Abbildpfad ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; line is not a size and a CRC-32.</source>
        <translation>Ihre Zeile „saved“ enthält keine Größe und CRC-32.</translation>
    </message>
    <message>
        <source>its bytes do not end where it says.</source>
        <translation>Ihre Bytes enden nicht dort, wo sie angibt.</translation>
    </message>
    <message>
        <source>something follows its last line.</source>
        <translation>Auf ihre letzte Zeile folgt noch etwas.</translation>
    </message>
    <message>
        <source>it is damaged (its checksum does not match).</source>
        <translation>Sie ist beschädigt (ihre Prüfsumme stimmt nicht).</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>Der Wert „%2“ für %1 ist keine Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>a text in it is not UTF-8.</source>
        <translation>Ein Text darin ist kein UTF-8.</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>its tip patch is not Base64.</source>
        <translation>Sein Patch zum neuesten Stand ist kein Base64.</translation>
    </message>
    <message>
        <source>it lists more than %1 points.</source>
        <translation>Es führt mehr als %1 Punkte auf.</translation>
    </message>
    <message>
        <source>its points are out of order.</source>
        <translation>Seine Punkte sind nicht in der richtigen Reihenfolge.</translation>
    </message>
    <message>
        <source>it holds a line it does not expect: &quot;%1&quot;.</source>
        <translation>Es enthält eine unerwartete Zeile: „%1“.</translation>
    </message>
    <message>
        <source>it names no image.</source>
        <translation>Es nennt kein Abbild.</translation>
    </message>
    <message>
        <source>%1 is a link; a level pack must hold its phase files themselves.</source>
        <translation>%1 ist ein Link; ein Paket muss seine Phasendateien selbst enthalten.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the input file %2</source>
        <translation>Datei %1 kann nicht geschrieben werden: sie ist die Eingabedatei %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 has 1 restore point; there is no point %2.</source>
        <translation>%1 hat 1 Wiederherstellungspunkt; einen Punkt %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>The command does not run FCEUX on the image.</source>
        <translation>Der Befehl startet FCEUX nicht mit dem Abbild.</translation>
    </message>
    <message>
        <source>not a RAM address (hexadecimal 0000 to 07FF, or 6000 to 7FFF)</source>
        <translation>keine RAM-Adresse (hexadezimal 0000 bis 07FF oder 6000 bis 7FFF)</translation>
    </message>
    <message>
        <source>write poweron or softreset</source>
        <translation>schreiben Sie poweron oder softreset</translation>
    </message>
    <message>
        <source>write a number of frames from 0 to %1</source>
        <translation>schreiben Sie eine Anzahl Bilder von 0 bis %1</translation>
    </message>
    <message>
        <source>write steps such as 60:none,2:start,30:none (frames, then none or buttons joined by +: a, b, select, start, up, down, left, right)</source>
        <translation>schreiben Sie Schritte wie 60:none,2:start,30:none (Bilder, dann none oder mit + verbundene Tasten: a, b, select, start, up, down, left, right)</translation>
    </message>
    <message>
        <source>the steps last %1 frames, at most %2</source>
        <translation>die Schritte dauern %1 Bilder, höchstens %2</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to import: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard braucht ein Designer-Level zum Importieren: Wählen Sie eines von Designer-Level 1 bis Designer-Level %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot import Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard kann Designer-Level %1 nicht importieren: Das Level braucht einen Speicherstand von mindestens %2 Bytes, dieser hat %3 Bytes.</translation>
    </message>
    <message>
        <source>not a ROM image: %1 bytes; the description needs at least %2 bytes</source>
        <translation>kein ROM-Abbild: %1 Bytes; die Beschreibung braucht mindestens %2 Bytes</translation>
    </message>
    <message>
        <source>Brickyard cannot use this file with the description file %1: %2.</source>
        <translation>Brickyard kann diese Datei nicht mit der Beschreibungsdatei %1 verwenden: %2.</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a whole number from 0 to %4</source>
        <translation>[%1] %2 = %3: keine ganze Zahl von 0 bis %4</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a list of block types 0 to %4 separated by commas</source>
        <translation>[%1] %2 = %3: keine durch Kommas getrennte Liste von Blocktypen 0 bis %4</translation>
    </message>
    <message>
        <source>[%1] Min = %2 is more than Max = %3</source>
        <translation>[%1] Min = %2 ist größer als Max = %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3</source>
        <translation>[Rules] %1 = %2: es gibt kein %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3 to name its block types</source>
        <translation>[Rules] %1 = %2: es gibt kein %3, das seine Blocktypen nennt</translation>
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
        <source>%1 phase %2.wcd</source>
        <translation>%1 Phase %2.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a file name to export the level to.</source>
        <translation>Brickyard braucht einen Dateinamen, um das Level zu exportieren.</translation>
    </message>
    <message>
        <source>Phase %1 exported to %2.</source>
        <translation>Phase %1 nach %2 exportiert.</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportPhasesDialog</name>
    <message>
        <source>Export Phases</source>
        <translation>Phasen exportieren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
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
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Choose the folder to write the phases into.</source>
        <translation>Wählen Sie den Ordner, in den die Phasen geschrieben werden.</translation>
    </message>
    <message>
        <source>The last phase (%1) comes before the first (%2).</source>
        <translation>Die letzte Phase (%1) liegt vor der ersten (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 exported to %2.</source>
        <translation>
            <numerusform>Phase %1 nach %2 exportiert.</numerusform>
            <numerusform>Phasen %1 nach %2 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::FileCommands</name>
    <message>
        <source>&amp;Open ROM</source>
        <translation>ROM ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save ROM</source>
        <translation>ROM &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Close ROM</source>
        <translation>ROM s&amp;chließen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Zu&amp;letzt geöffnet</translation>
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
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Revert %1 to the file as last saved? Undo brings your changes back.</source>
        <translation>%1 auf den zuletzt gespeicherten Stand zurücksetzen? Mit Rückgängig erhalten Sie Ihre Änderungen zurück.</translation>
    </message>
    <message>
        <source>Reverted to %1 as last saved.</source>
        <translation>Auf den zuletzt gespeicherten Stand von %1 zurückgesetzt.</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Changes Saved. (%1)</source>
        <translation>Änderungen gespeichert. (%1)</translation>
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
    <name>brickyard::ImageWatcher</name>
    <message>
        <source>%1 was deleted or moved away; Save writes it again.</source>
        <translation>%1 wurde gelöscht oder verschoben; Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Your changes stay in Undo.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden? Ihre Änderungen bleiben über Rückgängig erhalten.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu geladen.</translation>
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
    <name>brickyard::ImportPhasesDialog</name>
    <message>
        <source>Import Phases</source>
        <translation>Phasen importieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds phases %2.</source>
        <translation>
            <numerusform>%1 enthält Phase %2.</numerusform>
            <numerusform>%1 enthält die Phasen %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>First phase into:</source>
        <translation>Erste Phase nach:</translation>
    </message>
    <message>
        <source>From Phase %1 the pack would run past the last phase.</source>
        <translation>Ab Phase %1 würde das Paket über die letzte Phase hinausreichen.</translation>
    </message>
    <message numerus="yes">
        <source>This replaces phases %1.</source>
        <translation>
            <numerusform>Dies ersetzt Phase %1.</numerusform>
            <numerusform>Dies ersetzt die Phasen %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n Zelle geändert</numerusform>
            <numerusform>Phase %1
%n Zellen geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 already hold these levels: importing changes nothing.</source>
        <translation>
            <numerusform>Phase %1 enthält dieses Level bereits: Der Import ändert nichts.</numerusform>
            <numerusform>Die Phasen %1 enthalten diese Level bereits: Der Import ändert nichts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phases already hold their levels and stay as they are.</source>
        <translation>
            <numerusform>%n Phase enthält ihr Level bereits und bleibt, wie sie ist.</numerusform>
            <numerusform>%n Phasen enthalten ihre Level bereits und bleiben, wie sie sind.</numerusform>
        </translation>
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
    <message>
        <source>There is no phase %1: the last phase is %2.</source>
        <translation>Es gibt keine Phase %1: Die letzte Phase ist %2.</translation>
    </message>
    <message>
        <source>Type a phase number from 1 to %1.</source>
        <translation>Geben Sie eine Phasennummer von 1 bis %1 ein.</translation>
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
    <name>brickyard::LevelView</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Phase %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Row %1, Column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>block type %1</source>
        <translation>Blocktyp %1</translation>
    </message>
    <message>
        <source>block type %1 (%2)</source>
        <translation>Blocktyp %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>Open the Menu Bar</source>
        <translation>Menüleiste öffnen</translation>
    </message>
</context>
<context>
    <name>brickyard::PaletteNames</name>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>The editor&apos;s built-in colours</source>
        <translation>Die eingebauten Farben des Editors</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Computed from a model of the NTSC video signal</source>
        <translation>Berechnet aus einem Modell des NTSC-Videosignals</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Shades of grey, the brightness of the NTSC model</source>
        <translation>Graustufen in der Helligkeit des NTSC-Modells</translation>
    </message>
</context>
<context>
    <name>brickyard::PatchPreviewDialog</name>
    <message>
        <source>Apply Patch</source>
        <translation>Patch anwenden</translation>
    </message>
    <message>
        <source>%1 changes nothing in this image.</source>
        <translation>%1 ändert nichts an diesem Abbild.</translation>
    </message>
    <message>
        <source>Starting lives: %1 to %2</source>
        <translation>Startleben: %1 auf %2</translation>
    </message>
    <message>
        <source>No bytes elsewhere (graphics, code) change</source>
        <translation>Keine Bytes anderswo (Grafik, Code) ändern sich</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n phases. Choose what to apply:</source>
        <translation>
            <numerusform>%1 ändert %n Phase. Wählen Sie, was angewendet wird:</numerusform>
            <numerusform>%1 ändert %n Phasen. Wählen Sie, was angewendet wird:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n Zelle geändert</numerusform>
            <numerusform>Phase %1
%n Zellen geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes elsewhere (graphics, code), all or none</source>
        <translation>
            <numerusform>%Ln Byte anderswo (Grafik, Code), alle oder keine</numerusform>
            <numerusform>%Ln Bytes anderswo (Grafik, Code), alle oder keine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::PhaseCommands</name>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>S&amp;wap Phase With...</source>
        <translation>Phase &amp;tauschen mit...</translation>
    </message>
    <message>
        <source>Export Phas&amp;es...</source>
        <translation>P&amp;hasen exportieren...</translation>
    </message>
    <message>
        <source>Impo&amp;rt Phases...</source>
        <translation>Phasen &amp;importieren...</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase and no cells.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält weder eine Phase noch Zellen.</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Phase einfügen</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Phasen importieren</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>An &amp;Ort und Stelle einfügen</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no cells copied from a place.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält keine Zellen, die von einer Stelle kopiert wurden.</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>An Ort und Stelle einfügen</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>%1
Differs from %2</source>
        <translation>%1
Unterscheidet sich von %2</translation>
    </message>
    <message>
        <source>Breaks a rule of the description (see Problems)</source>
        <translation>Verstößt gegen eine Regel der Beschreibung (siehe Probleme)</translation>
    </message>
</context>
<context>
    <name>brickyard::PlayAndShareCommands</name>
    <message>
        <source>Test Phase in E&amp;mulator</source>
        <translation>Phase im E&amp;mulator testen</translation>
    </message>
    <message>
        <source>Create Patc&amp;h...</source>
        <translation>&amp;Patch erstellen...</translation>
    </message>
    <message>
        <source>Appl&amp;y Patch...</source>
        <translation>Patch &amp;anwenden...</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Phase %1 im Emulator gestartet.</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Patches (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Patch nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>Applying %1…</source>
        <translation>%1 wird angewendet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled; the image is as it was.</source>
        <translation>Das Anwenden des Patches wurde abgebrochen; das Abbild ist unverändert.</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Patch anwenden</translation>
    </message>
    <message>
        <source>Emulator closed</source>
        <translation>Emulator geschlossen</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator</source>
        <translation>Phase %1 läuft im Emulator</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator. It does not follow edits: only FCEUX does, so press F5 again after a change.</source>
        <translation>Phase %1 im Emulator gestartet. Er folgt Änderungen nicht, das tut nur FCEUX; drücken Sie nach einer Änderung erneut F5.</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator; the description&apos;s [Play] values left out: %2</source>
        <translation>Phase %1 läuft im Emulator; ausgelassene Werte aus [Play] der Beschreibung: %2</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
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
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>brickyard::ProblemsDock</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>Probl&amp;eme</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>No image is open.</source>
        <translation>Kein Abbild geöffnet.</translation>
    </message>
    <message>
        <source>The description gives no rules for phases.</source>
        <translation>Die Beschreibung gibt keine Regeln für Phasen vor.</translation>
    </message>
    <message>
        <source>Every phase meets the description&apos;s rules.</source>
        <translation>Jede Phase erfüllt die Regeln der Beschreibung.</translation>
    </message>
    <message numerus="yes">
        <source>%n phases break the description&apos;s rules:</source>
        <translation>
            <numerusform>%n Phase verstößt gegen die Regeln der Beschreibung:</numerusform>
            <numerusform>%n Phasen verstoßen gegen die Regeln der Beschreibung:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %n weitere</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::RecoveryController</name>
    <message>
        <source>Brickyard cannot keep recovery data: %1</source>
        <translation>Brickyard kann keine Wiederherstellungsdaten anlegen: %1</translation>
    </message>
    <message>
        <source>%1

Brickyard has set it aside.</source>
        <translation>%1

Brickyard hat diese Wiederherstellungsdaten beiseitegelegt.</translation>
    </message>
    <message>
        <source>Brickyard closed while %1 had unsaved changes. Recover them?</source>
        <translation>Brickyard wurde beendet, während %1 ungespeicherte Änderungen hatte. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since then.</source>
        <translation>%1 wurde seitdem auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>brickyard::ReplaceBlockTypeDialog</name>
    <message>
        <source>Block type %1 (key %2)</source>
        <translation>Blocktyp %1 (Taste %2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Blocktyp ersetzen</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>Durch:</translation>
    </message>
    <message>
        <source>In this phase</source>
        <translation>In dieser Phase</translation>
    </message>
    <message>
        <source>In all phases</source>
        <translation>In allen Phasen</translation>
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
        <source>Block type %1 (%2, key %3)</source>
        <translation>Blocktyp %1 (%2, Taste %3)</translation>
    </message>
</context>
<context>
    <name>brickyard::RestorePointsDialog</name>
    <message>
        <source>Restore Points</source>
        <translation>Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreibvorgang</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nothing has written this image yet.</source>
        <translation>Dieses Abbild wurde noch nicht geschrieben.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message numerus="yes">
        <source>and %n more phases</source>
        <translation>
            <numerusform>und %n weitere Phase</numerusform>
            <numerusform>und %n weitere Phasen</numerusform>
        </translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Restore Point</source>
        <translation>Wiederherstellungspunkt</translation>
    </message>
    <message>
        <source>This write changed nothing.</source>
        <translation>Dieser Schreibvorgang hat nichts geändert.</translation>
    </message>
    <message>
        <source>Starting lives %1 → %2</source>
        <translation>Startleben %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes changed</source>
        <translation>
            <numerusform>%n weiteres Byte geändert</numerusform>
            <numerusform>%n weitere Bytes geändert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Rules</name>
    <message>
        <source>block type %1</source>
        <translation>Blocktyp %1</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at least %4)</source>
        <translation>Phase %1: %2 %3 (mindestens %4)</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at most %4)</source>
        <translation>Phase %1: %2 %3 (höchstens %4)</translation>
    </message>
    <message>
        <source>cells of group %1</source>
        <translation>Zellen der Gruppe %1</translation>
    </message>
    <message>
        <source>Phase %1: no %2 (needs at least one)</source>
        <translation>Phase %1: kein %2 (mindestens eines nötig)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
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
    <message>
        <source>Import into Phase %1</source>
        <translation>In Phase %1 importieren</translation>
    </message>
    <message>
        <source>designer level %1.wcd</source>
        <translation>Designer-Level %1.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a save state: type its path or choose it with Browse.</source>
        <translation>Brickyard braucht einen Speicherstand: Geben Sie seinen Pfad ein oder wählen Sie ihn mit „Durchsuchen“.</translation>
    </message>
    <message>
        <source>Brickyard needs an export file: type its path or choose it with Browse.</source>
        <translation>Brickyard braucht eine Zieldatei: Geben Sie ihren Pfad ein oder wählen Sie sie mit „Durchsuchen“.</translation>
    </message>
    <message>
        <source>Import Designer Level %1</source>
        <translation>Designer-Level %1 importieren</translation>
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
    <message>
        <source>Key or mouse</source>
        <translation>Taste oder Maus</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Next phase (after the last, the first)</source>
        <translation>Nächste Phase (nach der letzten die erste)</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Previous phase (before the first, the last)</source>
        <translation>Vorige Phase (vor der ersten die letzte)</translation>
    </message>
    <message>
        <source>0–9, A–F</source>
        <translation>0–9, A–F</translation>
    </message>
    <message>
        <source>Choose that block type (with no Ctrl, Alt or Shift)</source>
        <translation>Diesen Blocktyp wählen (ohne Strg, Alt oder Umschalt)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the cell cursor in the level view</source>
        <translation>Den Zellcursor in der Levelansicht bewegen</translation>
    </message>
    <message>
        <source>Shift+Arrow keys</source>
        <translation>Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>Select from the cell cursor</source>
        <translation>Vom Zellcursor aus auswählen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Put the chosen block type under the cell cursor</source>
        <translation>Den gewählten Blocktyp unter den Zellcursor setzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Place a floating paste where it shows</source>
        <translation>Eine schwebende Einfügung dort ablegen, wo sie angezeigt wird</translation>
    </message>
    <message>
        <source>Ctrl+Mouse Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom around the mouse</source>
        <translation>Um den Mauszeiger zoomen</translation>
    </message>
    <message>
        <source>Shift+Click with Fill</source>
        <translation>Umschalt+Klick mit Füllen</translation>
    </message>
    <message>
        <source>Replace every cell of that type in the phase</source>
        <translation>Jede Zelle dieses Typs in der Phase ersetzen</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Pick up the cell&apos;s block type, whatever the tool</source>
        <translation>Den Blocktyp der Zelle aufnehmen, mit jedem Werkzeug</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsEditor</name>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Tastenkürzel:</translation>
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
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>&amp;No Key</source>
        <translation>&amp;Keine Taste</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give that command another key first.</source>
        <translation>%1 ist bereits die Taste von %2. Geben Sie diesem Befehl zuerst eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 belongs to the level view (block types, paging and the cell cursor); no command can take it.</source>
        <translation>%1 gehört zur Levelansicht (Blocktypen, Blättern und Zellcursor); kein Befehl kann diese Taste erhalten.</translation>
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
    <name>brickyard::StatisticsDock</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statisti&amp;cs</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>This phase</source>
        <translation>Diese Phase</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Choose a block type to list the phases that use it.</source>
        <translation>Wählen Sie einen Blocktyp, um die Phasen aufzulisten, die ihn verwenden.</translation>
    </message>
    <message>
        <source>No phase uses %1.</source>
        <translation>Keine Phase verwendet %1.</translation>
    </message>
    <message>
        <source>Phases that use %1, most first:</source>
        <translation>Phasen, die %1 verwenden, die meisten zuerst:</translation>
    </message>
    <message numerus="yes">
        <source>Phase %1: %n cells</source>
        <translation>
            <numerusform>Phase %1: %n Zelle</numerusform>
            <numerusform>Phase %1: %n Zellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::SwapPhaseDialog</name>
    <message>
        <source>Swap Phase With</source>
        <translation>Phase tauschen mit</translation>
    </message>
    <message>
        <source>Swap Phase %1 with:</source>
        <translation>Phase %1 tauschen mit:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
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
<context>
    <name>brickyard::ViewCommands</name>
    <message>
        <source>Show &amp;Gridlines</source>
        <translation>&amp;Gitterlinien anzeigen</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Gitterlinien anzeigen</translation>
    </message>
    <message>
        <source>Export Pic&amp;ture...</source>
        <translation>Bil&amp;d exportieren...</translation>
    </message>
    <message>
        <source>P&amp;hases</source>
        <translation>P&amp;hasen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>%1 phase %2.png</source>
        <translation>%1 Phase %2.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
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
