#pragma once
// The real audio output. The backend is a plugin library, checked and opened with its device on
// a thread of its own when asked to prepare (after the first frame, so start-up does not pay for
// the audio stack) or at the first sound. The main thread never waits for that thread, nor for
// the loader's lock that a plugin's loading holds (it is tried in a child process first): a sound
// asked for before the backend is ready is dropped, and an opener still at work at exit is left
// behind. Without the plugin, with a damaged or a blocking one, or without a device, the game is
// silent.
#include "SoundSink.h"

#include <memory>
#include <string>
#include <vector>

class CSoundBackend;

class CSoundOutput : public CSoundSink {
  public:
    static CSoundOutput& Instance(); // looks beside the program, then where it is installed
    // Looks for the plugin in these folders; the first folder that holds one decides.
    explicit CSoundOutput(std::vector<std::string> folders);
    ~CSoundOutput() override;
    CSoundOutput(const CSoundOutput&) = delete;
    CSoundOutput& operator=(const CSoundOutput&) = delete;

    void Prepare(); // starts opening the plugin; harmless when called again
    void Play(UINT waveId) override;
    void FinishPlaying(int maxMilliseconds);
    bool IsAudible() const; // the backend is ready and has a device
    bool HasOpened() const; // the opener is done, with a backend or without (for tests)

  private:
    struct Opening; // what the opener hands over; it may outlive the output
    CSoundBackend* ReadyBackend() const;

    std::vector<std::string> m_folders;
    std::shared_ptr<Opening> m_opening; // null until prepared
};
