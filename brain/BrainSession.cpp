#include "BrainSession.h"

#include "FivoraVersion.h"
#include "Levels.h"
#include "PlayerFactory.h"
#include "TextScanner.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

const char kMalformedPoint[] = "malformed point, expected x,y";

void Reply(std::string* replies, std::string_view text) {
    replies->append(text);
    replies->push_back('\n');
}

void ReplyError(std::string* replies, std::string_view reason) {
    replies->append("ERROR ");
    Reply(replies, reason);
}

// Reads "x,y" on the board; the reason when it cannot, else nullptr.
const char* ReadPoint(CTextScanner* scanner, int* x, int* y) {
    int64_t wideX = 0;
    int64_t wideY = 0;
    if (!scanner->ReadInteger(&wideX) || !scanner->Expect(',') || !scanner->ReadInteger(&wideY))
        return kMalformedPoint;
    if (wideX < 0 || wideX >= BOARD_SIZE || wideY < 0 || wideY >= BOARD_SIZE)
        return "point off the 15 x 15 board";
    *x = int(wideX);
    *y = int(wideY);
    return nullptr;
}

// The strongest level that plays without a search.
int StrongestChooserLevel() {
    int strongest = 0;
    for (int level = 0; level < LevelCount(); ++level)
        if (!FindLevel(level)->searches) strongest = level;
    return strongest;
}

// The whole argument text as one point.
const char* ReadOnlyPoint(std::string_view args, int* x, int* y) {
    CTextScanner scanner(args);
    const char* error = ReadPoint(&scanner, x, y);
    if (error == nullptr && !scanner.AtEnd()) error = kMalformedPoint;
    return error;
}

} // namespace

CBrainSession::CBrainSession(int level, std::optional<uint32_t> seed, uint64_t nodes)
    : m_nLevel(level), m_nSeed(seed), m_nNodes(nodes) {}

bool CBrainSession::HandleLine(std::string_view line, bool cut, std::string* replies) {
    CTextScanner scanner(line);
    const std::string_view command = scanner.ReadWord();
    if (command == "END" && !cut) return false;
    if (m_eBlock != Block::NONE) {
        HandleBlockLine(line, cut, replies);
        return true;
    }
    if (cut) {
        // INFO is never answered, not even when it is too long to keep.
        if (command != "INFO") ReplyError(replies, "line longer than 65536 bytes");
        return true;
    }
    if (command.empty()) return true;
    static constexpr struct {
        std::string_view name;
        Handler handler;
    } kCommands[] = {
        {"START", &CBrainSession::Start},       {"RECTSTART", &CBrainSession::RectStart},
        {"RESTART", &CBrainSession::Restart},   {"BEGIN", &CBrainSession::Begin},
        {"TURN", &CBrainSession::Turn},         {"BOARD", &CBrainSession::BoardCommand},
        {"TAKEBACK", &CBrainSession::TakeBack}, {"SWAP2BOARD", &CBrainSession::Swap2Board},
        {"INFO", &CBrainSession::Info},         {"ABOUT", &CBrainSession::About},
    };
    for (const auto& entry : kCommands) {
        if (entry.name != command) continue;
        (this->*entry.handler)(scanner.Rest(), replies);
        return true;
    }
    Reply(replies, "UNKNOWN command not known to this brain");
    return true;
}

// Lines up to DONE belong to the block; it is answered once, at DONE.
void CBrainSession::HandleBlockLine(std::string_view line, bool cut, std::string* replies) {
    CTextScanner scanner(line);
    const std::string_view text = scanner.Rest();
    if (text.empty() && !cut) return;
    if (text == "DONE" && !cut) {
        const Block block = m_eBlock;
        m_eBlock = Block::NONE;
        if (block == Block::SWAP2)
            Reply(replies, "UNKNOWN SWAP2BOARD openings are not implemented");
        else
            FinishBoard(replies);
        return;
    }
    if (m_eBlock == Block::SWAP2 || !m_BlockError.empty()) return;
    if (cut)
        m_BlockError = "BOARD line longer than 65536 bytes";
    else
        AddBoardLine(text);
}

void CBrainSession::AddBoardLine(std::string_view line) {
    CTextScanner scanner(line);
    int x = 0;
    int y = 0;
    int64_t field = 0;
    const char* error = ReadPoint(&scanner, &x, &y);
    if (error == nullptr &&
        (!scanner.Expect(',') || !scanner.ReadInteger(&field) || !scanner.AtEnd()))
        error = "malformed BOARD line, expected x,y,field";
    if (error == nullptr && (field < CPosition::OWN || field > CPosition::MARKER))
        error = "BOARD field must be 1, 2 or 3";
    if (error == nullptr && !m_Incoming.Put(x, y, CPosition::Field(field)))
        error = "BOARD names a point twice";
    if (error != nullptr) m_BlockError = error;
}

void CBrainSession::FinishBoard(std::string* replies) {
    if (!Started(replies)) return;
    if (!m_BlockError.empty()) {
        ReplyError(replies, m_BlockError); // the position stays as it was
        return;
    }
    m_Position = m_Incoming;
    AnswerMove(replies);
}

bool CBrainSession::Started(std::string* replies) const {
    if (!m_bStarted) ReplyError(replies, "no board yet, START 15 first");
    return m_bStarted;
}

void CBrainSession::Start(std::string_view args, std::string* replies) {
    m_bStarted = false;
    m_Position.Clear();
    CTextScanner scanner(args);
    int64_t size = 0;
    if (!scanner.ReadInteger(&size) || !scanner.AtEnd()) {
        ReplyError(replies, "malformed START, expected START 15");
        return;
    }
    if (size != BOARD_SIZE) {
        ReplyError(replies, "unsupported board size, this brain plays on 15 x 15 only");
        return;
    }
    m_bStarted = true;
    Reply(replies, "OK");
}

void CBrainSession::RectStart(std::string_view, std::string* replies) {
    m_bStarted = false;
    m_Position.Clear();
    ReplyError(replies, "rectangular boards are not supported, this brain plays on 15 x 15 only");
}

void CBrainSession::Restart(std::string_view, std::string* replies) {
    if (!Started(replies)) return;
    m_Position.Clear();
    Reply(replies, "OK");
}

void CBrainSession::Begin(std::string_view, std::string* replies) {
    if (!Started(replies)) return;
    if (m_Position.OccupiedCount() != 0) {
        ReplyError(replies, "BEGIN needs an empty board");
        return;
    }
    AnswerMove(replies);
}

void CBrainSession::Turn(std::string_view args, std::string* replies) {
    if (!Started(replies)) return;
    int x = 0;
    int y = 0;
    const char* error = ReadOnlyPoint(args, &x, &y);
    if (error == nullptr && !m_Position.Put(x, y, CPosition::OPPONENT)) error = "point is occupied";
    if (error != nullptr) {
        ReplyError(replies, error);
        return;
    }
    AnswerMove(replies);
}

// Answered at DONE.
void CBrainSession::BoardCommand(std::string_view, std::string*) {
    m_eBlock = Block::BOARD;
    m_Incoming.Clear();
    m_BlockError.clear();
}

void CBrainSession::Swap2Board(std::string_view, std::string*) {
    m_eBlock = Block::SWAP2;
}

void CBrainSession::TakeBack(std::string_view args, std::string* replies) {
    if (!Started(replies)) return;
    int x = 0;
    int y = 0;
    const char* error = ReadOnlyPoint(args, &x, &y);
    if (error == nullptr && !m_Position.TakeBack(x, y)) error = "no stone on that point";
    if (error != nullptr)
        ReplyError(replies, error);
    else
        Reply(replies, "OK");
}

void CBrainSession::Info(std::string_view args, std::string*) {
    CTextScanner scanner(args);
    const std::string_view key = scanner.ReadWord();
    m_Info.Set(key, scanner.Rest());
    // A new limit is met at the next move; the old table goes now, before the move's clock runs.
    if (m_pPlayer && m_pPlayer->Thinks() && MemoryBytes() != m_nPlayerMemory) m_pPlayer.reset();
}

void CBrainSession::About(std::string_view, std::string* replies) {
    Reply(replies, "name=\"pbrain-fivora\", version=\"" FIVORA_VERSION "\", author=\"Talvex\"");
}

void CBrainSession::AnswerMove(std::string* replies) {
    WarnAboutRule(replies);
    BoardPos move{BOARD_SIZE / 2, BOARD_SIZE / 2}; // the game opens at the centre too
    if (m_Position.OccupiedCount() != 0 && !ChooseMove(&move)) {
        ReplyError(replies, "the board is full");
        return;
    }
    m_Position.Put(move.x, move.y, CPosition::OWN);
    Reply(replies, std::to_string(move.x) + "," + std::to_string(move.y));
}

// The clock counts from here: a table made at this move takes its time from the search's.
bool CBrainSession::ChooseMove(BoardPos* move) {
    const auto start = std::chrono::steady_clock::now();
    m_Position.CopyTo(&m_Board);
    const Side side = SideOfStone(m_Position.OwnColour());
    CPlayer& player = PlayerFor(m_Position);
    player.SetPosition(m_Board);
    SearchLimits limits =
        m_Info.GetClock().MoveLimits(m_Position.OwnCount(), FiveToMakeOrStop(side));
    const int64_t spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    limits.milliseconds = std::max<int64_t>(limits.milliseconds - spent, 1);
    if (limits.softMilliseconds != 0)
        limits.softMilliseconds = std::max<int64_t>(limits.softMilliseconds - spent, 1);
    if (m_nNodes != 0)
        limits.nodes = limits.nodes != 0 ? std::min(limits.nodes, m_nNodes) : m_nNodes;
    return player.Choose(side, limits, move) != 0;
}

CPlayer& CBrainSession::PlayerFor(const CPosition& position) {
    if (!m_pPlayer) {
        m_nPlayerMemory = MemoryBytes();
        m_pPlayer = MakePlayer(m_nLevel, m_nSeed, m_nPlayerMemory);
    }
    // The search knows black and white stones only: a continuous game's markers would look free.
    if (position.MarkerCount() == 0 || !m_pPlayer->Thinks()) return *m_pPlayer;
    if (!m_pMarkerPlayer) m_pMarkerPlayer = MakePlayer(StrongestChooserLevel(), m_nSeed);
    return *m_pMarkerPlayer;
}

// Either side one stone short of five: the move is decided, there is nothing to think over.
bool CBrainSession::FiveToMakeOrStop(Side side) {
    const int own = StoneOf(side);
    const int opponent = StoneOf(Opponent(side));
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (m_Board.GetCell(x, y) != CELL_EMPTY) continue;
            if (m_Board.ClassifyPoint(x, y, own) == PC_FIVE ||
                m_Board.ClassifyPoint(x, y, opponent) == PC_FIVE)
                return true;
        }
    }
    return false;
}

// All the memory the manager allows goes to the search: the program beside it takes a few MiB.
size_t CBrainSession::MemoryBytes() const {
    const int64_t limit = m_Info.GetMaxMemory();
    return limit > 0 ? size_t(limit) : 0;
}

// Said once per rule value, just before an answer, where the manager reads it.
void CBrainSession::WarnAboutRule(std::string* replies) {
    const std::string& rule = m_Info.GetRuleText();
    if (m_Info.PlaysRule() || (m_bRuleWarned && m_WarnedRule == rule)) return;
    m_bRuleWarned = true;
    m_WarnedRule = rule;
    Reply(replies,
          "MESSAGE Fivora plays five or more in a row only; it keeps to that instead of rule " +
              rule);
}
