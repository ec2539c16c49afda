// Sounds by WAVE id: what reaches the sink, and the output through its plugin library: absent,
// damaged, blocking, without a device, with one, and the real plugin.
#include "Sound.h"
#include "DebugBuild.h"
#include "LoadableLibrary.h"
#include "ResourceTable.h"
#include "SoundBackend.h"
#include "SoundOutput.h"
#include "SoundSink.h"
#include "TempDir.h"
#include "TestResources.h"

#include <QCoreApplication>
#include <QResource>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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
    SKIP_IN_DEBUG_BUILD();
    RecordingSink sink;
    SetSoundSink(&sink);
    for (UINT id : {IDW_CLICK, IDW_BACK, 999u, IDW_GOODBYE, IDW_NEW_GAME, IDW_CLICK, 0u})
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
    void SetDevice(bool present) const { Call("SoundProbeSetDevice", present); }
    void HoldEntry(bool hold) const { Call("SoundProbeHoldEntry", hold); }
    // Waits, bounded, until as many openers as asked are held in the entry.
    bool WaitForHeld(int openers) const {
        const auto waiting = reinterpret_cast<int (*)()>(dlsym(m_library, "SoundProbeWaiting"));
        for (int i = 0; i < 10000 && waiting() != openers; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return waiting() == openers;
    }
    const std::vector<PlayedWave>& Played() const {
        using PlayedList = const std::vector<PlayedWave>* (*)();
        return *reinterpret_cast<PlayedList>(dlsym(m_library, "SoundProbePlayed"))();
    }

  private:
    void Call(const char* name, bool flag) const {
        reinterpret_cast<void (*)(bool)>(dlsym(m_library, name))(flag);
    }

    TempDir m_folder;
    void* m_library = nullptr;
};

// The opener runs on a thread of its own; a test that needs its outcome waits for it, bounded.
void WaitUntilOpened(const CSoundOutput& output) {
    for (int i = 0; i < 10000 && !output.HasOpened(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(output.HasOpened());
}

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
        WaitUntilOpened(output);
        PlayAll(output, kSequence);
        output.FinishPlaying(100);
        EXPECT_FALSE(output.IsAudible());
        EXPECT_TRUE(probe.Played().empty());
    }
}

// Until the plugin is open, sounds are dropped rather than waited for; from then on it hears
// every id in the order played. The first sound starts the opening when nothing prepared it.
TEST_F(SoundTest, SoundsBeforeThePluginIsOpenAreDroppedTheRestHeardInOrder) {
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared);
        SoundProbe probe;
        probe.HoldEntry(true);
        CSoundOutput output({probe.Folder()});
        if (prepared) output.Prepare();
        PlayAll(output, kSequence);
        EXPECT_FALSE(output.IsAudible());
        probe.HoldEntry(false);
        WaitUntilOpened(output);
        PlayAll(output, kSequence);
        output.Play(999); // no such wave
        output.Play(IDW_CLICK);
        std::vector<UINT> expected = kSequence;
        expected.push_back(IDW_CLICK);
        EXPECT_EQ(WavesOf(expected), probe.Played());
        EXPECT_TRUE(output.IsAudible());
    }
}

// A plugin that never comes back from its opening (a blocked device, a sleeping entry) holds up
// neither a sound, nor the wait for the last one, nor the end of the output.
TEST_F(SoundTest, APluginThatBlocksInItsOpeningHoldsUpNothing) {
    SoundProbe probe;
    probe.HoldEntry(true);
    ::alarm(20); // a wait for the opener ends the run instead of hanging it
    {
        CSoundOutput output({probe.Folder()});
        output.Prepare();
        ASSERT_TRUE(probe.WaitForHeld(1)) << "the opener reached the plugin's entry";
        PlayAll(output, kSequence);
        output.FinishPlaying(60000);
        EXPECT_FALSE(output.HasOpened());
    }
    ::alarm(0);
    probe.HoldEntry(false);            // the opener ends after the output it opened for
    EXPECT_TRUE(probe.WaitForHeld(0)); // and has left the plugin before the test unloads it
    EXPECT_TRUE(probe.Played().empty());
}

bool IsMapped(const std::string& path);

// A plugin that blocks in its constructor holds the loader's lock, which the main thread needs
// for any library it loads (Qt's plugins, as the quit question opens): its loading is tried in a
// child process first, and one that does not return there is never loaded here. The main thread
// loads on at once and the output ends silent, long before the plugin would wake.
TEST_F(SoundTest, APluginThatBlocksInItsConstructorIsNeverLoadedHere) {
    TempDir folder;
    const std::string plugin = folder.NativePath(kSoundPluginFile);
    std::filesystem::copy_file(SOUND_PROBE, plugin);
    const std::string mark = folder.NativePath("loading");
    ASSERT_EQ(0, ::setenv("SOUND_PROBE_BLOCK_LOADING", mark.c_str(), 1));
    ::alarm(20); // a wait for the plugin's constructor ends the run instead of hanging it
    CSoundOutput output({folder.Native()});
    output.Prepare();
    for (int i = 0; i < 10000 && !std::filesystem::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(std::filesystem::exists(mark)) << "the plugin's constructor was reached";
    void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD); // takes the loader's lock
    ASSERT_NE(nullptr, library);
    dlclose(library);
    WaitUntilOpened(output);
    ::alarm(0);
    ::unsetenv("SOUND_PROBE_BLOCK_LOADING");
    PlayAll(output, kSequence);
    EXPECT_FALSE(output.IsAudible());
    EXPECT_FALSE(IsMapped(plugin));
}

std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the last program header's bytes end in the real plugin.
size_t SegmentsEnd(const std::vector<char>& library) {
    Elf64_Ehdr header;
    std::memcpy(&header, library.data(), sizeof header);
    size_t end = 0;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, library.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        end = std::max<size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

bool IsMapped(const std::string& path) {
    const std::vector<char> maps = FileBytes("/proc/self/maps");
    return std::string(maps.begin(), maps.end()).find(path) != std::string::npos;
}

// ALSA's whole configuration, for the real plugin's openings while it lives: a default device
// that takes every sound (ALSA's null device), or one that never opens.
class AlsaDefaultDevice {
  public:
    explicit AlsaDefaultDevice(bool present) {
        std::ofstream(m_folder.NativePath("alsa.conf"))
            << (present ? "pcm.!default { type null }\n" : "pcm.!default { type hw card 99 }\n");
        ::setenv("ALSA_CONFIG_PATH", m_folder.NativePath("alsa.conf").c_str(), 1);
    }
    ~AlsaDefaultDevice() { ::unsetenv("ALSA_CONFIG_PATH"); }
    AlsaDefaultDevice(const AlsaDefaultDevice&) = delete;
    AlsaDefaultDevice& operator=(const AlsaDefaultDevice&) = delete;

  private:
    TempDir m_folder;
};

enum class Damage { None, CutAt, Text, Fifo, Folder, Machine, Class, Program, SegmentPastEnd };

// The real plugin as a cut copy, a file of the wrong kind, or another thing at its name.
void MakePlugin(const std::string& path, Damage damage, size_t cut) {
    std::vector<char> bytes = FileBytes(std::string(SOUND_PLUGIN_FOLDER) + "/" + kSoundPluginFile);
    auto* header = reinterpret_cast<Elf64_Ehdr*>(bytes.data());
    switch (damage) {
    case Damage::Fifo:
        ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
        return;
    case Damage::Folder:
        std::filesystem::create_directory(path);
        return;
    case Damage::Text:
        bytes.assign({'n', 'o', 't', ' ', 'E', 'L', 'F', '\n'});
        break;
    case Damage::CutAt:
        bytes.resize(cut);
        break;
    case Damage::Machine:
        header->e_machine = header->e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
        break;
    case Damage::Class:
        header->e_ident[EI_CLASS] = ELFCLASS32;
        break;
    case Damage::Program:
        header->e_type = ET_EXEC;
        break;
    case Damage::SegmentPastEnd: {
        auto* last =
            reinterpret_cast<Elf64_Phdr*>(bytes.data() + header->e_phoff) + (header->e_phnum - 1);
        last->p_offset = ~uint64_t(0) - 8; // wraps past the end when the size is added
        last->p_filesz = 64;
        break;
    }
    case Damage::None:
        break;
    }
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A plugin cut short (an interrupted copy, a full disk) would be mapped past its end and fault
// at its first touch; a FIFO would block the loader for good. Each is refused before loading:
// never mapped, and the game silent. Cut only past its segments it still loads.
TEST_F(SoundTest, ADamagedPluginIsNeverLoaded) {
    const size_t segmentsEnd =
        SegmentsEnd(FileBytes(std::string(SOUND_PLUGIN_FOLDER) + "/" + kSoundPluginFile));
    struct Case {
        const char* what;
        Damage damage;
        size_t cut;
        bool loads;
    };
    const Case cases[] = {
        {"empty", Damage::CutAt, 0, false},
        {"cut in the ELF header", Damage::CutAt, 40, false},
        {"cut in the program headers", Damage::CutAt, 64 + 56 + 20, false},
        {"cut at 1 KiB", Damage::CutAt, 1024, false},
        {"cut at 4 KiB", Damage::CutAt, 4096, false},
        {"cut at 16 KiB", Damage::CutAt, 16384, false},
        {"cut a byte into the last segment", Damage::CutAt, segmentsEnd - 1, false},
        {"a text file", Damage::Text, 0, false},
        {"a FIFO", Damage::Fifo, 0, false},
        {"a folder", Damage::Folder, 0, false},
        {"for another machine", Damage::Machine, 0, false},
        {"of another class", Damage::Class, 0, false},
        {"a program, not a library", Damage::Program, 0, false},
        {"a segment past the end", Damage::SegmentPastEnd, 0, false},
        {"cut right after its segments", Damage::CutAt, segmentsEnd, true},
        {"whole", Damage::None, 0, true},
    };
    const AlsaDefaultDevice device(true); // a plugin that loads stays: it has a device
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        const std::string path = folder.NativePath(kSoundPluginFile);
        MakePlugin(path, c.damage, c.cut);
        const int fd = OpenLoadableLibrary(path.c_str());
        EXPECT_EQ(c.loads, fd >= 0);
        if (fd >= 0) ::close(fd);
        ::alarm(20);
        CSoundOutput output({folder.Native()});
        output.Prepare();
        WaitUntilOpened(output);
        PlayAll(output, kSequence);
        output.FinishPlaying(100);
        ::alarm(0);
        EXPECT_EQ(c.loads, IsMapped(path));
        if (!c.loads) {
            EXPECT_FALSE(output.IsAudible());
        }
    }
}

// Without a device the real plugin is never loaded here, nor the audio stack under it: silence
// costs no memory. With one it is loaded and plays.
TEST_F(SoundTest, TheRealPluginStaysOnlyWithADevice) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        const AlsaDefaultDevice device(present);
        TempDir folder;
        const std::string path = folder.NativePath(kSoundPluginFile);
        MakePlugin(path, Damage::None, 0);
        CSoundOutput output({folder.Native()});
        output.Prepare();
        WaitUntilOpened(output);
        PlayAll(output, kSequence);
        output.FinishPlaying(100);
        EXPECT_EQ(present, output.IsAudible());
        EXPECT_EQ(present, IsMapped(path));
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
    for (UINT id : {IDW_CLICK, IDW_CLICK, IDW_GOODBYE})
        EXPECT_TRUE(PlayWaveResource(id));
    FinishPlayingSounds(500);
}

} // namespace
