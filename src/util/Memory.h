#pragma once
// Giving memory back to the system.

// Hands the heap's free pages back to the system. Called when a screen lets
// a large set of pictures go (the splash, the loading screen, a story, a
// panel that closed), so that the memory a later screen does not reuse stops
// counting against the game; never per frame.
void returnFreedMemory();
