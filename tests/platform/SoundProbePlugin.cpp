// A stand-in for the sound plugin: it records where the waves it is asked to play lie, and has a
// device or not as the test says. Each copy of the file a test opens is a probe of its own.
#include "SoundBackend.h"

#include <utility>
#include <vector>

using PlayedWave = std::pair<const unsigned char*, size_t>;

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
PROBE_EXPORT void SoundProbeSetDevice(bool present);
PROBE_EXPORT const std::vector<PlayedWave>* SoundProbePlayed();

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

} // namespace

CSoundBackend* FivoraSoundBackend() {
    return &g_probe;
}

PROBE_EXPORT void SoundProbeSetDevice(bool present) {
    g_probe.device = present;
}

PROBE_EXPORT const std::vector<PlayedWave>* SoundProbePlayed() {
    return &g_probe.played;
}
