/*
 * Checks a Win32-style layer for files, folder searches, the program path, the clock and random
 * numbers against the POSIX system beneath it. The file tests work in a temporary folder: the
 * calls under test get wide paths, while plain streams, stat and access look at the same folder
 * from outside, so the layer is not judged by its own answers alone. The later tests set overrides
 * and seeds that outlast a single call. Each override is withdrawn with null before its test ends,
 * so later tests see the real path and clock again.
 */
#include "PlatformClock.h"
#include "PlatformFile.h"
#include "PlatformRandom.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Widens char by char, so it is right for ASCII only. A UTF-8 é would come out as two wrong units,
// which is why the test of non-ASCII names spells them as wide literals.
std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// googletest builds a new fixture object for each test, so each test gets its own m_Dir and can
// reuse names freely.
class PlatformFiles : public testing::Test {
  protected:
    TempDir m_Dir;

    std::u16string Path(const std::string& name) const { return m_Dir.WidePath(Wide(name)); }
    // A file that can't be opened reads as an empty string, so comparing with non-empty text also
    // proves that the file exists.
    std::string Contents(const std::string& name) const {
        std::ifstream in(m_Dir.NativePath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary that closes at the end of the statement, so the text has reached
    // the file before the next call opens it.
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(m_Dir.NativePath(name), std::ios::binary) << text;
    }
    // Collects the matches in a set, so the order of enumeration doesn't matter. Nothing is
    // filtered out here: a reported "." or ".." would show up in the result. No match gives an
    // empty set, and folders is added to, not cleared.
    std::set<std::u16string> Find(const std::u16string& pattern,
                                  std::set<std::u16string>* folders = nullptr) const {
        std::set<std::u16string> names;
        WIN32_FIND_DATA data;
        // The first call already delivers a match in data, so the loop stores before it asks for
        // the next one.
        const HANDLE find = FindFirstFile(pattern.c_str(), &data);
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            names.insert(data.cFileName);
            if (folders != nullptr && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                folders->insert(data.cFileName);
        } while (FindNextFile(find, &data));
        EXPECT_EQ(FindClose(find), TRUE);
        return names;
    }
};

TEST_F(PlatformFiles, CreateNewNeverTouchesAnExistingName) {
    const std::u16string path = Path("new.bin");
    HANDLE file = CreateFile(path.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_EQ(WriteFile(file, "abc", 3, &written), TRUE);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(CloseHandle(file), TRUE);

    EXPECT_EQ(CreateFile(path.c_str(), GENERIC_WRITE, 0, CREATE_NEW, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(Contents("new.bin"), "abc");
    // Nor through a link, dangling or not.
    ASSERT_EQ(symlink(m_Dir.NativePath("elsewhere").c_str(), m_Dir.NativePath("link").c_str()), 0);
    // The link's target doesn't exist, so an open that followed the link would create "elsewhere";
    // the access check below shows that it didn't.
    EXPECT_EQ(CreateFile(Path("link").c_str(), GENERIC_WRITE, 0, CREATE_NEW, 0),
              INVALID_HANDLE_VALUE);
    EXPECT_NE(access(m_Dir.NativePath("elsewhere").c_str(), F_OK), 0);
}

TEST_F(PlatformFiles, OpenAlwaysCreatesOrOpensWithoutTruncating) {
    Put("kept.bin", "hello");
    const HANDLE kept =
        CreateFile(Path("kept.bin").c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_ALWAYS, 0);
    ASSERT_NE(kept, INVALID_HANDLE_VALUE);
    // Starts at a wrong value, so the zero below proves that the call wrote the high half.
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(kept, &high), 5u);
    EXPECT_EQ(high, 0u);
    char buffer[16] = {};
    DWORD read = 0;
    // Asks for 16 bytes where the file has 5. The buffer was zeroed, so the byte after them ends
    // the string for the comparison.
    EXPECT_EQ(ReadFile(kept, buffer, sizeof buffer, &read), TRUE);
    EXPECT_EQ(read, 5u); // a short read at the end is not a failure
    EXPECT_STREQ(buffer, "hello");
    // Starts non-zero to show that a failed write still sets the count to 0.
    DWORD written = 9;
    EXPECT_EQ(WriteFile(kept, "x", 1, &written), FALSE); // opened for reading only
    EXPECT_EQ(written, 0u);
    CloseHandle(kept);
    EXPECT_EQ(Contents("kept.bin"), "hello");

    const HANDLE fresh = CreateFile(Path("fresh.bin").c_str(), GENERIC_WRITE, 0, OPEN_ALWAYS, 0);
    ASSERT_NE(fresh, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(fresh, nullptr), 0u);
    EXPECT_EQ(ReadFile(fresh, buffer, 1, &read), FALSE); // opened for writing only
    CloseHandle(fresh);
}

TEST_F(PlatformFiles, OpenExistingNeverCreates) {
    EXPECT_EQ(CreateFile(Path("absent.bin").c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0),
              INVALID_HANDLE_VALUE);
    EXPECT_NE(access(m_Dir.NativePath("absent.bin").c_str(), F_OK), 0);
    Put("there.bin", "abc");
    const HANDLE there = CreateFile(Path("there.bin").c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0);
    ASSERT_NE(there, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(there, nullptr), 3u);
    CloseHandle(there);
    // Opening a pipe for reading normally waits until a writer appears, and there is none here, so
    // a plain blocking open would hang the test.
    ASSERT_EQ(mkfifo(m_Dir.NativePath("pipe").c_str(), 0644), 0); // refused, and at once
    EXPECT_EQ(CreateFile(Path("pipe").c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0),
              INVALID_HANDLE_VALUE);
}

TEST_F(PlatformFiles, RefusesUnusableRequests) {
    const std::u16string path = Path("x.bin");
    EXPECT_EQ(CreateFile(path.c_str(), 0, 0, OPEN_ALWAYS, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFile(path.c_str(), GENERIC_READ, 0, 2, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFile(nullptr, GENERIC_READ, 0, OPEN_ALWAYS, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFile(u"", GENERIC_READ, 0, OPEN_ALWAYS, 0), INVALID_HANDLE_VALUE);
    // The literal is split because b is a hex digit and would otherwise be taken into the escape.
    // A high surrogate without its partner has no UTF-8 form.
    const std::u16string loneSurrogate = m_Dir.WidePath(u"a\xD800"
                                                        u"b");
    EXPECT_EQ(CreateFile(loneSurrogate.c_str(), GENERIC_WRITE, 0, CREATE_NEW, 0),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFile(m_Dir.WidePath(u"").c_str(), GENERIC_READ, 0, OPEN_ALWAYS, 0),
              INVALID_HANDLE_VALUE); // the folder itself
    // Failure is all ones, since 0 is a valid size for an empty file.
    EXPECT_EQ(GetFileSize(-1, nullptr), 0xFFFFFFFFu);
}

TEST_F(PlatformFiles, WidePathsBecomeUtf8WithSlashes) {
    // Covers each longer UTF-8 length: U+00E9 becomes C3 A9, U+4E94 becomes E4 BA 94, and U+1F3B2,
    // a surrogate pair in UTF-16, becomes F0 9F 8E B2.
    const std::u16string name = u"Partie \u00E9t\u00E9 \u4E94\U0001F3B2.dat";
    ASSERT_EQ(CreateDirectory(Path("sub").c_str(), nullptr), TRUE);
    EXPECT_EQ(CreateDirectory(Path("sub").c_str(), nullptr), FALSE);
    const std::u16string path = Path("sub") + u"\\" + name;
    const HANDLE file = CreateFile(path.c_str(), GENERIC_WRITE, 0, CREATE_NEW, 0);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    struct stat st;
    EXPECT_EQ(stat((m_Dir.NativePath("sub") +
                    "/Partie \xC3\xA9t\xC3\xA9 \xE4\xBA\x94\xF0\x9F\x8E\xB2.dat")
                       .c_str(),
                   &st),
              0);
    // The way back: the name on disk must return as the same UTF-16 text.
    EXPECT_EQ(Find(Path("sub") + u"\\*.dat"), std::set<std::u16string>{name});
    EXPECT_EQ(DeleteFile(path.c_str()), TRUE);
    EXPECT_EQ(DeleteFile(path.c_str()), FALSE);
    // With the file deleted the folder is empty, so this also shows that "." and ".." are not
    // reported.
    EXPECT_TRUE(Find(Path("sub") + u"\\*.*").empty());
}

TEST_F(PlatformFiles, EnumeratesByWildcard) {
    for (const char* name : {"a.dat", "bb.dat", "c.txt", "noext", ".hidden.dat", "x.dat.bak"})
        Put(name, "");
    ASSERT_EQ(mkdir(m_Dir.NativePath("d.dat").c_str(), 0755), 0);
    using Names = std::set<std::u16string>;
    // A pattern must cover the whole name, so "*.dat" leaves out x.dat.bak while "*.d?t*" takes
    // it. "*.*" also matches noext, which has no dot, "?" stands for exactly one character, and
    // brackets are no wildcard.
    const struct {
        const char* pattern;
        Names expected;
    } cases[] = {
        {"*.dat", {u"a.dat", u"bb.dat", u".hidden.dat", u"d.dat"}},
        {"*.*", {u"a.dat", u"bb.dat", u"c.txt", u"noext", u".hidden.dat", u"x.dat.bak", u"d.dat"}},
        {"*", {u"a.dat", u"bb.dat", u"c.txt", u"noext", u".hidden.dat", u"x.dat.bak", u"d.dat"}},
        {"?.dat", {u"a.dat", u"d.dat"}},
        {"*.d?t*", {u"a.dat", u"bb.dat", u".hidden.dat", u"d.dat", u"x.dat.bak"}},
        {"noext", {u"noext"}},
        {"[a].dat", {}},
        {"*.none", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(Path(c.pattern)), c.expected) << c.pattern;
    Names folders;
    Find(Path("*.dat"), &folders);
    EXPECT_EQ(folders, Names{u"d.dat"});
    WIN32_FIND_DATA data;
    EXPECT_EQ(FindFirstFile(Path("missing\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFile(Path("").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindNextFile(INVALID_HANDLE_VALUE, &data), FALSE);
    EXPECT_EQ(FindClose(INVALID_HANDLE_VALUE), FALSE);
}

TEST(PlatformModule, ReportsTheProgramPathWithBackslashes) {
    WCHAR buffer[MAX_PATH];
    const DWORD n = GetModuleFileName(buffer, MAX_PATH);
    const std::u16string path(buffer, n);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(path.find(u'/'), std::u16string::npos);
    // The suffix is 11 characters, the backslash and the program's name, so renaming the test
    // program means changing both.
    EXPECT_EQ(path.substr(path.size() - 11), u"\\core_tests");

    // Room for five holds four characters and the terminator, which the string built from small
    // relies on.
    WCHAR small[5];
    EXPECT_EQ(GetModuleFileName(small, 5), 4u);
    EXPECT_EQ(std::u16string(small), path.substr(0, 4));

    SetModuleFileNameOverride(u"\\tmp\\games\\fivora");
    // 4 for \tmp, 6 for \games and 7 for \fivora make 17; the terminator isn't counted.
    EXPECT_EQ(GetModuleFileName(buffer, MAX_PATH), 17u);
    EXPECT_EQ(std::u16string(buffer), u"\\tmp\\games\\fivora");
    SetModuleFileNameOverride(nullptr);
    EXPECT_EQ(GetModuleFileName(buffer, MAX_PATH), n);
}

DWORD FixedTick() {
    return 4242;
}

TEST(PlatformClock, TicksAndDatesWithTheirOverrides) {
    const DWORD first = GetTickCount();
    usleep(20000);
    const DWORD later = GetTickCount();
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF6 to 10 is 20. The
    // bounds are wide because the sleep and the tick are not exact.
    EXPECT_GE(DWORD(later - first), 15u);
    EXPECT_LT(DWORD(later - first), 5000u);
    SetTickCountOverride(&FixedTick);
    EXPECT_EQ(GetTickCount(), 4242u);
    SetTickCountOverride(nullptr);
    EXPECT_GE(DWORD(GetTickCount() - first), 15u);

    SYSTEMTIME now{};
    GetSystemTime(&now);
    const time_t t = time(nullptr);
    tm utc{};
    gmtime_r(&t, &utc);
    EXPECT_EQ(now.wYear, utc.tm_year + 1900);
    EXPECT_GE(now.wMonth, 1);
    EXPECT_LE(now.wMonth, 12);
    // Both count the days from Sunday as 0, so no offset is needed, unlike the year.
    EXPECT_EQ(now.wDayOfWeek, utc.tm_wday);
    EXPECT_LT(now.wMilliseconds, 1000);

    // The weekday stands third, before the day: this is Saturday, 1 February 2003, one millisecond
    // before 23:59:59.
    const SYSTEMTIME fixed{2003, 2, 6, 1, 23, 59, 58, 999};
    SetSystemTimeOverride(&fixed);
    GetSystemTime(&now);
    EXPECT_EQ(now.wYear, 2003);
    EXPECT_EQ(now.wSecond, 58);
    EXPECT_EQ(now.wMilliseconds, 999);
    SetSystemTimeOverride(nullptr);
    GetSystemTime(&now);
    EXPECT_EQ(now.wYear, utc.tm_year + 1900);
}

TEST(PlatformRandom, SeededDrawsAreTheSameEverywhere) {
    // The portable generator's well-known sequence for seed 1.
    SeedRandom(1);
    // Exact values pin the generator itself; one that merely repeated its own draws would pass the
    // loop below but fail here.
    for (int expected : {16838, 5758, 10113, 17515, 31051})
        EXPECT_EQ(DrawRandom(), expected);
    // Takes in both ends of the 32-bit seed range.
    for (unsigned seed : {0u, 7u, 4294967295u}) {
        SeedRandom(seed);
        int first[50];
        for (int& v : first) {
            v = DrawRandom();
            ASSERT_GE(v, 0);
            ASSERT_LE(v, RAND_MAX_VALUE);
        }
        // Seeding again must restart the sequence in full, whatever was drawn before.
        SeedRandom(seed);
        for (int v : first)
            ASSERT_EQ(DrawRandom(), v);
    }
}

} // namespace
