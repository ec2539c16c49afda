#pragma once
// The ladder of levels, easiest first and Master last: what each is called and how it plays.
// A level's place in the list is the number the settings store. The searching levels below
// Master hold a fixed number of positions a move, so that each is as strong on a slow machine as
// on a fast one; Master searches by the clock. docs/strength.md has the ladder as measured.
#include "SearchStyle.h"

struct LevelSpec {
    const char* name;
    bool searches;     // else the one-move chooser, with the rank table of the level's number
    SearchStyle style; // a search's
};

int LevelCount();
// The level's row; nullptr outside the list.
const LevelSpec* FindLevel(int level);
// "Easy" ... "Master"; an empty name outside the list.
const char* LevelName(int level);
int MasterLevel();
