#include "SoundOutput.h"
#include "EmbeddedFile.h"
#include "LoadableLibrary.h"
#include "SoundBackend.h"

#include <atomic>
#include <dlfcn.h>
#include <system_error>
#include <thread>
#include <unistd.h>

struct CSoundOutput::Opening {
    std::atomic<CSoundBackend*> backend{nullptr};
    std::atomic<bool> done{false};
};

namespace {

// The folder of the running program, from the kernel's link to it.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || size_t(length) >= path.size()) return ".";
    path.resize(size_t(length));
    return path.substr(0, path.rfind('/'));
}

// Beside the program, then where it is installed.
std::vector<std::string> PluginFolders() {
    const std::string program = ProgramFolder();
    const std::string installed = FIVORA_PLUGIN_DIR;
    return {program, installed.front() == '/' ? installed : program + "/../" + installed};
}

// A plugin loads in milliseconds; one that takes this long is taken to block in its loading.
constexpr int kPluginLoadMilliseconds = 3000;

// Whether the plugin finds a device to play on: without one, the plugin and the audio stack
// under it would only hold memory for the whole run.
bool HasDevice(void* library) {
    auto opens = reinterpret_cast<SoundDeviceExport>(dlsym(library, kSoundDeviceExport));
    return opens && opens();
}

// Loads the checked file itself, through its descriptor, once a child process has shown that its
// loading returns and that it finds a device: a plugin that blocks in its constructors would hold
// the loader's lock, and the main thread would wait for it at its next library (the quit
// question's icons). The descriptor stays open while the library is loaded (for the whole run):
// the loader knows a library by its name, which must not come to mean another file.
CSoundBackend* LoadBackend(const std::string& path) {
    const int fd = OpenLoadableLibrary(path.c_str());
    if (fd < 0) return nullptr;
    if (!LoadsWithin(fd, kPluginLoadMilliseconds, &HasDevice)) {
        close(fd);
        return nullptr;
    }
    void* library = dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        close(fd);
        return nullptr;
    }
    auto entry = reinterpret_cast<SoundBackendExport>(dlsym(library, kSoundBackendExport));
    return entry ? entry() : nullptr; // opens the device
}

// A plugin that does not open means silence, not a search for another one.
CSoundBackend* OpenBackend(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const std::string path = folder + "/" + kSoundPluginFile;
        if (access(path.c_str(), F_OK) == 0) return LoadBackend(path);
    }
    return nullptr;
}

} // namespace

CSoundOutput& CSoundOutput::Instance() {
    static CSoundOutput output(PluginFolders()); // every sound asks: look for the plugin once
    return output;
}

CSoundOutput::CSoundOutput(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

// The opener is not waited for: the plugin may block in its opening for good. The library stays
// loaded: its backend lives until the process ends.
CSoundOutput::~CSoundOutput() = default;

void CSoundOutput::Prepare() {
    if (m_opening) return;
    m_opening = std::make_shared<Opening>();
    try {
        std::thread([opening = m_opening, folders = m_folders] {
            opening->backend.store(OpenBackend(folders), std::memory_order_release);
            opening->done.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to open it on: silence for this run.
    }
}

CSoundBackend* CSoundOutput::ReadyBackend() const {
    return m_opening ? m_opening->backend.load(std::memory_order_acquire) : nullptr;
}

bool CSoundOutput::HasOpened() const {
    return m_opening && m_opening->done.load(std::memory_order_acquire);
}

bool CSoundOutput::IsAudible() const {
    CSoundBackend* backend = ReadyBackend();
    return backend && backend->HasOutput();
}

void CSoundOutput::Play(UINT waveId) {
    Prepare();
    // Bytes that stay valid for the whole run, as the backend needs.
    const QByteArray wave = EmbeddedFile(BinaryKind::Wave, waveId);
    if (!wave.isEmpty() && IsAudible())
        ReadyBackend()->Play(reinterpret_cast<const unsigned char*>(wave.constData()),
                             size_t(wave.size()));
}

void CSoundOutput::FinishPlaying(int maxMilliseconds) {
    if (IsAudible()) ReadyBackend()->FinishPlaying(maxMilliseconds);
}
