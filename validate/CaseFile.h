#pragma once

#include "CaseSheet.h"
#include "CellText.h"
#include "CsvReader.h"
#include "VerdictTally.h"
#include "WholeCaseTally.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// What became of the records after the header. Read = Used + LeftOut + Empty.
struct TLineCounts
{
    std::uint64_t Read = 0;
    // Cases of known sex with at least one measurement read.
    std::uint64_t Used = 0;
    // Records that could not be used; each one is reported.
    std::uint64_t LeftOut = 0;
    // Records with nothing in them (an empty line, or delimiters only).
    std::uint64_t Empty = 0;
};

enum class TCaseFileOutcome
{
    // The header named its columns and every record was read; the tally holds what they gave.
    cfRead,
    // The file is empty, or its first record names no sex or no measurement column.
    cfHeaderUnusable,
    // The stream failed before its end.
    cfReadFailed,
};

struct TCaseFile
{
    TCaseFileOutcome Outcome = TCaseFileOutcome::cfRead;
    TTextEncoding Encoding = TTextEncoding::teUtf8;
    // teWindows1251: the first line that is not UTF-8.
    std::uint64_t FirstNonUtf8Line = 0;
    char Delimiter = ';';
    TVerdictTally Tally;
    TWholeCaseTally WholeCases;
    TLineCounts Lines;
};

// Reads a table of cases of known sex and classifies every measurement cell as the main window
// classifies the same text typed into its box (ParseMeasurement, then ClassifyMeasurement with the
// measurement's row of ReferenceTable). An empty cell is not measured; a cell that makes the
// conversion or the classification fail is reported and not measured either. Each case is also
// recomputed whole as the window recomputes its sheet (RecalculateCase), for the figures of whole
// cases.
//
// The stream must be seekable: it is read once for its encoding, then again for its records, in
// chunks of chunkBytes. Problems and warnings go to `problems`, one a line, each beginning with
// `name` and the line of the file (and the column) it concerns.
TCaseFile ReadCaseFile(std::istream& in, std::string_view name, std::ostream& problems,
                       std::size_t chunkBytes = ReadChunkBytes);
