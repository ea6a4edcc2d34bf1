#pragma once

#include "VerdictTally.h"
#include "WholeCaseTally.h"

#include <ostream>

// The tally as other programs read it: the header line measurement,sex,cases,dm,pm,u,df,pf,none
// and 22 rows, measurements 1 to 11, each for sex M then F, with whole counts; comma-separated,
// LF line ends. Keep those lines exactly so: readers take them by position.
//
// After them, the figures of whole cases, 12 rows of the same columns, each for sex M then F, in
// which `measurement` names which cases are counted and `cases` how many there are (the verdict
// columns stay empty): case_all (cases with a complete result in the window), case_more_male_type,
// case_as_many, case_more_female_type, case_definite_against_sex, case_window_error (cases on
// which the window would show its failure display).
void WriteResultsCsv(const TVerdictTally& tally, const TWholeCaseTally& wholeCases, std::ostream& out);
