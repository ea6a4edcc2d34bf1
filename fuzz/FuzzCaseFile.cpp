// Any bytes as a case file of ostrameda-validate, through ReadCaseFile and the report. The first
// byte chooses a small chunk size (1 to 16 bytes); the rest is the file.
//
// Properties checked:
// - reading never fails on a stream in memory;
// - the figures add up: every record after the header is used, left out or empty, and the values
//   counted lie between one and eleven per case used;
// - the result does not depend on how the file is cut into chunks: read in chunks of the chosen
//   small size (where lines seldom lie whole in the buffer) and of the usual 64 KiB (where they
//   nearly always do), the tally, the line figures and every message are the same;
// - every message is one line of UTF-8 that begins with the file's name and names a line of it;
// - the report is UTF-8.

#include "CaseFile.h"
#include "FuzzProperty.h"
#include "Utf8.h"
#include "ValidationReport.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct TRead
{
    TCaseFile File;
    std::string Problems;
};

TRead Read(std::string_view text, std::size_t chunkBytes)
{
    std::istringstream in{std::string(text)};
    std::ostringstream problems;
    TCaseFile file = ReadCaseFile(in, "f.csv", problems, nullptr, chunkBytes);
    return {file, problems.str()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t smallChunk = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const TRead usual = Read(text, ReadChunkBytes);
    const TCaseFile& file = usual.File;
    Check(file.Outcome != TCaseFileOutcome::cfReadFailed, "a stream in memory is read to its end", text);
    const TLineCounts& lines = file.Lines;
    Check(lines.Read == lines.Used + lines.LeftOut + lines.Empty, "every record is used, left out or empty",
          text);
    std::uint64_t counted = 0;
    for (const TSex sex : {TSex::sxMale, TSex::sxFemale})
        counted += CaseCount(file.Tally.Pooled(sex));
    Check(counted >= lines.Used && counted <= lines.Used * MeasurementCount,
          "one to eleven values are counted for each case used", text);

    const TRead small = Read(text, smallChunk);
    Check(small.File.Tally.Rows == file.Tally.Rows, "the tally does not depend on the chunk size", text);
    Check(small.File.Lines.Read == lines.Read && small.File.Lines.Used == lines.Used &&
              small.File.Lines.LeftOut == lines.LeftOut && small.File.Lines.Empty == lines.Empty,
          "the line figures do not depend on the chunk size", text);
    Check(small.Problems == usual.Problems, "the messages do not depend on the chunk size", text);

    Check(Utf8CodePointCount(usual.Problems).has_value(), "the messages are UTF-8", text);
    std::istringstream problems(usual.Problems);
    for (std::string problem; std::getline(problems, problem);)
        Check(problem.starts_with("f.csv: строка ") || problem.starts_with("f.csv: после строки "),
              "each message names the file and a line of it", problem);

    if (file.Outcome == TCaseFileOutcome::cfRead) {
        std::ostringstream report;
        WriteValidationReport(file, "f.csv", report);
        Check(Utf8CodePointCount(report.str()).has_value(), "the report is UTF-8", text);
    }
    return 0;
}
