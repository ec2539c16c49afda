// A stand-in for the sound plugin: it records the waves it is asked to play, and has a device or
// not as the test says. Each copy of the file a test opens is a probe of its own.
#include "SoundBackend.h"

#include <string>
#include <vector>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
PROBE_EXPORT void SoundProbeSetDevice(bool present);
PROBE_EXPORT const std::vector<std::string>* SoundProbePlayed();

namespace {

class ProbeBackend : public CSoundBackend {
  public:
    bool HasOutput() override { return device; }
    void Play(const char* resourcePath) override { played.emplace_back(resourcePath); }
    void FinishPlaying(int) override {}

    bool device = true;
    std::vector<std::string> played;
};

ProbeBackend g_probe;

} // namespace

CSoundBackend* FivoraSoundBackend() {
    return &g_probe;
}

PROBE_EXPORT void SoundProbeSetDevice(bool present) {
    g_probe.device = present;
}

PROBE_EXPORT const std::vector<std::string>* SoundProbePlayed() {
    return &g_probe.played;
}
