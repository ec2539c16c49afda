/*
 * Picks a whole-number window scale of at least 1: a positive override wins, else what fits the
 * primary screen.
 */
#include "UiScale.h"
#include "ResourceTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

int g_override = 0;

constexpr double kScreenShare = 0.85;

} // namespace

int GetUiScale() {
    if (g_override > 0) return g_override;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const int usable = int(screen->geometry().height() * kScreenShare);
    const int fit = GetDeviceProfile().fitHeight;
    // Division rounds down: a height of 1080 leaves 918, and a fitHeight of 320 gives 2.
    return fit > 0 ? std::max(1, usable / fit) : 1;
}

void SetUiScaleOverride(int scale) {
    g_override = std::max(0, scale);
}
