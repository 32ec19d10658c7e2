#pragma once
// Runs the game screen on one level outside the screen flow, for the level
// designers' tools, the tests and the benchmarks: the few game-wide objects
// the screen needs, a throw-away player profile, and the level.

#include <memory>
#include <string>

class TLevel;
class TProfile;

namespace scratch {

// Creates whatever the program body has not created yet (frame timer, mouse,
// sound manager, the game screen and the screens it runs), loads the chip
// catalogue and the board's pictures, and sets the game screen up. Only the
// first call does the work.
void setupGameScreen();
// What a board played on its own needs, with nothing else of the game and
// no pictures: the sound manager its pieces play through and the chip
// catalogue.
void setupBoard();
// A new profile at the given quest level with the given cash becomes the
// current one (the previous scratch profile is dropped).
TProfile* useScratchProfile(int questLevel, int cash);
// Loads a level file and hands it to the game screen; null (with a
// diagnostic line) when the file cannot be read.
std::shared_ptr<TLevel> loadLevel(const std::string& path);
// Skips the Begin state: the panel is in, the board has appeared and the
// clock runs, as after the start caption.
void skipBegin();

}  // namespace scratch
