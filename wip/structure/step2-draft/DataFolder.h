#pragma once
// The per-machine data folder: where it is, its sub-folders, and saving
// everything the player keeps there.

#include <string>

// Builds dataPath (the platform's per-user data root + "/" + gameName) and
// creates it and its "data" and "profiles" folders.
void setupPaths();
// A file or folder of the per-machine data folder: dataPath + relative,
// where the "data" and "profiles" folders match whatever their spelling.
std::string dataFilePath(const std::string& relative);
// Settings and every profile.
void saveAll();
