#include "AlsaDevice.h"

#include <alsa/asoundlib.h>
#include <cerrno>
#include <initializer_list>
#include <thread>

namespace {

constexpr unsigned kLatencyMicroseconds = 60000;
constexpr int kRecoveriesInARow = 4; // a device that fails again at once is given up
constexpr int kStepMilliseconds = 5; // how often a wait for the device looks whether to go on

// ALSA prints to the console whatever goes wrong, such as "cannot find card" on a machine
// without sound, the normal case on many servers and desktops alike.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

} // namespace

CAlsaDevice::CAlsaDevice(unsigned rate) : m_rate(rate) {
    snd_lib_error_set_handler(&Quiet);
    Open();
}

CAlsaDevice::~CAlsaDevice() {
    Close();
    snd_lib_error_set_handler(nullptr); // this library may be unloaded before ALSA is
}

bool CAlsaDevice::Open() {
    // Not blocking while opening: a card that another program holds would wait for it.
    const bool opened =
        snd_pcm_open(&m_pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0;
    if (!opened) m_pcm = nullptr;
    // It stays so: a write or a drain waits in steps, and an end of the process cuts it short.
    const bool ready = opened && Configure();
    // The open device keeps what it needs; the parsed configuration is a few hundred KiB.
    snd_config_update_free_global();
    return ready || Fail();
}

// The first opening settles the channels; opened again, the device must take the same.
bool CAlsaDevice::Configure() {
    for (int channels : {1, 2}) {
        if (m_channels != 0 && channels != m_channels) continue;
        if (snd_pcm_set_params(m_pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                               unsigned(channels), m_rate, 1, kLatencyMicroseconds) != 0)
            continue;
        snd_pcm_uframes_t buffer = 0, period = 0;
        if (snd_pcm_get_params(m_pcm, &buffer, &period) < 0 || period == 0) return false;
        if (m_channels == 0) m_periodFrames = period;
        m_channels = channels;
        return true;
    }
    return false;
}

void CAlsaDevice::Close() {
    if (m_pcm) snd_pcm_close(m_pcm);
    m_pcm = nullptr;
}

bool CAlsaDevice::Fail() {
    Close();
    return false;
}

bool CAlsaDevice::Recover(int error) {
    switch (error) {
    case -EINTR:
        return true;
    case -EPIPE: // underrun
        return snd_pcm_prepare(m_pcm) == 0;
    case -ESTRPIPE: // suspended; a device that cannot resume starts again
        return snd_pcm_resume(m_pcm) == 0 || snd_pcm_prepare(m_pcm) == 0;
    default:
        return false;
    }
}

bool CAlsaDevice::Write(const int16_t* samples, size_t frames, const std::atomic<bool>& cut) {
    if (!m_pcm && (m_channels == 0 || !Open())) return false;
    // Drained: stopped until prepared again, which waits for the next sound.
    if (snd_pcm_state(m_pcm) == SND_PCM_STATE_SETUP && snd_pcm_prepare(m_pcm) < 0) return Fail();
    for (int recoveries = 0; frames > 0;) {
        const snd_pcm_sframes_t written = snd_pcm_writei(m_pcm, samples, frames);
        if (written > 0) {
            recoveries = 0;
            samples += size_t(written) * size_t(m_channels);
            frames -= size_t(written);
        } else if (written == -EAGAIN) { // no room yet: a sound server may ask for more seldom
            if (cut.load(std::memory_order_relaxed)) return true;
            snd_pcm_wait(m_pcm, kStepMilliseconds);
        } else if (++recoveries > kRecoveriesInARow || (written < 0 && !Recover(int(written)))) {
            return Fail();
        }
    }
    return true;
}

std::chrono::milliseconds CAlsaDevice::QueuedTime() {
    snd_pcm_sframes_t frames = 0;
    if (!m_pcm || snd_pcm_delay(m_pcm, &frames) < 0 || frames <= 0)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(int64_t(frames) * 1000 / int64_t(m_rate));
}

bool CAlsaDevice::Drain(const std::atomic<bool>& cut) {
    if (!m_pcm) return false;
    const int error = snd_pcm_drain(m_pcm);
    if (error != -EAGAIN) return error == 0 || Recover(error) || Fail();
    while (snd_pcm_state(m_pcm) == SND_PCM_STATE_DRAINING) {
        if (cut.load(std::memory_order_relaxed)) return snd_pcm_drop(m_pcm) == 0 || Fail();
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMilliseconds));
    }
    return true;
}
