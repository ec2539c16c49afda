#include "TempDir.h"

#include <ftw.h>
#include <stdexcept>
#include <unistd.h>

TempDir::TempDir() {
    char pattern[] = "/tmp/fivora-engine-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_sPath = pattern;
}

TempDir::~TempDir() {
    nftw(
        m_sPath.c_str(),
        [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

std::u16string TempDir::WidePath(const std::u16string& name) const {
    std::u16string wide;
    for (char c : m_sPath) // mkdtemp names are ASCII
        wide += c == '/' ? u'\\' : char16_t(c);
    return wide + u'\\' + name;
}
