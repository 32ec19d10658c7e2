#pragma once
// The program body: creating the game-wide objects, the start-up sequence
// and the per-machine data folder.

#include <string>
#include <vector>

#include "screens/TLoadingScreen.h"

// Creates the globals, starts the game and runs the screen flow; it only
// ends by ending the process.
[[noreturn]] void runProgram();
// Creates every game-wide object in its fixed order, the screens last
// (constructors only: nothing is loaded yet).
void createGlobals();
// Deletes what createGlobals made and sets the pointers back to null (the
// game never does; tests start every case afresh). A screen added to
// createGlobals is deleted here too.
void destroyGlobals();
// Data folders, random seed, settings, the display, splash and loading.
void startGame();
// Builds dataPath and creates its sub-folders.
void setupPaths();
// Makes setupPaths use this folder as dataPath instead of the per-machine
// one (tools that keep a run's settings and profiles apart); "" undoes it.
void useDataFolder(const std::string& folder);
// What the loading screen loads, in order, one progress frame each.
std::vector<TLoadingScreen::Step> loadingSteps();
// A file or folder of the per-machine data folder: dataPath + relative,
// where the "data" and "profiles" folders match whatever their spelling.
std::string dataFilePath(const std::string& relative);
// Settings and every profile.
void saveAll();
// The window title: the first name file's text, trimmed; "" without one.
std::string readWindowTitle();
