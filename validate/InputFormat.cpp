#include "InputFormat.h"

#include "CsvReader.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How many bytes the sequence that `lead` begins claims, continuation bytes included.
std::size_t ClaimedLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// The length of the beginning of `bytes` that ends where a sequence ends: a sequence cut off by
// the end of the chunk is left for the next one to complete.
std::size_t CompleteLength(std::string_view bytes)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        return ClaimedLength(byte) > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// Whether `bytes` is valid UTF-8. An ASCII byte never stands inside a valid sequence, so the
// stretches of other bytes can be checked apart, and the ASCII between them, nearly all of a case
// file, is passed over a word at a time.
bool IsUtf8(std::string_view bytes)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    std::size_t i = 0;
    while (i < bytes.size()) {
        for (std::uint64_t word = 0; i + sizeof word <= bytes.size(); i += sizeof word) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & HighBits) != 0)
                break;
        }
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;
        const std::size_t stretch = i;
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80)
            ++i;
        if (!Utf8CodePointCount(bytes.substr(stretch, i - stretch)))
            return false;
    }
    return true;
}

std::uint64_t LineEnds(std::string_view bytes)
{
    std::uint64_t count = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
        ++count;
    return count;
}

// The line, counted from `firstLine`, that makes `bytes` invalid UTF-8. A line end never stands
// inside a valid sequence, so the text is valid exactly when each of its lines is.
std::uint64_t InvalidLine(std::string_view bytes, std::uint64_t firstLine)
{
    std::uint64_t line = firstLine;
    for (;;) {
        const std::size_t end = bytes.find('\n');
        if (!IsUtf8(bytes.substr(0, end)) || end == std::string_view::npos)
            return line;
        bytes.remove_prefix(end + 1);
        ++line;
    }
}

} // namespace

TEncodingScan ScanEncoding(std::istream& in, std::size_t chunkBytes)
{
    TEncodingScan scan;
    std::vector<char> chunk(std::max(chunkBytes, Utf8ByteOrderMark.size()));
    // Bytes not yet checked: the chunk just read, after what the last one left incomplete.
    std::string pending;
    std::uint64_t line = 1;
    bool first = true;
    for (;;) {
        // The first read takes the three bytes a byte order mark would fill.
        const std::size_t wanted = first ? Utf8ByteOrderMark.size() : chunk.size();
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        const auto count = static_cast<std::size_t>(in.gcount());
        scan.ReadFailed = scan.ReadFailed || in.bad();
        if (first)
            scan.ByteOrderMark = std::string_view(chunk.data(), count) == Utf8ByteOrderMark;
        first = false;
        if (count == 0)
            break;
        pending.append(chunk.data(), count);
        const std::string_view complete(pending.data(), CompleteLength(pending));
        if (!IsUtf8(complete)) {
            scan.Encoding = TTextEncoding::teWindows1251;
            scan.FirstNonUtf8Line = InvalidLine(complete, line);
            return scan;
        }
        line += LineEnds(complete);
        pending.erase(0, complete.size());
    }
    // A sequence that the end of the file cuts off.
    if (!pending.empty()) {
        scan.Encoding = TTextEncoding::teWindows1251;
        scan.FirstNonUtf8Line = line;
    }
    return scan;
}

char DetectDelimiter(std::string_view text)
{
    constexpr std::array<char, 3> Candidates{';', '\t', ','};
    char best = Candidates.front();
    std::size_t bestFields = 0;
    for (const char candidate : Candidates) {
        std::istringstream in{std::string(text)};
        TCsvReader reader(in, candidate);
        TCsvRecord header;
        const std::size_t fields = reader.Next(header) ? header.FieldCount() : 0;
        if (fields > bestFields) {
            best = candidate;
            bestFields = fields;
        }
    }
    return best;
}
