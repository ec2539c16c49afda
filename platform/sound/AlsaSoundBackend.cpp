#include "AlsaSoundBackend.h"
#include "WaveReader.h"

#include <chrono>

CSoundBackend* FivoraSoundBackend() {
    return &CAlsaSoundBackend::Instance();
}

bool FivoraSoundDeviceOpens() {
    return CAlsaDevice(CAlsaSoundBackend::kRate).IsOpen();
}

CAlsaSoundBackend& CAlsaSoundBackend::Instance() {
    static CAlsaSoundBackend backend;
    return backend;
}

CAlsaSoundBackend::CAlsaSoundBackend()
    : m_device(kRate), m_mixer(m_device.Channels(), kRate),
      m_period(m_device.PeriodFrames() * size_t(m_device.Channels())) {
    m_failed = !m_device.IsOpen();
    if (!m_failed) m_thread = std::thread([this] { Run(); });
}

CAlsaSoundBackend::~CAlsaSoundBackend() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join(); // a wait of the device's step, at most
}

bool CAlsaSoundBackend::HasOutput() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_failed;
}

void CAlsaSoundBackend::Play(const unsigned char* wave, size_t size) {
    const std::optional<PcmWave> pcm = WaveReader::Read(wave, size);
    if (!pcm) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failed || !m_mixer.Start(*pcm)) return;
        m_busy = true;
    }
    m_wake.notify_one();
}

void CAlsaSoundBackend::FinishPlaying(int maxMilliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_finished.wait_for(lock, std::chrono::milliseconds(maxMilliseconds),
                        [this] { return !m_busy; });
}

// An open device keeps the sound server's stream, and often the card, running: it is let go
// once nothing has played for a while and opened again for the next sound. Then the wait has
// no timeout: nothing here wakes the process while nothing plays.
void CAlsaSoundBackend::WaitForSound(std::unique_lock<std::mutex>& lock) {
    const auto due = [this] { return m_stop || m_mixer.Playing(); };
    if (m_device.IsOpen() && !m_wake.wait_for(lock, kLinger, due)) {
        lock.unlock();
        m_device.Close();
        lock.lock();
    }
    m_wake.wait(lock, due);
}

// What the device holds is waited for here, where a new sound or the end of the process wakes
// the thread at once; the drain then takes only what is left.
bool CAlsaSoundBackend::PlayOut(std::unique_lock<std::mutex>& lock) {
    const auto cut = [this] { return m_stop || m_mixer.Playing(); };
    if (m_wake.wait_for(lock, m_device.QueuedTime(), cut)) return true;
    lock.unlock();
    const bool drained = m_device.Drain(m_stop); // what is left of the queue
    lock.lock();
    return drained;
}

void CAlsaSoundBackend::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        WaitForSound(lock);
        if (m_stop) return;
        const size_t frames = m_mixer.Mix(m_period.data(), m_device.PeriodFrames());
        const bool ended = !m_mixer.Playing();
        lock.unlock();
        bool written = m_device.Write(m_period.data(), frames, m_stop);
        lock.lock();
        if (written && ended) written = PlayOut(lock);
        if (!written) {
            m_failed = true; // silence from now on
            m_mixer.Stop();
        }
        if (!m_mixer.Playing()) {
            m_busy = false;
            m_finished.notify_all();
        }
        if (!written) return;
    }
}
