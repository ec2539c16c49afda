// Where the saved games folder is for a given program path, that the answer never runs past
// the buffer it is given, and when an installed copy's games go to the user's data folder.
#include "SavedGamesFolder.h"
#include "PlatformFile.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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
        GetProgramGamesFolder(buffer.data(), c.capacity);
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

// The program lives in <tmp>/bin, its build folder (CMake's cache beside it); the user's data
// folder is <tmp>/data, or <tmp>/home's ~/.local/share when the variable is unset or not
// absolute.
class SavedGamesFolderChoice : public testing::Test {
  protected:
    void SetUp() override {
        mkdir(m_root.NativePath("bin").c_str(), 0755);
        std::ofstream(m_root.NativePath("bin/CMakeCache.txt")) << "# cache\n";
        SetModuleFileNameOverride(m_root.WidePath(u"bin\\fivora").c_str());
        Keep("XDG_DATA_HOME", m_savedData);
        Keep("HOME", m_savedHome);
        setenv("XDG_DATA_HOME", m_root.NativePath("data").c_str(), 1);
        setenv("HOME", m_root.NativePath("home").c_str(), 1);
    }
    void TearDown() override {
        SetModuleFileNameOverride(nullptr);
        chmod(m_root.NativePath("bin").c_str(), 0755);
        chmod(m_root.NativePath("bin/GamesSaved").c_str(), 0755);
        Restore("XDG_DATA_HOME", m_savedData);
        Restore("HOME", m_savedHome);
    }

    std::u16string Chosen() const {
        WCHAR buffer[kSavedGamePathCapacity];
        GetSavedGamesFolder(buffer, kSavedGamePathCapacity);
        return buffer;
    }
    std::u16string Beside() const { return m_root.WidePath(u"bin\\GamesSaved"); }
    std::u16string InData() const { return m_root.WidePath(u"data\\fivora\\GamesSaved"); }
    bool IsFolder(const std::string& relative) const {
        struct stat info;
        return stat(m_root.NativePath(relative).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    TempDir m_root;

  private:
    static void Keep(const char* name, std::string& saved) {
        const char* value = std::getenv(name);
        saved = value ? value : "";
    }
    static void Restore(const char* name, const std::string& saved) {
        if (saved.empty())
            unsetenv(name);
        else
            setenv(name, saved.c_str(), 1);
    }
    std::string m_savedData, m_savedHome;
};

TEST_F(SavedGamesFolderChoice, BesideTheProgramWhenItCanBeMadeOrIsThere) {
    EXPECT_EQ(Chosen(), Beside());
    EXPECT_FALSE(IsFolder("bin/GamesSaved")) << "only Save makes it";
    EXPECT_FALSE(IsFolder("data/fivora")) << "nothing is made in the user's folder";
    mkdir(m_root.NativePath("bin/GamesSaved").c_str(), 0755);
    EXPECT_EQ(Chosen(), Beside());
}

// A file where the folder would go stops root too.
TEST_F(SavedGamesFolderChoice, InTheUserDataFolderWhenTheOneBesideCannotBeMade) {
    std::ofstream(m_root.NativePath("bin/GamesSaved")) << "not a folder";
    EXPECT_EQ(Chosen(), InData());
    EXPECT_TRUE(IsFolder("data/fivora"));
    EXPECT_FALSE(IsFolder("data/fivora/GamesSaved")) << "made by the first save";

    SetModuleFileNameOverride(m_root.WidePath(u"gone\\fivora").c_str());
    EXPECT_EQ(Chosen(), InData()) << "the program's folder does not exist";
}

TEST_F(SavedGamesFolderChoice, InTheUserDataFolderWhenTheOneBesideIsNotWritable) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    mkdir(m_root.NativePath("bin/GamesSaved").c_str(), 0555);
    EXPECT_EQ(Chosen(), InData());
    rmdir(m_root.NativePath("bin/GamesSaved").c_str());
    chmod(m_root.NativePath("bin").c_str(), 0555); // as /usr/bin is for its users
    EXPECT_EQ(Chosen(), InData());
}

// Only a copy in its build folder keeps its games beside itself: an installed one (root may
// write into its folder too) or a copy whose folder lacks the build's cache uses the user's.
TEST_F(SavedGamesFolderChoice, InstalledCopiesUseTheUserDataFolderWhereverTheyCanWrite) {
    struct Case {
        const char* folder;    // the program's folder under <tmp>
        bool built;            // CMake's cache beside the program
        mode_t mode;           // of the program's folder
        bool besideForAnyUser; // its games beside it
    };
    const Case cases[] = {
        {"build", true, 0755, true},
        {"usr/bin", false, 0755, false}, // as root sees /usr/bin
        {"usr/local/bin", false, 0755, false},
        {"opt/fivora/bin", false, 0555, false},
        {"readonly-build", true, 0555, false}, // not for root, who can write there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = m_root.NativePath(c.folder);
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
        if (c.built) std::ofstream(folder + "/CMakeCache.txt") << "# cache\n";
        chmod(folder.c_str(), c.mode);
        std::u16string program(c.folder, c.folder + std::char_traits<char>::length(c.folder));
        for (char16_t& ch : program)
            if (ch == u'/') ch = u'\\';
        SetModuleFileNameOverride(m_root.WidePath(program + u"\\fivora").c_str());
        const bool expectBeside = c.besideForAnyUser || (geteuid() == 0 && c.built);
        EXPECT_EQ(Chosen(), expectBeside ? m_root.WidePath(program + u"\\GamesSaved") : InData());
        chmod(folder.c_str(), 0755);
    }
}

TEST_F(SavedGamesFolderChoice, HomeDataFolderWhenTheVariableIsUnsetOrNotAbsolute) {
    std::ofstream(m_root.NativePath("bin/GamesSaved")) << "not a folder";
    const std::u16string inHome = m_root.WidePath(u"home\\.local\\share\\fivora\\GamesSaved");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Chosen(), inHome);
    EXPECT_TRUE(IsFolder("home/.local/share/fivora")) << "the folders above are made";
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(Chosen(), inHome);
    unsetenv("HOME");
    EXPECT_EQ(Chosen(), u"") << "no folder known: saving fails as for any unusable path";
}

TEST_F(SavedGamesFolderChoice, UserFolderThatDoesNotFitIsLeftEmpty) {
    std::ofstream(m_root.NativePath("bin/GamesSaved")) << "not a folder";
    const std::string deep = m_root.NativePath(std::string(240, 'd'));
    setenv("XDG_DATA_HOME", deep.c_str(), 1);
    EXPECT_EQ(Chosen(), u"");
    WCHAR path[kSavedGamePathCapacity];
    EXPECT_FALSE(BuildSavedGamePath(u"game", path, kSavedGamePathCapacity));
}

} // namespace
