#include "Eventually.h"

#include <QTest>

bool Eventually(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}
