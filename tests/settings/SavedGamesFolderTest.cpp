// Where the saved games folder is for a given program path, and that the answer never runs
// past the buffer it is given.
#include "SavedGamesFolder.h"
#include "PlatformFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FolderCase {
    const char16_t* program;
    int capacity;
    std::u16string expected;
};

TEST(SavedGamesFolderTest, BesideTheProgramFileOrEmptyWhenItCannotFit) {
    const FolderCase cases[] = {
        {u"\\opt\\fivora\\Fivora", 256, u"\\opt\\fivora\\GamesSaved"},
        {u"\\Fivora", 256, u"\\GamesSaved"},
        {u"Fivora", 256, u"Fivora"},              // no folder in the path: left as it is
        {u"\\a\\Fivora", 14, u"\\a\\GamesSaved"}, // exactly fits with its terminator
        {u"\\a\\Fivora", 13, u""},                // one short
        {u"\\a\\b", 5, u""},                      // the program path itself was cut short
    };
    for (const FolderCase& c : cases) {
        SetModuleFileNameOverride(c.program);
        std::vector<WCHAR> buffer(size_t(c.capacity) + 4, u'#');
        GetSavedGamesFolder(buffer.data(), c.capacity);
        EXPECT_EQ(std::u16string(buffer.data()), c.expected) << c.capacity;
        for (size_t i = size_t(c.capacity); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], u'#') << "written past the end at " << i;
    }
    SetModuleFileNameOverride(nullptr);
}

// A program folder named "a\\b" would read as a\b: no folder at all, and no saved game path.
TEST(SavedGamesFolderTest, NoneForAProgramFolderWithABackslash) {
    SetNativeModuleFileNameOverride("/opt/a\\b/Fivora");
    WCHAR buffer[256];
    GetSavedGamesFolder(buffer, 256);
    EXPECT_EQ(std::u16string(buffer), u"");
    EXPECT_FALSE(BuildSavedGamePath(u"game", buffer, 256));
    SetNativeModuleFileNameOverride(nullptr);
}

} // namespace
