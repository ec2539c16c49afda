#include "BrainOptions.h"

#include "TextScanner.h"

#include <cstring>
#include <limits>
#include <utility>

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
    const char* const names[] = {"easy", "normal", "hard"};
    for (int level = 0; level < 3; ++level) {
        if (std::strcmp(name, names[level]) != 0) continue;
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
    return "Usage: pbrain-fivora [--level easy|normal|hard] [--seed N]\n"
           "Fivora's computer player for five-in-a-row tournament managers. It speaks the\n"
           "Gomocup brain protocol on standard input and output, on a 15 x 15 board, five or\n"
           "more in a row wins.\n"
           "  --level L   easy, normal or hard (default hard)\n"
           "  --seed N    play reproducibly: the same N and commands give the same moves\n"
           "              (default: chance from the clock, as in the game)\n"
           "  --help      show this text\n"
           "  --version   show the version\n";
}
