#pragma once
// The audio output behind the game's sounds. It lives in a plugin library of its own, so that
// start-up does not load the audio stack; the platform layer opens the library on first need and
// asks its one export for the backend. The plugin knows no Qt: it is handed the waves' bytes.
#include <cstddef>

class CSoundBackend {
  public:
    virtual ~CSoundBackend() = default;
    // False when there is no device to play on; then nothing plays. Never waits for the device.
    virtual bool HasOutput() = 0;
    // Starts a RIFF WAVE file without waiting for it. The bytes must stay valid for the whole run
    // (the game's are embedded in the program); anything but 16-bit PCM is ignored.
    virtual void Play(const unsigned char* wave, size_t size) = 0;
    // Lets sounds still playing finish, for at most maxMilliseconds.
    virtual void FinishPlaying(int maxMilliseconds) = 0;
};

// The plugin's export: its backend, which stays the plugin's own for the whole run. The first
// call opens the device, which may take a while: the platform makes it off the main thread.
extern "C" __attribute__((visibility("default"))) CSoundBackend* FivoraSoundBackend();
using SoundBackendExport = decltype(&FivoraSoundBackend);
inline constexpr char kSoundBackendExport[] = "FivoraSoundBackend";

// Whether a device opens to play on, asked before the plugin is loaded for the run (in a child
// process, which lets the device go when it ends): a plugin with no device is not loaded.
extern "C" __attribute__((visibility("default"))) bool FivoraSoundDeviceOpens();
using SoundDeviceExport = decltype(&FivoraSoundDeviceOpens);
inline constexpr char kSoundDeviceExport[] = "FivoraSoundDeviceOpens";
inline constexpr char kSoundPluginFile[] = "libfivora_sound.so";
