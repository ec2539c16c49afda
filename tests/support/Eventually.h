#pragma once
// Waiting in a test for something the event loop brings about.
#include <functional>

// Lets events run until done holds, for up to five seconds, and says whether it came to hold.
// Qt's QTRY macros would only return from the function on a timeout: gtest never hears of it.
bool Eventually(const std::function<bool()>& done);
