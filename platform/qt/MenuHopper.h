#pragma once
// Left and Right in an open drop-down of the command bar move to the neighbouring drop-down,
// as in a desktop menu bar.
#include <QObject>
#include <functional>
#include <vector>

class QMenu;

class MenuHopper : public QObject {
  public:
    // open(i) shows drop-down i; menus are the drop-downs from left to right.
    MenuHopper(QObject* parent, std::function<void(size_t)> open);
    void Watch(const std::vector<QMenu*>& menus);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QMenu*> m_menus;
    std::function<void(size_t)> m_open;
};
