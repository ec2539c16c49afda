// One top-level widget of the game window's size that paints itself in one colour.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Surface : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 96, 0)); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Surface surface;
    surface.setFixedSize(240, 320);
    surface.show();
    return app.exec();
}
