#pragma once
// Where things sit in the game window's picture, in logical pixels: the handheld's screen, the
// board and welcome pictures at its top, the grid of points and the status panel's boxes that the
// board picture is drawn for, and the board's centre point.
#include "PlatformGeometry.h"

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
// The board and welcome pictures fill the screen's width; the command bar comes below them.
constexpr int kPictureHeight = 272;

// Point (x, y) owns the square of kGridPitch pixels whose top-left pixel is
// (kGridPitch * x + kGridOrigin, kGridPitch * y + kGridOrigin); its stone is drawn there.
constexpr int kGridOrigin = 8;
constexpr int kGridPitch = 15;
constexpr int kStonePixels = 14;

// Beside the captions that the board picture carries.
constexpr RECT kLevelBox = {60, 230, 110, 270};
constexpr RECT kMovesBox = {195, 230, 220, 250};
constexpr RECT kClockBox = {195, 250, 220, 267};

// The middle row and column: the computer's opening stone and the keyboard cursor's start.
constexpr int kCentreLine = 7;
