#include "Settings.h"

#include "RegistryKey.h"

namespace {

const WCHAR* const kSettingsKey = u"Software\\Talvex\\Fivora\\Setting";
const WCHAR* const kPeopleFirst = u"PeopleFirst";
const WCHAR* const kComputerLevel = u"ComputerLevel";
const WCHAR* const kSound = u"Sound";

// Each value is the integer's own 4-byte little-endian image.
BYTE* Bytes(int& value) {
    return reinterpret_cast<BYTE*>(&value);
}

void WriteAll(CRegistryKey& key, int peopleFirst, int computerLevel, int sound) {
    key.SetBinaryValue(kPeopleFirst, Bytes(peopleFirst), sizeof(int));
    key.SetBinaryValue(kComputerLevel, Bytes(computerLevel), sizeof(int));
    key.SetBinaryValue(kSound, Bytes(sound), sizeof(int));
}

} // namespace

void LoadSettings(int& peopleFirst, int& computerLevel, int& sound) {
    peopleFirst = 1;
    computerLevel = 0;
    sound = 1;
    CRegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kSettingsKey, FALSE)) {
        // A read that finds nothing leaves the default; one that fits stands, whatever its type.
        key.QueryBinaryValue(kPeopleFirst, Bytes(peopleFirst), sizeof(int));
        key.QueryBinaryValue(kComputerLevel, Bytes(computerLevel), sizeof(int));
        key.QueryBinaryValue(kSound, Bytes(sound), sizeof(int));
        key.Close();
    } else if (key.Open(HKEY_CURRENT_USER, kSettingsKey, TRUE)) {
        WriteAll(key, peopleFirst, computerLevel, sound);
        key.Close();
    }
}

void SaveSettings(int peopleFirst, int computerLevel, int sound) {
    CRegistryKey key;
    if (key.Open(HKEY_CURRENT_USER, kSettingsKey, FALSE)) {
        WriteAll(key, peopleFirst, computerLevel, sound);
        key.Close();
    }
}
