#pragma once
// Reads the program's arguments against its options. Help and version texts go to stdout,
// an unknown option or a stray argument gives an error and the usage on stderr.
#include "CommandLineOptions.h"
#include "PlatformTypes.h"

// True when the program should start as usual; otherwise *exitCode is what it ends with.
// Needs no display: a Qt core application lives only for the reading.
bool ReadCommandLine(int argc, char** argv, const CommandLineOptions& options, const WCHAR* title,
                     int* exitCode);
