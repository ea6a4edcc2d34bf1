#pragma once

#include "VerdictTally.h"

#include <ostream>

// The tally as other programs read it: the header line measurement,sex,cases,dm,pm,u,df,pf,none
// and 22 rows, measurements 1 to 11, each for sex M then F, with whole counts; comma-separated,
// LF line ends. Keep it exactly so.
void WriteResultsCsv(const TVerdictTally& tally, std::ostream& out);
