#include "BrainPlayer.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string PointText(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

} // namespace

CBrainPlayer::CBrainPlayer(std::string name, const std::vector<std::string>& args, Style style,
                           std::string lineEnd, int turnMs)
    : m_Name(std::move(name)), m_Process(args), m_eStyle(style), m_LineEnd(std::move(lineEnd)),
      m_nTurnMs(turnMs) {}

// Sends the command and reads its one answer line, passing over MESSAGE and DEBUG lines.
bool CBrainPlayer::Ask(const std::string& command, std::string* reply, std::string* error) {
    const auto start = std::chrono::steady_clock::now();
    if (!m_Process.Send(command)) {
        *error = m_Name + ": the brain took no input";
        return false;
    }
    for (;;) {
        std::optional<std::string> line = m_Process.ReadLine();
        if (!line) {
            *error = m_Name + ": no answer within the time limit";
            return false;
        }
        if (StartsWith(*line, "MESSAGE ") || StartsWith(*line, "DEBUG ")) continue;
        const std::chrono::duration<double, std::milli> waited =
            std::chrono::steady_clock::now() - start;
        m_nSlowestMs = std::max(m_nSlowestMs, waited.count());
        *reply = *line;
        return true;
    }
}

bool CBrainPlayer::NewGame(std::string* error) {
    m_Own.clear();
    m_Opponent.clear();
    // A TURN-driven brain is restarted between games; a BOARD-driven one gets START every game.
    const bool restart = m_bStarted && m_eStyle == Style::TURN;
    const std::string& end = m_LineEnd;
    const std::string command = "INFO timeout_turn " + std::to_string(m_nTurnMs) + end +
                                "INFO timeout_match 180000" + end + "INFO max_memory 83886080" +
                                end + "INFO game_type 1" + end + "INFO rule 0" + end +
                                (restart ? "RESTART" : "START 15") + end;
    std::string reply;
    if (!Ask(command, &reply, error)) return false;
    if (reply != "OK") {
        *error = m_Name + ": answered \"" + reply + "\" instead of OK";
        return false;
    }
    m_bStarted = true;
    return true;
}

std::string CBrainPlayer::BoardBlock() const {
    std::string block = "BOARD" + m_LineEnd;
    for (Point p : m_Own)
        block += PointText(p) + ",1" + m_LineEnd;
    for (Point p : m_Opponent)
        block += PointText(p) + ",2" + m_LineEnd;
    return block + "DONE" + m_LineEnd;
}

bool CBrainPlayer::Move(const Point* opponent, Point* own, std::string* error) {
    if (opponent != nullptr) m_Opponent.push_back(*opponent);
    std::string command = "INFO time_left 170000" + m_LineEnd;
    if (m_eStyle == Style::BOARD)
        command += BoardBlock();
    else
        command += (opponent ? "TURN " + PointText(*opponent) : std::string("BEGIN")) + m_LineEnd;
    std::string reply;
    if (!Ask(command, &reply, error)) return false;
    if (!CReferee::ParseMove(reply, own)) {
        *error = m_Name + ": answered \"" + reply + "\" instead of a move";
        return false;
    }
    m_Own.push_back(*own);
    return true;
}

bool CBrainPlayer::Finish(std::string* error) {
    if (!m_Process.Send("END" + m_LineEnd)) {
        *error = m_Name + ": the brain took no END";
        return false;
    }
    const std::vector<std::string> rest = m_Process.ReadToEnd();
    if (!rest.empty()) {
        *error = m_Name + ": wrote \"" + rest.front() + "\" after END";
        return false;
    }
    const int status = m_Process.Wait();
    if (status != 0) *error = m_Name + ": exit status " + std::to_string(status) + " after END";
    return status == 0;
}
