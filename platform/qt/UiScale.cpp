#include "UiScale.h"
#include "ResourceTable.h"
#include "UiScaleOverride.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

int g_override = 0;

// What a desktop's window frame adds around the client area, at most: borders, and a title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
// Past this a window would not fit any screen made.
constexpr int kLargestScale = 16;

int ChosenScale() {
    bool ok = false;
    const int chosen = qEnvironmentVariableIntValue("FIVORA_SCALE", &ok);
    return ok && chosen >= 1 ? std::min(chosen, kLargestScale) : 0;
}

} // namespace

int ScaleThatFits(int availableWidth, int availableHeight) {
    const DeviceProfile& device = GetDeviceProfile();
    const int width = device.screenWidth, height = device.fitHeight;
    if (width <= 0 || height <= 0) return 1;
    const int across = (availableWidth - kFrameWidth) / width;
    const int down = (availableHeight - kFrameHeight) / height;
    return std::clamp(std::min(across, down), 1, kLargestScale);
}

int GetUiScale() {
    if (g_override > 0) return g_override;
    if (const int chosen = ChosenScale()) return chosen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QRect available = screen->availableGeometry();
    return ScaleThatFits(available.width(), available.height());
}

void SetUiScaleOverride(int scale) {
    g_override = std::max(0, scale);
}
