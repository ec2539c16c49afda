#include "UiScale.h"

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
    return std::max(1, usable / (kGamePictureHeight + kCommandBarHeight));
}

void SetUiScaleOverride(int scale) {
    g_override = std::max(0, scale);
}
