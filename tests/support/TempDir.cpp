#include "TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <unistd.h>

TempDir::TempDir() {
    char pattern[] = "/tmp/fivora-test-XXXXXX";
    // Tests point the program's settings and saved games here: without the folder they would
    // reach the developer's own files, so the run stops instead.
    if (mkdtemp(pattern) == nullptr) {
        std::perror("fivora tests: cannot make a temporary folder");
        std::abort();
    }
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
