#pragma once

#include "MeasurementSheet.h"

#include <array>
#include <string>
#include <string_view>

// What the main window shows for one case's eleven measurement texts: its recomputation
// (RecalculateSheet, the core's own call) either fills the verdict boxes and the counts, or fails,
// and then the window shows its failure display and no complete result.
struct TCaseSheet
{
    // The failure display's text; empty when the recomputation succeeded.
    std::string Failure;
    // The verdict of each box (svNone where the box stays empty); only meaningful when Failure is
    // empty.
    std::array<TSexVerdict, MeasurementCount> Verdicts{};
    TVerdictCounts Counts;

    bool Complete() const { return Failure.empty(); }
};

// Recomputes the case into `sheet` (reused, so that a run over many cases does not allocate for
// each). Only the core's floating-point failures are the window's failure display; anything else
// the core throws goes on.
void RecalculateCase(const TMeasurementTexts& texts, TCaseSheet& sheet);

// The text the window's failure display shows for an exception's message: a full stop is appended
// when the message is not empty and its last character's code is greater than that of '.'.
std::string FailureDisplayText(std::string_view message);

// A verdict's text without the window's leading blanks: the two letters, or empty for svNone.
std::string VerdictLetters(TSexVerdict verdict);
