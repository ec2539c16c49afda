// The real sound plugin, end to end, without a sound card: ALSA is pointed at a configuration of
// the test's own, whose default device writes what it is played to a file, or is none that
// works. Each test opens a fresh copy of the plugin, so that it opens the device anew.
#include "SoundBackend.h"
#include "TempDir.h"
#include "WaveBytes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Whatever the process writes to standard error meanwhile, ALSA's own printing included.
class StandardErrorCapture {
  public:
    explicit StandardErrorCapture(std::string path) : m_path(std::move(path)) {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~StandardErrorCapture() { Restore(); }
    std::string Text() {
        Restore();
        const Bytes bytes = ReadFile(m_path);
        return std::string(bytes.begin(), bytes.end());
    }

  private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    std::string m_path;
    int m_saved = -1;
};

// The plugin with ALSA's configuration given as text; unloaded (its thread stopped, the device
// closed) by Unload or at the end.
class AlsaPlugin {
  public:
    explicit AlsaPlugin(const std::string& configuration) {
        const std::string config = m_folder.NativePath("asound.conf");
        std::ofstream(config) << configuration;
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
        std::filesystem::copy_file(SOUND_PLUGIN, m_folder.NativePath(kSoundPluginFile));
        m_library = dlopen(m_folder.NativePath(kSoundPluginFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(nullptr, m_library) << dlerror();
        auto backend = reinterpret_cast<SoundBackendExport>(dlsym(m_library, kSoundBackendExport));
        m_backend = backend ? backend() : nullptr;
    }
    ~AlsaPlugin() {
        Unload();
        unsetenv("ALSA_CONFIG_PATH");
    }
    CSoundBackend& Backend() { return *m_backend; }
    void Unload() {
        if (m_library) dlclose(m_library);
        m_library = nullptr;
    }

  private:
    TempDir m_folder;
    void* m_library = nullptr;
    CSoundBackend* m_backend = nullptr;
};

// The default device writes the samples it is played to a raw file, as fast as they come.
std::string RecordingDevice(const std::string& file) {
    return "pcm.!default { type file; slave.pcm { type null }; file \"" + file +
           "\"; format raw }\n";
}

class AlsaPluginTest : public ::testing::Test {
  protected:
    TempDir m_scratch;
    StandardErrorCapture m_errors{m_scratch.NativePath("stderr.txt")};
    const Bytes m_click = ReadFile(CLICK_WAVE);
};

// The click as the game embeds it: a 44-byte header, then its samples.
Bytes SamplesOf(const Bytes& wave) {
    EXPECT_EQ("data", std::string(wave.begin() + 36, wave.begin() + 40));
    return Bytes(wave.begin() + 44, wave.end());
}

TEST_F(AlsaPluginTest, AWavePlayedReachesTheDeviceSampleForSampleAgainAfterItWentIdle) {
    const std::string recording = m_scratch.NativePath("played.raw");
    AlsaPlugin plugin(RecordingDevice(recording));
    ASSERT_TRUE(plugin.Backend().HasOutput());
    for (int play = 0; play < 2; ++play) { // the device is drained and stopped between the two
        plugin.Backend().Play(m_click.data(), m_click.size());
        plugin.Backend().FinishPlaying(10000);
    }
    plugin.Unload();
    Bytes expected = SamplesOf(m_click);
    expected.insert(expected.end(), expected.begin(), expected.end());
    EXPECT_EQ(expected, ReadFile(recording));
    EXPECT_EQ("", m_errors.Text());
}

// A device that takes no more until the test reads from it: a pipe.
class StalledDevice {
  public:
    explicit StalledDevice(std::string path) : m_path(std::move(path)) {
        EXPECT_EQ(0, mkfifo(m_path.c_str(), 0600));
        m_reader = open(m_path.c_str(), O_RDONLY | O_NONBLOCK); // the device's open need not wait
    }
    ~StalledDevice() {
        if (m_draining.joinable()) m_draining.join();
        close(m_reader);
    }
    const std::string& Path() const { return m_path; }
    // Until the pipe has no room for another write of the device's (they are smaller than
    // PIPE_BUF, so each goes whole or waits), so that the device's writer is held.
    bool WaitUntilFull() const {
        const int room = fcntl(m_reader, F_GETPIPE_SZ) - PIPE_BUF;
        for (int tries = 0; tries < 10000; ++tries) {
            int queued = 0;
            if (ioctl(m_reader, FIONREAD, &queued) == 0 && queued > room) return true;
            usleep(1000);
        }
        return false;
    }
    // Reads on another thread until the device is closed.
    void Drain() {
        fcntl(m_reader, F_SETFL, 0);
        m_draining = std::thread([this] {
            unsigned char buffer[4096];
            for (ssize_t got; (got = read(m_reader, buffer, sizeof buffer)) > 0;)
                m_read.insert(m_read.end(), buffer, buffer + got);
        });
    }
    // Everything read until the device was closed.
    const Bytes& Read() {
        if (m_draining.joinable()) m_draining.join();
        return m_read;
    }

  private:
    std::string m_path;
    int m_reader = -1;
    std::thread m_draining;
    Bytes m_read;
};

std::vector<int16_t> Int16s(const Bytes& bytes) {
    std::vector<int16_t> values(bytes.size() / 2);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int16_t(uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
    return values;
}

// A steady level for longer than the pipe holds.
constexpr int16_t kLevel = 1000;
const std::vector<int16_t> kHum(3 * 22050, kLevel);

TEST_F(AlsaPluginTest, PlayDoesNotWaitForADeviceThatIsBehindAndTheSoundsOverlap) {
    const std::vector<int16_t>& hum = kHum;
    const Bytes humWave = Wave({}, hum);
    StalledDevice device(m_scratch.NativePath("device.pipe"));
    AlsaPlugin plugin(RecordingDevice(device.Path()));
    plugin.Backend().Play(humWave.data(), humWave.size());
    EXPECT_TRUE(device.WaitUntilFull()); // the pipe is read from below either way
    // Both would wait for the device forever if they waited for it at all.
    plugin.Backend().Play(m_click.data(), m_click.size());
    EXPECT_TRUE(plugin.Backend().HasOutput());
    device.Drain();
    plugin.Backend().FinishPlaying(10000);
    plugin.Unload();

    // The hum throughout, the click added to it from where it started.
    std::vector<int16_t> played = Int16s(device.Read()), click = Int16s(SamplesOf(m_click));
    ASSERT_EQ(hum.size(), played.size());
    for (int16_t& sample : played)
        sample = int16_t(sample - kLevel);
    const auto heard = std::find_if(played.begin(), played.end(), [](int16_t v) { return v; });
    const auto sounds = std::find_if(click.begin(), click.end(), [](int16_t v) { return v; });
    ASSERT_GE(heard - played.begin(), sounds - click.begin());
    const size_t start = size_t(heard - played.begin()) - size_t(sounds - click.begin());
    ASSERT_LE(start + click.size(), played.size());
    std::vector<int16_t> expected(played.size(), 0);
    std::copy(click.begin(), click.end(), expected.begin() + std::ptrdiff_t(start));
    EXPECT_EQ(expected, played);
    EXPECT_EQ("", m_errors.Text());
}

TEST_F(AlsaPluginTest, UnloadedWhilePlayingItStopsCleanly) {
    const Bytes humWave = Wave({}, kHum);
    StalledDevice device(m_scratch.NativePath("device.pipe"));
    AlsaPlugin plugin(RecordingDevice(device.Path()));
    plugin.Backend().Play(humWave.data(), humWave.size());
    EXPECT_TRUE(device.WaitUntilFull()); // the hum is well short of its end
    device.Drain();
    plugin.Unload();
    const std::vector<int16_t> played = Int16s(device.Read());
    EXPECT_LE(played.size(), kHum.size());
    EXPECT_TRUE(std::equal(played.begin(), played.end(), kHum.begin()));
    EXPECT_EQ("", m_errors.Text());
}

// Closing the device is what ends the pipe's reading; the hum is played again only once the
// device has been let go.
TEST_F(AlsaPluginTest, ADeviceLeftIdleIsLetGoAndOpenedAgainForTheNextSound) {
    const Bytes humWave = Wave({}, kHum);
    StalledDevice device(m_scratch.NativePath("device.pipe"));
    AlsaPlugin plugin(RecordingDevice(device.Path()));
    for (int play = 0; play < 2; ++play) {
        plugin.Backend().Play(humWave.data(), humWave.size());
        EXPECT_TRUE(device.WaitUntilFull());
        device.Drain();
        plugin.Backend().FinishPlaying(10000);
        EXPECT_EQ(kHum.size() * 2 * size_t(play + 1), device.Read().size());
    }
    EXPECT_TRUE(plugin.Backend().HasOutput());
    plugin.Unload();
    std::vector<int16_t> twice = kHum;
    twice.insert(twice.end(), kHum.begin(), kHum.end());
    EXPECT_EQ(twice, Int16s(device.Read()));
    EXPECT_EQ("", m_errors.Text());
}

TEST_F(AlsaPluginTest, WithoutAUsableDeviceItIsSilentAndQuiet) {
    const std::vector<std::pair<const char*, std::string>> configurations = {
        {"no default device", "pcm.other { type null }\n"},
        {"a card that is not there", "pcm.!default { type hw; card 27 }\n"},
        {"not a configuration", "pcm.!default { type \n"},
    };
    for (const auto& [name, configuration] : configurations) {
        SCOPED_TRACE(name);
        AlsaPlugin plugin(configuration);
        EXPECT_FALSE(plugin.Backend().HasOutput());
        plugin.Backend().Play(m_click.data(), m_click.size());
        plugin.Backend().FinishPlaying(10000); // returns at once: nothing plays
    }
    EXPECT_EQ("", m_errors.Text());
}

TEST_F(AlsaPluginTest, ADeviceThatFailsWhilePlayingFallsSilentForGood) {
    AlsaPlugin plugin(RecordingDevice("/nonexistent/folder/played.raw")); // opened when written
    for (int play = 0; play < 2; ++play) {
        plugin.Backend().Play(m_click.data(), m_click.size());
        plugin.Backend().FinishPlaying(10000);
        EXPECT_FALSE(plugin.Backend().HasOutput());
    }
    EXPECT_EQ("", m_errors.Text());
}

TEST_F(AlsaPluginTest, WhatIsNotA16BitPcmWaveIsIgnored) {
    const std::string recording = m_scratch.NativePath("played.raw");
    AlsaPlugin plugin(RecordingDevice(recording));
    Bytes eightBit = m_click;
    eightBit[34] = 8; // bits per sample
    for (const Bytes& wave : {Bytes{}, Bytes(m_click.begin(), m_click.begin() + 40), eightBit})
        plugin.Backend().Play(wave.data(), wave.size());
    plugin.Backend().FinishPlaying(10000);
    plugin.Unload();
    EXPECT_TRUE(ReadFile(recording).empty());
}

} // namespace
