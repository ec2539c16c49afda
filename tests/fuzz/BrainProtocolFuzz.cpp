// Any bytes as what a manager writes to the brain: split into lines as the brain reads them and
// handled by a session. Every line gets at most one answer, after any MESSAGE lines, each answer
// a whole line; an END stops it, and nothing faults.
#include "BrainSession.h"
#include "FuzzTarget.h"
#include "LineReader.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "brain protocol fuzz: %s\n", what);
    std::abort();
}

// The bytes behind a descriptor the line reader can read, as if from a pipe.
int InputFile(const uint8_t* data, size_t size) {
    const int fd = memfd_create("brain-input", 0);
    Require(fd >= 0, "no memory file");
    for (size_t done = 0; done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        Require(n > 0, "memory file not written");
        done += size_t(n);
    }
    Require(lseek(fd, 0, SEEK_SET) == 0, "memory file not rewound");
    return fd;
}

void CheckReplies(std::string_view replies) {
    int answers = 0;
    while (!replies.empty()) {
        const size_t end = replies.find('\n');
        Require(end != std::string_view::npos, "an answer without its line end");
        const std::string_view line = replies.substr(0, end);
        replies.remove_prefix(end + 1);
        Require(line.find('\r') == std::string_view::npos, "a CR inside an answer");
        if (line.rfind("MESSAGE ", 0) == 0) {
            Require(answers == 0, "a MESSAGE after the answer");
            continue;
        }
        ++answers;
    }
    Require(answers <= 1, "more than one answer to a line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = InputFile(data, size);
    // Hard answers at once; its parsing and positions are those of every level.
    CBrainSession session(2, 1u);
    CLineReader reader(fd);
    std::string line;
    std::string replies;
    bool cut = false;
    while (reader.ReadLine(&line, &cut)) {
        Require(line.size() <= CLineReader::MAX_LINE, "a line kept past the limit");
        replies.clear();
        const bool more = session.HandleLine(line, cut, &replies);
        CheckReplies(replies);
        if (!more) break;
    }
    close(fd);
    return 0;
}
