#pragma once
// The top of the game: the one place that creates, wires, starts and
// destroys the game-wide objects, and the program body. The game, the
// tests, marrowstone-tool and the benchmarks all start through here.

#include <string>

// Creates the frame timer, the mouse, the sound manager, the settings and
// the options panel: what every screen's loop needs (constructors only,
// nothing is loaded).
void createCoreObjects();
// Creates one object of each other screen class (constructors only: the loading
// step sets them up).
void createScreens();
// Both of the above, in the program's fixed order.
void createGlobals();
// Deletes whatever the create calls made, screens first, sets every
// pointer back to null and empties the effect lists and the flow table (the
// game never does; tests start every case afresh). Safe to call twice.
void destroyGlobals();
// The board's shared pictures and data: the chip catalogue, tile pictures,
// particles and captions.
void loadBoardData();
// Data folders, random seed, settings, the display, window title and icon,
// the sound lists, the board data and every screen's set-up.
void startGame();
// Fills the flow controller's code -> screen table.
void routeScreens();
// The window title: the first name file's text, trimmed; "" without one.
std::string readWindowTitle();
// Creates the globals, starts the game and runs the screen flow; it only
// ends by ending the process.
[[noreturn]] void runProgram();
