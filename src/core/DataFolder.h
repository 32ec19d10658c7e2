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
void saveAll();
void addSaver(std::function<void()> save);
void clearSavers();
