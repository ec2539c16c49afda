// pbrain-fivora: Fivora's computer player for tournament managers, over standard input and output.
#include "BrainOptions.h"
#include "BrainSession.h"
#include "FivoraVersion.h"
#include "InputThread.h"
#include "StandardIo.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Lines in, answers out, until the session or the input ends: the exit status.
int Converse(CBrainSession* session, CInputThread* input) {
    std::string line;
    std::string replies;
    bool cut = false;
    while (input->Next(&line, &cut)) {
        replies.clear();
        const bool more = session->HandleLine(line, cut, &replies);
        if (!CStandardIo::WriteOutput(replies)) return 1;
        if (!more) break;
    }
    return 0;
}

// Never returns: the input thread may still wait for a line, so the process ends around it.
[[noreturn]] void Play(const CBrainOptions& options) {
    CStandardIo::Prepare();
    CBrainSession session(options.GetLevel(),
                          options.HasSeed() ? std::optional<uint32_t>(options.GetSeed())
                                            : std::nullopt,
                          options.GetNodes());
    CInputThread input(&CStandardIo::ReadInput);
    CStandardIo::EndProcess(Converse(&session, &input));
}

} // namespace

int main(int argc, char** argv) {
    CBrainOptions options;
    // The texts end their lines as the protocol's answers do, on every system.
    switch (options.Parse(argc - 1, argv + 1)) {
    case CBrainOptions::Action::HELP:
        return CStandardIo::WriteOutput(CBrainOptions::Usage()) ? 0 : 1;
    case CBrainOptions::Action::VERSION:
        return CStandardIo::WriteOutput("pbrain-fivora " FIVORA_VERSION "\n") ? 0 : 1;
    case CBrainOptions::Action::FAIL:
        std::fprintf(stderr, "pbrain-fivora: %s\n%s", options.GetError().c_str(),
                     CBrainOptions::Usage());
        return 2;
    case CBrainOptions::Action::PLAY:
        break;
    }
    Play(options);
}
