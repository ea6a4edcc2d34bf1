#pragma once

#include "CellText.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// What a pass over the whole file learns of its encoding.
struct TEncodingScan
{
    // Valid UTF-8 throughout is read as UTF-8, anything else as Windows-1251.
    TTextEncoding Encoding = TTextEncoding::teUtf8;
    // The file begins with the UTF-8 byte order mark, which is then no part of the text.
    bool ByteOrderMark = false;
    // teWindows1251: the first line, from 1, that is not UTF-8.
    std::uint64_t FirstNonUtf8Line = 0;
    bool ReadFailed = false;
};

// Reads the stream to its end in chunks of chunkBytes (memory does not grow with the file).
TEncodingScan ScanEncoding(std::istream& in, std::size_t chunkBytes);

// The delimiter of the header record at the start of `text` (the file's beginning, without a byte
// order mark): of ';', tab and ',' the one that splits it into the most fields, ';' before tab
// before ',' when they split it alike (';' also when none splits it).
char DetectDelimiter(std::string_view text);
