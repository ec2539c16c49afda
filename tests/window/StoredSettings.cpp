#include "StoredSettings.h"

#include "PlatformProbe.h"
#include "Registry.h"
#include "RegistryReload.h"

#include <QFile>
#include <cstring>

namespace {

const WCHAR* const kKey = u"Software\\Talvex\\Fivora\\Setting";

std::optional<int> ReadValue(HKEY key, const WCHAR* name) {
    DWORD type = 0;
    BYTE data[4] = {};
    DWORD size = sizeof data;
    if (RegQueryValueEx(key, name, nullptr, &type, data, &size) != ERROR_SUCCESS ||
        type != REG_BINARY || size != sizeof data)
        return std::nullopt;
    int32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void WriteValue(HKEY key, const WCHAR* name, int32_t value) {
    BYTE data[4];
    std::memcpy(data, &value, sizeof data);
    RegSetValueEx(key, name, 0, REG_BINARY, data, sizeof data);
}

} // namespace

void StoredSettings::Erase() {
    QFile::remove(PlatformProbe::RegistryFilePath());
    RegistryReloadForTests();
}

void StoredSettings::Write(int peopleFirst, int computerLevel, int sound) {
    HKEY key = nullptr;
    RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    WriteValue(key, u"PeopleFirst", peopleFirst);
    WriteValue(key, u"ComputerLevel", computerLevel);
    WriteValue(key, u"Sound", sound);
    RegCloseKey(key);
    RegistryReloadForTests();
}

StoredSettings StoredSettings::Read() {
    RegistryReloadForTests();
    StoredSettings stored;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return stored;
    stored.keyExists = true;
    stored.peopleFirst = ReadValue(key, u"PeopleFirst");
    stored.computerLevel = ReadValue(key, u"ComputerLevel");
    stored.sound = ReadValue(key, u"Sound");
    RegCloseKey(key);
    RegistryReloadForTests();
    return stored;
}
