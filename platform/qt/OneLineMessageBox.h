#pragma once
// A message box whose text stays on one line wherever the screen can hold it. Qt's own sizing
// wraps every text past a fixed width (at most 1000 pixels, whatever the screen), which a short
// text in a scaled font passes; the box is widened again after each time Qt sizes it.
#include <QMessageBox>

class OneLineMessageBox : public QMessageBox {
  public:
    explicit OneLineMessageBox(QWidget* parent);

    // Keeps the text on one line from now on, if a box that wide fits the screen.
    void KeepTextOnOneLine();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Widen();

    bool m_bOneLine = false;
};
