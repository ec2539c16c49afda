// Files written whole or not at all: a free name only, temporaries of ended writers cleared,
// names as long as the folder takes, a file-size limit, and a writer killed at any moment leaves
// no cut file.
#include "PlatformFile.h"
#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class WholeFile : public testing::Test {
  protected:
    TempDir m_Dir;

    std::string Contents(const std::string& name) const {
        std::ifstream in(m_Dir.NativePath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        DIR* dir = opendir(m_Dir.Native().c_str());
        while (const dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.' || entry->d_name[1] > '.') names.insert(entry->d_name);
        if (dir) closedir(dir);
        return names;
    }
    BOOL Create(const std::string& name, const std::string& bytes) const {
        const std::u16string path = m_Dir.WidePath(std::u16string(name.begin(), name.end()));
        return CreateWholeFile(path.c_str(), bytes.data(), DWORD(bytes.size()));
    }
};

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// An existing name, even a link to nowhere, is never replaced; replacing is asked for apart.
TEST_F(WholeFile, ANewFileTakesOnlyAFreeName) {
    EXPECT_TRUE(Create("a.dat", "first"));
    EXPECT_FALSE(Create("a.dat", "second"));
    EXPECT_EQ("first", Contents("a.dat"));
    ASSERT_EQ(0, symlink("nowhere", m_Dir.NativePath("link.dat").c_str()));
    EXPECT_FALSE(Create("link.dat", "x"));
    EXPECT_FALSE(Create("no-such-folder/b.dat", "x"));
    EXPECT_TRUE(Create("empty.dat", ""));
    EXPECT_EQ(std::set<std::string>({"a.dat", "empty.dat", "link.dat"}), Names());

    EXPECT_TRUE(WriteWholeFile(m_Dir.NativePath("a.dat").c_str(), "third", 5, true, 0644));
    EXPECT_EQ("third", Contents("a.dat"));
    EXPECT_EQ(std::set<std::string>({"a.dat", "empty.dat", "link.dat"}), Names());
}

// A game saved whole is as readable as one that open() made: 0644 less the umask; a private
// file stays private.
TEST_F(WholeFile, TakesTheModeAskedForLessTheUmask) {
    struct Case {
        mode_t umask;
        unsigned asked;
        mode_t got;
    };
    const Case cases[] = {{022, 0644, 0644}, {077, 0644, 0600}, {002, 0600, 0600}, {0, 0644, 0644}};
    for (const Case& c : cases) {
        const mode_t old = umask(c.umask);
        const std::string path = m_Dir.NativePath("m" + std::to_string(c.umask) + ".dat");
        EXPECT_TRUE(WriteWholeFile(path.c_str(), "x", 1, false, c.asked));
        umask(old);
        struct stat info {};
        ASSERT_EQ(0, stat(path.c_str(), &info));
        EXPECT_EQ(c.got, info.st_mode & 0777) << "umask " << c.umask;
    }
}

// The temporary's name is cut short, never the file's: every name the folder takes saves, in
// any script, up to its 255 bytes (a CJK character is three of them); one byte more is refused
// and leaves nothing.
TEST_F(WholeFile, EveryNameTheFolderTakesSaves) {
    struct Case {
        size_t cjk;         // characters of three bytes each
        size_t ascii;       // then these of one byte
        const char* suffix; // then this
        bool saves;
    };
    const Case cases[] = {
        {0, 1, ".dat", true},    {79, 0, ".dat", true},  {82, 0, ".dat", true},
        {83, 2, ".dat", true},   {0, 251, ".dat", true}, {84, 0, "abc", true},
        {0, 252, ".dat", false}, {84, 0, ".dat", false},
    };
    const std::string game(57, 'G');
    std::set<std::string> saved;
    for (const Case& c : cases) {
        std::u16string wide(c.cjk, u'\u4E94');
        std::string native;
        for (size_t i = 0; i < c.cjk; ++i)
            native += "\xE4\xBA\x94";
        const std::string tail = std::string(c.ascii, 'n') + c.suffix;
        wide += std::u16string(tail.begin(), tail.end());
        native += tail;
        SCOPED_TRACE(std::to_string(native.size()) + " bytes");
        EXPECT_EQ(c.saves, CreateWholeFile(m_Dir.WidePath(wide).c_str(), game.data(), 57) != FALSE);
        if (c.saves) saved.insert(native);
        EXPECT_EQ(saved, Names());
        EXPECT_EQ(c.saves ? game : "", Contents(native));
    }
}

// Past the process's file-size limit a write fails as on a full disk: the process goes on, the
// old file stays whole and no temporary is left, whether the limit stops the first byte or the
// middle of the file.
TEST_F(WholeFile, AWritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    struct sigaction oldAction {};
    sigaction(SIGXFSZ, nullptr, &oldAction);
    rlimit oldLimit{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oldLimit));
    IgnoreFileSizeLimitSignal();
    EXPECT_TRUE(Create("old.dat", "old game"));
    for (rlim_t limit : {rlim_t(0), rlim_t(16)}) {
        SCOPED_TRACE(limit);
        const rlimit small{limit, oldLimit.rlim_max};
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        const bool created = Create("new.dat", std::string(57, 'N'));
        const bool replaced = WriteWholeFile(m_Dir.NativePath("old.dat").c_str(),
                                             "new game, past the limit", 24, true, 0644);
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oldLimit));
        EXPECT_FALSE(created);
        EXPECT_FALSE(replaced);
        EXPECT_EQ(std::set<std::string>{"old.dat"}, Names());
        EXPECT_EQ("old game", Contents("old.dat"));
    }
    sigaction(SIGXFSZ, &oldAction, nullptr);
}

// Only the temporaries of writers that have ended go, and nothing that merely looks like one.
TEST_F(WholeFile, TheNextWriteClearsTheTemporariesOfEndedWriters) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getppid());
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"a.dat.tmp." + ended + ".Ab12Cd", true},
        {"registry.reg.tmp." + ended + ".zz99ZZ", true},
        {"b.dat.tmp." + running + ".Ef34Gh", false}, // its writer may still finish it
        {"c.tmp." + ended + ".abcdef.dat", false},   // a saved game of that name
        {"d.dat.tmp." + ended + ".abc", false},      // not mkstemp's six characters
        {"e.dat.tmp.x" + ended + ".abcdef", false},  // no process id
        {"f.dat.tmp.99999999999.abcdef", false},     // none that long
    };
    for (const Case& c : cases)
        std::ofstream(m_Dir.NativePath(c.name)) << "part";
    EXPECT_TRUE(Create("new.dat", "whole"));
    for (const Case& c : cases)
        EXPECT_EQ(!c.removed, Names().count(c.name) == 1) << c.name;
}

// Writers killed at random moments, again and again: every file under a name is whole, and the
// temporaries they leave go at the next write.
TEST_F(WholeFile, AWriterKilledAtAnyMomentLeavesNoCutFile) {
    const std::string game(57, 'U');
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int i = 0;; ++i)
                Create(std::to_string(round) + "-" + std::to_string(i) + ".dat", game);
        }
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(300 * (round % 7)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    EXPECT_TRUE(Create("last.dat", game));
    for (const std::string& name : Names()) {
        ASSERT_EQ(".dat", name.substr(name.size() - 4)) << name;
        EXPECT_EQ(game, Contents(name)) << name;
    }
}

} // namespace
