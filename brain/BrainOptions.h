#pragma once
// The command line of pbrain-fivora: --level easy|normal|hard|master, --seed N, --help, --version.
#include "Levels.h"
#include "PlatformTypes.h"

#include <string>

class CBrainOptions {
  public:
    enum class Action { PLAY, HELP, VERSION, FAIL };

    // Reads the arguments after the program name; on FAIL, GetError says why.
    Action Parse(int argc, const char* const* argv);
    int GetLevel() const { return m_nLevel; }
    bool HasSeed() const { return m_bSeed; }
    DWORD GetSeed() const { return m_nSeed; }
    const std::string& GetError() const { return m_Error; }
    static const char* Usage();

  private:
    Action Fail(std::string error);
    bool ParseLevel(const char* name);
    bool ParseSeed(const char* text);

    // Master: managers start brains without arguments, and want the strongest.
    int m_nLevel = MasterLevel();
    bool m_bSeed = false;
    DWORD m_nSeed = 0;
    std::string m_Error;
};
