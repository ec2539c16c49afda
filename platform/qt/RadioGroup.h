#pragma once
// The automatic radio buttons of one dialog group: they exclude each other, and the group is
// one stop of the Tab key, as in desktop dialogs, whatever their template says: Tab reaches
// the checked button (the first when none is), and the arrow keys move round the group and
// check the button they reach.
#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QWidget;

class RadioGroup : public QObject {
  public:
    explicit RadioGroup(QWidget* parent);

    void Add(QAbstractButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MoveFrom(QAbstractButton* button, int step);
    void UpdateTabStop();

    QButtonGroup* m_buttons;
};
