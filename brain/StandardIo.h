#pragma once
// The few calls of the system that the brain makes: its standard input and output and the end of
// its process. One header, a source for each kind of system; the build picks the one it needs.
#include <cstddef>
#include <string_view>

class CStandardIo {
  public:
    // Before anything is written: a closed output must show as a failed write, never as a
    // signal or a dialog that stops the process.
    static void Prepare();
    // Waits for input and reads some: the count of bytes, 0 at its end or when it cannot be read.
    static size_t ReadInput(char* buffer, size_t capacity);
    // The whole text or nothing: false when the manager has gone.
    static bool WriteOutput(std::string_view text);
    // Ends the process at once from any thread, with nothing more written and no thread waited
    // for.
    [[noreturn]] static void EndProcess(int status);
};
