#pragma once
// The real audio output. The backend is a plugin library, opened with its device on a worker
// thread when asked to prepare (after the first frame, so start-up does not pay for the audio
// stack) or at the first sound. Without the plugin, or without a device, the game is silent.
#include "Sound.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

class CSoundBackend;
class QObject;

class CSoundOutput : public CSoundSink {
  public:
    static CSoundOutput& Instance(); // looks beside the program, then where it is installed
    // Looks for the plugin in these folders, first match first.
    explicit CSoundOutput(std::vector<std::string> folders);
    ~CSoundOutput() override;
    CSoundOutput(const CSoundOutput&) = delete;
    CSoundOutput& operator=(const CSoundOutput&) = delete;

    // Starts opening the plugin without blocking; once open, the device is looked for on the
    // main thread's next turn. Harmless when called again.
    void Prepare();
    void Play(UINT waveId) override;
    void FinishPlaying(int maxMilliseconds);
    bool IsAudible(); // a backend with a device

  private:
    void Open(); // the library and its backend, on the worker thread
    CSoundBackend* Backend();

    std::vector<std::string> m_folders;
    std::thread m_opener;
    bool m_started = false;
    bool m_joined = false;
    CSoundBackend* m_backend = nullptr; // written by the opener, read after joining it
    std::unique_ptr<QObject> m_context; // receives the follow-up on the main thread
};
