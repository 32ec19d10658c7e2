/*
 * Creates, wires, starts and tears down the game-wide objects. runProgram calls createGlobals
 * (core objects, cheat flag, game name, window title, screens), then startGame (paths, seed,
 * settings, display, title, icon and every set-up), then routeScreens, and then enters
 * Control::mainloop at screen code 1. destroyGlobals deletes in the reverse order of creation and
 * resets the shared lists and flow state, so a fresh run can begin.
 */
#include "game/Game.h"

#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Control.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TStartScreen.h"
#include "effects/TCaption.h"
#include "effects/TParticle.h"
#include "gui/PictureFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/TLevelSummary.h"
#include "progress/TMapScreen.h"
#include "progress/TProfile.h"
#include "screens/TOptions.h"
#include "screens/TShowLevels.h"
#include "screens/TStoryScreen.h"
#include "screens/TTutorial.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

// Stands in for the main menu until the menu is built in.
TStartScreen* startScreen = nullptr;

// The window icon, when the resource folder has one.
void setWindowIcon() {
  // The icon is optional: a path that is missing or is not a plain file keeps the default icon,
  // and so does a picture that fails to read.
  const std::string path = gameDir + "gfx/icon.png";
  if (platform::fileType(path) != platform::FileType::File) return;
  if (auto pixels = ReadPicture(path)) platform::gfx().setIcon(*pixels);
}

}  // namespace

// One line per screen code.
void routeScreens() {
  // A route's return value is the next screen code; 1 leads back to the start screen, which the
  // quest guards below rely on.
  Control::route(1, [] { return startScreen->mainLoop(); });
  Control::route(2, [] { return mainGame->mainLoop(); });
  Control::route(3, [] { return storyScreen->mainLoop(); });
  Control::route(4, [] { return mapScreen->mainloop(); });
  // Quest steps are the current player's; without one there is no quest to
  // step through, and the main menu is the way on.
  const auto quest = [](int (TProfile::*step)()) {
    // The profile is looked up on each call, not when the route is made, so a profile chosen later
    // is the one stepped.
    return [step] {
      if (!currentProfile) {
        logs::line("No player profile for a quest step; going to the main menu");
        return 1;
      }
      return (currentProfile->*step)();
    };
  };
  Control::route(101, quest(&TProfile::QUEST_StartNew));
  Control::route(102, quest(&TProfile::QUEST_NextLevel));
  Control::route(104, quest(&TProfile::QUEST_Continue));
  // Code 103 cannot use the quest helper because it passes the quest level and a story-loading
  // callback to Control::CHECK_AfterMap, but it keeps the same null guard.
  Control::route(103, [] {
    if (!currentProfile) {
      logs::line("No player profile for a quest step; going to the main menu");
      return 1;
    }
    return Control::CHECK_AfterMap(currentProfile->questLevelId, [](int story) { storyScreen->LoadStory(story); });
  });
}

std::string readWindowTitle() {
  const std::string path = gameDir + "txt/" + lang + "/name.txt";
  // The name file is read as Latin-1 bytes and converted to UTF-8, then trimmed of control
  // characters.
  auto bytes = platform::readBytes(path);
  if (!bytes) {
    logs::line("Window title file not found: " + path);
    return "";
  }
  return trimControls(platform::latin1ToUtf8(*bytes));
}

void createCoreObjects() {
  deltaTime = TDeltaTime::Create(60);
  mouse = new TMouse();
  globalSnd = new TGlobalSnd();
  settings = new TSettings();
  // Every screen's loop may open the options panel.
  optionsScreen = new TOptions();
}

void createGlobals() {
  createCoreObjects();
  // cheats holds the numeric file type of cheats.txt in the working folder.
  cheats = static_cast<int>(platform::fileType("cheats.txt"));
  gameName = "Marrowstone";
  // startGame sets the title again after the display is set up.
  platform::gfx().setTitle(readWindowTitle());
  createScreens();
}

void createScreens() {
  startScreen = new TStartScreen();
  mainGame = new TMainGame();
  levelSummary = new TLevelSummary();
  storyScreen = new TStoryScreen();
  mapScreen = new TMapScreen();
  tutorialScreen = new TTutorial();
  showLevels = new TShowLevels();
}

void destroyGlobals() {
  // Screens first, in the reverse order of their creation.
  delete showLevels;
  showLevels = nullptr;
  delete tutorialScreen;
  tutorialScreen = nullptr;
  delete mapScreen;
  mapScreen = nullptr;
  delete storyScreen;
  storyScreen = nullptr;
  delete levelSummary;
  levelSummary = nullptr;
  delete mainGame;
  mainGame = nullptr;
  delete startScreen;
  startScreen = nullptr;
  delete optionsScreen;
  optionsScreen = nullptr;
  delete settings;
  settings = nullptr;
  delete globalSnd;
  globalSnd = nullptr;
  delete mouse;
  mouse = nullptr;
  delete deltaTime;
  deltaTime = nullptr;

  // The state the program has before its body runs.
  delta = 0.0f;
  dataPath.clear();
  cheats = 0;
  // The current profile is only unlinked here, not deleted.
  currentProfile = nullptr;
  pauseFont.reset();
  pauseText.clear();
  fantoms.clear();
  flyingChips.clear();
  captions.clear();
  particles.clear();
  flyingChains.clear();
  bombs.clear();
  // Routes are emptied so that routeScreens can fill them again, and the screen code goes back to
  // 1.
  Control::clearRoutes();
  Control::where = 1;
  Control::lastScreen.clear();
  resetFramePacing();
}

void loadBoardData() {
  LoadChips();
  LoadTileImages();
  SetupParticles();
  LoadCaptionImages();
}

void startGame() {
  setupPaths();
  // The seed is the millisecond clock, truncated to 32 bits.
  platform::rng().seed(static_cast<std::uint32_t>(platform::sys().millisecs()));
  settings->LoadSettings();
  settings->initScreen();
  platform::gfx().setTitle(readWindowTitle());
  setWindowIcon();

  // Loading: every screen's set-up, the sound lists and the shared data.
  globalSnd->setup();
  optionsScreen->setup();
  startScreen->setup();
  // The board data loads between the start screen's set-up and the main game's set-up.
  loadBoardData();
  mainGame->setup();
  levelSummary->setup();
  storyScreen->setup();
  tutorialScreen->setup();
  mapScreen->setup();
  showLevels->setup();
}

void runProgram() {
  createGlobals();
  startGame();
  routeScreens();
  // Resetting the code here makes the loop start on the start screen whatever an earlier run left.
  Control::where = 1;
  Control::mainloop();
}
