#include "PlatformFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// UTF-16 to UTF-8 with '\' as '/'. A lone surrogate makes the path unusable (false).
bool ToNativePath(const WCHAR* path, std::string& out) {
    if (path == nullptr) return false;
    out.clear();
    for (const WCHAR* p = path; *p != 0; ++p) {
        uint32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (p[1] < 0xDC00 || p[1] > 0xDFFF) return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(p[1]) - 0xDC00);
            ++p;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        if (c == '\\') {
            out += '/';
        } else if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return !out.empty();
}

// Number of bytes of the UTF-8 sequence led by b, 0 when b cannot lead one.
int SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// Decodes one UTF-8 sequence at s; returns its length, 0 when it is malformed.
int DecodeOne(const unsigned char* s, uint32_t& c) {
    const int n = SequenceLength(s[0]);
    if (n == 0) return 0;
    c = n == 1 ? s[0] : s[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (s[i] & 0x3F);
    }
    static const uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

// UTF-8 to UTF-16, '/' as '\'. False when the text is not valid UTF-8.
bool ToWidePath(const char* text, std::u16string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s != 0) {
        uint32_t c = 0;
        const int n = DecodeOne(s, c);
        if (n == 0) return false;
        s += n;
        if (c == '/') {
            out += u'\\';
        } else if (c < 0x10000) {
            out += char16_t(c);
        } else {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return true;
}

int OpenFlags(DWORD access, DWORD disposition) {
    const bool read = (access & GENERIC_READ) != 0;
    const bool write = (access & GENERIC_WRITE) != 0;
    if (!read && !write) return -1;
    int flags = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    // Never follow a link at the last component; O_NONBLOCK keeps a FIFO from hanging the open.
    flags |= O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    if (disposition == CREATE_NEW) return flags | O_CREAT | O_EXCL;
    if (disposition == OPEN_EXISTING) return flags;
    if (disposition == OPEN_ALWAYS) return flags | O_CREAT;
    return -1;
}

// Only regular files are handed out: a folder, device or FIFO under a file's name is refused.
bool KeepAsRegularFile(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

struct FindState {
    DIR* dir;
    std::string folder;
    std::u16string pattern;
};

bool IsDirectory(const std::string& folder, const char* name) {
    struct stat st;
    const std::string full = folder + "/" + name;
    return stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// '*' matches any run of characters, '?' any one; nothing else is special. "*.*" matches every
// name, also one without a dot, as the game's folder listings expect.
bool MatchesPattern(const std::u16string& pattern, const std::u16string& name) {
    if (pattern == u"*.*") return true;
    size_t p = 0, n = 0, star = std::u16string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star != std::u16string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// Fills data from the next entry that fits the pattern and cFileName; false when none is left.
bool NextMatch(FindState& state, WIN32_FIND_DATA* data) {
    std::u16string wide;
    while (const dirent* entry = readdir(state.dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (!ToWidePath(name, wide) || wide.size() >= MAX_PATH ||
            !MatchesPattern(state.pattern, wide))
            continue;
        std::memcpy(data->cFileName, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
        data->dwFileAttributes =
            IsDirectory(state.folder, name) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        return true;
    }
    return false;
}

std::optional<std::string>& ModuleFileNameOverride() {
    static std::optional<std::string> path;
    return path;
}

bool Writable(const std::string& folder) {
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

// An absolute UTF-8 path from the environment, or nothing.
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

DWORD CopyOut(const std::u16string& path, WCHAR* buffer, DWORD capacity) {
    const DWORD n = DWORD(std::min<size_t>(path.size(), capacity - 1));
    std::memcpy(buffer, path.data(), n * sizeof(WCHAR));
    buffer[n] = 0;
    return n;
}

std::string NativeModuleFileName() {
    if (const std::optional<std::string>& fixed = ModuleFileNameOverride()) return *fixed;
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, size_t(n)) : std::string();
}

constexpr char kTemporaryMark[] = ".tmp.";
constexpr size_t kRandomChars = 6; // what mkstemp puts in place of its XXXXXX

// "<name>.tmp.<pid>.XXXXXX" of a process that has ended. Nothing else has that form: a saved
// game's name ends in its extension.
bool IsStaleTemporary(const std::string& name) {
    const size_t dot = name.rfind('.');
    const size_t mark = dot == std::string::npos || dot < 4 ? std::string::npos
                                                            : name.rfind(kTemporaryMark, dot - 1);
    if (mark == std::string::npos || name.size() - dot - 1 != kRandomChars) return false;
    const std::string pid = name.substr(mark + 5, dot - mark - 5);
    if (pid.empty() || pid.size() > 9 || !std::all_of(pid.begin(), pid.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return false;
    const pid_t owner = pid_t(std::stol(pid));
    return owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir))
        if (IsStaleTemporary(entry->d_name)) unlinkat(dirfd(dir), entry->d_name, 0);
    closedir(dir);
}

bool WriteAllAndSync(int fd, const void* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, static_cast<const char*>(bytes) + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return fsync(fd) == 0;
}

// The temporary takes the name: moved over it, or moved only if the name is free; where the
// file system cannot move that way, a second name, made only if free, then the first let go.
bool GiveName(const std::string& temporary, const std::string& path, bool replace) {
    if (replace) return rename(temporary.c_str(), path.c_str()) == 0;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(temporary.c_str(), path.c_str()) != 0) return false;
    unlink(temporary.c_str());
    return true;
}

// The process's file mode mask, read without changing it (umask() would, for a moment, for
// every thread).
mode_t CurrentUmask() {
    FILE* status = fopen("/proc/self/status", "re");
    unsigned mask = 022;
    if (status != nullptr) {
        char line[128];
        while (fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
        fclose(status);
    }
    return mode_t(mask);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The file a chain of links at path ends at (path itself when it is no link); false when a link
// cannot be read or the chain runs past the system's own limit.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        if (n < 0) return errno == EINVAL || errno == ENOENT; // no link (or nothing) there
        if (n == 0 || size_t(n) == sizeof target) return false;
        const std::string to(target, size_t(n));
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    return false;
}

// The mode a replacement takes: the replaced file's own; for a new name, the one asked for less
// the umask. Nothing when the file's owner may not write it: a file made read-only stays as it is.
std::optional<mode_t> ReplacementMode(const std::string& path, unsigned mode) {
    const mode_t asked = mode_t(mode) & ~CurrentUmask() & 0777;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional(asked) : std::nullopt;
    if (!S_ISREG(info.st_mode)) return asked; // a folder or FIFO: the rename decides
    if ((info.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0) return std::nullopt;
    return info.st_mode & 0777;
}

// "<name>.tmp.<pid>.XXXXXX" beside the file, the name cut short where the whole would pass the
// folder's limit on a name's length: the temporary fits whenever the file's own name does.
std::string TemporaryPathFor(const std::string& path, const std::string& folder) {
    const std::string suffix =
        kTemporaryMark + std::to_string(getpid()) + "." + std::string(kRandomChars, 'X');
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    const size_t nameMax = limit > 0 ? size_t(limit) : size_t(NAME_MAX);
    const size_t slash = path.rfind('/');
    const size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
    const size_t cut = nameLength + suffix.size() > nameMax
                           ? std::min(nameLength, nameLength + suffix.size() - nameMax)
                           : 0;
    return path.substr(0, path.size() - cut) + suffix;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

void IgnoreFileSizeLimitSignal() {
    signal(SIGXFSZ, SIG_IGN);
}

bool WriteWholeFile(const char* nativePath, const void* bytes, size_t size, bool replace,
                    unsigned mode) {
    if (nativePath == nullptr || nativePath[0] == 0 || (bytes == nullptr && size > 0)) return false;
    std::string path = nativePath;
    if (replace && !FollowLinks(path)) return false;
    const std::optional<mode_t> fileMode =
        replace ? ReplacementMode(path, mode) : mode_t(mode) & ~CurrentUmask() & 0777;
    if (!fileMode) return false;
    const std::string folder = FolderOf(path);
    RemoveStaleTemporaries(folder);
    std::string temporary = TemporaryPathFor(path, folder);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = fchmod(fd, *fileMode) == 0 && WriteAllAndSync(fd, bytes, size);
    const bool named = close(fd) == 0 && written && GiveName(temporary, path, replace);
    if (!named) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

BOOL CreateWholeFile(const WCHAR* path, const void* bytes, DWORD size) {
    std::string native;
    return ToNativePath(path, native) && WriteWholeFile(native.c_str(), bytes, size, false, 0644)
               ? TRUE
               : FALSE;
}

HANDLE CreateFile(const WCHAR* path, DWORD access, DWORD, DWORD disposition, DWORD) {
    std::string native;
    const int flags = OpenFlags(access, disposition);
    if (flags == -1 || !ToNativePath(path, native)) return INVALID_HANDLE_VALUE;
    const int fd = open(native.c_str(), flags, 0644);
    if (fd == -1) return INVALID_HANDLE_VALUE;
    if (!KeepAsRegularFile(fd)) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return fd;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read) {
    DWORD done = 0;
    bool ok = true;
    while (done < toRead) {
        const ssize_t n = ::read(int(file), static_cast<char*>(buffer) + done, toRead - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        done += DWORD(n);
    }
    if (read != nullptr) *read = done;
    return ok ? TRUE : FALSE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written) {
    DWORD done = 0;
    bool ok = true;
    while (done < toWrite) {
        const ssize_t n =
            ::write(int(file), static_cast<const char*>(buffer) + done, toWrite - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += DWORD(n);
    }
    if (written != nullptr) *written = done;
    return ok ? TRUE : FALSE;
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    struct stat st;
    if (fstat(int(file), &st) != 0) return 0xFFFFFFFFu;
    const auto size = uint64_t(st.st_size);
    if (sizeHigh != nullptr) *sizeHigh = DWORD(size >> 32);
    return DWORD(size & 0xFFFFFFFFu);
}

BOOL CloseHandle(HANDLE file) {
    return close(int(file)) == 0 ? TRUE : FALSE;
}

BOOL DeleteFile(const WCHAR* path) {
    std::string native;
    return ToNativePath(path, native) && unlink(native.c_str()) == 0 ? TRUE : FALSE;
}

BOOL CreateDirectory(const WCHAR* path, const void*) {
    std::string native;
    return ToNativePath(path, native) && mkdir(native.c_str(), 0755) == 0 ? TRUE : FALSE;
}

HANDLE FindFirstFile(const WCHAR* pattern, WIN32_FIND_DATA* data) {
    std::string native;
    if (data == nullptr || !ToNativePath(pattern, native)) return INVALID_HANDLE_VALUE;
    const std::u16string wide(pattern);
    const size_t cut = wide.find_last_of(u"\\/");
    auto* state =
        new FindState{nullptr, ".", wide.substr(cut == std::u16string::npos ? 0 : cut + 1)};
    if (cut != std::u16string::npos)
        state->folder = cut == 0 ? "/" : native.substr(0, native.rfind('/'));
    state->dir = state->pattern.empty() ? nullptr : opendir(state->folder.c_str());
    if (state->dir == nullptr || !NextMatch(*state, data)) {
        FindClose(reinterpret_cast<HANDLE>(state));
        return INVALID_HANDLE_VALUE;
    }
    return reinterpret_cast<HANDLE>(state);
}

BOOL FindNextFile(HANDLE find, WIN32_FIND_DATA* data) {
    if (find == INVALID_HANDLE_VALUE || find == 0 || data == nullptr) return FALSE;
    return NextMatch(*reinterpret_cast<FindState*>(find), data) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE find) {
    if (find == INVALID_HANDLE_VALUE || find == 0) return FALSE;
    auto* state = reinterpret_cast<FindState*>(find);
    if (state->dir != nullptr) closedir(state->dir);
    delete state;
    return TRUE;
}

BOOL CanUseFolder(const WCHAR* path) {
    std::string native;
    if (!ToNativePath(path, native)) return FALSE;
    struct stat info;
    if (lstat(native.c_str(), &info) == 0) return Writable(native) ? TRUE : FALSE;
    if (errno != ENOENT) return FALSE;
    const size_t slash = native.find_last_of('/');
    if (slash == std::string::npos) return Writable(".") ? TRUE : FALSE;
    return Writable(slash == 0 ? "/" : native.substr(0, slash)) ? TRUE : FALSE;
}

DWORD GetUserDataFolder(WCHAR* buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    std::string folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (folder.empty()) {
        const std::string home = AbsoluteFromEnvironment("HOME");
        if (!home.empty()) folder = home + "/.local/share";
    }
    std::u16string wide;
    if (folder.empty() || !ToWidePath(folder.c_str(), wide)) wide.clear();
    return CopyOut(wide, buffer, capacity);
}

DWORD GetModuleFileName(WCHAR* buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    const std::string native = NativeModuleFileName();
    std::u16string path;
    // A '\' inside a name could not be told from the separator: no usable path at all.
    if (native.find('\\') != std::string::npos || !ToWidePath(native.c_str(), path)) path.clear();
    return CopyOut(path, buffer, capacity);
}

void SetModuleFileNameOverride(const WCHAR* path) {
    std::string native;
    if (path != nullptr && ToNativePath(path, native))
        SetNativeModuleFileNameOverride(native.c_str());
    else
        SetNativeModuleFileNameOverride(nullptr);
}

void SetNativeModuleFileNameOverride(const char* path) {
    if (path != nullptr)
        ModuleFileNameOverride() = std::string(path);
    else
        ModuleFileNameOverride().reset();
}
