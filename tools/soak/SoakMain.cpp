// fivora_soak [--games N] [--seed S] [--level L]: N games per level (all three unless one is
// named), game g played from seed S + g. Exits 1 at the first failed check, naming the
// command line that replays that game alone; 2 on a bad command line.
#include "SelfPlaySoak.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    unsigned long games = 100;
    unsigned long seed = 1;
    long level = -1; // every level
};

// A whole non-negative decimal number no larger than limit.
bool ParseNumber(const char* text, unsigned long limit, unsigned long& value) {
    if (text == nullptr || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return *end == 0 && value <= limit;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; i += 2) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long level = 0;
        bool ok = false;
        if (std::strcmp(argv[i], "--games") == 0)
            ok = ParseNumber(value, 1000000, options.games);
        else if (std::strcmp(argv[i], "--seed") == 0)
            ok = ParseNumber(value, 0xFFFFFFFFul, options.seed);
        else if (std::strcmp(argv[i], "--level") == 0 && (ok = ParseNumber(value, 2, level)))
            options.level = long(level);
        if (!ok) return false;
    }
    return true;
}

void PrintTally(int level, const CSelfPlaySoak::Tally& t) {
    std::printf("level %d: %d games, black won %d, white won %d, %d full boards, %ld moves\n",
                level, t.games, t.blackWins, t.whiteWins, t.fullBoards, t.moves);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--games N] [--seed S] [--level 0|1|2]\n", argv[0]);
        return 2;
    }
    for (int level = 0; level <= 2; ++level) {
        if (options.level >= 0 && level != options.level) continue;
        CSelfPlaySoak soak;
        for (unsigned long g = 0; g < options.games; ++g) {
            const auto seed = unsigned(options.seed + g);
            const std::string failure = soak.PlayGame(level, seed);
            if (failure.empty()) continue;
            std::printf(
                "FAILED level %d game %lu: %s\n  replay: %s --games 1 --seed %u --level %d\n",
                level, g, failure.c_str(), argv[0], seed, level);
            return 1;
        }
        PrintTally(level, soak.GetTally());
    }
    return 0;
}
