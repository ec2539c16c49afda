// The level each command line leaves the brain at: Master unless told otherwise, since managers
// start brains without arguments.
#include "BrainOptions.h"
#include "Levels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LevelCase {
    std::vector<const char*> args;
    CBrainOptions::Action action;
    int level;
};

TEST(BrainOptionsTest, ChoosesTheLevel) {
    using Action = CBrainOptions::Action;
    const LevelCase cases[] = {
        {{}, Action::PLAY, MasterLevel()},
        {{"--seed", "7"}, Action::PLAY, MasterLevel()},
        {{"--level", "master"}, Action::PLAY, MasterLevel()},
        {{"--level", "easy"}, Action::PLAY, 0},
        {{"--level", "normal"}, Action::PLAY, 1},
        {{"--level", "hard"}, Action::PLAY, 2},
        {{"--level", "hard", "--level", "master"}, Action::PLAY, MasterLevel()},
        {{"--level", "grandmaster"}, Action::FAIL, MasterLevel()},
        {{"--level", "3"}, Action::FAIL, MasterLevel()},
    };
    for (const LevelCase& c : cases) {
        CBrainOptions options;
        const Action action = options.Parse(int(c.args.size()), c.args.data());
        const std::string line = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(action, c.action) << line << ", " << c.args.size() << " arguments";
        EXPECT_EQ(options.GetLevel(), c.level) << line << ", " << c.args.size() << " arguments";
    }
}

} // namespace
