// The settings store over the layer's registry: what a first run, a partly written key, values
// of odd types and sizes, and the exit write leave behind.
#include "Registry.h"
#include "PlatformProbe.h"
#include "RegistryKey.h"
#include "RegistryReload.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const WCHAR* const kKey = u"Software\\Talvex\\Fivora\\Setting";

using Bytes = std::vector<BYTE>;

struct StoredValue {
    LONG result;
    DWORD type;
    Bytes data;
};

class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { Wipe(); }
    void TearDown() override { Wipe(); }

    static void Wipe() {
        QFile::remove(PlatformProbe::RegistryFilePath());
        RegistryReloadForTests();
    }

    // What the registry file holds, read back afresh.
    static StoredValue Stored(const WCHAR* name) {
        RegistryReloadForTests();
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
            return {ERROR_FILE_NOT_FOUND, 0, {}};
        StoredValue value{0, 0, Bytes(16)};
        DWORD size = DWORD(value.data.size());
        value.result = RegQueryValueEx(key, name, nullptr, &value.type, value.data.data(), &size);
        value.data.resize(value.result == ERROR_SUCCESS ? size : 0);
        RegCloseKey(key);
        return value;
    }

    static bool KeyExists() {
        RegistryReloadForTests();
        HKEY key = nullptr;
        const bool exists =
            RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS;
        if (exists) RegCloseKey(key);
        return exists;
    }

    static void Store(const WCHAR* name, DWORD type, const Bytes& data) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, name, 0, type, data.data(), DWORD(data.size()));
        RegCloseKey(key);
        RegistryReloadForTests();
    }

    static void StoreAll(int peopleFirst, int level, int sound) {
        Store(u"PeopleFirst", REG_BINARY, LittleEndian(peopleFirst));
        Store(u"ComputerLevel", REG_BINARY, LittleEndian(level));
        Store(u"Sound", REG_BINARY, LittleEndian(sound));
    }

    static Bytes LittleEndian(int v) {
        const auto u = uint32_t(v);
        return {BYTE(u), BYTE(u >> 8), BYTE(u >> 16), BYTE(u >> 24)};
    }

    static void ExpectBinary(const WCHAR* name, const Bytes& data) {
        const StoredValue value = Stored(name);
        EXPECT_EQ(value.result, ERROR_SUCCESS);
        EXPECT_EQ(value.type, REG_BINARY);
        EXPECT_EQ(value.data, data);
    }
};

struct Loaded {
    int peopleFirst = -100, level = -100, sound = -100;
};

Loaded Load() {
    Loaded l;
    LoadSettings(l.peopleFirst, l.level, l.sound);
    return l;
}

TEST_F(RegistryTest, FirstRunCreatesTheKeyHoldingTheDefaults) {
    const Loaded l = Load();
    EXPECT_EQ(l.peopleFirst, 1);
    EXPECT_EQ(l.level, 0);
    EXPECT_EQ(l.sound, 1);
    ExpectBinary(u"PeopleFirst", {1, 0, 0, 0});
    ExpectBinary(u"ComputerLevel", {0, 0, 0, 0});
    ExpectBinary(u"Sound", {1, 0, 0, 0});
}

TEST_F(RegistryTest, StoredValuesAreTakenAsTheyAre) {
    StoreAll(0, 7, -3); // out of range on purpose: no range check here
    const Loaded l = Load();
    EXPECT_EQ(l.peopleFirst, 0);
    EXPECT_EQ(l.level, 7);
    EXPECT_EQ(l.sound, -3);
}

TEST_F(RegistryTest, MissingValueKeepsItsDefaultAndIsNotRepairedUntilTheExitWrite) {
    Store(u"PeopleFirst", REG_BINARY, LittleEndian(0));
    Store(u"ComputerLevel", REG_BINARY, LittleEndian(2));
    const Loaded l = Load();
    EXPECT_EQ(l.peopleFirst, 0);
    EXPECT_EQ(l.level, 2);
    EXPECT_EQ(l.sound, 1);
    EXPECT_EQ(Stored(u"Sound").result, ERROR_FILE_NOT_FOUND);

    SaveSettings(l.peopleFirst, l.level, l.sound);
    ExpectBinary(u"Sound", {1, 0, 0, 0});
}

// One stored value of an odd type or size; the other two are absent and keep their defaults.
struct OddValueCase {
    const char* what;
    const WCHAR* name;
    DWORD type;
    Bytes data;
    Loaded expected;
};

void PrintTo(const OddValueCase& c, std::ostream* os) {
    *os << c.what;
}

class OddValueTest : public RegistryTest, public ::testing::WithParamInterface<OddValueCase> {};

TEST_P(OddValueTest, LoadsAsTheReadLeftIt) {
    const OddValueCase& c = GetParam();
    Store(c.name, c.type, c.data);
    const Loaded l = Load();
    EXPECT_EQ(l.peopleFirst, c.expected.peopleFirst);
    EXPECT_EQ(l.level, c.expected.level);
    EXPECT_EQ(l.sound, c.expected.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OddValueTest,
    ::testing::Values(
        // The read copies data that fits whatever its type; its result is not looked at.
        OddValueCase{"NumberThatFits", u"Sound", REG_DWORD, {0, 0, 0, 0}, {1, 0, 0}},
        // Shorter data replaces only the low-order bytes of the default.
        OddValueCase{"OneByteLevel", u"ComputerLevel", REG_BINARY, {2}, {1, 2, 1}},
        OddValueCase{"OneByteOverDefaultOne", u"PeopleFirst", REG_BINARY, {0}, {0, 0, 1}},
        OddValueCase{"TwoBytes", u"Sound", REG_BINARY, {0, 1}, {1, 0, 0x100}},
        // Data that does not fit is not copied: the default stands.
        OddValueCase{"TooLong", u"ComputerLevel", REG_BINARY, {2, 0, 0, 0, 0}, {1, 0, 1}},
        OddValueCase{"Empty", u"Sound", REG_BINARY, {}, {1, 0, 1}}),
    [](const ::testing::TestParamInfo<OddValueCase>& tested) { return tested.param.what; });

TEST_F(RegistryTest, SaveWritesAllThreeIntoAnExistingKey) {
    StoreAll(1, 0, 1);
    SaveSettings(0, -1, 0);
    ExpectBinary(u"PeopleFirst", {0, 0, 0, 0});
    ExpectBinary(u"ComputerLevel", {0xFF, 0xFF, 0xFF, 0xFF});
    ExpectBinary(u"Sound", {0, 0, 0, 0});
}

TEST_F(RegistryTest, SaveNeverCreatesTheKey) {
    SaveSettings(0, 2, 0);
    EXPECT_FALSE(KeyExists());
    EXPECT_FALSE(QFile::exists(PlatformProbe::RegistryFilePath()));
}

TEST_F(RegistryTest, KeyOperationsReportWhatTheRegistryDid) {
    CRegistryKey key;
    EXPECT_TRUE(key.Close()) << "closing a key that is not held succeeds";
    EXPECT_FALSE(key.Open(HKEY_CURRENT_USER, kKey, FALSE)) << "absent, and not created";
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, kKey, TRUE));

    const int number = 5;
    HKEY raw = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &raw), ERROR_SUCCESS);
    RegSetValueEx(raw, u"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegCloseKey(raw);

    const BYTE three[3] = {9, 8, 7};
    EXPECT_TRUE(key.SetBinaryValue(u"Three", three, 3));
    DWORD size = 0;
    EXPECT_TRUE(key.QueryValueSize(u"Three", &size));
    EXPECT_EQ(size, 3u);
    EXPECT_FALSE(key.QueryValueSize(u"Absent", &size));

    BYTE buffer[4] = {0, 0, 0, 0};
    EXPECT_TRUE(key.QueryBinaryValue(u"Three", buffer, 4));
    EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{9, 8, 7, 0}));
    // Another type: the data still lands, but the answer is no.
    EXPECT_FALSE(key.QueryBinaryValue(u"Number", buffer, 4));
    EXPECT_EQ(buffer[0], 5);
    BYTE small[2] = {1, 1};
    EXPECT_FALSE(key.QueryBinaryValue(u"Three", small, 2)) << "does not fit";
    EXPECT_EQ(Bytes(small, small + 2), (Bytes{1, 1}));

    EXPECT_TRUE(key.Close());
    EXPECT_TRUE(key.Close());
}

// A save killed at any instant leaves the old three values or the new three, never a mix, and
// the temporaries the killed writers left go at the next write.
TEST_F(RegistryTest, AKillDuringSaveLeavesTheOldOrTheNewSettings) {
    int peopleFirst = 0, computerLevel = 0, sound = 0;
    LoadSettings(peopleFirst, computerLevel, sound);
    SaveSettings(1, 1, 1); // every save writes three equal values
    std::mt19937 random(10);
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        // The kill comes at a random instant after the child's first whole save, however long
        // a save takes on a loaded machine or under a sanitizer.
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveSettings(2, 2, 2);
            [[maybe_unused]] const ssize_t told = ::write(saved[1], "s", 1);
            for (int i = 3;; ++i)
                SaveSettings(i, i, i);
        }
        ::close(saved[1]);
        pollfd firstSave{saved[0], POLLIN, 0};
        ::poll(&firstSave, 1, 10000);
        ::close(saved[0]);
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 4000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        RegistryReloadForTests();
        LoadSettings(peopleFirst, computerLevel, sound);
        EXPECT_EQ(peopleFirst, computerLevel);
        EXPECT_EQ(peopleFirst, sound);
    }
    EXPECT_GT(peopleFirst, 1) << "no child saved anything";
    SaveSettings(1, 0, 1);
    const QFileInfo file(PlatformProbe::RegistryFilePath());
    EXPECT_EQ(QStringList{file.fileName()},
              file.absoluteDir().entryList({file.fileName() + "*"}, QDir::Files | QDir::Hidden));
}

} // namespace
