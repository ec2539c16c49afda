#include "RegistryStore.h"
#include "PlatformFile.h"
#include "ResourceTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RegistryKeyHandle g_currentUser;

// An empty or relative variable counts as unset.
QString AbsoluteFolderFrom(const char* variable) {
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

QString ConfigFolder() {
    const QString xdg = AbsoluteFolderFrom("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) return xdg;
    const QString home = AbsoluteFolderFrom("HOME");
    return home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral(".config"));
}

QString FromWide(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Up to limit bytes, or nothing (false) when the read fails. The buffer starts at the size the
// file had (and a byte more, to see it grown) and grows only if it did: a buffer of the limit's
// size, large enough for the allocator to map it, would leave its threshold for handing freed
// memory back that high for the rest of the run.
bool ReadUpTo(int fd, qint64 expected, qint64 limit, QByteArray& bytes) {
    bytes.resize(std::clamp<qint64>(expected + 1, 1, limit));
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done == limit) break;
            bytes.resize(std::min(2 * done, limit));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    bytes.resize(done);
    return true;
}

// Through a temporary file beside the target, flushed to disk, then renamed over it: through a
// link (a dotfile kept elsewhere) to the file it names, keeping the file's mode, and never over a
// file made read-only.
bool WriteAtomically(const QString& path, const QByteArray& bytes) {
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           WriteWholeFile(QFile::encodeName(path).constData(), bytes.constData(),
                          size_t(bytes.size()), true, 0600);
}

} // namespace

const HKEY HKEY_CURRENT_USER = &g_currentUser;

CRegistryStore& CRegistryStore::Instance() {
    static CRegistryStore store;
    return store;
}

QString CRegistryStore::FilePath() const {
    const QString config = ConfigFolder();
    if (config.isEmpty()) return QString();
    const char* folder = GetResourceTable() ? GetResourceTable()->registryFolder : nullptr;
    return QDir(config).filePath(QString::fromUtf8(folder ? folder : "") +
                                 QStringLiteral("/registry.reg"));
}

void CRegistryStore::Reload() {
    m_loaded = false;
    m_changed = false;
    m_tree = RegistryTree{};
    m_handles.clear();
}

void CRegistryStore::EnsureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    m_path = FilePath();
    m_fileNeedsSettingAside = false;
    if (!m_path.isEmpty()) ReadFile();
}

// Never blocks: a FIFO, device or folder at the path is damaged, as is a file past the limit.
void CRegistryStore::ReadFile() {
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_fileNeedsSettingAside = errno != ENOENT;
        return;
    }
    struct stat st {};
    QByteArray bytes;
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                      ReadUpTo(fd, st.st_size, CRegistryText::kMaxFileBytes + 1, bytes) &&
                      bytes.size() <= CRegistryText::kMaxFileBytes;
    ::close(fd);
    if (!read) {
        m_fileNeedsSettingAside = true;
        return;
    }
    CRegistryText::ParseResult parsed = CRegistryText::Parse(bytes);
    m_tree = std::move(parsed.tree);
    m_fileNeedsSettingAside = !parsed.clean;
}

bool CRegistryStore::IsOpenHandle(HKEY key) const {
    return key == HKEY_CURRENT_USER ||
           std::any_of(m_handles.begin(), m_handles.end(),
                       [key](const auto& handle) { return handle.get() == key; });
}

RegistryKeyData* CRegistryStore::KeyOf(HKEY key) {
    if (key == HKEY_CURRENT_USER) return CRegistryText::AddKeyWithParents(m_tree, QString());
    return CRegistryText::FindKey(m_tree, key->path);
}

LONG CRegistryStore::Open(HKEY parent, const WCHAR* subKey, bool create, HKEY* result,
                          DWORD* disposition) {
    EnsureLoaded();
    if (!result || !IsOpenHandle(parent)) return ERROR_INVALID_HANDLE;
    const QString sub = FromWide(subKey);
    QString path = parent->path;
    if (!sub.isEmpty()) path = path.isEmpty() ? sub : path + QLatin1Char('\\') + sub;
    if (!CRegistryText::IsValidPath(sub) || !CRegistryText::IsValidPath(path))
        return ERROR_INVALID_PARAMETER;
    const bool exists = path.isEmpty() || CRegistryText::FindKey(m_tree, path);
    if (!exists && !create) return ERROR_FILE_NOT_FOUND;
    if (!exists) {
        RegistryTree before = m_tree; // past the key limit, parents may have been added
        const bool added = CRegistryText::AddKeyWithParents(m_tree, path) != nullptr;
        if (KeepChange(added, std::move(before)) != ERROR_SUCCESS) return ERROR_NOT_ENOUGH_QUOTA;
    }
    if (disposition) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    m_handles.push_back(std::make_unique<RegistryKeyHandle>(RegistryKeyHandle{path}));
    *result = m_handles.back().get();
    return ERROR_SUCCESS;
}

LONG CRegistryStore::Query(HKEY key, const WCHAR* name, DWORD* type, BYTE* data, DWORD* size) {
    EnsureLoaded();
    if (!IsOpenHandle(key)) return ERROR_INVALID_HANDLE;
    const QString valueName = FromWide(name);
    if ((data && !size) || !CRegistryText::IsValidName(valueName)) return ERROR_INVALID_PARAMETER;
    const RegistryKeyData* owner = KeyOf(key);
    const RegistryValue* value = owner ? CRegistryText::FindValue(*owner, valueName) : nullptr;
    if (!value) return ERROR_FILE_NOT_FOUND;
    if (type) *type = value->type;
    const DWORD needed = DWORD(value->data.size());
    const bool fits = !data || *size >= needed;
    if (data && fits) std::memcpy(data, value->data.constData(), needed);
    if (size) *size = needed;
    return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

LONG CRegistryStore::Set(HKEY key, const WCHAR* name, DWORD type, const BYTE* data, DWORD size) {
    EnsureLoaded();
    if (!IsOpenHandle(key)) return ERROR_INVALID_HANDLE;
    const QString valueName = FromWide(name);
    if ((!data && size > 0) || !CRegistryText::IsValidName(valueName))
        return ERROR_INVALID_PARAMETER;
    RegistryKeyData* owner = KeyOf(key);
    if (!owner) return ERROR_FILE_NOT_FOUND;
    if (size > DWORD(CRegistryText::kMaxDataBytes)) return ERROR_NOT_ENOUGH_QUOTA;
    RegistryValue value{valueName, type,
                        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))};
    RegistryTree before = m_tree; // cheap: names and data are shared until changed
    switch (CRegistryText::StoreValue(m_tree, *owner, std::move(value))) {
    case CRegistryText::StoreResult::Full:
        return ERROR_NOT_ENOUGH_QUOTA;
    case CRegistryText::StoreResult::Changed:
        return KeepChange(true, std::move(before));
    case CRegistryText::StoreResult::Unchanged:
        break;
    }
    return ERROR_SUCCESS;
}

// A change only part made, or one that would leave the tree too large for its file, is undone:
// were it kept, no later change could reach the file either.
LONG CRegistryStore::KeepChange(bool made, RegistryTree&& before) {
    if (!made || !CRegistryText::FitsInFile(m_tree)) {
        m_tree = std::move(before);
        return ERROR_NOT_ENOUGH_QUOTA;
    }
    m_changed = true;
    return ERROR_SUCCESS;
}

// Changes reach the file when a key is closed, all of them in one replacement of the file.
LONG CRegistryStore::Close(HKEY key) {
    EnsureLoaded();
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    const auto it = std::find_if(m_handles.begin(), m_handles.end(),
                                 [key](const auto& handle) { return handle.get() == key; });
    if (it == m_handles.end()) return ERROR_INVALID_HANDLE;
    m_handles.erase(it);
    if (!m_changed) return ERROR_SUCCESS;
    const LONG saved = Save();
    m_changed = saved != ERROR_SUCCESS; // a failed write is retried at the next close
    return saved;
}

// What could not be read stays on disk beside the new file, under a name no earlier damaged
// file holds. A second name for the same file, not a move: until the new file has replaced it,
// the original is still where the next start looks. Behind a link the file itself is kept, where
// it lies, since the write goes through the link.
bool CRegistryStore::SetAsideDamagedFile() const {
    const QString target = QFileInfo(m_path).canonicalFilePath();
    const QByteArray from = QFile::encodeName(target.isEmpty() ? m_path : target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray to = from + ".bad" + (attempt ? "." + QByteArray::number(attempt) : "");
        struct stat taken {};
        if (::lstat(to.constData(), &taken) == 0) continue;
        if (::link(from.constData(), to.constData()) == 0) return true;
        if (errno == ENOENT) return true; // nothing left to keep
        if (errno == EEXIST) continue;
        // A folder, say, cannot take a second name, and the new file could not replace it.
        return ::rename(from.constData(), to.constData()) == 0;
    }
    return false;
}

LONG CRegistryStore::Save() {
    if (m_path.isEmpty()) return ERROR_WRITE_FAULT; // no usable home: nothing to format for
    const QByteArray text = CRegistryText::Format(m_tree);
    if (text.size() > CRegistryText::kMaxFileBytes) return ERROR_WRITE_FAULT;
    if (m_fileNeedsSettingAside) {
        if (!SetAsideDamagedFile()) return ERROR_WRITE_FAULT;
        m_fileNeedsSettingAside = false;
    }
    return WriteAtomically(m_path, text) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
