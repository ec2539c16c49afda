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

// A whole number from least to most, and nothing after it.
bool ReadNumber(const char* text, int64_t least, int64_t most, int64_t* value) {
    CTextScanner scanner(text);
    return scanner.ReadInteger(value) && scanner.AtEnd() && *value >= least && *value <= most;
}

using Parser = bool (CBrainOptions::*)(const char*);

} // namespace

CBrainOptions::Action CBrainOptions::Parse(int argc, const char* const* argv) {
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) return Action::HELP;
        if (std::strcmp(arg, "--version") == 0) return Action::VERSION;
        const Parser parse = std::strcmp(arg, "--level") == 0   ? &CBrainOptions::ParseLevel
                             : std::strcmp(arg, "--seed") == 0  ? &CBrainOptions::ParseSeed
                             : std::strcmp(arg, "--nodes") == 0 ? &CBrainOptions::ParseNodes
                                                                : nullptr;
        if (parse == nullptr) return Fail(std::string("unknown option ") + arg);
        if (i + 1 == argc) return Fail(std::string(arg) + " needs a value");
        const char* value = argv[++i];
        if (!(this->*parse)(value)) return Fail(std::string("bad value for ") + arg + ": " + value);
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
    int64_t seed = 0;
    if (!ReadNumber(text, 0, std::numeric_limits<DWORD>::max(), &seed)) return false;
    m_nSeed = DWORD(seed);
    m_bSeed = true;
    return true;
}

bool CBrainOptions::ParseNodes(const char* text) {
    int64_t nodes = 0;
    if (!ReadNumber(text, 1, std::numeric_limits<int64_t>::max(), &nodes)) return false;
    m_nNodes = uint64_t(nodes);
    return true;
}

const char* CBrainOptions::Usage() {
    return "Usage: pbrain-fivora [--level easy|normal|hard|skilled|strong|expert|elite|master]\n"
           "                     [--seed N] [--nodes N]\n"
           "Fivora's computer player for five-in-a-row tournament managers. It speaks the\n"
           "Gomocup brain protocol on standard input and output, on a 15 x 15 board, five or\n"
           "more in a row wins.\n"
           "It plays freestyle only: for any other rule a manager sends (exactly five, renju,\n"
           "caro) it says so once and plays freestyle all the same. Of the Gomocup leagues,\n"
           "freestyle and fastgame play on 20 x 20, which it refuses, and standard and renju\n"
           "keep rules it does not play: it can enter none of them as they stand, only\n"
           "15 x 15 freestyle matches.\n"
           "  --level L   the level, weakest first (default master):\n"
           "              easy, normal, hard  look one move ahead\n"
           "              skilled   searches 1 000 positions a move, misjudges a little, and\n"
           "                        looks for forced wins one move deep\n"
           "              strong    2 000 positions a move, misjudges less, forced wins two\n"
           "                        moves deep\n"
           "              expert    20 000 positions a move\n"
           "              elite     200 000 positions a move\n"
           "              master    searches within the manager's time and memory limits\n"
           "  --seed N    the seed of the choices among equal moves, and of a level's misjudging:\n"
           "              the same N and commands give the same moves at easy, normal and hard,\n"
           "              and at the levels with a budget of positions (default: from the clock)\n"
           "  --nodes N   a searching level stops at N positions a move, or its own budget if\n"
           "              lower: the same moves on any machine, for measuring strength (the\n"
           "              manager's time limits still hold)\n"
           "  --help      show this text\n"
           "  --version   show the version\n";
}
