#include "CellText.h"

#include "RegistryValueText.h"
#include "Utf8.h"

#include <cstddef>
#include <optional>

namespace {

constexpr std::size_t DisplayedCodePoints = 40;

bool IsAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string CellToUtf8(std::string_view cell, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::teUtf8 && Utf8CodePointCount(cell))
        return std::string(cell);
    // Text that is not UTF-8 after all (the file changed while it was read) is shown as 1251 too.
    return AnsiToUtf8(cell, Windows1251CodePage).value_or(std::string());
}

std::string_view TrimBlanks(std::string_view text, TTextEncoding encoding)
{
    // Called for every cell, so the blanks are told byte by byte.
    const bool utf8 = encoding == TTextEncoding::teUtf8;
    const auto leading = [&]() -> std::size_t {
        if (IsAsciiBlank(text.front()))
            return 1;
        if (!utf8)
            return text.front() == '\xA0' ? 1 : 0;
        return text.size() > 1 && text[0] == '\xC2' && text[1] == '\xA0' ? 2 : 0;
    };
    const auto trailing = [&]() -> std::size_t {
        if (IsAsciiBlank(text.back()))
            return 1;
        if (!utf8)
            return text.back() == '\xA0' ? 1 : 0;
        return text.size() > 1 && text.back() == '\xA0' && text[text.size() - 2] == '\xC2' ? 2 : 0;
    };
    for (std::size_t blank; !text.empty() && (blank = leading()) > 0;)
        text.remove_prefix(blank);
    for (std::size_t blank; !text.empty() && (blank = trailing()) > 0;)
        text.remove_suffix(blank);
    return text;
}

std::string FoldCase(std::string_view utf8)
{
    std::string folded(utf8);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        if (byte >= 'A' && byte <= 'Z') {
            folded[i] = static_cast<char>(byte + ('a' - 'A'));
            continue;
        }
        // Capital Cyrillic letters are D0 80 to D0 AF: Ѐ-Џ (80-8F) become D1 90-9F, А-П (90-9F)
        // become D0 B0-BF, Р-Я (A0-AF) become D1 80-8F.
        if (byte != 0xD0 || i + 1 == folded.size())
            continue;
        const auto next = static_cast<unsigned char>(folded[i + 1]);
        if (next >= 0x80 && next <= 0x8F) {
            folded[i] = '\xD1';
            folded[i + 1] = static_cast<char>(next + 0x10);
        } else if (next >= 0x90 && next <= 0x9F) {
            folded[i + 1] = static_cast<char>(next + 0x20);
        } else if (next >= 0xA0 && next <= 0xAF) {
            folded[i] = '\xD1';
            folded[i + 1] = static_cast<char>(next - 0x20);
        }
        ++i;
    }
    return folded;
}

std::string DisplayText(std::string_view utf8)
{
    std::string shown;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (!IsContinuationByte(c) && ++codePoints > DisplayedCodePoints) {
            shown += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        // C0 controls and DEL; the C1 controls are C2 80 to C2 9F.
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F && IsContinuationByte(utf8[i + 1]);
        if (byte < 0x20 || byte == 0x7F || c1) {
            shown += '?';
            i += c1 ? 1 : 0;
            continue;
        }
        shown += c;
    }
    return shown;
}
