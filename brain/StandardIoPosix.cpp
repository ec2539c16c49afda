#include "StandardIo.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

void CStandardIo::Prepare() {
    std::signal(SIGPIPE, SIG_IGN);
}

size_t CStandardIo::ReadInput(char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, capacity);
        if (got < 0 && errno == EINTR) continue;
        return got > 0 ? size_t(got) : 0;
    }
}

bool CStandardIo::WriteOutput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = write(STDOUT_FILENO, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        text.remove_prefix(size_t(wrote));
    }
    return true;
}

void CStandardIo::EndProcess(int status) {
    _exit(status);
}
