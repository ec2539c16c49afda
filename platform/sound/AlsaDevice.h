#pragma once
// The "default" ALSA playback device, which reaches PulseAudio or PipeWire through their ALSA
// plugins and the sound card otherwise: 16-bit samples at one rate (ALSA resamples to the
// card's), mono if it takes it, stereo if not. Used by one thread at a time.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

typedef struct _snd_pcm snd_pcm_t;

class CAlsaDevice {
  public:
    // Opens the device without printing ALSA's complaints; IsOpen() tells if it worked.
    explicit CAlsaDevice(unsigned rate);
    ~CAlsaDevice();
    CAlsaDevice(const CAlsaDevice&) = delete;
    CAlsaDevice& operator=(const CAlsaDevice&) = delete;

    bool IsOpen() const { return m_pcm != nullptr; }
    int Channels() const { return m_channels; }
    size_t PeriodFrames() const { return m_periodFrames; }

    // Waits until the device has taken every frame, or until cut is set; an underrun or a
    // suspend is recovered from. A closed device is opened again first, as it was. False on any
    // other error, or when it does not open as before: the device is closed then.
    bool Write(const int16_t* samples, size_t frames, const std::atomic<bool>& cut);
    // How long what was written takes yet to be heard; 0 when that is unknown.
    std::chrono::milliseconds QueuedTime();
    // Waits until what was written has been played, or drops it once cut is set; either way the
    // device is left stopped.
    bool Drain(const std::atomic<bool>& cut);
    void Close();

  private:
    bool Open();
    bool Configure();
    bool Recover(int error);
    bool Fail();

    unsigned m_rate;
    snd_pcm_t* m_pcm = nullptr;
    int m_channels = 0;
    size_t m_periodFrames = 0;
};
