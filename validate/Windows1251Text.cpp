#include "Windows1251Text.h"

#include "RegistryValueText.h"

#include <map>
#include <stdexcept>

std::string ToWindows1251(std::string_view utf8)
{
    // The code page read backwards: each byte's UTF-8 form to the byte.
    static const std::map<std::string, char, std::less<>> Bytes = [] {
        std::map<std::string, char, std::less<>> bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            bytes.emplace(AnsiToUtf8(one, Windows1251CodePage).value(), one[0]);
        }
        return bytes;
    }();
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            text += utf8[i++];
            continue;
        }
        std::size_t length = 2;
        while (length <= 3 && !Bytes.contains(utf8.substr(i, length)))
            ++length;
        const auto found = Bytes.find(utf8.substr(i, length));
        if (found == Bytes.end())
            throw std::invalid_argument("no Windows-1251 byte for a character of the text");
        text += found->second;
        i += length;
    }
    return text;
}
