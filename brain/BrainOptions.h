#pragma once
// The command line of pbrain-fivora: --level L, --seed N, --nodes N, --help, --version.
#include "Levels.h"
#include "PlatformTypes.h"

#include <cstdint>
#include <string>

class CBrainOptions {
  public:
    enum class Action { PLAY, HELP, VERSION, FAIL };

    // Reads the arguments after the program name; on FAIL, GetError says why.
    Action Parse(int argc, const char* const* argv);
    int GetLevel() const { return m_nLevel; }
    bool HasSeed() const { return m_bSeed; }
    DWORD GetSeed() const { return m_nSeed; }
    uint64_t GetNodes() const { return m_nNodes; } // 0: the level's own budget
    const std::string& GetError() const { return m_Error; }
    static const char* Usage();

  private:
    Action Fail(std::string error);
    bool ParseLevel(const char* name);
    bool ParseSeed(const char* text);
    bool ParseNodes(const char* text);

    // Master: managers start brains without arguments, and want the strongest.
    int m_nLevel = MasterLevel();
    bool m_bSeed = false;
    DWORD m_nSeed = 0;
    uint64_t m_nNodes = 0;
    std::string m_Error;
};
