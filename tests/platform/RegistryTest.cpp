// The registry stand-in: values through the .reg file, buffer rules, damaged files.
#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

const WCHAR* const kSettingKey = u"Software\\Talvex\\Fivora\\Setting";

// Each test gets its own configuration folder and a registry that has read nothing yet.
class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        RegistryReloadForTests();
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        RegistryReloadForTests();
    }

    QString FilePath() const { return m_dir.filePath("fivora/registry.reg"); }
    QString Folder() const { return m_dir.filePath("fivora"); }

    void WriteFile(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static HKEY Create(const WCHAR* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_SUCCESS,
                  RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, disposition));
        return key;
    }
    static void SetBinary(HKEY key, const WCHAR* name, std::initializer_list<BYTE> bytes) {
        EXPECT_EQ(ERROR_SUCCESS,
                  RegSetValueEx(key, name, 0, REG_BINARY, std::data(bytes), DWORD(bytes.size())));
    }
    // The value's bytes read with a roomy buffer; empty when it cannot be read.
    static QByteArray Read(HKEY key, const WCHAR* name, DWORD* type = nullptr) {
        std::array<BYTE, 64> buffer{};
        DWORD size = buffer.size();
        if (RegQueryValueEx(key, name, nullptr, type, buffer.data(), &size) != ERROR_SUCCESS)
            return {};
        return QByteArray(reinterpret_cast<const char*>(buffer.data()), int(size));
    }

    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};

TEST_F(RegistryTest, SettingsSurviveAReloadAndTheFileIsARegExport) {
    DWORD disposition = 0;
    HKEY key = Create(kSettingKey, &disposition);
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);
    SetBinary(key, u"PeopleFirst", {1, 0, 0, 0});
    SetBinary(key, u"ComputerLevel", {0, 0, 0, 0});
    const DWORD sound = 1;
    EXPECT_EQ(ERROR_SUCCESS,
              RegSetValueEx(key, u"Sound", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&sound), 4));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));

    EXPECT_EQ(QByteArray("Windows Registry Editor Version 5.00\n"
                         "\n"
                         "[HKEY_CURRENT_USER\\Software]\n"
                         "\n"
                         "[HKEY_CURRENT_USER\\Software\\Talvex]\n"
                         "\n"
                         "[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora]\n"
                         "\n"
                         "[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora\\Setting]\n"
                         "\"PeopleFirst\"=hex:01,00,00,00\n"
                         "\"ComputerLevel\"=hex:00,00,00,00\n"
                         "\"Sound\"=dword:00000001\n"
                         "\n"),
              ReadFile(FilePath()));

    RegistryReloadForTests();
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key));
    DWORD type = 0;
    EXPECT_EQ(QByteArray("\x01\x00\x00\x00", 4), Read(key, u"PeopleFirst", &type));
    EXPECT_EQ(REG_BINARY, type);
    EXPECT_EQ(QByteArray("\x01\x00\x00\x00", 4), Read(key, u"Sound", &type));
    EXPECT_EQ(REG_DWORD, type);
    RegCloseKey(key);
    DWORD again = 0;
    RegCloseKey(Create(kSettingKey, &again));
    EXPECT_EQ(REG_OPENED_EXISTING_KEY, again);
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    HKEY key = Create(kSettingKey);
    SetBinary(key, u"Sound", {1, 0, 0, 0});
    HKEY other = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, u"SOFTWARE\\talvex\\FIVORA\\setting",
                                          0, KEY_ALL_ACCESS, &other));
    SetBinary(other, u"SOUND", {0, 0, 0, 0});
    EXPECT_EQ(QByteArray(4, '\0'), Read(key, u"sound"));
    RegCloseKey(other);
    RegCloseKey(key);
    const QByteArray text = ReadFile(FilePath());
    EXPECT_EQ(1, text.count("Sound"));
    EXPECT_TRUE(text.contains("\"Sound\"=hex:00,00,00,00\n"));
}

TEST_F(RegistryTest, OpeningAMissingKeyFailsAndWritesNothing) {
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key));
    EXPECT_FALSE(QFile::exists(FilePath()));
    key = Create(kSettingKey);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueEx(key, u"Sound", nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(reinterpret_cast<HKEY>(&key)));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key)); // already closed
}

// Data is copied whenever it fits, whatever its type; the size always reports the data size.
TEST_F(RegistryTest, QueryCopiesWhenTheDataFits) {
    HKEY key = Create(kSettingKey);
    SetBinary(key, u"Level", {2});
    const DWORD zero = 0;
    RegSetValueEx(key, u"Sound", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4);
    struct Case {
        const WCHAR* name;
        DWORD bufferSize;
        LONG result;
        DWORD type;
        DWORD reportedSize;
        std::array<BYTE, 4> buffer; // starts as 1, 0, 0, 0 (a default of 1)
    };
    const Case cases[] = {
        {u"Sound", 4, ERROR_SUCCESS, REG_DWORD, 4, {0, 0, 0, 0}},
        {u"Sound", 3, ERROR_MORE_DATA, REG_DWORD, 4, {1, 0, 0, 0}},
        {u"Level", 4, ERROR_SUCCESS, REG_BINARY, 1, {2, 0, 0, 0}},
        {u"Level", 0, ERROR_MORE_DATA, REG_BINARY, 1, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + " in " +
                     std::to_string(c.bufferSize));
        std::array<BYTE, 4> buffer{1, 0, 0, 0};
        DWORD type = 99;
        DWORD size = c.bufferSize;
        EXPECT_EQ(c.result, RegQueryValueEx(key, c.name, nullptr, &type, buffer.data(), &size));
        EXPECT_EQ(c.type, type);
        EXPECT_EQ(c.reportedSize, size);
        EXPECT_EQ(c.buffer, buffer);
    }
    DWORD size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, u"Sound", nullptr, nullptr, nullptr, &size));
    EXPECT_EQ(4u, size);
    RegCloseKey(key);
}

// Damaged files: what parses is used, and the original is kept as .bad before the first write.
TEST_F(RegistryTest, DamagedFilesKeepWhatParsesAndAreSetAside) {
    const QByteArray good = "[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora\\Setting]\n"
                            "\"PeopleFirst\"=hex:00,00,00,00\n";
    const QByteArray header = "Windows Registry Editor Version 5.00\n\n";
    struct Case {
        const char* what;
        QByteArray text;
        bool keepsPeopleFirst;
    };
    const Case cases[] = {
        {"truncated hex", header + good + "\"Sound\"=hex:00,0", true},
        {"truncated name", header + good + "\"Sou", true},
        {"truncated section", header + good + "[HKEY_CURR", true},
        {"short dword", header + good + "\"Sound\"=dword:0001\n", true},
        {"bad hex digit", header + good + "\"Sound\"=hex:0g,00\n", true},
        {"no header", good, true},
        {"value outside any section", header + "\"Sound\"=hex:00\n" + good, true},
        {"other root", header + "[HKEY_LOCAL_MACHINE\\Software]\n\"X\"=hex:01\n" + good, true},
        {"empty key name", header + "[HKEY_CURRENT_USER\\Software\\\\Talvex]\n" + good, true},
        {"cut continuation", header + good + "\"Sound\"=hex:00,\\", true},
        {"binary junk", QByteArray("\x00\xff\x13[\x80\"=\n\x01", 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(FilePath() + ".bad");
        WriteFile(c.text);
        RegistryReloadForTests();

        HKEY key = Create(kSettingKey);
        std::array<BYTE, 4> value{1, 0, 0, 0};
        DWORD size = 4;
        RegQueryValueEx(key, u"PeopleFirst", nullptr, nullptr, value.data(), &size);
        EXPECT_EQ(c.keepsPeopleFirst ? 0 : 1, value[0]);
        if (!c.keepsPeopleFirst) { // creating the key was the first write
            EXPECT_EQ(c.text, ReadFile(FilePath() + ".bad"));
        }
        SetBinary(key, u"Sound", {1, 0, 0, 0});
        RegCloseKey(key);

        EXPECT_EQ(c.text, ReadFile(FilePath() + ".bad"));
        RegistryReloadForTests();
        ASSERT_EQ(ERROR_SUCCESS,
                  RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key));
        EXPECT_EQ(QByteArray("\x01\x00\x00\x00", 4), Read(key, u"Sound"));
        EXPECT_EQ(c.keepsPeopleFirst, !Read(key, u"PeopleFirst").isEmpty());
        RegCloseKey(key);
    }
}

// A file damaged in a later run is kept beside the first one, which stays as it was.
TEST_F(RegistryTest, EachDamagedFileKeepsItsOwnCopy) {
    const QByteArray first = QByteArray("\x01first", 6), second = QByteArray("\x02second", 7);
    for (const QByteArray& damaged : {first, second}) {
        WriteFile(damaged);
        RegistryReloadForTests();
        RegCloseKey(Create(kSettingKey));
    }
    EXPECT_EQ(first, ReadFile(FilePath() + ".bad"));
    EXPECT_EQ(second, ReadFile(FilePath() + ".bad.1"));
    EXPECT_TRUE(ReadFile(FilePath()).contains("Setting]"));
}

// Files that read completely are not set aside: other encodings, wrapped lines, comments.
TEST_F(RegistryTest, CleanFilesAreRewrittenInPlace) {
    const QString utf16 = "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora\\Setting]\r\n"
                          "\"ComputerLevel\"=hex:02,00,\\\r\n  00,00\r\n"
                          "; a comment\r\n"
                          "@=\"text\"\r\n";
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    WriteFile(bytes);
    RegistryReloadForTests();
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key));
    EXPECT_EQ(QByteArray("\x02\x00\x00\x00", 4), Read(key, u"ComputerLevel"));
    DWORD type = 0;
    EXPECT_EQ(QByteArray("t\0e\0x\0t\0\0\0", 10), Read(key, nullptr, &type));
    EXPECT_EQ(REG_SZ, type);
    SetBinary(key, u"Sound", {1, 0, 0, 0});
    RegCloseKey(key);
    EXPECT_FALSE(QFile::exists(FilePath() + ".bad"));
    EXPECT_TRUE(ReadFile(FilePath()).contains("@=hex(1):74,00,65,00,78,00,74,00,00,00\n"));
}

// Something unreadable where the file should be (here a folder, readable by nobody's rights)
// is moved aside whole, not overwritten.
TEST_F(RegistryTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    QFile inner(FilePath() + "/kept");
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.close();
    RegistryReloadForTests();
    RegCloseKey(Create(kSettingKey));
    EXPECT_TRUE(QFile::exists(FilePath() + ".bad/kept"));
    EXPECT_TRUE(ReadFile(FilePath()).contains("Setting]"));
}

// Every write goes through a temporary file beside the target; none is left behind, and a
// folder that cannot be written reports the failure while the value holds for the run.
TEST_F(RegistryTest, WritesReplaceTheFileAtomically) {
    HKEY key = Create(kSettingKey);
    for (BYTE i = 0; i < 5; ++i)
        SetBinary(key, u"Sound", {i, 0, 0, 0});
    EXPECT_EQ(QStringList{"registry.reg"},
              QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));

    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QFile blocker(Folder()); // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BYTE seven[] = {7, 0, 0, 0};
    EXPECT_EQ(ERROR_WRITE_FAULT, RegSetValueEx(key, u"Sound", 0, REG_BINARY, seven, 4));
    EXPECT_EQ(QByteArray("\x07\x00\x00\x00", 4), Read(key, u"Sound"));
    RegCloseKey(key);
}

TEST_F(RegistryTest, BadArgumentsAreRefused) {
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\\\Talvex", 0, KEY_ALL_ACCESS, &key));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegCreateKeyEx(HKEY_CURRENT_USER, u"\\Software", 0, nullptr,
                                                      0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    key = Create(kSettingKey);
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueEx(key, u"Sound", 0, REG_BINARY, nullptr, 4));
    BYTE buffer[4];
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegQueryValueEx(key, u"Sound", nullptr, nullptr, buffer, nullptr));
    RegCloseKey(key);
}

} // namespace
