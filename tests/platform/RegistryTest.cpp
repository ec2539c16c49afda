// The registry stand-in: values through the .reg file, buffer rules, damaged files.
#include "Registry.h"
#include "PlatformFile.h"
#include "RegistryReload.h"
#include "RegistryText.h"
#include "ResourceTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

    QString FilePath() const { return Folder() + "/registry.reg"; }
    QString Folder() const { return m_dir.filePath(InstalledFolder()); }
    // The folder the installed resource table names for its settings.
    static QString InstalledFolder() {
        return QString::fromUtf8(GetResourceTable()->registryFolder);
    }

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

    // The file's PeopleFirst, or empty when the key or the value is missing.
    static QByteArray StoredPeopleFirst() {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
            return {};
        const QByteArray value = Read(key, u"PeopleFirst");
        RegCloseKey(key);
        return value;
    }
    // Reads text as the file, then writes once: the text must have been set aside as .bad.
    void ExpectSetAsideWithDefaults(const QByteArray& text) {
        WriteFile(text);
        RegistryReloadForTests();
        EXPECT_TRUE(StoredPeopleFirst().isEmpty());
        HKEY key = Create(kSettingKey);
        SetBinary(key, u"Sound", {1, 0, 0, 0});
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
        EXPECT_EQ(text, ReadFile(FilePath() + ".bad"));
        EXPECT_LT(ReadFile(FilePath()).size(), 1024);
        QFile::remove(FilePath() + ".bad");
    }

    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};

const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";
const QByteArray kGood = "[HKEY_CURRENT_USER\\Software\\Talvex\\Fivora\\Setting]\n"
                         "\"PeopleFirst\"=hex:00,00,00,00\n";

QByteArray Repeated(const QByteArray& piece, int times) {
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

QByteArray ManyKeys(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "[HKEY_CURRENT_USER\\k" + QByteArray::number(i) + "]\n";
    return text;
}

QByteArray ManyValues(int count) {
    QByteArray text = "[HKEY_CURRENT_USER\\Software]\n";
    for (int i = 0; i < count; ++i)
        text += "\"v" + QByteArray::number(i) + "\"=hex:01\n";
    return text;
}

// Keys of long parts at the full depth: written back, each parent gets a section of its own.
QByteArray DeepLongKeys(int count) {
    const QByteArray part = "\\" + QByteArray(CRegistryText::kMaxNameChars - 4, 'p');
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "[HKEY_CURRENT_USER\\" + QByteArray::number(1000 + i) +
                Repeated(part, CRegistryText::kMaxDepth - 1) + "]\n";
    return text;
}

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
    EXPECT_TRUE(ReadFile(FilePath()).contains("@=\"text\"\n"));
}

// A file of long strings beside the settings stays what it is when written back: strings keep
// their quoted form (as bytes they would grow sixfold, past what is read), and every later change
// is stored.
TEST_F(RegistryTest, LongStringsKeepTheirFormAndTheFileStaysWritable) {
    QByteArray text = kHeader + kGood;
    for (int i = 0; i < 100; ++i)
        text += "\"note" + QByteArray::number(i) + "\"=\"" + QByteArray(2000, 'x') + "\"\n";
    text += "\"odd \\\\ \\\"one\\\"\xf0\x9f\x98\x80 \"=\"a=hex:00,\t\\\\\"\n";
    WriteFile(text);
    RegistryReloadForTests();
    for (BYTE level : {2, 1}) {
        HKEY key = Create(kSettingKey);
        SetBinary(key, u"ComputerLevel", {level, 0, 0, 0});
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
        RegistryReloadForTests();
        key = Create(kSettingKey);
        EXPECT_EQ(QByteArray(1, char(level)) + QByteArray(3, '\0'), Read(key, u"ComputerLevel"));
        RegCloseKey(key);
    }
    const QByteArray written = ReadFile(FilePath());
    EXPECT_LT(written.size(), text.size() + 1024);
    EXPECT_TRUE(written.contains("\"note99\"=\"" + QByteArray(2000, 'x') + "\"\n"));
    EXPECT_TRUE(written.contains("=\"a=hex:00,\t\\\\\"\n"));
    EXPECT_FALSE(QFile::exists(FilePath() + ".bad"));
    const CRegistryText::ParseResult again = CRegistryText::Parse(written);
    EXPECT_TRUE(again.clean);
    EXPECT_EQ(CRegistryText::Parse(text).tree.valueCount + 1, again.tree.valueCount); // the level
}

// A change that would make the file larger than what is read is refused, so that the file stays
// writable and later changes still reach it.
TEST_F(RegistryTest, AChangeThatWouldOutgrowTheFileIsRefusedAndLaterOnesStored) {
    QByteArray text = kHeader + kGood;
    for (int i = 0; i < 515; ++i)
        text += "\"note" + QByteArray::number(i) + "\"=\"" + QByteArray(2000, 'x') + "\"\n";
    ASSERT_LT(text.size(), CRegistryText::kMaxFileBytes);
    WriteFile(text);
    RegistryReloadForTests();
    HKEY key = Create(kSettingKey);
    const QByteArray big(CRegistryText::kMaxDataBytes,
                         '\x7f'); // written as hex: three times larger
    EXPECT_EQ(ERROR_NOT_ENOUGH_QUOTA,
              RegSetValueEx(key, u"big", 0, REG_BINARY,
                            reinterpret_cast<const BYTE*>(big.constData()), DWORD(big.size())));
    HKEY deep = nullptr;
    const std::u16string part = u"\\" + std::u16string(CRegistryText::kMaxNameChars, u'p');
    std::u16string path = u"deep";
    for (int i = 1; i < CRegistryText::kMaxDepth; ++i)
        path += part;
    EXPECT_EQ(ERROR_NOT_ENOUGH_QUOTA, RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                                     KEY_ALL_ACCESS, nullptr, &deep, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyEx(HKEY_CURRENT_USER, u"deep", 0, KEY_ALL_ACCESS, &deep)); // no parent left
    SetBinary(key, u"ComputerLevel", {2, 0, 0, 0});
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    RegistryReloadForTests();
    key = Create(kSettingKey);
    EXPECT_EQ(QByteArray("\x02\x00\x00\x00", 4), Read(key, u"ComputerLevel"));
    EXPECT_TRUE(Read(key, u"big").isEmpty());
    RegCloseKey(key);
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
// folder that cannot be written reports the failure at the close while the value holds for
// the run.
TEST_F(RegistryTest, WritesReplaceTheFileAtomically) {
    for (BYTE i = 0; i < 5; ++i) {
        HKEY key = Create(kSettingKey);
        SetBinary(key, u"Sound", {i, 0, 0, 0});
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    }
    EXPECT_EQ(QStringList{"registry.reg"},
              QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));

    HKEY key = Create(kSettingKey);
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QFile blocker(Folder()); // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BYTE seven[] = {7, 0, 0, 0};
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueEx(key, u"Sound", 0, REG_BINARY, seven, 4));
    EXPECT_EQ(ERROR_WRITE_FAULT, RegCloseKey(key));
    key = Create(kSettingKey);
    EXPECT_EQ(QByteArray("\x07\x00\x00\x00", 4), Read(key, u"Sound"));
    RegCloseKey(key);
}

// The names in a folder, temporaries and links included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What the link at path names; empty when it is no link.
QByteArray LinkText(const QByteArray& path) {
    char text[4096] = {};
    return ::readlink(path.constData(), text, sizeof text - 1) > 0 ? QByteArray(text)
                                                                   : QByteArray();
}

// A settings file kept elsewhere behind a link (as dotfile managers keep it) is written through
// the link: the file it names is replaced in its own folder and the link stays. A file keeps its
// mode, and one made read-only is left as it is: the close reports the fault.
TEST_F(RegistryTest, TheFileIsWrittenThroughLinksKeepsItsModeAndReadOnlyStaysUntouched) {
    enum class Link { None, Absolute, Relative, Chain, ToNothing };
    struct Case {
        const char* what;
        Link link;
        mode_t mode;
        bool writes;
    };
    const Case cases[] = {
        {"a file of mode 0640", Link::None, 0640, true},
        {"a file of mode 0604", Link::None, 0604, true},
        {"a read-only file", Link::None, 0444, false},
        {"an absolute link", Link::Absolute, 0600, true},
        {"a relative link", Link::Relative, 0640, true},
        {"a link to a link", Link::Chain, 0644, true},
        {"a link to a read-only file", Link::Absolute, 0444, false},
        {"a link to a file not yet made", Link::ToNothing, 0600, true},
    };
    const QString dotfiles = m_dir.filePath("dotfiles");
    const QString target = dotfiles + "/registry.reg";
    const QByteArray old = kHeader + kGood;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(Folder()).removeRecursively() && QDir(dotfiles).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()) && QDir().mkpath(dotfiles));
        const QString file = c.link == Link::None ? FilePath() : target;
        const QByteArray linkText = c.link == Link::Relative ? "../dotfiles/registry.reg"
                                    : c.link == Link::Chain  ? QFile::encodeName(FilePath() + "2")
                                                             : QFile::encodeName(target);
        const QByteArray link = QFile::encodeName(FilePath());
        if (c.link != Link::None) {
            ASSERT_EQ(0, ::symlink(linkText.constData(), link.constData()));
        }
        if (c.link == Link::Chain) {
            ASSERT_EQ(0,
                      ::symlink(QFile::encodeName(target).constData(), (link + "2").constData()));
        }
        if (c.link != Link::ToNothing) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(old);
            out.close();
            ASSERT_EQ(0, ::chmod(QFile::encodeName(file).constData(), c.mode));
        }
        RegistryReloadForTests();
        HKEY key = Create(kSettingKey);
        SetBinary(key, u"Sound", {5, 0, 0, 0});
        EXPECT_EQ(c.writes ? ERROR_SUCCESS : ERROR_WRITE_FAULT, RegCloseKey(key));

        const QByteArray now = ReadFile(file);
        EXPECT_EQ(c.writes, now.contains("\"Sound\"=hex:05,00,00,00"));
        EXPECT_EQ(c.writes, now != old);
        EXPECT_EQ(c.mode, ModeOf(file));
        EXPECT_EQ(c.link == Link::None ? QByteArray() : linkText, LinkText(link));
        // No temporary is left on either side of the link.
        EXPECT_EQ(c.link == Link::Chain ? QStringList({"registry.reg", "registry.reg2"})
                                        : QStringList{"registry.reg"},
                  Entries(Folder()));
        EXPECT_EQ(c.link == Link::None ? QStringList() : QStringList{"registry.reg"},
                  Entries(dotfiles));
    }
}

// A damaged file behind a link is kept where it lies, beside the file the link names, which the
// write then replaces; the link stays.
TEST_F(RegistryTest, ADamagedFileBehindALinkIsSetAsideBesideIt) {
    const QString dotfiles = m_dir.filePath("dotfiles");
    ASSERT_TRUE(QDir().mkpath(Folder()) && QDir().mkpath(dotfiles));
    const QByteArray damaged = kHeader + "[HKEY_CURRENT_USER\\Software]\n\"v\"=hex:zz\n";
    QFile out(dotfiles + "/registry.reg");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(damaged);
    out.close();
    const QByteArray target = QFile::encodeName(dotfiles + "/registry.reg");
    ASSERT_EQ(0, ::symlink(target.constData(), QFile::encodeName(FilePath()).constData()));
    RegistryReloadForTests();
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(Create(kSettingKey)));
    EXPECT_EQ(damaged, ReadFile(dotfiles + "/registry.reg.bad"));
    EXPECT_TRUE(ReadFile(dotfiles + "/registry.reg").contains("Setting]"));
    EXPECT_EQ(target, LinkText(QFile::encodeName(FilePath())));
    EXPECT_EQ(QStringList{"registry.reg"}, Entries(Folder()));
}

// Past the process's file-size limit the write fails as on a full disk: the close reports it,
// the old file stays whole, no temporary is left, and the next close stores the change.
TEST_F(RegistryTest, AWritePastTheFileSizeLimitKeepsTheOldFile) {
    WriteFile(kHeader + kGood);
    RegistryReloadForTests();
    struct sigaction oldAction {};
    sigaction(SIGXFSZ, nullptr, &oldAction);
    rlimit oldLimit{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oldLimit));
    IgnoreFileSizeLimitSignal();
    const rlimit small{16, oldLimit.rlim_max};
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    HKEY key = Create(kSettingKey);
    SetBinary(key, u"Sound", {5, 0, 0, 0});
    const LONG closed = RegCloseKey(key);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oldLimit));
    sigaction(SIGXFSZ, &oldAction, nullptr);
    EXPECT_EQ(ERROR_WRITE_FAULT, closed);
    EXPECT_EQ(kHeader + kGood, ReadFile(FilePath()));
    EXPECT_EQ(QStringList{"registry.reg"}, Entries(Folder()));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(Create(kSettingKey)));
    EXPECT_TRUE(ReadFile(FilePath()).contains("\"Sound\"=hex:05,00,00,00"));
}

// Past any of the reader's limits the whole file is damaged: nothing of it is stored (the
// stored entries stay within a small multiple of the lines read), the defaults hold, the file is
// kept as .bad and the new file holds only what this run wrote.
TEST_F(RegistryTest, FilesPastALimitAreDamagedAsAWhole) {
    const int maxKeys = int(CRegistryText::kMaxKeys), maxValues = int(CRegistryText::kMaxValues);
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"20,000 path parts", "[HKEY_CURRENT_USER" + Repeated("\\a", 20000) + "]\n"},
        {"100,000 path parts", "[HKEY_CURRENT_USER" + Repeated("\\a", 100000) + "]\n"},
        {"one part past the depth",
         "[HKEY_CURRENT_USER" + Repeated("\\a", CRegistryText::kMaxDepth + 1) + "]\n"},
        {"one key too many", ManyKeys(maxKeys + 1)},
        {"40,000 keys", ManyKeys(40000)},
        {"one value too many", ManyValues(maxValues + 1)},
        {"60,000 values", ManyValues(60000)},
        {"data past the limit",
         "[HKEY_CURRENT_USER]\n@=hex:" + Repeated("00,", CRegistryText::kMaxDataBytes) + "00\n"},
        {"a text that would write back past the file's size", DeepLongKeys(62)},
        {"a long line", "; " + QByteArray(CRegistryText::kMaxLineChars, 'x') + "\n"},
        {"a long name part",
         "[HKEY_CURRENT_USER\\" + QByteArray(CRegistryText::kMaxNameChars + 1, 'n') + "]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray text = kHeader + kGood + c.text;
        const CRegistryText::ParseResult parsed = CRegistryText::Parse(text);
        EXPECT_FALSE(parsed.clean);
        EXPECT_EQ(0u, parsed.tree.keys.size() + parsed.tree.valueCount);
        ExpectSetAsideWithDefaults(text);
    }
    // Right at the limits everything is read.
    const QByteArray full = kHeader + ManyKeys(maxKeys - 1) + ManyValues(maxValues);
    const CRegistryText::ParseResult parsed = CRegistryText::Parse(full);
    EXPECT_TRUE(parsed.clean);
    EXPECT_EQ(CRegistryText::kMaxKeys, parsed.tree.keys.size());
    EXPECT_EQ(CRegistryText::kMaxValues, parsed.tree.valueCount);
}

// Text that is not what it claims to be is damaged, never read as clean and rewritten.
TEST_F(RegistryTest, UndecodableTextIsDamaged) {
    const QString lone =
        QStringLiteral("Windows Registry Editor Version 5.00\r\n; ") + QChar(0xD800);
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(lone.utf16()), lone.size() * 2);
    struct Case {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"a Latin-1 byte", kHeader + kGood + "; caf\xe9\n"},
        {"an encoded surrogate", kHeader + kGood + "\"\xed\xa0\x80\"=hex:01\n"},
        {"a UTF-16 lone surrogate", utf16},
        {"UTF-16 cut mid-character", QByteArray("\xFF\xFEW\0i\0n", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSetAsideWithDefaults(c.text);
    }
}

// A FIFO, device or folder at the path is damaged, and opening it never waits for a writer.
TEST_F(RegistryTest, AFifoAtThePathDoesNotBlock) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(FilePath()).constData(), 0600));
    RegistryReloadForTests();
    ::alarm(20); // a reader that blocks ends the run instead of hanging it
    EXPECT_TRUE(StoredPeopleFirst().isEmpty());
    RegCloseKey(Create(kSettingKey));
    ::alarm(0);
    struct stat st {};
    ASSERT_EQ(0, ::lstat(QFile::encodeName(FilePath() + ".bad").constData(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(ReadFile(FilePath()).contains("Setting]"));
}

// An empty variable counts as unset; with no usable home nothing is written anywhere, not even
// under the working folder, and the keys hold for the run.
TEST_F(RegistryTest, EmptyHomeKeepsTheSettingsForTheRunOnly) {
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldFolder = QDir::currentPath();
    QTemporaryDir work;
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    qputenv("XDG_CONFIG_HOME", "");
    qputenv("HOME", m_dir.path().toUtf8());
    RegistryReloadForTests();
    RegCloseKey(Create(kSettingKey));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(".config/" + InstalledFolder() + "/registry.reg")));

    qputenv("HOME", "");
    RegistryReloadForTests();
    HKEY key = Create(kSettingKey);
    SetBinary(key, u"Sound", {0, 0, 0, 0});
    EXPECT_EQ(ERROR_WRITE_FAULT, RegCloseKey(key));
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, kSettingKey, 0, KEY_ALL_ACCESS, &key));
    EXPECT_EQ(QByteArray(4, '\0'), Read(key, u"Sound"));
    RegCloseKey(key);
    EXPECT_TRUE(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    qputenv("HOME", oldHome);
    ASSERT_TRUE(QDir::setCurrent(oldFolder));
}

// Temporaries carry the writer's process id: those of ended processes go at the next write,
// one of a process still running stays.
TEST_F(RegistryTest, StaleTemporariesAreRemovedAtTheNextWrite) {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString stale = FilePath() + ".tmp." + QString::number(ended) + ".a1b2c3";
    const QString running = FilePath() + ".tmp." + QString::number(::getppid()) + ".d4e5f6";
    for (const QString& path : {stale, running}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RegCloseKey(Create(kSettingKey));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(running));
}

TEST_F(RegistryTest, BadArgumentsAreRefused) {
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\\\Talvex", 0, KEY_ALL_ACCESS, &key));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegCreateKeyEx(HKEY_CURRENT_USER, u"\\Software", 0, nullptr,
                                                      0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    key = Create(kSettingKey);
    SetBinary(key, u"?", {5});
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueEx(key, u"Sound", 0, REG_BINARY, nullptr, 4));
    BYTE buffer[4];
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegQueryValueEx(key, u"Sound", nullptr, nullptr, buffer, nullptr));
    // Control characters would break the file's lines: refused, never stored.
    // Lone surrogates have no form in the file's UTF-8: they would be stored as another name.
    const WCHAR loneHigh[] = {u'S', 0xD800, u'd', 0}, loneLow[] = {0xDC00, 0};
    const WCHAR reversedPair[] = {0xDC00, 0xD800, 0};
    for (const WCHAR* name : {u"So\nund", u"So\rund", u"\tSound", u"Sound\x7f", u"\x85", loneHigh,
                              loneLow, reversedPair}) {
        DWORD size = 4;
        EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueEx(key, name, 0, REG_BINARY, buffer, 4));
        EXPECT_EQ(ERROR_INVALID_PARAMETER,
                  RegQueryValueEx(key, name, nullptr, nullptr, buffer, &size));
        HKEY sub = nullptr;
        EXPECT_EQ(ERROR_INVALID_PARAMETER,
                  RegCreateKeyEx(key, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr));
    }
    SetBinary(key, u"Sound", {1, 0, 0, 0});
    EXPECT_EQ(QByteArray("\x05"), Read(key, u"?"));
    RegCloseKey(key);
    EXPECT_TRUE(CRegistryText::Parse(ReadFile(FilePath())).clean);
}

} // namespace
