#pragma once
// Loud failures in a debug build: a trace line on stderr, and assertions that say which call
// was given what. Without NDEBUG a failed assertion prints its line and aborts; with NDEBUG both
// are compiled out (their arguments are not evaluated) and every call behaves as released.
#include <cstdio>

#ifdef NDEBUG
#define PLATFORM_TRACE(...) ((void)0)
#define PLATFORM_ASSERT(condition, ...) ((void)0)
#else
#define PLATFORM_TRACE(...) PlatformDebug::Trace(__FILE__, __LINE__, __VA_ARGS__)
#define PLATFORM_ASSERT(condition, ...)                                                            \
    ((condition) ? (void)0 : PlatformDebug::Fail(#condition, __FILE__, __LINE__, __VA_ARGS__))
#endif

class PlatformDebug {
  public:
    // printf rules for the message; a line ends it.
    template <typename... Args>
    static void Trace(const char* file, int line, const char* format, Args... args) {
        std::fprintf(stderr, "fivora: %s:%d: ", file, line);
        if constexpr (sizeof...(args) == 0)
            std::fputs(format, stderr);
        else
            std::fprintf(stderr, format, args...);
        std::fputc('\n', stderr);
    }

    template <typename... Args>
    [[noreturn]] static void Fail(const char* condition, const char* file, int line,
                                  const char* format, Args... args) {
        Trace(file, line, format, args...);
        Abort(condition);
    }

  private:
    [[noreturn]] static void Abort(const char* condition);
};
