#pragma once

#include <QStringList>

namespace brickyard::cli {

class CommandLine;

// Each command takes the arguments that follow its name and returns the exit
// status. Errors are thrown: brickyard::Error (status 1) or UsageError (2).

// Pictures: RenderCommands.cpp
int RunRender(const QStringList& arguments);
int RunSheet(const QStringList& arguments);
int RunPicker(const QStringList& arguments);
// OverviewCommand.cpp
int RunOverview(const QStringList& arguments);

// The image and its description: RomCommands.cpp
int RunCheck(const QStringList& arguments);
int RunLayout(const QStringList& arguments);
int RunLives(const QStringList& arguments);
int RunMakeDemo(const QStringList& arguments);

// Block counts and phase rules: StatsCommands.cpp
int RunStats(const QStringList& arguments);
// check --rules: lists the rules each phase breaks. Exits 0 when none are
// broken, 1 when some are, 2 on an error (a wrong rule among them).
inline constexpr int kExitRulesBroken = 1;
inline constexpr int kExitRulesTrouble = 2;
int CheckRules(const CommandLine& line, bool json);

// Level data files: ExchangeCommands.cpp
int RunExport(const QStringList& arguments);
int RunImport(const QStringList& arguments);
int RunSaveState(const QStringList& arguments);

// Patches: PatchCommands.cpp
int RunPatch(const QStringList& arguments);
int RunApply(const QStringList& arguments);

// Restore points: HistoryCommands.cpp
int RunHistory(const QStringList& arguments);
int RunRestore(const QStringList& arguments);
// Comparing images: CompareCommands.cpp. Exits 0 same, 1 different, 2 error.
int RunDiff(const QStringList& arguments);

} // namespace brickyard::cli
