// One top-level widget of the game window's size that paints itself in one colour. With --clock
// it also draws the time in a small box once a second, repainting only that box, as the game's
// clock does: the least a ticking Qt window costs while it waits.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

const QRect kClockBox(180, 290, 50, 20);

class Surface : public QWidget {
  public:
    explicit Surface(bool clock) : m_clock(clock) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0, 96, 0));
        if (m_clock)
            painter.drawText(kClockBox, Qt::AlignRight, QTime::currentTime().toString("m:ss"));
    }

  private:
    bool m_clock;
};

} // namespace

int main(int argc, char** argv) {
    const bool clock = argc > 1 && std::strcmp(argv[1], "--clock") == 0;
    QApplication app(argc, argv);
    Surface surface(clock);
    surface.setFixedSize(240, 320);
    surface.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &surface, [&] { surface.update(kClockBox); });
    if (clock) tick.start(1000);
    return app.exec();
}
