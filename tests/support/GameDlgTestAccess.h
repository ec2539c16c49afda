#pragma once
// Sets the game window's state directly, to start a test from a given position or moment; the
// game's state is its session's, set before the window runs or while it does.
#include "GameDlg.h"
#include "GameSessionTestAccess.h"

class GameDlgTestAccess {
  public:
    using SessionMaker = std::unique_ptr<CGameSession> (*)(int, int, CThinker*, GameSoundSink);

    static void SetGameOver(CGameDlg& dlg, int value) {
        GameSessionTestAccess::SetGameOver(*dlg.m_pSession, value != 0);
    }
    // 1: the hint is shown where the level would choose it now; 0: hidden.
    static void SetShowHint(CGameDlg& dlg, int value) {
        if (value)
            dlg.m_pSession->Hint();
        else
            GameSessionTestAccess::HideHint(*dlg.m_pSession);
    }
    static void SetWelcome(CGameDlg& dlg, int value) {
        GameSessionTestAccess::SetWelcome(*dlg.m_pSession, value != 0);
    }
    static void SetMoveCount(CGameDlg& dlg, int value) {
        GameSessionTestAccess::SetMoveCount(*dlg.m_pSession, value);
    }
    static void SetElapsedSeconds(CGameDlg& dlg, int value) {
        GameSessionTestAccess::SetElapsedSeconds(*dlg.m_pSession, value);
    }
    // Before the window runs: the stored setting; while it runs: the game's level.
    static void SetComputerLevel(CGameDlg& dlg, int value) {
        dlg.m_nComputerLevel = value;
        if (dlg.m_pSession) GameSessionTestAccess::SetLevel(*dlg.m_pSession, value);
    }
    static void SetPeopleFirst(CGameDlg& dlg, int value) {
        dlg.m_nPeopleFirst = value;
        if (dlg.m_pSession) GameSessionTestAccess::SetPeopleFirst(*dlg.m_pSession, value);
    }
    static void SetSound(CGameDlg& dlg, int value) { dlg.m_nSound = value; }
    static CGameSession& Session(CGameDlg& dlg) { return *dlg.m_pSession; }
    // How long the windows made from now on think (nullptr: a move's time); limits must outlive
    // them.
    static void SetMoveLimits(const SearchLimits* limits) { CGameDlg::s_pMoveLimits = limits; }
    // How the init hook makes the game (nullptr: as the program does).
    static void SetSessionMaker(SessionMaker maker) {
        static const SessionMaker kProgramsOwn = CGameDlg::s_makeSession;
        CGameDlg::s_makeSession = maker ? maker : kProgramsOwn;
    }
};
