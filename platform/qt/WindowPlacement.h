#pragma once
// Where a window opens: centred on the window it belongs to, and wholly on the screen.
class QRect;
class QWidget;

// Centres window's frame on owner's frame (nullptr: on the screen), then moves it as little as
// needed to keep the whole frame, caption included, on the screen.
void CentreWindowOn(QWidget* window, const QWidget* owner);

// Centres window's frame across owner's frame, just below area (screen pixels), else just above
// it, whichever the screen holds whole; else as CentreWindowOn.
void PlaceWindowOffArea(QWidget* window, const QWidget* owner, const QRect& area);
