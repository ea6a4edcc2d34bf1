#pragma once

#include <filesystem>
#include <ostream>
#include <span>

// Exit codes of ostrameda-validate.
inline constexpr int ExitCasesUsed = 0;
inline constexpr int ExitNoCaseUsed = 1;
inline constexpr int ExitUsageOrUnreadable = 2;

// ostrameda-validate CASES.csv [--csv RESULTS.csv]: reads the cases, writes the report to `out`
// and, when asked, the results table to RESULTS.csv; problems go to `err`. The arguments come
// without the program's name. Returns ExitCasesUsed when at least one case was used,
// ExitNoCaseUsed when none could be, ExitUsageOrUnreadable for a usage error, a file that cannot
// be read or results that cannot be written. The cases file is only ever read.
int RunValidateCommand(std::span<const std::filesystem::path> arguments, std::ostream& out,
                       std::ostream& err);
