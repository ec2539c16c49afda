#pragma once
// The audio output over ALSA: waves are mixed on a playback thread of the plugin's own, which
// writes them to the device a period at a time and, once they have ended, lets the device play
// them out and sleeps until the next sound. Play only hands the wave over: it never waits for the
// device.
#include "AlsaDevice.h"
#include "SoundBackend.h"
#include "SoundMixer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CAlsaSoundBackend : public CSoundBackend {
  public:
    static constexpr unsigned kRate = 22050;          // the game's waves are made at this rate
    static constexpr std::chrono::seconds kLinger{2}; // the device kept open after a sound

    static CAlsaSoundBackend& Instance(); // the first call opens the device
    ~CAlsaSoundBackend() override;        // stops the thread before anything it uses goes

    bool HasOutput() override;
    void Play(const unsigned char* wave, size_t size) override;
    void FinishPlaying(int maxMilliseconds) override;

  private:
    CAlsaSoundBackend();
    void WaitForSound(std::unique_lock<std::mutex>& lock);
    bool PlayOut(std::unique_lock<std::mutex>& lock);
    void Run();

    CAlsaDevice m_device;               // written to by the thread alone once it runs
    std::mutex m_mutex;                 // guards what follows
    std::condition_variable m_wake;     // a sound to play, or the end
    std::condition_variable m_finished; // every sound played out
    CSoundMixer m_mixer;
    bool m_busy = false;             // sounds to mix, or mixed and not yet drained
    bool m_failed = false;           // or never opened: silence
    std::atomic<bool> m_stop{false}; // also read by the device's waits, without the lock
    std::vector<int16_t> m_period;   // one period's mixed frames, the thread's own
    std::thread m_thread;
};
