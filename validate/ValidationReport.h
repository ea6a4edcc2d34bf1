#pragma once

#include "CaseFile.h"

#include <ostream>
#include <string_view>

// The figures of a case file that was read, in Russian, for the expert: for each measurement and
// then for all eleven together, the verdicts of each true sex, the error rates of definite and of
// probable verdicts with their 95 % Wilson score intervals and the share of НП; how the counts of
// whole cases fall for each sex; then what became of the lines. Without a sex column, only that
// there is none, and the lines.
void WriteValidationReport(const TCaseFile& file, std::string_view name, std::ostream& out);
