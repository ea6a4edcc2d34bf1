#include "WilsonInterval.h"

#include <algorithm>
#include <cmath>

namespace {

// The two-sided 97.5 % point of the standard normal distribution.
constexpr double Z = 1.959963984540054;

} // namespace

TInterval WilsonInterval(TProportion proportion)
{
    const auto n = static_cast<double>(proportion.Total);
    const double p = static_cast<double>(proportion.Count) / n;
    const double z2 = Z * Z;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double halfWidth = Z / denominator * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At none and at all the interval reaches 0 and 1 exactly, which rounding alone would miss.
    const double low = proportion.Count == 0 ? 0.0 : std::clamp(centre - halfWidth, 0.0, 1.0);
    const double high = proportion.Count == proportion.Total ? 1.0 : std::clamp(centre + halfWidth, 0.0, 1.0);
    return {low, high};
}
