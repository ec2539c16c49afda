#pragma once
// The three settings as the registry file holds them, read and written behind the game's back.
#include <optional>

struct StoredSettings {
    std::optional<int> peopleFirst;
    std::optional<int> computerLevel;
    std::optional<int> sound;
    bool keyExists = false;

    // Forgets the registry file: the next run is a first run.
    static void Erase();
    // Writes all three values as the game stores them (4 bytes of REG_BINARY).
    static void Write(int peopleFirst, int computerLevel, int sound);
    // What the file holds now (it is read again first).
    static StoredSettings Read();
};
