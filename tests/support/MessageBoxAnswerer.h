#pragma once
// Answers the message boxes that the game window opens, from inside their own modal loops, and
// remembers what each one said. Boxes nobody expected are answered with their escape button
// (No, or OK) so that a wrong question cannot hang a test; they still show up in Seen().
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

struct SeenBox {
    QString text;
    QString caption;
    bool operator==(const SeenBox& other) const {
        return text == other.text && caption == other.caption;
    }
};

class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer();

    // The next box is answered with button; whileOpen runs first, with the box still open.
    void Answer(QMessageBox::StandardButton button, std::function<void()> whileOpen = {});
    const std::vector<SeenBox>& Seen() const { return m_seen; }
    void Forget() { m_seen.clear(); }

  private:
    struct Planned {
        QMessageBox::StandardButton button;
        std::function<void()> whileOpen;
    };

    void Poll();

    QTimer m_poll;
    std::deque<Planned> m_planned;
    std::vector<SeenBox> m_seen;
    QMessageBox* m_handling = nullptr;
};
