#pragma once
// Checks a shared library before the loader maps it: a file cut short (an interrupted copy, a
// full disk) would be mapped past its end and fault at the first touch, and a FIFO would block
// the loader for good.

// Opens path, without waiting, as a regular file holding a shared library for this machine (the
// class, byte order and machine of the running program) whose program headers and segments lie
// wholly inside the file. Returns the descriptor (close-on-exec) to load it through
// "/proc/self/fd/N", so that what was checked is what is loaded; -1 for anything else.
int OpenLoadableLibrary(const char* path);

// Whether the library behind fd (as OpenLoadableLibrary gives it) loads, its constructors
// included, within the time given, tried in a child process. While a library's constructors run
// the loader holds a lock of the whole process, which any other thread that loads a library (Qt
// loads its plugins as a window first needs them) waits for: one that blocks there must never be
// loaded into this process. The child is ended when the time is up. usable, when given, is
// asked in the child too, with the loaded library: whether it is worth loading here.
bool LoadsWithin(int fd, int milliseconds, bool (*usable)(void* library) = nullptr);
