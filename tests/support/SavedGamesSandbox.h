#pragma once
// A temporary folder that the program believes it was started from, so that its saved games
// go to <folder>/GamesSaved. Everything is removed with the object.
#include "TempDir.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

class SavedGamesSandbox {
  public:
    // programFolderLength > 0 puts the program into a sub-folder whose path, as the game sees
    // it, is exactly that many characters long (for paths near the 256-character limit).
    explicit SavedGamesSandbox(int programFolderLength = 0);
    ~SavedGamesSandbox();
    SavedGamesSandbox(const SavedGamesSandbox&) = delete;
    SavedGamesSandbox& operator=(const SavedGamesSandbox&) = delete;

    QString GamesFolder() const;                 // native path of <program folder>/GamesSaved
    QString GameFile(const QString& name) const; // native path of name + ".dat" in it
    // The games folder as the game spells it: '\'-separated UTF-16.
    std::u16string WideGamesFolder() const;
    int GamesFolderLength() const { return int(WideGamesFolder().size()); }

    void Write(const QString& nameInGamesFolder, const QByteArray& bytes) const;
    void MakeFolder(const QString& nameInGamesFolder) const;
    QByteArray Read(const QString& nameInGamesFolder) const;
    // Every file and folder below the sandbox's root, as relative paths, sorted.
    QStringList Tree() const;

  private:
    TempDir m_root;
    QString m_programFolder;
};
