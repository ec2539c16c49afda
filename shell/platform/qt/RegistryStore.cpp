#include "RegistryStore.h"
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

// Larger files are not settings of ours; what fits is still read.
constexpr qint64 kMaxFileBytes = 1 << 20;

RegistryKeyHandle g_currentUser;

QString ConfigFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir(qEnvironmentVariable("HOME", QDir::homePath())).filePath(QStringLiteral(".config"));
}

QString FromWide(const WCHAR* text) {
    return text ? QString::fromUtf16(text) : QString();
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary file beside the target, flushed to disk, then renamed over it.
bool WriteAtomically(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    QByteArray pattern = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(pattern.constData(), QFile::encodeName(path)) != 0) {
        ::unlink(pattern.constData());
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace

const HKEY HKEY_CURRENT_USER = &g_currentUser;

CRegistryStore& CRegistryStore::Instance() {
    static CRegistryStore store;
    return store;
}

QString CRegistryStore::FilePath() const {
    const char* folder = GetResourceTable() ? GetResourceTable()->registryFolder : nullptr;
    return QDir(ConfigFolder())
        .filePath(QString::fromUtf8(folder ? folder : "") + QStringLiteral("/registry.reg"));
}

void CRegistryStore::Reload() {
    m_loaded = false;
    m_keys.clear();
    m_handles.clear();
}

void CRegistryStore::EnsureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    m_path = FilePath();
    m_fileNeedsSettingAside = false;
    QFile file(m_path);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_fileNeedsSettingAside = true;
        return;
    }
    const QByteArray bytes = file.read(kMaxFileBytes);
    CRegistryText::ParseResult parsed = CRegistryText::Parse(bytes);
    m_keys = std::move(parsed.keys);
    m_fileNeedsSettingAside = !parsed.clean || !file.atEnd() || file.error() != QFile::NoError;
}

bool CRegistryStore::IsOpenHandle(HKEY key) const {
    return key == HKEY_CURRENT_USER ||
           std::any_of(m_handles.begin(), m_handles.end(),
                       [key](const auto& handle) { return handle.get() == key; });
}

RegistryKeyData* CRegistryStore::KeyOf(HKEY key) {
    if (key == HKEY_CURRENT_USER) return CRegistryText::AddKeyWithParents(m_keys, QString());
    return CRegistryText::FindKey(m_keys, key->path);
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
    const bool exists = path.isEmpty() || CRegistryText::FindKey(m_keys, path);
    if (!exists && !create) return ERROR_FILE_NOT_FOUND;
    if (!exists) {
        CRegistryText::AddKeyWithParents(m_keys, path);
        Save(); // when the file cannot be written now, the next change writes everything
    }
    if (disposition) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    m_handles.push_back(std::make_unique<RegistryKeyHandle>(RegistryKeyHandle{path}));
    *result = m_handles.back().get();
    return ERROR_SUCCESS;
}

LONG CRegistryStore::Query(HKEY key, const WCHAR* name, DWORD* type, BYTE* data, DWORD* size) {
    EnsureLoaded();
    if (!IsOpenHandle(key)) return ERROR_INVALID_HANDLE;
    if (data && !size) return ERROR_INVALID_PARAMETER;
    const RegistryKeyData* owner = KeyOf(key);
    const RegistryValue* value = owner ? CRegistryText::FindValue(*owner, FromWide(name)) : nullptr;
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
    if (!data && size > 0) return ERROR_INVALID_PARAMETER;
    RegistryKeyData* owner = KeyOf(key);
    if (!owner) return ERROR_FILE_NOT_FOUND;
    RegistryValue value{FromWide(name), type,
                        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))};
    if (!CRegistryText::StoreValue(*owner, std::move(value))) return ERROR_SUCCESS;
    return Save();
}

LONG CRegistryStore::Close(HKEY key) {
    EnsureLoaded();
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    const auto it = std::find_if(m_handles.begin(), m_handles.end(),
                                 [key](const auto& handle) { return handle.get() == key; });
    if (it == m_handles.end()) return ERROR_INVALID_HANDLE;
    m_handles.erase(it);
    return ERROR_SUCCESS;
}

// What could not be read stays on disk beside the new file, under a name no earlier damaged
// file holds. A second name for the same file, not a move: until the new file has replaced it,
// the original is still where the next start looks.
bool CRegistryStore::SetAsideDamagedFile() const {
    const QByteArray from = QFile::encodeName(m_path);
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
    if (m_fileNeedsSettingAside) {
        if (!SetAsideDamagedFile()) return ERROR_WRITE_FAULT;
        m_fileNeedsSettingAside = false;
    }
    return WriteAtomically(m_path, CRegistryText::Format(m_keys)) ? ERROR_SUCCESS
                                                                  : ERROR_WRITE_FAULT;
}
