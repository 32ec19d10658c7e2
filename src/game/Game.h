#pragma once
// The top of the game: the one place that creates, wires, starts and
// destroys the game-wide objects, and the program body. The game, the
// tests, marrowstone-tool and the benchmarks all start through here.

#include <initializer_list>
#include <string>
#include <vector>

#include "screens/TLoadingScreen.h"

// Creates what every screen's loop needs: the frame timer, the mouse, the
// sound manager and the options panel that any screen may open over itself
// (constructors only: nothing is loaded; the settings themselves are
// core/Settings.h's), tells the data folder who saves what (the settings,
// then the profiles), and gives the game screen its host (the player in
// play, the screens it opens).
void createCoreObjects();
// The sound manager alone (constructed only: its setup loads the sound
// list), with the GUI's click and the music volume sent to it. Every screen
// and every board plays its sounds through it without asking whether it is
// there: createCoreObjects makes it first, and a board played on its own,
// with nothing else of the game, is given this.
void createSoundManager();
// The screens createScreens makes, one name for each of their pointers in
// core/Globals.h.
enum class ScreenId {
  kLoadingScreen,
  kLogo,
  kProfileManager,
  kMainMenu,
  kMainGame,
  kEnterText,
  kPopUp,
  kStoryScreen,
  kMapScreen,
  kLevelSummary,
  kContinueQuest,
  kChampionsScreen,
  kCreditsScreen,
  kTutorialScreen,
  kShowLevels,
  kSplashScreen,
};
// Creates one object of each other screen class, where there is none yet
// (constructors only: the loading screen sets them up).
void createScreens();
// Creates only the named screens, those that do not exist yet, in the same
// order (constructors only: the caller sets them up). For the scratch game,
// the tool's pictures and the tests, which run a few screens on their own.
void createScreens(std::initializer_list<ScreenId> which);
// createCoreObjects and createScreens in the program's fixed order, with
// the game's name, the cheats switch and the window title between them.
void createGlobals();
// Deletes whatever the create calls made, screens first, sets every
// pointer back to null, and resets the game-wide state (frame length, data
// folder, effect lists, the flow table, frame pacing) to what the program
// has before its body runs. The game never calls it; tests start every
// case afresh with it. Safe to call twice.
void destroyGlobals();
// The board's shared pictures and data: the chip catalogue, tile pictures,
// particles and captions.
void loadBoardData();
// Data folders, random seed, settings, the display and the first splash
// picture: everything the first frame needs, and nothing more.
void openGame();
// Starts decoding the first splash picture on a thread of its own, so that
// it is ready when the display has opened; any time before openGame.
void readFirstPictureAhead();
// openGame, then the splash and the loading screen.
void startGame();
// Fills the flow controller's code -> screen table: one line per screen.
void routeScreens();
// What the loading screen loads, in order, one progress frame each.
std::vector<TLoadingScreen::Step> loadingSteps();
// The window title: the first name file's text, trimmed; "" without one.
std::string readWindowTitle();
// Creates the globals, starts the game and runs the screen flow; it only
// ends by ending the process.
[[noreturn]] void runProgram();
