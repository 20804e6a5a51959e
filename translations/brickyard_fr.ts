<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>RomDocument</name>
    <message>
        <source>Paint 1 Cell in Phase %1</source>
        <translation>Peindre 1 case dans la phase %1</translation>
    </message>
    <message>
        <source>Paint %1 Cells in Phase %2</source>
        <translation>Peindre %1 cases dans la phase %2</translation>
    </message>
    <message>
        <source>%1 into Phase %2</source>
        <translation>%1 dans la phase %2</translation>
    </message>
    <message>
        <source>Starting Lives %1 → %2</source>
        <translation>Vies de départ %1 → %2</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Importer un niveau</translation>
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
        <translation>À propos de Brickyard</translation>
    </message>
    <message>
        <source>Brickyard is a level editor for the NES game
Wrecking Crew.</source>
        <translation>Brickyard est un éditeur de niveaux pour le jeu NES
Wrecking Crew.</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manuel de l&apos;utilisateur</translation>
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
        <translation>Exporter un niveau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Fichiers de données Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has no phase to export: no ROM image is open.</source>
        <translation>Brickyard n&apos;a aucune phase à exporter&#xa0;: aucune image ROM n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level</source>
        <translation>Brickyard a bien exporté le niveau</translation>
    </message>
</context>
<context>
    <name>brickyard::GuideWindow</name>
    <message>
        <source>Brickyard User Guide</source>
        <translation>Guide de l&apos;utilisateur de Brickyard</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportLevelDialog</name>
    <message>
        <source>Import Level</source>
        <translation>Importer un niveau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Fichiers de données Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>Le fichier indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>Brickyard has no phase to import into: no ROM image is open.</source>
        <translation>Brickyard n&apos;a aucune phase où importer&#xa0;: aucune image ROM n&apos;est ouverte.</translation>
    </message>
</context>
<context>
    <name>brickyard::JumpToDialog</name>
    <message>
        <source>Jump To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelFileDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation>Phase&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Open ROM</source>
        <translation>Ouvrir une ROM</translation>
    </message>
    <message>
        <source>Save ROM</source>
        <translation>Enregistrer la ROM</translation>
    </message>
    <message>
        <source>Close ROM</source>
        <translation>Fermer la ROM</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Starting Lives Editor</source>
        <translation>Vies de départ</translation>
    </message>
    <message>
        <source>Import Level..</source>
        <translation>Importer un niveau..</translation>
    </message>
    <message>
        <source>Export Level..</source>
        <translation>Exporter un niveau..</translation>
    </message>
    <message>
        <source>Export SaveState</source>
        <translation>Exporter depuis une sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>À propos..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy Phase</source>
        <translation>Copier la phase</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Coller la phase</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>Test Phase in Emulator</source>
        <translation>Tester la phase dans l&apos;émulateur</translation>
    </message>
    <message>
        <source>Create Patch...</source>
        <translation>Créer un patch...</translation>
    </message>
    <message>
        <source>Apply Patch...</source>
        <translation>Appliquer un patch...</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Row %1, Column %2: block type %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: bloc de type %3</translation>
    </message>
    <message>
        <source>Block type %1</source>
        <translation>Bloc de type %1</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>Changes Saved.</source>
        <translation>Modifications enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to save the ROM before closing?</source>
        <translation>Voulez-vous enregistrer la ROM avant de la fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Phase %1 copiée.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le presse-papiers ne contient aucune phase.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Phase %1 lancée dans l&apos;émulateur.</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Patch enregistré dans %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard ne peut pas appliquer %1&#xa0;: il change la taille de l&apos;image (%2 octets, puis %3).</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Appliquer le patch %1</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Phase %2</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Patchs (*.ips *.bps)</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Palettes:</source>
        <translation>Palettes&#xa0;:</translation>
    </message>
    <message>
        <source>Palette Description:</source>
        <translation>Description de la palette&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Gridlines By Default</source>
        <translation>Afficher la grille par défaut</translation>
    </message>
    <message>
        <source>Gridlines Colour:</source>
        <translation>Couleur de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>Émulateur&#xa0;:</translation>
    </message>
    <message>
        <source>The command that starts the emulator; %f stands for the image.</source>
        <translation>La commande qui lance l&apos;émulateur&#xa0;; %f représente l&apos;image.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>The language changes when Brickyard starts again.</source>
        <translation>La langue changera au prochain démarrage de Brickyard.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>brickyard::SaveStateExportDialog</name>
    <message>
        <source>Save State Export</source>
        <translation>Export depuis une sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>Save State:</source>
        <translation>Sauvegarde d&apos;état&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveaux&#xa0;:</translation>
    </message>
    <message>
        <source>Designer Level %1</source>
        <translation>Niveau de conception %1</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Fichier d&apos;export&#xa0;:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>FCE Ultra (*.fc*)</source>
        <translation>FCE Ultra (*.fc*)</translation>
    </message>
    <message>
        <source>Wrecking Crew Data File (*.wcd)</source>
        <translation>Fichier de données Wrecking Crew (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level from the save state.</source>
        <translation>Brickyard a bien exporté le niveau depuis la sauvegarde d&apos;état.</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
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
        <translation>Ouvrir une image...</translation>
    </message>
    <message>
        <source>Try the Demo Image</source>
        <translation>Essayer l&apos;image de démonstration</translation>
    </message>
    <message>
        <source>Recent images:</source>
        <translation>Images récentes&#xa0;:</translation>
    </message>
    <message>
        <source>You can also drop an image (.nes) on this window to open it.</source>
        <translation>Vous pouvez aussi déposer une image (.nes) sur cette fenêtre pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>No images opened yet.</source>
        <translation>Aucune image ouverte pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>brickyard::StartingLivesDialog</name>
    <message>
        <source>Starting Lives</source>
        <translation>Vies de départ</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vies&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
</context>
</TS>
