#include "StandardIo.h"

#include <algorithm>
#include <windows.h>

namespace {

// ReadFile and WriteFile count in 32 bits.
constexpr size_t kMaxChunk = 1u << 30;

} // namespace

void CStandardIo::Prepare() {
    // A brain that faults under a manager ends there; no message box waits for a click that a
    // tournament machine never gives. A closed pipe already fails the write without a signal.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

size_t CStandardIo::ReadInput(char* buffer, size_t capacity) {
    DWORD got = 0;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!ReadFile(input, buffer, DWORD(std::min(capacity, kMaxChunk)), &got, nullptr)) return 0;
    return got;
}

bool CStandardIo::WriteOutput(std::string_view text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    while (!text.empty()) {
        DWORD wrote = 0;
        const DWORD size = DWORD(std::min(text.size(), kMaxChunk));
        if (!WriteFile(output, text.data(), size, &wrote, nullptr) || wrote == 0) return false;
        text.remove_prefix(wrote);
    }
    return true;
}

// TerminateProcess first: ExitProcess runs the runtime's exit handlers, which could wait for a
// lock held by the thread still searching. It may return before the end has taken hold.
void CStandardIo::EndProcess(int status) {
    TerminateProcess(GetCurrentProcess(), UINT(status));
    ExitProcess(UINT(status));
}
