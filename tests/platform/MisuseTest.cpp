// A debug build stops at a misuse of the platform and says what it was given; a release build
// answers the same calls with the refusals the other tests check.
#include "CBitmap.h"
#include "CDC.h"
#include "CDialog.h"
#include "CWinApp.h"
#include "Gdi.h"
#include "GdiPrivate.h"
#include "Sound.h"
#include "TestResources.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a table of wrong calls, one at a time, and expects the process to die with a message naming
// the mistake. Misuses that need some setup have a function of their own; the others are lambdas
// in the table.
struct Misuse {
    const char* name;
    std::function<void()> call;
    // EXPECT_DEATH searches for this as a pattern in the error output, so a distinctive part of
    // the message is enough.
    const char* says;
};

void DeleteASelectedBitmap() {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmapOfSize(2, 2);
    dc.SelectObject(bitmap);
    // The DC is still alive and holds the bitmap at this point, which is what makes the delete a
    // misuse.
    DeleteObject(bitmap);
}

void DeleteASelectedFont() {
    CDC dc;
    LOGFONT lf{};
    lf.lfHeight = -12;
    HFONT font = CreateFontIndirect(&lf);
    dc.SelectObject(font);
    DeleteObject(font);
}

void DeleteTwice() {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    DeleteObject(pen);
    // The first delete is valid; this one passes a handle that no longer names an object.
    DeleteObject(pen);
}

// Without CreateCompatibleDC the DC is not a memory DC, the kind that takes a bitmap.
void SelectABitmapIntoAPlainDC() {
    CDC dc;
    HBITMAP bitmap = CreateBitmapOfSize(2, 2);
    dc.SelectObject(bitmap);
}

const Misuse kMisuses[] = {
    {"unknown bitmap", [] { LoadBitmap(999); }, "LoadBitmap: no bitmap 999"},
    {"a sound's id as a bitmap", [] { LoadBitmap(IDW_BACK); }, "LoadBitmap: no bitmap"},
    {"unknown icon", [] { LoadIcon(IDB_WHITE); }, "LoadIcon: no icon"},
    {"unknown wave", [] { PlayWaveResource(999); }, "PlayWaveResource: no wave 999"},
    {"unknown dialog template", [] { CDialog(4242).DoModal(); }, "no dialog template 4242"},
    {"unknown string", [] { AfxMessageBox(1); }, "AfxMessageBox: no string 1"},
    {"deleting a selected bitmap", DeleteASelectedBitmap, "still selected"},
    {"deleting a selected font", DeleteASelectedFont, "still selected"},
    {"deleting twice", DeleteTwice, "no live object"},
    {"deleting a null handle", [] { DeleteObject(nullptr); }, "DeleteObject: a null handle"},
    {"reading a null handle", [] { GetObject(nullptr, 0, nullptr); }, "GetObject: a null handle"},
    {"selecting a null font", [] { CDC().SelectObject(HFONT(nullptr)); }, "a null font"},
    {"selecting a null pen", [] { CDC().SelectObject(HPEN(nullptr)); }, "a null pen"},
    {"a bitmap into a plain DC", SelectABitmapIntoAPlainDC, "no memory DC"},
};

TEST(Misuse, ADebugBuildStopsAndSaysWhat) {
#ifdef NDEBUG
    // The skip also returns from the test, so in a release build the loop is never reached.
    GTEST_SKIP() << "only a debug build stops";
#endif
    for (const Misuse& misuse : kMisuses) {
        SCOPED_TRACE(misuse.name);
        // The call runs in a child process, so its death leaves this loop free to go on to the
        // next case.
        EXPECT_DEATH(misuse.call(), misuse.says);
    }
}

} // namespace
