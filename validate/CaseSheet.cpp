#include "CaseSheet.h"

#include "FloatingPointError.h"

#include <algorithm>

void RecalculateCase(const TMeasurementTexts& texts, TCaseSheet& sheet)
{
    try {
        sheet.Counts = RecalculateSheet(texts);
        // The sheet holds each box's text (Verdicts) and the value it was classified from
        // (Measurements); classifying that value again gives the box's verdict as a category,
        // without reading it back from the text.
        for (std::size_t n = 0; n < MeasurementCount; ++n)
            sheet.Verdicts[n] = ClassifyMeasurement(Measurements[n], ReferenceTable[n]);
        sheet.Failure.clear();
    } catch (const EFloatingPointError& error) {
        sheet.Failure = FailureDisplayText(error.what());
        sheet.Counts = {};
    }
}

std::string FailureDisplayText(std::string_view message)
{
    std::string text(message);
    // In UTF-8 the last byte of a character beyond ASCII is above '.' just as the character is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string VerdictLetters(TSexVerdict verdict)
{
    const std::string text = VerdictString(verdict);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}
