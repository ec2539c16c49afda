#pragma once
// The options a program answers on its command line, as the program describes them. The
// layer's main() reads the arguments against them before any window or display is needed.

enum class CommandLineAction { Help, Version };

struct CommandLineOption {
    const char* shortName; // one letter, or nullptr
    const char* longName;
    const char* description;
    CommandLineAction action;
};

struct CommandLineOptions {
    const char* version; // printed after the application title by the Version action
    const char* summary; // the line under the usage in the help text
    const CommandLineOption* options;
    int count;
};
