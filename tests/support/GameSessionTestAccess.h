#pragma once
// Sets a game session's state directly, to start a test from a given position or moment.
#include "GameSession.h"

class GameSessionTestAccess {
  public:
    static void SetGameOver(CGameSession& s, bool value) { s.m_bGameOver = value; }
    static void SetWelcome(CGameSession& s, bool value) { s.m_bWelcome = value; }
    static void SetMoveCount(CGameSession& s, int value) { s.m_nMoveCount = value; }
    static void SetElapsedSeconds(CGameSession& s, int value) { s.m_nElapsedSeconds = value; }
    static void SetLevel(CGameSession& s, int value) {
        s.m_nLevel = value;
        s.m_board.SetLevel(value);
    }
    static void SetPeopleFirst(CGameSession& s, int value) { s.m_nPeopleFirst = value; }
    // Shows the hint at point, as if it had been chosen there (nullptr: asked, none found).
    static void ShowHint(CGameSession& s, const BoardPos* point) { s.ShowHintAt(point); }
    static void HideHint(CGameSession& s) { s.ForgetHint(); }
};
