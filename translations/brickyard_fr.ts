<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PhaseChangeReport</name>
    <message>
        <source>%1 changed no phase.</source>
        <translation>%1 n&apos;a modifié aucune phase.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed phases %2.</source>
        <translation>
            <numerusform>%1 a modifié la phase %2.</numerusform>
            <numerusform>%1 a modifié les phases %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>phases %1</source>
        <translation>
            <numerusform>phase %1</numerusform>
            <numerusform>phases %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starting lives %1 → %2</source>
        <translation>vies de départ %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n autre octet</numerusform>
            <numerusform>%n autres octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed %2.</source>
        <translation>%1 a modifié %2.</translation>
    </message>
</context>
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
    <message>
        <source>Copy Phase %1 over %2</source>
        <translation>Copier la phase %1 sur la phase %2</translation>
    </message>
    <message>
        <source>%1 in Phase %2</source>
        <translation>%1 dans la phase %2</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Importer des phases</translation>
    </message>
    <message>
        <source>Move Phase %1 to %2</source>
        <translation>Déplacer la phase %1 en %2</translation>
    </message>
    <message>
        <source>Swap Phases %1 and %2</source>
        <translation>Permuter les phases %1 et %2</translation>
    </message>
    <message>
        <source>Change Selection in Phase %1</source>
        <translation>Modifier la sélection dans la phase %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Remplacer le type de bloc</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinceau</translation>
    </message>
    <message>
        <source>Fi&amp;ll</source>
        <translation>Rempliss&amp;age</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Li&amp;ne</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation>Rectangle pl&amp;ein</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Moving needs a rectangular selection.</source>
        <translation>Déplacer nécessite une sélection rectangulaire.</translation>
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
    <message>
        <source>Version %1

Free software under the GNU General Public License, version 3 or later (%2), with no warranty.</source>
        <translation>Version %1

Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure (%2), sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>Différence &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>Différence &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>Arrêter la &amp;comparaison</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>ROM NES (*.nes)</translation>
    </message>
    <message>
        <source>No phase differs from %1.</source>
        <translation>Aucune phase ne diffère de %1.</translation>
    </message>
    <message>
        <source>no phase differs</source>
        <translation>aucune phase ne diffère</translation>
    </message>
    <message>
        <source>starting lives %1 there, %2 here</source>
        <translation>vies de départ&#xa0;: %1 là-bas, %2 ici</translation>
    </message>
    <message>
        <source>Comparing with %1: %2</source>
        <translation>Comparaison avec %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the comparison&apos;s status text</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n phases differ</source>
        <translation>
            <numerusform>%n phase diffère</numerusform>
            <numerusform>%n phases diffèrent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells here</source>
        <translation>
            <numerusform>%n case ici</numerusform>
            <numerusform>%n cases ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>also %Ln bytes elsewhere</source>
        <translation>
            <numerusform>et %Ln octet ailleurs</numerusform>
            <numerusform>et %Ln octets ailleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonSession</name>
    <message>
        <source>Brickyard cannot compare with %1: the description of the open image does not fit it.

%2</source>
        <translation>Brickyard ne peut pas comparer avec %1&#xa0;: la description de l&apos;image ouverte ne lui correspond pas.

%2</translation>
    </message>
</context>
<context>
    <name>brickyard::DescriptionCommands</name>
    <message>
        <source>Choose &amp;Description...</source>
        <translation>Choisir la &amp;description...</translation>
    </message>
    <message>
        <source>Descriptions (*.ini)</source>
        <translation>Descriptions (*.ini)</translation>
    </message>
    <message>
        <source>Reading the image with %1 clears the undo history. Your changes stay, unsaved. Go on?</source>
        <translation>Lire l&apos;image avec %1 efface l&apos;historique d&apos;annulation. Vos modifications restent, non enregistrées. Continuer ?</translation>
    </message>
    <message>
        <source>%1 now opens with %2.</source>
        <translation>%1 s&apos;ouvre désormais avec %2.</translation>
    </message>
    <message>
        <source>Description: %1, made for another image, so the pictures may be wrong. File &gt; Choose Description picks the one for this image.</source>
        <translation>Description : %1, faite pour une autre image : les images peuvent donc être fausses. Fichier &gt; Choisir la description choisit celle de cette image.</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description : %1</translation>
    </message>
    <message>
        <source>The pictures may be wrong: %1 was made for another image.</source>
        <translation>Les images peuvent être fausses : %1 a été faite pour une autre image.</translation>
    </message>
</context>
<context>
    <name>brickyard::DialogCommands</name>
    <message>
        <source>&amp;Jump To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>Starting &amp;Lives Editor</source>
        <translation>Modifier les vies de &amp;départ</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Préfére&amp;nces</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Restore Po&amp;ints...</source>
        <translation>Points de restaurat&amp;ion...</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>Importer un niveau</translation>
    </message>
    <message>
        <source>Import Designer Level</source>
        <translation>Importer un niveau de conception</translation>
    </message>
    <message>
        <source>&amp;Import Level...</source>
        <translation>&amp;Importer un niveau...</translation>
    </message>
    <message>
        <source>&amp;Export Level...</source>
        <translation>E&amp;xporter un niveau...</translation>
    </message>
    <message>
        <source>Export &amp;SaveState...</source>
        <translation>Exporter depuis une sauvegar&amp;de d&apos;état...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Raccourcis clavier...</translation>
    </message>
</context>
<context>
    <name>brickyard::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Replace Block Type...</source>
        <translation>Remplacer le type de &amp;bloc...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Remplacer le type de bloc</translation>
    </message>
    <message>
        <source>Replace Block Type in All Phases</source>
        <translation>Remplacer le type de bloc dans toutes les phases</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cells copied.</source>
        <translation>Cases copiées.</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>Phase %1 copiée.</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Nothing is selected to cut.</source>
        <translation>Rien n&apos;est sélectionné à couper.</translation>
    </message>
    <message>
        <source>Nothing is selected to cut. Exit is %1.</source>
        <translation>Rien n&apos;est sélectionné à couper. Quitter est %1.</translation>
    </message>
    <message>
        <source>Invert &amp;Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>Cut needs a rectangular selection.</source>
        <translation>Couper nécessite une sélection rectangulaire.</translation>
    </message>
    <message>
        <source>Copy needs a rectangular selection.</source>
        <translation>Copier nécessite une sélection rectangulaire.</translation>
    </message>
    <message>
        <source>Flipping needs a rectangular selection.</source>
        <translation>Retourner nécessite une sélection rectangulaire.</translation>
    </message>
</context>
<context>
    <name>brickyard::Errors</name>
    <message>
        <source>Phase %1 lies outside an image of %2 bytes.</source>
        <translation>La phase %1 se trouve hors d&apos;une image de %2 octets.</translation>
    </message>
    <message>
        <source>The starting-lives byte lies outside an image of %1 bytes.</source>
        <translation>L&apos;octet des vies de départ se trouve hors d&apos;une image de %1 octets.</translation>
    </message>
    <message>
        <source>The description names %1 phases; Brickyard compares 0 to %2.</source>
        <translation>La description indique %1 phases&#xa0;; Brickyard en compare de 0 à %2.</translation>
    </message>
    <message>
        <source>The patched image would no longer fit the description file:

%1</source>
        <translation>L&apos;image patchée ne correspondrait plus au fichier de description&#xa0;:

%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of phases such as 3,7-9.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une liste de phases comme 3,7-9.</translation>
    </message>
    <message>
        <source>The range %1-%2 runs backwards.</source>
        <translation>La plage %1-%2 est à l&apos;envers.</translation>
    </message>
    <message>
        <source>This ROM image has phases 1 to %1; there is no phase %2.</source>
        <translation>Cette image ROM a les phases 1 à %1&#xa0;; il n&apos;y a pas de phase %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot use this ROM image with the description file %1:

%2</source>
        <translation>Brickyard ne peut pas utiliser cette image ROM avec le fichier de description %1&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Brickyard cannot revert to %1: the file now has %2 bytes, the open image %3.</source>
        <translation>Brickyard ne peut pas revenir à %1&#xa0;: le fichier a maintenant %2 octets, l&apos;image ouverte %3.</translation>
    </message>
    <message>
        <source>%1 now has %2 bytes, and the open image has %3: open it again to see it.</source>
        <translation>%1 a maintenant %2 octets, et l&apos;image ouverte en a %3&#xa0;: ouvrez-le de nouveau pour le voir.</translation>
    </message>
    <message>
        <source>Brickyard has no ROM image open.</source>
        <translation>Aucune image ROM n&apos;est ouverte dans Brickyard.</translation>
    </message>
    <message>
        <source>The new image has %1 bytes; the open image has %2.</source>
        <translation>La nouvelle image a %1 octets&#xa0;; l&apos;image ouverte en a %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>Brickyard ne peut pas appliquer %1&#xa0;: il change la taille de l&apos;image (%2 octets, puis %3).</translation>
    </message>
    <message>
        <source>Phase %1 lies outside the image.</source>
        <translation>La phase %1 se trouve hors de l&apos;image.</translation>
    </message>
    <message>
        <source>The emulator command ends in a backslash.</source>
        <translation>La commande de l&apos;émulateur se termine par une barre oblique inverse.</translation>
    </message>
    <message>
        <source>The emulator command has a %1 at character %2 that is not closed.</source>
        <translation>La commande de l&apos;émulateur a un %1 au caractère %2 qui n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>The emulator command is empty.</source>
        <translation>La commande de l&apos;émulateur est vide.</translation>
    </message>
    <message>
        <source>Brickyard cannot start the emulator: %1
%2</source>
        <translation>Brickyard ne peut pas lancer l&apos;émulateur&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: this image has phases 1 to %2.</source>
        <translation>Brickyard ne peut pas tester la phase %1&#xa0;: cette image a les phases 1 à %2.</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: the phase lies outside the image.</source>
        <translation>Brickyard ne peut pas tester la phase %1&#xa0;: la phase se trouve hors de l&apos;image.</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot read this FCEUX save state: %1</source>
        <translation>Brickyard ne peut pas lire cette sauvegarde d&apos;état FCEUX&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>Le fichier indiqué n&apos;existe pas</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 names phase %2; phases are numbered 1 to %3.</source>
        <translation>%1 désigne la phase %2&#xa0;; les phases sont numérotées de 1 à %3.</translation>
    </message>
    <message>
        <source>Phase %1 has more than one file in %2.</source>
        <translation>La phase %1 a plus d&apos;un fichier dans %2.</translation>
    </message>
    <message>
        <source>%1 is not a level data file: %2</source>
        <translation>%1 n&apos;est pas un fichier de données de niveau&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no phase files (phase-001.wcd to phase-%2.wcd).</source>
        <translation>Le dossier %1 ne contient aucun fichier de phase (phase-001.wcd à phase-%2.wcd).</translation>
    </message>
    <message>
        <source>The pack holds phases %1 to %2; put at phase %3 it would reach phase %4, but the image has phases 1 to %5.</source>
        <translation>Le lot contient les phases %1 à %2&#xa0;; placé à la phase %3, il irait jusqu&apos;à la phase %4, mais l&apos;image a les phases 1 à %5.</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to export: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard a besoin d&apos;un niveau de conception à exporter&#xa0;: choisissez-en un parmi Niveau de conception 1 à Niveau de conception %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot export Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard ne peut pas exporter le niveau de conception %1&#xa0;: le niveau demande une sauvegarde d&apos;état d&apos;au moins %2 octets, et celle-ci en a %3.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>File %1 is too large (%2 bytes, at most %3)</source>
        <translation>Le fichier %1 est trop gros (%2 octets, au plus %3)</translation>
    </message>
    <message>
        <source>Another program is using %1: it held the file for %2 seconds without finishing. Try again when it is done.</source>
        <translation>Un autre programme utilise %1&#xa0;: il a gardé le fichier pendant %2 secondes sans terminer. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>Read outside the ROM image at offset %1</source>
        <translation>Lecture hors de l&apos;image ROM à la position %1</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>Impossible d&apos;encoder l&apos;image en PNG</translation>
    </message>
    <message>
        <source>%1 is not recovery data of this Brickyard: %2</source>
        <translation>%1 ne contient pas de données de récupération de ce Brickyard&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1</source>
        <translation>Impossible de verrouiller %1</translation>
    </message>
    <message>
        <source>%1 is not a restore point index of this Brickyard: %2</source>
        <translation>%1 n&apos;est pas un index de points de restauration de ce Brickyard&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The restore points in %1 belong to %2, not to %3.</source>
        <translation>Les points de restauration de %1 appartiennent à %2, pas à %3.</translation>
    </message>
    <message>
        <source>The restore points of %1 are unavailable: the image has changed since Brickyard last wrote it, and the copy of what it wrote (%2) is missing or damaged.</source>
        <translation>Les points de restauration de %1 sont indisponibles&#xa0;: l&apos;image a changé depuis sa dernière écriture par Brickyard, et la copie de ce qui a été écrit (%2) manque ou est endommagée.</translation>
    </message>
    <message>
        <source>%1 has %2 restore points; there is no point %3.</source>
        <translation>%1 a %2 points de restauration&#xa0;; il n&apos;y a pas de point %3.</translation>
    </message>
    <message>
        <source>Restore point %1 of %2 is unavailable: %3</source>
        <translation>Le point de restauration %1 de %2 est indisponible&#xa0;: %3</translation>
    </message>
    <message>
        <source>it makes other bytes than the index records.</source>
        <translation>il donne d&apos;autres octets que ceux que l&apos;index enregistre.</translation>
    </message>
    <message>
        <source>Cannot record a restore point for %1: %2</source>
        <translation>Impossible d&apos;enregistrer un point de restauration pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this BPS patch: %1</source>
        <translation>Brickyard ne peut pas appliquer ce patch BPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make a patch of files over 64 MiB, and the %1 file has %2 bytes.</source>
        <translation>Brickyard ne peut pas créer de patch pour des fichiers de plus de 64 Mio, et le fichier %1 a %2 octets.</translation>
    </message>
    <message>
        <source>Brickyard can make an aligned patch only of two files of one size up to 64 MiB.</source>
        <translation>Brickyard ne peut créer un patch aligné qu&apos;à partir de deux fichiers de même taille, jusqu&apos;à 64 Mio.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this IPS patch: %1</source>
        <translation>Brickyard ne peut pas appliquer ce patch IPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make an IPS patch: IPS reaches only the first 16 MiB of a file, and the %1 file has %2 bytes. Make a BPS patch instead.</source>
        <translation>Brickyard ne peut pas créer de patch IPS&#xa0;: IPS n&apos;atteint que les 16 premiers Mio d&apos;un fichier, et le fichier %1 a %2 octets. Créez plutôt un patch BPS.</translation>
    </message>
    <message>
        <source>Brickyard makes IPS and BPS patches: name the patch file *.ips or *.bps, not %1.</source>
        <translation>Brickyard crée des patchs IPS et BPS&#xa0;: nommez le fichier de patch *.ips ou *.bps, pas %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this patch: it is neither an IPS patch (which begins with &quot;PATCH&quot;) nor a BPS patch (&quot;BPS1&quot;).</source>
        <translation>Brickyard ne peut pas appliquer ce patch&#xa0;: ce n&apos;est ni un patch IPS (qui commence par «&#xa0;PATCH&#xa0;») ni un patch BPS («&#xa0;BPS1&#xa0;»).</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled.</source>
        <translation>L&apos;application du patch a été annulée.</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;$%1&#xa0;» n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot write file %1: its old contents cannot be kept safe while it is written over (%2)</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: son ancien contenu ne peut pas être mis à l&apos;abri pendant qu&apos;il est écrasé (%2)</translation>
    </message>
    <message>
        <source>Another program is writing %1; try again when it has finished.</source>
        <translation>Un autre programme écrit %1&#xa0;; réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>File %1 was left half written when a save was stopped, and cannot be put back: %2</source>
        <translation>Le fichier %1 est resté à moitié écrit lors de l&apos;arrêt d&apos;un enregistrement, et ne peut pas être rétabli&#xa0;: %2</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>il est tronqué.</translation>
    </message>
    <message>
        <source>a number at byte %1 is too large.</source>
        <translation>un nombre à l&apos;octet %1 est trop grand.</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the %2.</source>
        <translation>l&apos;action à l&apos;octet %1 copie des octets hors %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BPS1&quot;.</source>
        <translation>il ne commence pas par «&#xa0;BPS1&#xa0;».</translation>
    </message>
    <message>
        <source>it is damaged: its CRC-32 is %1, and it should be %2.</source>
        <translation>il est endommagé&#xa0;: son CRC-32 vaut %1, et devrait valoir %2.</translation>
    </message>
    <message>
        <source>it was made for a file of %1 bytes, and this one has %2 bytes.</source>
        <translation>il a été fait pour un fichier de %1 octets, et celui-ci en a %2.</translation>
    </message>
    <message>
        <source>it was made for another file: that file&apos;s CRC-32 is %1, and this one&apos;s is %2.</source>
        <translation>il a été fait pour un autre fichier&#xa0;: le CRC-32 de ce fichier-là vaut %1, celui de celui-ci %2.</translation>
    </message>
    <message>
        <source>it makes a file of %1 bytes, and Brickyard handles files up to 64 MiB.</source>
        <translation>il produit un fichier de %1 octets, et Brickyard traite les fichiers jusqu&apos;à 64 Mio.</translation>
    </message>
    <message>
        <source>the action at byte %1 writes past the end of the %2-byte result.</source>
        <translation>l&apos;action à l&apos;octet %1 écrit au-delà de la fin du résultat de %2 octets.</translation>
    </message>
    <message>
        <source>the action at byte %1 reads past the end of the original file.</source>
        <translation>l&apos;action à l&apos;octet %1 lit au-delà de la fin du fichier original.</translation>
    </message>
    <message>
        <source>original file</source>
        <translation>du fichier original</translation>
    </message>
    <message>
        <source>result</source>
        <translation>du résultat</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the result.</source>
        <translation>l&apos;action à l&apos;octet %1 copie des octets hors du résultat.</translation>
    </message>
    <message>
        <source>it ends after %1 of the %2 bytes it makes.</source>
        <translation>il s&apos;arrête après %1 des %2 octets qu&apos;il produit.</translation>
    </message>
    <message>
        <source>the result&apos;s CRC-32 is %1, and the patch expects %2.</source>
        <translation>le CRC-32 du résultat vaut %1, et le patch attend %2.</translation>
    </message>
    <message>
        <source>it does not begin with &quot;PATCH&quot;.</source>
        <translation>il ne commence pas par «&#xa0;PATCH&#xa0;».</translation>
    </message>
    <message>
        <source>it ends before its EOF marker.</source>
        <translation>il se termine avant son marqueur EOF.</translation>
    </message>
    <message>
        <source>it ends inside the record at byte %1.</source>
        <translation>il se termine au milieu de l&apos;enregistrement à l&apos;octet %1.</translation>
    </message>
    <message>
        <source>the record at byte %1 writes up to offset %2, past the 16 MiB that IPS can reach.</source>
        <translation>l&apos;enregistrement à l&apos;octet %1 écrit jusqu&apos;à la position %2, au-delà des 16 Mio qu&apos;IPS peut atteindre.</translation>
    </message>
    <message>
        <source>it cuts the file to %1 bytes, more than the %2 bytes it patched.</source>
        <translation>il coupe le fichier à %1 octets, plus que les %2 octets qu&apos;il a patchés.</translation>
    </message>
    <message>
        <source>%1 bytes follow its EOF marker, where only a 3-byte file size may stand.</source>
        <translation>%1 octets suivent son marqueur EOF, où seule une taille de fichier de 3 octets peut figurer.</translation>
    </message>
    <message>
        <source>its 16-byte header is cut short at %1 bytes.</source>
        <translation>son en-tête de 16 octets est tronqué à %1 octets.</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, more than any save state holds.</source>
        <translation>son en-tête indique une taille de %1 octets, plus que ne contient aucune sauvegarde d&apos;état.</translation>
    </message>
    <message>
        <source>its header says %1 bytes follow it, and %2 do.</source>
        <translation>son en-tête annonce %1 octets à la suite, et il y en a %2.</translation>
    </message>
    <message>
        <source>its header says %1 compressed bytes follow it, and %2 do.</source>
        <translation>son en-tête annonce %1 octets compressés à la suite, et il y en a %2.</translation>
    </message>
    <message>
        <source>its compressed contents are damaged (zlib: %1).</source>
        <translation>son contenu compressé est endommagé (zlib&#xa0;: %1).</translation>
    </message>
    <message>
        <source>its contents inflate to more than the %1 bytes its header says.</source>
        <translation>son contenu se décompresse en plus des %1 octets qu&apos;indique son en-tête.</translation>
    </message>
    <message>
        <source>its contents inflate to %1 bytes, and its header says %2.</source>
        <translation>son contenu se décompresse en %1 octets, et son en-tête en indique %2.</translation>
    </message>
    <message>
        <source>a chunk header in the CPU section is cut short.</source>
        <translation>un en-tête de bloc de la section CPU est tronqué.</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; of %2 bytes runs past the end of the CPU section.</source>
        <translation>le bloc «&#xa0;%1&#xa0;» de %2 octets dépasse la fin de la section CPU.</translation>
    </message>
    <message>
        <source>the section header at byte %1 of its contents is cut short.</source>
        <translation>l&apos;en-tête de section à l&apos;octet %1 de son contenu est tronqué.</translation>
    </message>
    <message>
        <source>section %1 of %2 bytes runs past the end of its contents.</source>
        <translation>la section %1 de %2 octets dépasse la fin de son contenu.</translation>
    </message>
    <message>
        <source>it holds no console RAM (no &quot;RAM&quot; chunk in its CPU section).</source>
        <translation>elle ne contient pas de RAM de la console (aucun bloc «&#xa0;RAM&#xa0;» dans sa section CPU).</translation>
    </message>
    <message>
        <source>its console RAM has %1 bytes instead of %2.</source>
        <translation>sa RAM de la console a %1 octets au lieu de %2.</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run.</source>
        <translation>%1 n&apos;est pas un programme exécutable.</translation>
    </message>
    <message>
        <source>%1 is neither on the PATH nor in /usr/games.</source>
        <translation>%1 ne se trouve ni dans le PATH ni dans /usr/games.</translation>
    </message>
    <message>
        <source>another file has taken its place since it was read</source>
        <translation>un autre fichier a pris sa place depuis qu&apos;il a été lu</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>il n&apos;a pas pu être écrit en entier (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>[General] NumberOfLevels = %1: the editor needs 1 to %2 phases</source>
        <translation>[General] NumberOfLevels = %1&#xa0;: l&apos;éditeur a besoin de 1 à %2 phases</translation>
    </message>
    <message>
        <source>[Level%1] Offset (phase %2, %3 bytes)</source>
        <translation>[Level%1] Offset (phase %2, %3 octets)</translation>
    </message>
    <message>
        <source>[Palette] LevelPalette (%1 level palette bytes)</source>
        <translation>[Palette] LevelPalette (%1 octets de palette de niveau)</translation>
    </message>
    <message>
        <source>[General] StartingLives (the starting-lives byte)</source>
        <translation>[General] StartingLives (l&apos;octet des vies de départ)</translation>
    </message>
    <message>
        <source>%1 (tile list of %2 bytes)</source>
        <translation>%1 (liste de tuiles de %2 octets)</translation>
    </message>
    <message>
        <source>%1 names tile %2 of %3 (%4 bytes)</source>
        <translation>%1 désigne la tuile %2 de %3 (%4 octets)</translation>
    </message>
    <message>
        <source>%1: offset %2 is negative</source>
        <translation>%1&#xa0;: la position %2 est négative</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 are negative</source>
        <translation>%1&#xa0;: les positions %2..%3 sont négatives</translation>
    </message>
    <message>
        <source>%1: offset %2 lies outside the image (%3 bytes)</source>
        <translation>%1&#xa0;: la position %2 se trouve hors de l&apos;image (%3 octets)</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 lie outside the image (%4 bytes)</source>
        <translation>%1&#xa0;: les positions %2..%3 se trouvent hors de l&apos;image (%4 octets)</translation>
    </message>
    <message>
        <source>the image was changed by another program before point %1, and what it held then was not kept.</source>
        <translation>l&apos;image a été modifiée par un autre programme avant le point %1, et ce qu&apos;elle contenait alors n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is missing.</source>
        <translation>le fichier du point %1, %2, est manquant.</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is damaged: %3</source>
        <translation>le fichier du point %1, %2, est endommagé&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a line &quot;%1 ...&quot; is missing.</source>
        <translation>une ligne «&#xa0;%1 ...&#xa0;» manque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0 to %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de 0 à %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CRC-32.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un CRC-32.</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>il est trop gros.</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;.</source>
        <translation>sa première ligne n&apos;est pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>its image path is not UTF-8 text.</source>
        <translation>son chemin d&apos;image n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; line is not a size and a CRC-32.</source>
        <translation>sa ligne «&#xa0;saved&#xa0;» n&apos;est pas une taille et un CRC-32.</translation>
    </message>
    <message>
        <source>its bytes do not end where it says.</source>
        <translation>ses octets ne finissent pas là où il l&apos;indique.</translation>
    </message>
    <message>
        <source>something follows its last line.</source>
        <translation>quelque chose suit sa dernière ligne.</translation>
    </message>
    <message>
        <source>it is damaged (its checksum does not match).</source>
        <translation>il est endommagé (sa somme de contrôle ne correspond pas).</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>sa valeur de %1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre de %3 à %4.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>a text in it is not UTF-8.</source>
        <translation>un texte qu&apos;il contient n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>phase</translation>
    </message>
    <message>
        <source>its tip patch is not Base64.</source>
        <translation>son patch vers l&apos;état le plus récent n&apos;est pas en Base64.</translation>
    </message>
    <message>
        <source>it lists more than %1 points.</source>
        <translation>il contient plus de %1 points.</translation>
    </message>
    <message>
        <source>its points are out of order.</source>
        <translation>ses points ne sont pas dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>it holds a line it does not expect: &quot;%1&quot;.</source>
        <translation>il contient une ligne inattendue&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>it names no image.</source>
        <translation>il ne désigne aucune image.</translation>
    </message>
    <message>
        <source>%1 is a link; a level pack must hold its phase files themselves.</source>
        <translation>%1 est un lien&#xa0;; un lot doit contenir ses fichiers de phase eux-mêmes.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the input file %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: c&apos;est le fichier d&apos;entrée %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 has 1 restore point; there is no point %2.</source>
        <translation>%1 a 1 point de restauration&#xa0;; il n&apos;y a pas de point %2.</translation>
    </message>
    <message>
        <source>The command does not run FCEUX on the image.</source>
        <translation>La commande ne lance pas FCEUX sur l&apos;image.</translation>
    </message>
    <message>
        <source>not a RAM address (hexadecimal 0000 to 07FF, or 6000 to 7FFF)</source>
        <translation>pas une adresse de RAM (hexadécimal 0000 à 07FF, ou 6000 à 7FFF)</translation>
    </message>
    <message>
        <source>write poweron or softreset</source>
        <translation>écrivez poweron ou softreset</translation>
    </message>
    <message>
        <source>write a number of frames from 0 to %1</source>
        <translation>écrivez un nombre d&apos;images de 0 à %1</translation>
    </message>
    <message>
        <source>write steps such as 60:none,2:start,30:none (frames, then none or buttons joined by +: a, b, select, start, up, down, left, right)</source>
        <translation>écrivez des étapes comme 60:none,2:start,30:none (images, puis none ou des boutons joints par + : a, b, select, start, up, down, left, right)</translation>
    </message>
    <message>
        <source>the steps last %1 frames, at most %2</source>
        <translation>les étapes durent %1 images, au plus %2</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to import: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>Brickyard a besoin d&apos;un niveau de conception à importer&#xa0;: choisissez-en un parmi Niveau de conception 1 à Niveau de conception %1.</translation>
    </message>
    <message>
        <source>Brickyard cannot import Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>Brickyard ne peut pas importer le niveau de conception %1&#xa0;: le niveau demande une sauvegarde d&apos;état d&apos;au moins %2 octets, et celle-ci en a %3.</translation>
    </message>
    <message>
        <source>not a ROM image: %1 bytes; the description needs at least %2 bytes</source>
        <translation>pas une image ROM&#xa0;: %1 octets ; la description en demande au moins %2</translation>
    </message>
    <message>
        <source>Brickyard cannot use this file with the description file %1: %2.</source>
        <translation>Brickyard ne peut pas utiliser ce fichier avec le fichier de description %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a whole number from 0 to %4</source>
        <translation>[%1] %2 = %3 : pas un nombre entier de 0 à %4</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a list of block types 0 to %4 separated by commas</source>
        <translation>[%1] %2 = %3 : pas une liste de types de bloc de 0 à %4 séparés par des virgules</translation>
    </message>
    <message>
        <source>[%1] Min = %2 is more than Max = %3</source>
        <translation>[%1] Min = %2 est supérieur à Max = %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3</source>
        <translation>[Rules] %1 = %2 : il n&apos;y a pas de %3</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3 to name its block types</source>
        <translation>[Rules] %1 = %2 : il n&apos;y a pas de %3 pour nommer ses types de bloc</translation>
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
        <source>%1 phase %2.wcd</source>
        <translation>%1 phase %2.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a file name to export the level to.</source>
        <translation>Brickyard a besoin d&apos;un nom de fichier pour exporter le niveau.</translation>
    </message>
    <message>
        <source>Phase %1 exported to %2.</source>
        <translation>Phase %1 exportée vers %2.</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportPhasesDialog</name>
    <message>
        <source>Export Phases</source>
        <translation>Exporter des phases</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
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
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the folder to write the phases into.</source>
        <translation>Choisissez le dossier où écrire les phases.</translation>
    </message>
    <message>
        <source>The last phase (%1) comes before the first (%2).</source>
        <translation>La dernière phase (%1) précède la première (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 exported to %2.</source>
        <translation>
            <numerusform>Phase %1 exportée vers %2.</numerusform>
            <numerusform>Phases %1 exportées vers %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::FileCommands</name>
    <message>
        <source>&amp;Open ROM</source>
        <translation>&amp;Ouvrir une ROM</translation>
    </message>
    <message>
        <source>&amp;Save ROM</source>
        <translation>&amp;Enregistrer la ROM</translation>
    </message>
    <message>
        <source>&amp;Close ROM</source>
        <translation>&amp;Fermer la ROM</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>Re&amp;venir à la version enregistrée</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>Images &amp;récentes</translation>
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
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Revert %1 to the file as last saved? Undo brings your changes back.</source>
        <translation>Revenir à la dernière version enregistrée de %1&#xa0;? Annuler rétablit vos modifications.</translation>
    </message>
    <message>
        <source>Reverted to %1 as last saved.</source>
        <translation>Retour à la dernière version enregistrée de %1.</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Changes Saved. (%1)</source>
        <translation>Modifications enregistrées. (%1)</translation>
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
    <name>brickyard::ImageWatcher</name>
    <message>
        <source>%1 was deleted or moved away; Save writes it again.</source>
        <translation>%1 a été supprimé ou déplacé&#xa0;; Enregistrer l&apos;écrira de nouveau.</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Your changes stay in Undo.</source>
        <translation>%1 a été modifié par un autre programme. Le recharger&#xa0;? Vos modifications restent accessibles par Annuler.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 a été modifié par un autre programme et a été rechargé.</translation>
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
    <name>brickyard::ImportPhasesDialog</name>
    <message>
        <source>Import Phases</source>
        <translation>Importer des phases</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds phases %2.</source>
        <translation>
            <numerusform>%1 contient la phase %2.</numerusform>
            <numerusform>%1 contient les phases %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>First phase into:</source>
        <translation>Première phase dans&#xa0;:</translation>
    </message>
    <message>
        <source>From Phase %1 the pack would run past the last phase.</source>
        <translation>À partir de la phase %1, le lot dépasserait la dernière phase.</translation>
    </message>
    <message numerus="yes">
        <source>This replaces phases %1.</source>
        <translation>
            <numerusform>Ceci remplace la phase %1.</numerusform>
            <numerusform>Ceci remplace les phases %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n case modifiée</numerusform>
            <numerusform>Phase %1
%n cases modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 already hold these levels: importing changes nothing.</source>
        <translation>
            <numerusform>La phase %1 contient déjà ce niveau : l&apos;importation ne change rien.</numerusform>
            <numerusform>Les phases %1 contiennent déjà ces niveaux : l&apos;importation ne change rien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phases already hold their levels and stay as they are.</source>
        <translation>
            <numerusform>%n phase contient déjà son niveau et reste telle quelle.</numerusform>
            <numerusform>%n phases contiennent déjà leurs niveaux et restent telles quelles.</numerusform>
        </translation>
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
    <message>
        <source>There is no phase %1: the last phase is %2.</source>
        <translation>Il n&apos;y a pas de phase %1&#xa0;: la dernière phase est la %2.</translation>
    </message>
    <message>
        <source>Type a phase number from 1 to %1.</source>
        <translation>Saisissez un numéro de phase de 1 à %1.</translation>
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
    <name>brickyard::LevelView</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - Phase %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Row %1, Column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>block type %1</source>
        <translation>type de bloc %1</translation>
    </message>
    <message>
        <source>block type %1 (%2)</source>
        <translation>type de bloc %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (touche %2)</translation>
    </message>
    <message>
        <source>Open the Menu Bar</source>
        <translation>Ouvrir la barre de menus</translation>
    </message>
</context>
<context>
    <name>brickyard::PaletteNames</name>
    <message>
        <source>Built-in</source>
        <translation>Intégrée</translation>
    </message>
    <message>
        <source>The editor&apos;s built-in colours</source>
        <translation>Les couleurs intégrées de l&apos;éditeur</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Computed from a model of the NTSC video signal</source>
        <translation>Calculées à partir d&apos;un modèle du signal vidéo NTSC</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Shades of grey, the brightness of the NTSC model</source>
        <translation>Nuances de gris, à la luminosité du modèle NTSC</translation>
    </message>
</context>
<context>
    <name>brickyard::PatchPreviewDialog</name>
    <message>
        <source>Apply Patch</source>
        <translation>Appliquer un patch</translation>
    </message>
    <message>
        <source>%1 changes nothing in this image.</source>
        <translation>%1 ne change rien à cette image.</translation>
    </message>
    <message>
        <source>Starting lives: %1 to %2</source>
        <translation>Vies de départ&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>No bytes elsewhere (graphics, code) change</source>
        <translation>Aucun octet ailleurs (graphismes, code) ne change</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Appliquer le patch %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n phases. Choose what to apply:</source>
        <translation>
            <numerusform>%1 modifie %n phase. Choisissez ce qu&apos;il faut appliquer&#xa0;:</numerusform>
            <numerusform>%1 modifie %n phases. Choisissez ce qu&apos;il faut appliquer&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n case modifiée</numerusform>
            <numerusform>Phase %1
%n cases modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes elsewhere (graphics, code), all or none</source>
        <translation>
            <numerusform>%Ln octet ailleurs (graphismes, code), tous ou aucun</numerusform>
            <numerusform>%Ln octets ailleurs (graphismes, code), tous ou aucun</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::PhaseCommands</name>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>S&amp;wap Phase With...</source>
        <translation>&amp;Permuter la phase avec...</translation>
    </message>
    <message>
        <source>Export Phas&amp;es...</source>
        <translation>E&amp;xporter des phases...</translation>
    </message>
    <message>
        <source>Impo&amp;rt Phases...</source>
        <translation>I&amp;mporter des phases...</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase and no cells.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le presse-papiers ne contient ni phase ni cases.</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>Coller la phase</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>Importer des phases</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>Co&amp;ller sur place</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no cells copied from a place.</source>
        <translation>Rien n&apos;a été collé : le presse-papiers ne contient aucune cellule copiée depuis un emplacement.</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>Coller sur place</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>%1
Differs from %2</source>
        <translation>%1
Diffère de %2</translation>
    </message>
    <message>
        <source>Breaks a rule of the description (see Problems)</source>
        <translation>Enfreint une règle de la description (voir Problèmes)</translation>
    </message>
</context>
<context>
    <name>brickyard::PlayAndShareCommands</name>
    <message>
        <source>Test Phase in E&amp;mulator</source>
        <translation>Tester la phase dans l&apos;é&amp;mulateur</translation>
    </message>
    <message>
        <source>Create Patc&amp;h...</source>
        <translation>Créer un &amp;patch...</translation>
    </message>
    <message>
        <source>Appl&amp;y Patch...</source>
        <translation>&amp;Appliquer un patch...</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>Phase %1 lancée dans l&apos;émulateur.</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>Patchs (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>Patch enregistré dans %1.</translation>
    </message>
    <message>
        <source>Applying %1…</source>
        <translation>Application de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled; the image is as it was.</source>
        <translation>L&apos;application du patch a été annulée&#xa0;; l&apos;image est inchangée.</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Appliquer un patch</translation>
    </message>
    <message>
        <source>Emulator closed</source>
        <translation>Émulateur fermé</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator</source>
        <translation>Phase %1 en cours dans l&apos;émulateur</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator. It does not follow edits: only FCEUX does, so press F5 again after a change.</source>
        <translation>Phase %1 lancée dans l&apos;émulateur. Il ne suit pas les modifications (seul FCEUX le fait) : appuyez de nouveau sur F5 après un changement.</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator; the description&apos;s [Play] values left out: %2</source>
        <translation>Phase %1 en cours dans l&apos;émulateur ; valeurs de [Play] de la description ignorées : %2</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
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
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>brickyard::ProblemsDock</name>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>Pro&amp;blèmes</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description : %1</translation>
    </message>
    <message>
        <source>No image is open.</source>
        <translation>Aucune image n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The description gives no rules for phases.</source>
        <translation>La description ne donne aucune règle pour les phases.</translation>
    </message>
    <message>
        <source>Every phase meets the description&apos;s rules.</source>
        <translation>Chaque phase respecte les règles de la description.</translation>
    </message>
    <message numerus="yes">
        <source>%n phases break the description&apos;s rules:</source>
        <translation>
            <numerusform>%n phase enfreint les règles de la description :</numerusform>
            <numerusform>%n phases enfreignent les règles de la description :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::RecoveryController</name>
    <message>
        <source>Brickyard cannot keep recovery data: %1</source>
        <translation>Brickyard ne peut pas conserver de données de récupération&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1

Brickyard has set it aside.</source>
        <translation>%1

Brickyard a mis ces données de récupération de côté.</translation>
    </message>
    <message>
        <source>Brickyard closed while %1 had unsaved changes. Recover them?</source>
        <translation>Brickyard s&apos;est fermé alors que %1 avait des modifications non enregistrées. Les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since then.</source>
        <translation>%1 a été modifié sur le disque depuis.</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>Récupérer les modifications</translation>
    </message>
</context>
<context>
    <name>brickyard::ReplaceBlockTypeDialog</name>
    <message>
        <source>Block type %1 (key %2)</source>
        <translation>Type de bloc %1 (touche %2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>Remplacer le type de bloc</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>Par&#xa0;:</translation>
    </message>
    <message>
        <source>In this phase</source>
        <translation>Dans cette phase</translation>
    </message>
    <message>
        <source>In all phases</source>
        <translation>Dans toutes les phases</translation>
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
        <source>Block type %1 (%2, key %3)</source>
        <translation>Type de bloc %1 (%2, touche %3)</translation>
    </message>
</context>
<context>
    <name>brickyard::RestorePointsDialog</name>
    <message>
        <source>Restore Points</source>
        <translation>Points de restauration</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Nothing has written this image yet.</source>
        <translation>Cette image n&apos;a encore jamais été écrite.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message numerus="yes">
        <source>and %n more phases</source>
        <translation>
            <numerusform>et %n autre phase</numerusform>
            <numerusform>et %n autres phases</numerusform>
        </translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Restore Point</source>
        <translation>Point de restauration</translation>
    </message>
    <message>
        <source>This write changed nothing.</source>
        <translation>Cette écriture n&apos;a rien modifié.</translation>
    </message>
    <message>
        <source>Starting lives %1 → %2</source>
        <translation>Vies de départ %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes changed</source>
        <translation>
            <numerusform>%n autre octet modifié</numerusform>
            <numerusform>%n autres octets modifiés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Rules</name>
    <message>
        <source>block type %1</source>
        <translation>type de bloc %1</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at least %4)</source>
        <translation>Phase %1 : %2 %3 (au moins %4)</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at most %4)</source>
        <translation>Phase %1 : %2 %3 (au plus %4)</translation>
    </message>
    <message>
        <source>cells of group %1</source>
        <translation>cases du groupe %1</translation>
    </message>
    <message>
        <source>Phase %1: no %2 (needs at least one)</source>
        <translation>Phase %1 : aucun %2 (il en faut au moins un)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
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
    <message>
        <source>Import into Phase %1</source>
        <translation>Importer dans la phase %1</translation>
    </message>
    <message>
        <source>designer level %1.wcd</source>
        <translation>niveau de conception %1.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a save state: type its path or choose it with Browse.</source>
        <translation>Brickyard a besoin d&apos;une sauvegarde d&apos;état&#xa0;: saisissez son chemin ou choisissez-la avec Parcourir.</translation>
    </message>
    <message>
        <source>Brickyard needs an export file: type its path or choose it with Browse.</source>
        <translation>Brickyard a besoin d&apos;un fichier d&apos;export&#xa0;: saisissez son chemin ou choisissez-le avec Parcourir.</translation>
    </message>
    <message>
        <source>Import Designer Level %1</source>
        <translation>Importer le niveau de conception %1</translation>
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
    <message>
        <source>Key or mouse</source>
        <translation>Touche ou souris</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Next phase (after the last, the first)</source>
        <translation>Phase suivante (après la dernière, la première)</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Previous phase (before the first, the last)</source>
        <translation>Phase précédente (avant la première, la dernière)</translation>
    </message>
    <message>
        <source>0–9, A–F</source>
        <translation>0–9, A–F</translation>
    </message>
    <message>
        <source>Choose that block type (with no Ctrl, Alt or Shift)</source>
        <translation>Choisir ce type de bloc (sans Ctrl, Alt ni Maj)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move the cell cursor in the level view</source>
        <translation>Déplacer le curseur de cellule dans la vue du niveau</translation>
    </message>
    <message>
        <source>Shift+Arrow keys</source>
        <translation>Maj+touches fléchées</translation>
    </message>
    <message>
        <source>Select from the cell cursor</source>
        <translation>Sélectionner à partir du curseur de cellule</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Put the chosen block type under the cell cursor</source>
        <translation>Placer le type de bloc choisi sous le curseur de cellule</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Place a floating paste where it shows</source>
        <translation>Poser un collage flottant là où il s&apos;affiche</translation>
    </message>
    <message>
        <source>Ctrl+Mouse Wheel</source>
        <translation>Ctrl+molette de la souris</translation>
    </message>
    <message>
        <source>Zoom around the mouse</source>
        <translation>Zoomer autour de la souris</translation>
    </message>
    <message>
        <source>Shift+Click with Fill</source>
        <translation>Maj+clic avec Remplir</translation>
    </message>
    <message>
        <source>Replace every cell of that type in the phase</source>
        <translation>Remplacer chaque cellule de ce type dans la phase</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Pick up the cell&apos;s block type, whatever the tool</source>
        <translation>Prendre le type de bloc de la cellule, quel que soit l&apos;outil</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsEditor</name>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Raccourcis clavier :</translation>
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
        <source>&amp;Key:</source>
        <translation>&amp;Touche :</translation>
    </message>
    <message>
        <source>&amp;No Key</source>
        <translation>&amp;Aucune touche</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>Rétablir les valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give that command another key first.</source>
        <translation>%1 est déjà la touche de %2. Donnez d&apos;abord une autre touche à cette commande.</translation>
    </message>
    <message>
        <source>%1 belongs to the level view (block types, paging and the cell cursor); no command can take it.</source>
        <translation>%1 appartient à la vue du niveau (types de bloc, changement de phase et curseur de case) ; aucune commande ne peut la prendre.</translation>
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
    <name>brickyard::StatisticsDock</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statisti&amp;cs</source>
        <translation>Statisti&amp;ques</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>This phase</source>
        <translation>Cette phase</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Choose a block type to list the phases that use it.</source>
        <translation>Choisissez un type de bloc pour lister les phases qui l&apos;utilisent.</translation>
    </message>
    <message>
        <source>No phase uses %1.</source>
        <translation>Aucune phase n&apos;utilise %1.</translation>
    </message>
    <message>
        <source>Phases that use %1, most first:</source>
        <translation>Phases qui utilisent %1, les plus nombreuses d&apos;abord :</translation>
    </message>
    <message numerus="yes">
        <source>Phase %1: %n cells</source>
        <translation>
            <numerusform>Phase %1 : %n case</numerusform>
            <numerusform>Phase %1 : %n cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::SwapPhaseDialog</name>
    <message>
        <source>Swap Phase With</source>
        <translation>Permuter la phase avec</translation>
    </message>
    <message>
        <source>Swap Phase %1 with:</source>
        <translation>Permuter la phase %1 avec&#xa0;:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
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
<context>
    <name>brickyard::ViewCommands</name>
    <message>
        <source>Show &amp;Gridlines</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Export Pic&amp;ture...</source>
        <translation>Exporter l&apos;ima&amp;ge...</translation>
    </message>
    <message>
        <source>P&amp;hases</source>
        <translation>P&amp;hases</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>%1 phase %2.png</source>
        <translation>%1 phase %2.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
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
