#include "LoadableLibrary.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Far more than any library has (about ten); it bounds what a damaged header makes us read.
constexpr unsigned kMaxProgramHeaders = 256;

bool ReadAt(int fd, void* buffer, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n =
            ::pread(fd, static_cast<char*>(buffer) + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// [offset, offset + size) inside a file of fileSize bytes, without overflow.
bool Inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
    return size <= fileSize && offset <= fileSize - size;
}

bool ReadElfHeader(int fd, ElfW(Ehdr) & header) {
    return ReadAt(fd, &header, sizeof header, 0) &&
           std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0;
}

// The machine the running program was built for.
bool ReadOwnMachine(ElfW(Half) & machine) {
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ElfW(Ehdr) header{};
    const bool read = ReadElfHeader(fd, header);
    ::close(fd);
    machine = header.e_machine;
    return read;
}

bool ForThisProcess(const ElfW(Ehdr) & header) {
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char kData =
        __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    ElfW(Half) machine = 0;
    return header.e_ident[EI_CLASS] == kClass && header.e_ident[EI_DATA] == kData &&
           header.e_ident[EI_VERSION] == EV_CURRENT && header.e_version == EV_CURRENT &&
           header.e_type == ET_DYN && ReadOwnMachine(machine) && header.e_machine == machine;
}

bool SegmentsInside(int fd, const ElfW(Ehdr) & header, uint64_t fileSize) {
    const unsigned count = header.e_phnum;
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || count == 0 || count > kMaxProgramHeaders ||
        !Inside(header.e_phoff, uint64_t(count) * sizeof(ElfW(Phdr)), fileSize))
        return false;
    std::vector<ElfW(Phdr)> segments(count);
    if (!ReadAt(fd, segments.data(), count * sizeof(ElfW(Phdr)), off_t(header.e_phoff)))
        return false;
    bool loads = false;
    for (const ElfW(Phdr) & segment : segments) {
        if (!Inside(segment.p_offset, segment.p_filesz, fileSize)) return false;
        if (segment.p_type == PT_LOAD) {
            if (segment.p_filesz > segment.p_memsz) return false;
            loads = true;
        }
    }
    return loads;
}

bool IsLoadable(int fd) {
    struct stat st {};
    ElfW(Ehdr) header{};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadElfHeader(fd, header) &&
           ForThisProcess(header) && SegmentsInside(fd, header, uint64_t(st.st_size));
}

// One byte from the child: 1 when its load returned with the library, 0 when it failed; nothing
// when the time ran out or the child died on the way.
bool ReadsLoaded(int from, int milliseconds) {
    pollfd ready{from, POLLIN, 0};
    int polled;
    while ((polled = poll(&ready, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    char loaded = 0;
    return polled == 1 && ::read(from, &loaded, 1) == 1 && loaded == 1;
}

} // namespace

int OpenLoadableLibrary(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    if (IsLoadable(fd)) return fd;
    ::close(fd);
    return -1;
}

bool LoadsWithin(int fd, int milliseconds, bool (*usable)(void* library)) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        // Only the load and its check, then out without running anything of the parent's at exit.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const char loaded = library && (!usable || usable(library)) ? 1 : 0;
        _exit(::write(channel[1], &loaded, 1) == 1 ? 0 : 1);
    }
    ::close(channel[1]);
    const bool loaded = child > 0 && ReadsLoaded(channel[0], milliseconds);
    ::close(channel[0]);
    if (child > 0) {
        kill(child, SIGKILL); // at once if its load still blocks; it is leaving anyway otherwise
        waitpid(child, nullptr, 0);
    }
    return loaded;
}
