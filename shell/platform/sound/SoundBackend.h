#pragma once
// The audio output behind the game's sounds. It lives in a plugin library of its own, so that
// start-up does not load the audio stack; the platform layer opens the library on first need and
// asks its one export for the backend. Used on the main thread, with the Qt application running.

class CSoundBackend {
  public:
    virtual ~CSoundBackend() = default;
    // False when there is no device to play on; then nothing plays.
    virtual bool HasOutput() = 0;
    // Starts a wave without waiting for it; resourcePath is its Qt resource path (":/...").
    virtual void Play(const char* resourcePath) = 0;
    // Lets sounds still playing finish, for at most maxMilliseconds.
    virtual void FinishPlaying(int maxMilliseconds) = 0;
};

// The plugin's export: its backend, which stays the plugin's own for the whole run.
extern "C" __attribute__((visibility("default"))) CSoundBackend* FivoraSoundBackend();
using SoundBackendExport = decltype(&FivoraSoundBackend);
inline constexpr char kSoundBackendExport[] = "FivoraSoundBackend";
inline constexpr char kSoundPluginFile[] = "libfivora_sound.so";
