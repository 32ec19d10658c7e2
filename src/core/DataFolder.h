#pragma once
// The per-machine data folder: where it is, its sub-folders, and saving
// everything the player keeps there.

#include <functional>
#include <string>

// Builds dataPath (the platform's per-user data root + "/" + gameName, or
// the folder given to useDataFolder) and creates it and its "data" and
// "profiles" folders.
void setupPaths();
// Makes setupPaths use this folder as dataPath instead of the per-machine
// one (tools that keep a run's settings and profiles apart); "" undoes it.
void useDataFolder(const std::string& folder);
// A file or folder of the per-machine data folder: dataPath + relative,
// where the "data" and "profiles" folders match whatever their spelling.
std::string dataFilePath(const std::string& relative);

// Saves everything the player keeps: each saver registered, in the order
// registered. The program body registers them (the settings, then the
// profiles), so that a screen can save all without knowing who keeps what.
// The data folder and its sub-folders are made again first when they
// vanished while the game ran.
void saveAll();
void addSaver(std::function<void()> save);
void clearSavers();
// Saves everything and ends the program: every way out (Exit, the window's
// close button, Alt+F4, a request from the system) goes through here.
void saveAndQuit();

// A save that could not be written reports the folder it could not write
// in; the player is told about the first of a session, once.
void noteSaveFailure(const std::string& folder);
// The folder of the first failed save not told yet ("" when none, or when
// the session's failure was told).
std::string saveFailureToTell();
void saveFailureTold();
// Forgets failures and whether one was told (a new session).
void resetSaveFailures();

// One running copy per data folder: takes the lock on dataPath (after
// setupPaths). False when another running copy holds it; true when taken,
// or when the folder allows no lock (nothing can be saved there then, and
// the saves say so). Taking it again while held is true.
bool claimDataFolder();
void releaseDataFolder();
