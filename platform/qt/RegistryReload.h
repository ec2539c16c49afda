#pragma once
// For tests of the registry and of what the game stores in it: forget what was read (the file is
// read again at next use; open handles become stale).
void RegistryReloadForTests();
