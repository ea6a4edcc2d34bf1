#pragma once

#include "VerdictTally.h"

// A two-sided confidence interval of a proportion, both ends between 0 and 1.
struct TInterval
{
    double Low = 0;
    double High = 0;
};

// The 95 % Wilson score interval of a proportion with a total above 0. Unlike the normal
// approximation it stays inside [0, 1] and is not empty at 0 or at all.
TInterval WilsonInterval(TProportion proportion);
