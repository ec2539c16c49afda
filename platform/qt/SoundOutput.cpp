#include "SoundOutput.h"
#include "EmbeddedFile.h"
#include "SoundBackend.h"

#include <QCoreApplication>
#include <QObject>
#include <dlfcn.h>
#include <unistd.h>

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

} // namespace

CSoundOutput& CSoundOutput::Instance() {
    static CSoundOutput output(PluginFolders()); // every sound asks: look for the plugin once
    return output;
}

CSoundOutput::CSoundOutput(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

CSoundOutput::~CSoundOutput() {
    if (m_opener.joinable()) m_opener.join();
    // The library stays loaded: its backend lives until the process ends.
}

void CSoundOutput::Open() {
    void* library = nullptr;
    for (const std::string& folder : m_folders) {
        const std::string path = folder + "/" + kSoundPluginFile;
        if (access(path.c_str(), F_OK) != 0) continue;
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        break; // a plugin that does not open means silence, not a search for another one
    }
    auto backend = library
                       ? reinterpret_cast<SoundBackendExport>(dlsym(library, kSoundBackendExport))
                       : nullptr;
    m_backend = backend ? backend() : nullptr; // opens the device
}

void CSoundOutput::Prepare() {
    if (m_started) return;
    m_started = true;
    if (!m_context) m_context = std::make_unique<QObject>();
    m_opener = std::thread([this] {
        Open();
        // Dropped when the output goes first.
        QMetaObject::invokeMethod(
            m_context.get(), [this] { IsAudible(); }, Qt::QueuedConnection);
    });
}

CSoundBackend* CSoundOutput::Backend() {
    if (!m_joined) {
        if (!m_started) {
            m_started = true;
            Open();
        }
        if (m_opener.joinable()) m_opener.join();
        m_joined = true;
    }
    return m_backend;
}

bool CSoundOutput::IsAudible() {
    CSoundBackend* backend = QCoreApplication::instance() ? Backend() : nullptr;
    return backend && backend->HasOutput();
}

void CSoundOutput::Play(UINT waveId) {
    // Bytes that stay valid for the whole run, as the backend needs.
    const QByteArray wave = EmbeddedFile(BinaryKind::Wave, waveId);
    if (!wave.isEmpty() && IsAudible())
        Backend()->Play(reinterpret_cast<const unsigned char*>(wave.constData()),
                        size_t(wave.size()));
}

void CSoundOutput::FinishPlaying(int maxMilliseconds) {
    if (m_started && IsAudible()) Backend()->FinishPlaying(maxMilliseconds);
}
