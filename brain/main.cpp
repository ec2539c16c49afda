// pbrain-fivora: Fivora's computer player for tournament managers, over standard input and output.
#include "BrainOptions.h"
#include "BrainSession.h"
#include "FivoraVersion.h"
#include "LineReader.h"
#include "PlatformFile.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The whole text or nothing: false when the manager has gone.
bool WriteAll(const std::string& text) {
    DWORD written = 0;
    return WriteFile(STDOUT_FILENO, text.data(), DWORD(text.size()), &written) &&
           written == text.size();
}

int Play(const CBrainOptions& options) {
    std::signal(SIGPIPE, SIG_IGN); // a closed output shows as a failed write
    CBrainSession session(options.GetLevel(), options.HasSeed()
                                                  ? std::optional<uint32_t>(options.GetSeed())
                                                  : std::nullopt);
    CLineReader reader(STDIN_FILENO);
    std::string line;
    std::string replies;
    bool cut = false;
    while (reader.ReadLine(&line, &cut)) {
        replies.clear();
        const bool more = session.HandleLine(line, cut, &replies);
        if (!WriteAll(replies)) return 1;
        if (!more) break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CBrainOptions options;
    switch (options.Parse(argc - 1, argv + 1)) {
    case CBrainOptions::Action::HELP:
        std::fputs(CBrainOptions::Usage(), stdout);
        return 0;
    case CBrainOptions::Action::VERSION:
        std::puts("pbrain-fivora " FIVORA_VERSION);
        return 0;
    case CBrainOptions::Action::FAIL:
        std::fprintf(stderr, "pbrain-fivora: %s\n%s", options.GetError().c_str(),
                     CBrainOptions::Usage());
        return 2;
    case CBrainOptions::Action::PLAY:
        break;
    }
    return Play(options);
}
