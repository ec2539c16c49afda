#pragma once
// Work that the first frame does not need waits until it is on the screen: it runs on the main
// thread's first turn after the first window has painted.

// Queues work, in order; each runs once. Needs the Qt application.
void CallAfterFirstFrame(void (*work)());
