// Sounds by WAVE id: what reaches the sink, and the output through its plugin library: absent,
// broken, without a device, with one, and the real plugin.
#include "Sound.h"
#include "ResourceTable.h"
#include "SoundBackend.h"
#include "SoundOutput.h"
#include "TempDir.h"
#include "resource.h"

#include <QCoreApplication>
#include <QResource>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RecordingSink : CSoundSink {
    void Play(UINT waveId) override { played.push_back(waveId); }
    std::vector<UINT> played;
};

std::vector<QString> g_messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages.push_back(text);
}

// Whichever of these first reaches the real output, the console stays quiet: a missing audio
// device is the normal case on many desktops.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_messages.clear();
        m_previous = qInstallMessageHandler(Collect);
    }
    void TearDown() override {
        qInstallMessageHandler(m_previous);
        SetSoundSink(nullptr);
        for (const QString& message : g_messages)
            ADD_FAILURE() << message.toStdString();
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(SoundTest, TheSinkHearsEveryWaveResourceAndNothingElse) {
    RecordingSink sink;
    SetSoundSink(&sink);
    for (UINT id : {145u, 143u, 999u, 146u, 144u, 145u, 0u})
        EXPECT_EQ(id >= IDW_BACK && id <= IDW_GOODBYE, PlayWaveResource(id) != FALSE) << id;
    EXPECT_EQ((std::vector<UINT>{IDW_CLICK, IDW_BACK, IDW_GOODBYE, IDW_NEW_GAME, IDW_CLICK}),
              sink.played);
    SetSoundSink(nullptr);
    PlayWaveResource(IDW_BACK);
    EXPECT_EQ(5u, sink.played.size());
}

TEST_F(SoundTest, ASinkThatGoesAwayIsNoLongerUsed) {
    {
        RecordingSink sink;
        SetSoundSink(&sink);
    }
    EXPECT_TRUE(PlayWaveResource(IDW_CLICK)); // would reach freed memory if the sink stayed
}

const std::vector<UINT> kSequence = {IDW_NEW_GAME, IDW_CLICK, IDW_CLICK, IDW_BACK, IDW_GOODBYE};

using PlayedWave = std::pair<const unsigned char*, size_t>;

// The embedded bytes themselves, not a copy: they are stored uncompressed.
std::vector<PlayedWave> WavesOf(const std::vector<UINT>& ids) {
    std::vector<PlayedWave> waves;
    for (UINT id : ids) {
        const QResource wave(QString::fromUtf8(FindBinaryResource(BinaryKind::Wave, id)->path));
        waves.emplace_back(wave.data(), size_t(wave.size()));
    }
    return waves;
}

// A probe plugin of its own in a fresh folder, as the output finds it.
class SoundProbe {
  public:
    SoundProbe() {
        std::filesystem::copy_file(SOUND_PROBE, Path());
        m_library = dlopen(Path().c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(nullptr, m_library) << dlerror();
    }
    ~SoundProbe() { dlclose(m_library); }
    std::string Path() const { return m_folder.NativePath(kSoundPluginFile); }
    const std::string& Folder() const { return m_folder.Native(); }
    void SetDevice(bool present) const {
        reinterpret_cast<void (*)(bool)>(dlsym(m_library, "SoundProbeSetDevice"))(present);
    }
    const std::vector<PlayedWave>& Played() const {
        using PlayedList = const std::vector<PlayedWave>* (*)();
        return *reinterpret_cast<PlayedList>(dlsym(m_library, "SoundProbePlayed"))();
    }

  private:
    TempDir m_folder;
    void* m_library = nullptr;
};

void PlayAll(CSoundOutput& output, const std::vector<UINT>& ids) {
    for (UINT id : ids)
        output.Play(id);
}

TEST_F(SoundTest, WithoutAPluginThatOpensOrADeviceTheOutputIsSilent) {
    enum class Folder { Empty, NotALibrary, ProbeWithoutDevice };
    for (Folder folder : {Folder::Empty, Folder::NotALibrary, Folder::ProbeWithoutDevice}) {
        SCOPED_TRACE(int(folder));
        TempDir empty;
        SoundProbe probe;
        probe.SetDevice(false);
        std::string where = folder == Folder::ProbeWithoutDevice ? probe.Folder() : empty.Native();
        if (folder == Folder::NotALibrary)
            std::ofstream(empty.NativePath(kSoundPluginFile)) << "not a library";
        // A folder without the plugin first: the search goes on to the next one.
        TempDir nothing;
        CSoundOutput output({nothing.Native(), where});
        output.Prepare();
        PlayAll(output, kSequence);
        output.FinishPlaying(100);
        QCoreApplication::processEvents();
        EXPECT_FALSE(output.IsAudible());
        EXPECT_TRUE(probe.Played().empty());
    }
}

TEST_F(SoundTest, ThePluginHearsTheIdsInTheOrderPlayedPreparedAheadOrNot) {
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared);
        SoundProbe probe;
        CSoundOutput output({probe.Folder()});
        if (prepared) output.Prepare();
        PlayAll(output, kSequence);
        output.Play(999);                  // no such wave
        QCoreApplication::processEvents(); // the prepared follow-up changes nothing
        output.Play(IDW_CLICK);
        std::vector<UINT> expected = kSequence;
        expected.push_back(IDW_CLICK);
        EXPECT_EQ(WavesOf(expected), probe.Played());
        EXPECT_TRUE(output.IsAudible());
    }
}

TEST_F(SoundTest, TheRealPluginNeverBlocksOrFails) {
    CSoundOutput output({SOUND_PLUGIN_FOLDER});
    output.Prepare();
    QCoreApplication::processEvents();
    PlayAll(output, {IDW_CLICK, IDW_CLICK, IDW_NEW_GAME});
    output.FinishPlaying(500);
    QCoreApplication::processEvents();
}

TEST_F(SoundTest, PlayingThroughTheProgramsOwnOutputNeverFails) {
    for (UINT id : {145u, 145u, 146u})
        EXPECT_TRUE(PlayWaveResource(id));
    FinishPlayingSounds(500);
}

} // namespace
