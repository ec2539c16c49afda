#include "BrainProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

void Close(int* fd) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
}

// The brain's command line without its options.
std::vector<std::string> BrainCommand() {
    const char* command = std::getenv("FIVORA_BRAIN_COMMAND");
    std::vector<std::string> words;
    std::istringstream stream(command != nullptr ? command : "");
    for (std::string word; stream >> word;)
        words.push_back(word);
    if (words.empty()) words.push_back(FIVORA_BRAIN_PATH);
    return words;
}

} // namespace

CBrainProcess::CBrainProcess(const std::vector<std::string>& args) {
    std::signal(SIGPIPE, SIG_IGN); // a brain that has exited shows as a failed write
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> words = BrainCommand();
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) m_nPid = pid;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_nIn = in[1];
    m_nOut = out[0];
}

CBrainProcess::~CBrainProcess() {
    CloseInput();
    Wait(0);
    Close(&m_nOut);
}

bool CBrainProcess::Send(std::string_view text) {
    while (!text.empty()) {
        pollfd ready{m_nIn, POLLOUT, 0};
        if (m_nIn < 0 || poll(&ready, 1, REPLY_TIMEOUT_MS) <= 0) return false;
        const ssize_t wrote = write(m_nIn, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        text.remove_prefix(size_t(wrote));
    }
    return true;
}

void CBrainProcess::CloseInput() {
    Close(&m_nIn);
}

bool CBrainProcess::Fill(int timeoutMs) {
    if (m_bEnded || m_nOut < 0) return false;
    pollfd ready{m_nOut, POLLIN, 0};
    const int got = poll(&ready, 1, timeoutMs);
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0) return false;
    char chunk[4096];
    const ssize_t count = read(m_nOut, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) return true;
    if (count <= 0) {
        m_bEnded = true;
        return false;
    }
    m_Pending.append(chunk, size_t(count));
    return true;
}

std::optional<std::string> CBrainProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const size_t end = m_Pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_Pending.substr(0, end);
            m_Pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(int(left.count()))) return std::nullopt;
    }
}

std::vector<std::string> CBrainProcess::ReadToEnd(size_t open) {
    std::vector<std::string> lines;
    while (lines.size() < open) {
        std::optional<std::string> line = ReadLine();
        if (!line) break;
        lines.push_back(*line);
    }
    CloseInput();
    while (std::optional<std::string> line = ReadLine())
        lines.push_back(*line);
    if (!m_Pending.empty()) lines.push_back(m_Pending); // a last line without its LF
    m_Pending.clear();
    return lines;
}

int CBrainProcess::Wait(int timeoutMs) {
    if (m_nPid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(m_nPid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool killed = done == 0;
    if (killed) {
        kill(m_nPid, SIGKILL);
        waitpid(m_nPid, &status, 0);
    }
    m_nPid = -1;
    return killed || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
}
