#pragma once
// A fresh folder under /tmp, removed with everything in it when the object goes. The run is
// aborted when no folder can be made.
#include <string>

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Native() const { return m_sPath; }
    std::string NativePath(const std::string& name) const { return m_sPath + "/" + name; }
    // The same place as the game writes it: UTF-16 with '\' separators.
    std::u16string WidePath(const std::u16string& name) const;

  private:
    std::string m_sPath;
};
