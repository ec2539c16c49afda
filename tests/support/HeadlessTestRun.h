#pragma once
// Runs a Qt test program's tests offscreen, in a temporary home, with the given resources
// installed. A program that defines an application object gets its name set as the game's is.
struct ResourceTable;

int RunHeadlessTests(int argc, char** argv, const ResourceTable& resources);
