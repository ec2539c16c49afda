// The files a packager gets from `cmake --install` into a DESTDIR: the expected ones, valid for
// the desktop's own checkers, the icons at their sizes, and nothing from the build.
#include "FivoraVersion.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kRoot = QStringLiteral(FIVORA_INSTALL_ROOT "/usr");
const QString kId = QStringLiteral("net.talvex.Fivora");

QString Installed(const QString& relative) {
    return kRoot + "/" + relative;
}

struct ToolRun {
    int exitCode;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000)) return {-1, program + " did not run"};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAll())};
}

QStringList InstalledFiles() {
    QStringList files;
    QDirIterator it(kRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(kRoot).relativeFilePath(it.next());
    files.sort();
    return files;
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

TEST(InstallTree, HoldsTheGameFiles) {
    QStringList expected = {"bin/fivora",
                            "share/applications/" + kId + ".desktop",
                            "share/icons/hicolor/scalable/apps/" + kId + ".svg",
                            "share/man/man6/fivora.6",
                            "share/metainfo/" + kId + ".metainfo.xml",
                            "share/doc/fivora/copyright"};
    for (int size : kIconSizes)
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId);
    const QStringList files = InstalledFiles();
    for (const QString& file : expected)
        EXPECT_TRUE(files.contains(file)) << file.toStdString();
}

// Other programs of the project may install beside the game, but only into these places and
// never a test, a benchmark, a library other than the sound plugin, or a build file.
TEST(InstallTree, HoldsNothingFromTheBuild) {
    const QRegularExpression allowed("^(bin/[a-z-]+|lib(/[a-z0-9_-]+)?/fivora/libfivora_sound\\.so|"
                                     "share/(applications|metainfo|man/man6|icons/hicolor)/.*|"
                                     "share/doc/fivora/copyright)$");
    const QRegularExpression buildish("(test|bench|cmake|\\.a$|\\.o$|\\.h$|CMake|Makefile)");
    for (const QString& file : InstalledFiles()) {
        EXPECT_TRUE(allowed.match(file).hasMatch()) << file.toStdString();
        EXPECT_FALSE(buildish.match(file).hasMatch()) << file.toStdString();
    }
}

TEST(InstallTree, IconsHaveTheirSizes) {
    for (int size : kIconSizes) {
        const QString path =
            Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png") << path.toStdString();
        EXPECT_EQ(reader.size(), QSize(size, size)) << path.toStdString();
    }
    QFile svg(Installed("share/icons/hicolor/scalable/apps/" + kId + ".svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST(InstallTree, DesktopEntryPassesItsValidator) {
    const ToolRun run =
        RunTool("desktop-file-validate", {Installed("share/applications/" + kId + ".desktop")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.output, "") << "warnings or hints";
}

TEST(InstallTree, MetainfoPassesItsValidator) {
    const ToolRun run =
        RunTool("appstreamcli", {"validate", "--no-net", "--explain",
                                 Installed("share/metainfo/" + kId + ".metainfo.xml")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("Validation was successful")) << run.output.toStdString();
}

TEST(InstallTree, MetainfoNamesThisRelease) {
    QFile file(Installed("share/metainfo/" + kId + ".metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<release version=\"" FIVORA_VERSION "\" date=\""));
}

TEST(InstallTree, InstalledCommandAnswersWithItsVersion) {
    const ToolRun run = RunTool(Installed("bin/fivora"), {"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "Fivora " FIVORA_VERSION "\n");
}

} // namespace
