#include "BrainOptions.h"

#include "Levels.h"
#include "TextScanner.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The level's name as the command line spells it: "Master" is master.
bool NamesLevel(const char* arg, int level) {
    const char* name = LevelName(level);
    size_t i = 0;
    for (; name[i] != '\0'; ++i)
        if (arg[i] != std::tolower(static_cast<unsigned char>(name[i]))) return false;
    return arg[i] == '\0';
}

} // namespace

CBrainOptions::Action CBrainOptions::Parse(int argc, const char* const* argv) {
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) return Action::HELP;
        if (std::strcmp(arg, "--version") == 0) return Action::VERSION;
        const bool level = std::strcmp(arg, "--level") == 0;
        if (!level && std::strcmp(arg, "--seed") != 0)
            return Fail(std::string("unknown option ") + arg);
        if (i + 1 == argc) return Fail(std::string(arg) + " needs a value");
        const char* value = argv[++i];
        if (level ? !ParseLevel(value) : !ParseSeed(value))
            return Fail(std::string("bad value for ") + arg + ": " + value);
    }
    return Action::PLAY;
}

CBrainOptions::Action CBrainOptions::Fail(std::string error) {
    m_Error = std::move(error);
    return Action::FAIL;
}

bool CBrainOptions::ParseLevel(const char* name) {
    for (int level = 0; level < LevelCount(); ++level) {
        if (!NamesLevel(name, level)) continue;
        m_nLevel = level;
        return true;
    }
    return false;
}

bool CBrainOptions::ParseSeed(const char* text) {
    CTextScanner scanner(text);
    int64_t seed = 0;
    if (!scanner.ReadInteger(&seed) || !scanner.AtEnd() || seed < 0 ||
        seed > std::numeric_limits<DWORD>::max())
        return false;
    m_nSeed = DWORD(seed);
    m_bSeed = true;
    return true;
}

const char* CBrainOptions::Usage() {
    return "Usage: pbrain-fivora [--level easy|normal|hard|master] [--seed N]\n"
           "Fivora's computer player for five-in-a-row tournament managers. It speaks the\n"
           "Gomocup brain protocol on standard input and output, on a 15 x 15 board, five or\n"
           "more in a row wins.\n"
           "It plays freestyle only: for any other rule a manager sends (exactly five, renju,\n"
           "caro) it says so once and plays freestyle all the same. Of the Gomocup leagues,\n"
           "freestyle and fastgame play on 20 x 20, which it refuses, and standard and renju\n"
           "keep rules it does not play: it can enter none of them as they stand, only\n"
           "15 x 15 freestyle matches.\n"
           "  --level L   easy, normal or hard look one move ahead; master searches within the\n"
           "              manager's time and memory limits (default master)\n"
           "  --seed N    the seed of the choices among equal moves; at easy, normal and hard\n"
           "              the same N and commands give the same moves (default: from the clock)\n"
           "  --help      show this text\n"
           "  --version   show the version\n";
}
