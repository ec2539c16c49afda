#include "SavedGamesSandbox.h"

#include "PlatformFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

std::u16string ToWide(const QString& nativePath) {
    std::u16string wide = nativePath.toStdU16String();
    for (char16_t& c : wide) {
        if (c == u'/') c = u'\\';
    }
    return wide;
}

} // namespace

SavedGamesSandbox::SavedGamesSandbox(int programFolderLength)
    : m_programFolder(QString::fromStdString(m_root.Native())) {
    if (programFolderLength > 0) {
        const int pad = programFolderLength - int(m_programFolder.size()) - 1;
        m_programFolder += "/" + QString(pad, 'p');
        QDir().mkpath(m_programFolder);
    }
    // A copy in its build folder, which keeps its games beside itself.
    QFile cache(m_programFolder + "/CMakeCache.txt");
    if (cache.open(QIODevice::WriteOnly)) cache.write("# cache\n");
    SetModuleFileNameOverride(ToWide(m_programFolder + "/Fivora").c_str());
}

SavedGamesSandbox::~SavedGamesSandbox() {
    SetModuleFileNameOverride(nullptr);
}

QString SavedGamesSandbox::GamesFolder() const {
    return m_programFolder + "/GamesSaved";
}

QString SavedGamesSandbox::GameFile(const QString& name) const {
    return GamesFolder() + "/" + name + ".dat";
}

std::u16string SavedGamesSandbox::WideGamesFolder() const {
    return ToWide(GamesFolder());
}

void SavedGamesSandbox::Write(const QString& nameInGamesFolder, const QByteArray& bytes) const {
    QDir().mkpath(GamesFolder());
    QFile file(GamesFolder() + "/" + nameInGamesFolder);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void SavedGamesSandbox::MakeFolder(const QString& nameInGamesFolder) const {
    QDir().mkpath(GamesFolder() + "/" + nameInGamesFolder);
}

QByteArray SavedGamesSandbox::Read(const QString& nameInGamesFolder) const {
    QFile file(GamesFolder() + "/" + nameInGamesFolder);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList SavedGamesSandbox::Tree() const {
    QStringList entries;
    const QDir root(QString::fromStdString(m_root.Native()));
    QDirIterator it(QString::fromStdString(m_root.Native()),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << root.relativeFilePath(it.next());
    entries.sort();
    return entries;
}
