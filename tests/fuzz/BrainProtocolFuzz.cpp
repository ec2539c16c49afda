// Any bytes as what a manager writes to the brain: split into lines as the brain reads them and
// handled by a session. Every line gets at most one answer, after any MESSAGE lines, each answer
// a whole line; an END stops it, and nothing faults.
#include "BrainSession.h"
#include "FuzzTarget.h"
#include "LineReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "brain protocol fuzz: %s\n", what);
    std::abort();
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
    // Hard answers at once; its parsing and positions are those of every level.
    CBrainSession session(2, 1u);
    // The bytes as a pipe gives them, in pieces of any size the reader asks for.
    CLineReader reader([&data, &size](char* buffer, size_t capacity) {
        const size_t count = std::min(capacity, size);
        std::memcpy(buffer, data, count);
        data += count;
        size -= count;
        return count;
    });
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
    return 0;
}
