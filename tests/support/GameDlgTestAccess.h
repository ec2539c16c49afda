#pragma once
// Sets the game window's state directly, to start a test from a given position or moment.
#include "GameDlg.h"

class GameDlgTestAccess {
  public:
    static void SetGameOver(CGameDlg& dlg, int value) { dlg.m_bGameOver = value; }
    static void SetShowHint(CGameDlg& dlg, int value) { dlg.m_bShowHint = value; }
    static void SetWelcome(CGameDlg& dlg, int value) { dlg.m_bWelcome = value; }
    static void SetMoveCount(CGameDlg& dlg, int value) { dlg.m_nMoveCount = value; }
    static void SetElapsedSeconds(CGameDlg& dlg, int value) { dlg.m_nElapsedSeconds = value; }
    static void SetComputerLevel(CGameDlg& dlg, int value) { dlg.m_nComputerLevel = value; }
    static void SetPeopleFirst(CGameDlg& dlg, int value) { dlg.m_nPeopleFirst = value; }
    static void SetSound(CGameDlg& dlg, int value) { dlg.m_nSound = value; }
};
