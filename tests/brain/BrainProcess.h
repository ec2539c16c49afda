#pragma once
// A pbrain-fivora process on pipes, as a manager runs it. Every wait is bounded, so a brain that
// hangs fails the test instead of stopping it. FIVORA_BRAIN_COMMAND, when set, is the command that
// runs the brain instead of the one built beside the tests, words split at spaces (as
// "wine build-win/brain/pbrain-fivora.exe").
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class CBrainProcess {
  public:
    static constexpr int REPLY_TIMEOUT_MS = 10000;

    explicit CBrainProcess(const std::vector<std::string>& args = {});
    ~CBrainProcess();
    CBrainProcess(const CBrainProcess&) = delete;
    CBrainProcess& operator=(const CBrainProcess&) = delete;

    bool Running() const { return m_nPid > 0; }
    // Writes the bytes as they are; false when the brain does not take them in time.
    bool Send(std::string_view text);
    void CloseInput();
    // The next output line without its LF; nothing at the end of output or after the timeout.
    std::optional<std::string> ReadLine(int timeoutMs = REPLY_TIMEOUT_MS);
    // Every line up to the end of output: the first `open` lines (or fewer, when the output ends
    // or a line does not come in time) with the input still open, as a manager reads the answers
    // it waits for, the rest after closing the input.
    std::vector<std::string> ReadToEnd(size_t open = 0);
    // The exit status once the brain has ended, or -1 when it is still running after the timeout
    // (it is killed then) or was ended by a signal.
    int Wait(int timeoutMs = REPLY_TIMEOUT_MS);

  private:
    bool Fill(int timeoutMs);

    pid_t m_nPid = -1;
    int m_nIn = -1;  // the brain's standard input
    int m_nOut = -1; // its standard output
    std::string m_Pending;
    bool m_bEnded = false;
};
