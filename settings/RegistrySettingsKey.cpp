// The settings key on Windows: HKEY_LOCAL_MACHINE\Software\Gorvud\Ostrameda, read through
// the ANSI registry interface.
//
// On 64-bit Windows, HKLM\Software has two views: a 32-bit tool (reg.exe or regedit from
// SysWOW64, a 32-bit deployment agent) writes the key into the 32-bit one (WOW6432Node), a
// 64-bit tool into the 64-bit one. Each build reads its own view first (a 32-bit build's natural
// view is the 32-bit one) and the other only when the key cannot be opened in its own, so that
// neither build loses settings written with the other kind of tool. One key is read, never a mix
// of the two.
#include "RegistryValueText.h"
#include "SettingsKey.h"

#include <windows.h>

namespace {

class TRegistryKey
{
public:
    explicit TRegistryKey(HKEY key) : m_key(key) {}
    ~TRegistryKey() { RegCloseKey(m_key); }
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;

    HKEY Get() const { return m_key; }

private:
    HKEY m_key;
};

constexpr REGSAM OwnView = 0;
constexpr REGSAM OtherView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;

HKEY OpenSettingsKey()
{
    for (const REGSAM view : {OwnView, OtherView}) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Gorvud\\Ostrameda", 0, KEY_READ | view, &key) ==
            ERROR_SUCCESS)
            return key;
    }
    return nullptr;
}

} // namespace

TSettingsValues QuerySettingsKey(std::span<const std::string_view> names)
{
    const HKEY openedKey = OpenSettingsKey();
    if (!openedKey)
        return {};
    const TRegistryKey key(openedKey);

    TSettingsValues result;
    result.KeyOpened = true;
    result.Values.reserve(names.size());
    const unsigned codePage = GetACP();
    TRegistryValueBuffer buffer{};
    for (const std::string_view name : names) {
        const std::string valueName(name);
        DWORD type = REG_SZ;
        auto size = static_cast<DWORD>(buffer.size());
        const LSTATUS status = RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type,
                                                reinterpret_cast<BYTE*>(buffer.data()), &size);
        if (status == ERROR_SUCCESS)
            result.Values.push_back(RegistryValueText(buffer, size, codePage));
        else
            result.Values.emplace_back();
    }
    return result;
}
