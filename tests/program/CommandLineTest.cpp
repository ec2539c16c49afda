// The real program's answers to its command line, run with no display to reach: an option
// that opened a window would fail to start instead of answering.
#include "FivoraVersion.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Starts the built program as a separate process for each case and compares its exit code and both
// output streams with what is expected. RunProgram collects these into an Answer; the table of
// cases feeds one parameterised test, and a last test looks at the opening lines of the help.
struct Answer {
    int exitCode;
    QString out;
    QString err;
};

Answer RunProgram(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // The xcb platform needs an X display, and both display variables are gone; setting it also
    // overrides an inherited platform that could open windows without one.
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(FIVORA_PROGRAM, arguments);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(program.waitForFinished(20000));
    // After a crash the exit code means nothing, so a normal exit is checked separately.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

const char kUsage[] = "Usage: ";
const char kOptionsList[] = "  -h, --help     Show this help and exit.\n"
                            "  -v, --version  Show the version and exit.\n";

struct OptionCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QStringList arguments;
    int exitCode;
    bool answersOnStdout; // the other stream stays empty
    QString firstLine;    // exactly, or empty for the help text
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, AnswersWithoutAWindow) {
    const OptionCase& c = GetParam();
    const Answer answer = RunProgram(c.arguments);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    const QString& text = c.answersOnStdout ? answer.out : answer.err;
    EXPECT_TRUE((c.answersOnStdout ? answer.err : answer.out).isEmpty());
    const QString firstLine = text.section('\n', 0, 0);
    if (!c.firstLine.isEmpty()) {
        EXPECT_EQ(firstLine, c.firstLine);
    }
    // Help and errors both carry the usage; only a version answer does not. "--fullscreen" exits
    // with 1, so it wants usage; "--version" exits with 0 and has a first line, so it must not
    // hold both fragments.
    const bool wantsUsage = c.exitCode != 0 || c.firstLine.isEmpty();
    EXPECT_EQ(text.contains(kUsage) && text.contains(kOptionsList), wantsUsage)
        << text.toStdString();
}

// The mixed cases fix precedence: help beats version, but an unknown option beats help.
const OptionCase kCases[] = {
    {"LongHelp", {"--help"}, 0, true, ""},
    {"ShortHelp", {"-h"}, 0, true, ""},
    {"LongVersion", {"--version"}, 0, true, "Fivora " FIVORA_VERSION},
    {"ShortVersion", {"-v"}, 0, true, "Fivora " FIVORA_VERSION},
    {"HelpWinsOverVersion", {"--help", "--version"}, 0, true, ""},
    {"UnknownLongOption", {"--fullscreen"}, 1, false, "fivora: Unknown option 'fullscreen'."},
    {"UnknownShortOption", {"-x"}, 1, false, "fivora: Unknown option 'x'."},
    {"UnknownBesideHelp", {"--help", "--bogus"}, 1, false, "fivora: Unknown option 'bogus'."},
    {"StrayArgument", {"board.dat"}, 1, false, "fivora: Unexpected argument 'board.dat'."},
    {"ValueForAFlag", {"--version=2"}, 1, false, "fivora: Unexpected value after '--version'."},
};

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CommandLine, HelpShowsTheSummaryUnderTheUsage) {
    const QStringList lines = RunProgram({"--help"}).out.split('\n');
    // Must stop here if lines are missing, since the checks below index the first two.
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(kUsage));
    EXPECT_TRUE(lines[0].endsWith("fivora [options]"));
    EXPECT_EQ(lines[1], "Five in a row against the computer.");
}

} // namespace
