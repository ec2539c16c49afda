// A stand-in for the sound plugin: it records where the waves it is asked to play lie, has a
// device or not as the test says, its entry can be held until the test lets it go, and its
// loading can block. Each copy of the file a test opens is a probe of its own.
#include "SoundBackend.h"

#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

using PlayedWave = std::pair<const unsigned char*, size_t>;

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
PROBE_EXPORT void SoundProbeSetDevice(bool present);
PROBE_EXPORT const std::vector<PlayedWave>* SoundProbePlayed();
PROBE_EXPORT void SoundProbeHoldEntry(bool hold);
PROBE_EXPORT int SoundProbeWaiting();

namespace {

class ProbeBackend : public CSoundBackend {
  public:
    bool HasOutput() override { return device; }
    void Play(const unsigned char* wave, size_t size) override { played.emplace_back(wave, size); }
    void FinishPlaying(int) override {}

    bool device = true;
    std::vector<PlayedWave> played;
};

ProbeBackend g_probe;
std::mutex g_mutex;
std::condition_variable g_released;
bool g_held = false;
int g_waiting = 0; // entries being held

// With SOUND_PROBE_BLOCK_LOADING naming a file, the loading makes that file and then sleeps in
// the constructor for 30 s, with the loader's lock held, as a stalled file system or a hostile
// plugin would.
__attribute__((constructor)) void BlockLoadingWhenAsked() {
    const char* mark = std::getenv("SOUND_PROBE_BLOCK_LOADING");
    if (mark == nullptr) return;
    close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    sleep(30);
}

} // namespace

bool FivoraSoundDeviceOpens() {
    return g_probe.device;
}

CSoundBackend* FivoraSoundBackend() {
    std::unique_lock<std::mutex> lock(g_mutex);
    ++g_waiting;
    g_released.wait(lock, [] { return !g_held; });
    --g_waiting;
    return &g_probe;
}

PROBE_EXPORT void SoundProbeHoldEntry(bool hold) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_held = hold;
    }
    g_released.notify_all();
}

PROBE_EXPORT int SoundProbeWaiting() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_waiting;
}

PROBE_EXPORT void SoundProbeSetDevice(bool present) {
    g_probe.device = present;
}

PROBE_EXPORT const std::vector<PlayedWave>* SoundProbePlayed() {
    return &g_probe.played;
}
