<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PhaseChangeReport</name>
    <message numerus="yes">
        <source>%1 changed phases %2.</source>
        <translation>
            <numerusform>%1 changed phase %2.</numerusform>
            <numerusform>%1 changed phases %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>phases %1</source>
        <translation>
            <numerusform>phase %1</numerusform>
            <numerusform>phases %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n other byte</numerusform>
            <numerusform>%n other bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonCommands</name>
    <message numerus="yes">
        <source>%n phases differ</source>
        <translation>
            <numerusform>%n phase differs</numerusform>
            <numerusform>%n phases differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells here</source>
        <translation>
            <numerusform>%n cell here</numerusform>
            <numerusform>%n cells here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>also %Ln bytes elsewhere</source>
        <translation>
            <numerusform>also %Ln byte elsewhere</numerusform>
            <numerusform>also %Ln bytes elsewhere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::ExportPhasesDialog</name>
    <message numerus="yes">
        <source>Phases %1 exported to %2.</source>
        <translation>
            <numerusform>Phase %1 exported to %2.</numerusform>
            <numerusform>Phases %1 exported to %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::ImportPhasesDialog</name>
    <message numerus="yes">
        <source>%1 holds phases %2.</source>
        <translation>
            <numerusform>%1 holds phase %2.</numerusform>
            <numerusform>%1 holds phases %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This replaces phases %1.</source>
        <translation>
            <numerusform>This replaces phase %1.</numerusform>
            <numerusform>This replaces phases %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 already hold these levels: importing changes nothing.</source>
        <translation>
            <numerusform>Phase %1 already holds this level: importing changes nothing.</numerusform>
            <numerusform>Phases %1 already hold these levels: importing changes nothing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phases already hold their levels and stay as they are.</source>
        <translation>
            <numerusform>%n phase already holds its level and stays as it is.</numerusform>
            <numerusform>%n phases already hold their levels and stay as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n cell changed</numerusform>
            <numerusform>Phase %1
%n cells changed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::PatchPreviewDialog</name>
    <message numerus="yes">
        <source>%1 changes %n phases. Choose what to apply:</source>
        <translation>
            <numerusform>%1 changes %n phase. Choose what to apply:</numerusform>
            <numerusform>%1 changes %n phases. Choose what to apply:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>Phase %1
%n cell changed</numerusform>
            <numerusform>Phase %1
%n cells changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes elsewhere (graphics, code), all or none</source>
        <translation>
            <numerusform>%Ln byte elsewhere (graphics, code), all or none</numerusform>
            <numerusform>%Ln bytes elsewhere (graphics, code), all or none</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::ProblemsDock</name>
    <message numerus="yes">
        <source>%n phases break the description&apos;s rules:</source>
        <translation>
            <numerusform>%n phase breaks the description&apos;s rules:</numerusform>
            <numerusform>%n phases break the description&apos;s rules:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::RestorePointsDialog</name>
    <message numerus="yes">
        <source>and %n more phases</source>
        <translation>
            <numerusform>and %n more phase</numerusform>
            <numerusform>and %n more phases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes changed</source>
        <translation>
            <numerusform>%n other byte changed</numerusform>
            <numerusform>%n other bytes changed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::StatisticsDock</name>
    <message numerus="yes">
        <source>Phase %1: %n cells</source>
        <translation>
            <numerusform>Phase %1: %n cell</numerusform>
            <numerusform>Phase %1: %n cells</numerusform>
        </translation>
    </message>
</context>
</TS>
