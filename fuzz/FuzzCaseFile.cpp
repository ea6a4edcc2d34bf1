// Any bytes as a case file of ostrameda-validate, through ReadCaseFile, the report and the case
// table. The first byte chooses a small chunk size (1 to 16 bytes); the rest is the file.
//
// Properties checked:
// - reading never fails on a stream in memory;
// - the figures add up: every record after the header is used, left out or empty, and the values
//   counted lie between one and eleven per case used;
// - the result does not depend on how the file is cut into chunks: read in chunks of the chosen
//   small size (where lines seldom lie whole in the buffer) and of the usual 64 KiB (where they
//   nearly always do), the tally, the line figures, every message and the case table are the same;
// - every message is one line of UTF-8 that begins with the file's name and names a line of it;
// - the report is UTF-8;
// - a case table changes neither the tally nor the messages (when the header names a sex); it
//   begins with a byte order mark exactly when the file is read as UTF-8 and is then UTF-8
//   throughout, and read back with the file's delimiter it holds the header (at least the table's
//   own 30 columns, then those carried from the file) and one record for each record read as a
//   case, every one with as many fields as the header, no quote left open.

#include "CaseFile.h"
#include "CaseTable.h"
#include "FuzzProperty.h"
#include "InputFormat.h"
#include "Utf8.h"
#include "ValidationReport.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The case table's own fields: №, Пол, eleven pairs of text and verdict, five counts, note.
constexpr std::size_t OwnFields = 2 + 2 * MeasurementCount + VerdictCategoryCount + 1;

struct TRead
{
    TCaseFile File;
    std::string Problems;
    std::string CaseTable;
};

TRead Read(std::string_view text, std::size_t chunkBytes, bool withCaseTable)
{
    std::istringstream in{std::string(text)};
    std::ostringstream problems;
    std::ostringstream table;
    TCaseTableWriter caseRows(table);
    TCaseFile file = ReadCaseFile(in, "f.csv", problems, withCaseTable ? &caseRows : nullptr, chunkBytes);
    return {file, problems.str(), table.str()};
}

void CheckCaseTable(const TRead& read, std::string_view text)
{
    const TCaseFile& file = read.File;
    if (file.Outcome != TCaseFileOutcome::cfRead) {
        Check(read.CaseTable.empty(), "no case table without a usable header", text);
        return;
    }
    std::string_view table = read.CaseTable;
    const bool utf8 = file.Encoding == TTextEncoding::teUtf8;
    Check(table.starts_with(Utf8ByteOrderMark) == utf8, "a byte order mark exactly on a UTF-8 table", text);
    if (utf8) {
        table.remove_prefix(Utf8ByteOrderMark.size());
        Check(Utf8CodePointCount(table).has_value(), "a UTF-8 file gives a UTF-8 case table", text);
    }
    std::istringstream back{std::string(table)};
    TCsvReader reader(back, file.Delimiter);
    TCsvRecord record;
    std::uint64_t records = 0;
    // The header's, taken from the first line that is not too long to be read.
    std::optional<std::size_t> fields;
    while (reader.Next(record)) {
        ++records;
        Check(!record.QuoteLeftOpen, "every quote of the case table is closed", text);
        if (record.TooLong)
            continue;
        if (!fields) {
            fields = record.FieldCount();
            Check(*fields >= OwnFields, "the header holds the table's own columns", text);
        }
        Check(record.FieldCount() == *fields, "every line has all its fields", text);
    }
    Check(records == file.Lines.Cases + 1, "the header and one line for each case", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t smallChunk = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Read as for the report alone, and as for a case table in chunks of both sizes.
    const TRead usual = Read(text, ReadChunkBytes, false);
    const TRead tabled = Read(text, ReadChunkBytes, true);
    const TRead small = Read(text, smallChunk, true);
    for (const TRead* read : {&usual, &tabled}) {
        const TCaseFile& file = read->File;
        Check(file.Outcome != TCaseFileOutcome::cfReadFailed, "a stream in memory is read to its end", text);
        const TLineCounts& lines = file.Lines;
        Check(lines.Read == lines.Used + lines.LeftOut + lines.Empty,
              "every record is used, left out or empty", text);
        std::uint64_t counted = 0;
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale})
            counted += CaseCount(file.Tally.Pooled(sex));
        Check(counted >= lines.Used && counted <= lines.Used * MeasurementCount,
              "one to eleven values are counted for each case used", text);
        Check(Utf8CodePointCount(read->Problems).has_value(), "the messages are UTF-8", text);
        std::istringstream problems(read->Problems);
        for (std::string problem; std::getline(problems, problem);)
            Check(problem.starts_with("f.csv: строка ") || problem.starts_with("f.csv: после строки "),
                  "each message names the file and a line of it", problem);
    }

    const TCaseFile& file = tabled.File;
    Check(small.File.Tally.Rows == file.Tally.Rows, "the tally does not depend on the chunk size", text);
    const TLineCounts& lines = file.Lines;
    Check(small.File.Lines.Read == lines.Read && small.File.Lines.Used == lines.Used &&
              small.File.Lines.LeftOut == lines.LeftOut && small.File.Lines.Empty == lines.Empty &&
              small.File.Lines.Cases == lines.Cases,
          "the line figures do not depend on the chunk size", text);
    Check(small.Problems == tabled.Problems, "the messages do not depend on the chunk size", text);
    Check(small.CaseTable == tabled.CaseTable, "the case table does not depend on the chunk size", text);
    CheckCaseTable(tabled, text);
    if (usual.File.Outcome != TCaseFileOutcome::cfHeaderUnusable) {
        Check(usual.File.Tally.Rows == file.Tally.Rows, "a case table does not change the tally", text);
        Check(usual.Problems == tabled.Problems, "a case table does not change the messages", text);
    }

    for (const TRead* read : {&usual, &tabled}) {
        if (read->File.Outcome != TCaseFileOutcome::cfRead)
            continue;
        std::ostringstream report;
        WriteValidationReport(read->File, "f.csv", report);
        Check(Utf8CodePointCount(report.str()).has_value(), "the report is UTF-8", text);
    }
    return 0;
}
