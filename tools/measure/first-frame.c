/* Starts a program and reports when the X server first sees its top-level window painted, from
 * the server's own damage notifications (no screenshots, no polling). At that moment the program
 * is stopped for a moment to count the shared libraries it has loaded.
 * With -t X,Y it then waits as long as a player would before a first tap, taps the window at X,Y
 * through the XTEST extension and times from the button press to the end of the burst of damage
 * that follows it (tap_ms=-1 when nothing is drawn).
 * Prints one line "frame_ms=N libs=N tap_ms=N pid=N window=0xN", then waits for the program to end.
 * Usage: first-frame [-t X,Y] PROGRAM [ARGS...]
 *   (DISPLAY must name a server with the DAMAGE and XTEST extensions) */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxWindows = 64, kMaxLibraries = 1024, kTimeoutSeconds = 20, kMinSide = 64 };
/* A player's first tap comes well after this; the program's idle-time work is done by then. */
enum { kTapDelayMs = 500, kTapTimeoutMs = 2000, kQuietMs = 50 };

struct Watched {
    Window window;
    long long damagedArea;
};

static struct Watched g_watched[kMaxWindows];
static int g_watchedCount;

/* Windows may go before their damage object is made; that is no error for us. */
static int IgnoreErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

static double Milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void Watch(Display* display, Window window) {
    if (g_watchedCount == kMaxWindows) return;
    XDamageCreate(display, window, XDamageReportRawRectangles);
    g_watched[g_watchedCount].window = window;
    g_watched[g_watchedCount].damagedArea = 0;
    ++g_watchedCount;
}

/* True once at least half of a window of a real size has been drawn. */
static int Painted(const XDamageNotifyEvent* damage) {
    for (int i = 0; i < g_watchedCount; ++i) {
        if (g_watched[i].window != damage->drawable) continue;
        g_watched[i].damagedArea += (long long)damage->area.width * damage->area.height;
        const long long whole = (long long)damage->geometry.width * damage->geometry.height;
        return damage->geometry.width >= kMinSide && damage->geometry.height >= kMinSide &&
               2 * g_watched[i].damagedArea >= whole;
    }
    return 0;
}

static int IsSharedLibrary(const char* path) {
    const char* name = strrchr(path, '/');
    const char* so = strstr(name ? name : path, ".so");
    return so && (so[3] == '\0' || so[3] == '.');
}

/* Distinct shared-object files mapped by the process. */
static int CountLibraries(pid_t pid) {
    static char seen[kMaxLibraries][256];
    int count = 0;
    char mapsPath[64], line[512];
    snprintf(mapsPath, sizeof mapsPath, "/proc/%d/maps", (int)pid);
    FILE* maps = fopen(mapsPath, "r");
    if (!maps) return -1;
    while (fgets(line, sizeof line, maps)) {
        char* path = strchr(line, '/');
        if (!path) continue;
        path[strcspn(path, "\n")] = '\0';
        if (!IsSharedLibrary(path)) continue;
        int known = 0;
        for (int i = 0; i < count && !known; ++i)
            known = strcmp(seen[i], path) == 0;
        if (!known && count < kMaxLibraries) snprintf(seen[count++], sizeof seen[0], "%s", path);
    }
    fclose(maps);
    return count;
}

/* The next event, or 0 when none came in time. */
static int NextEvent(Display* display, XEvent* event, double deadline) {
    while (!XPending(display)) {
        const double left = deadline - Milliseconds();
        if (left <= 0) return 0;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        struct timeval wait = {(long)(left / 1e3), (long)((long long)(left * 1e3) % 1000000)};
        if (select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &wait) < 0 &&
            errno != EINTR)
            return 0;
    }
    XNextEvent(display, event);
    return 1;
}

static pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    return pid;
}

/* Milliseconds from a tap at (x, y) of the window to the last damage of the burst it causes: the
 * burst ends when the window has had no damage for kQuietMs. -1 when nothing is drawn. */
static double TimeTap(Display* display, int damageEvent, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    usleep(kQuietMs * 1000);
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event); /* anything drawn before the tap */
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    const double tap = Milliseconds();
    double drawn = -1;
    double deadline = tap + kTapTimeoutMs;
    while (NextEvent(display, &event, deadline)) {
        if (event.type != damageEvent + XDamageNotify ||
            ((const XDamageNotifyEvent*)&event)->drawable != window)
            continue;
        drawn = Milliseconds() - tap;
        deadline = Milliseconds() + kQuietMs;
    }
    return drawn;
}

int main(int argc, char** argv) {
    int tapX = -1, tapY = -1, first = 1;
    if (argc > 2 && strcmp(argv[1], "-t") == 0) {
        if (sscanf(argv[2], "%d,%d", &tapX, &tapY) != 2 || tapX < 0 || tapY < 0) argc = 0;
        first = 3;
    }
    if (argc < first + 1) {
        fprintf(stderr, "usage: first-frame [-t X,Y] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    int damageEvent = 0, damageError = 0, xtest = 0;
    if (display) {
        int unused = 0;
        xtest = XTestQueryExtension(display, &unused, &unused, &unused, &unused);
    }
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) || !xtest) {
        fprintf(stderr, "first-frame: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Milliseconds();
    const pid_t pid = Start(argv + first);
    if (pid < 0) return 2;
    XEvent event;
    int painted = 0;
    Window window = 0;
    while (!painted && NextEvent(display, &event, start + kTimeoutSeconds * 1e3)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            Watch(display, event.xcreatewindow.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
            painted = Painted(damage);
            window = damage->drawable;
        }
    }
    const double frame = Milliseconds() - start;
    if (!painted) {
        fprintf(stderr, "first-frame: no painted window within %d s\n", kTimeoutSeconds);
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 1;
    }
    int status = 0;
    kill(pid, SIGSTOP);
    waitpid(pid, &status, WUNTRACED); /* stopped for sure: the count is of this moment */
    const int libraries = CountLibraries(pid);
    kill(pid, SIGCONT);
    double tapMs = -1;
    if (tapX >= 0) {
        usleep(kTapDelayMs * 1000);
        tapMs = TimeTap(display, damageEvent, window, tapX, tapY);
    }
    XCloseDisplay(display);
    printf("frame_ms=%.1f libs=%d tap_ms=%.1f pid=%d window=0x%lx\n", frame, libraries, tapMs,
           (int)pid, window);
    fflush(stdout);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
