#include "core/Program.h"

#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Control.h"
#include "core/Globals.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TStartScreen.h"
#include "core/TextUtils.h"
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

namespace {

// Stands in for the main menu until the menu is built in.
TStartScreen* startScreen = nullptr;

void line(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

// The window icon, when the resource folder has one.
void setWindowIcon() {
  const std::string path = gameDir + "gfx/icon.png";
  if (platform::fileType(path) != platform::FileType::File) return;
  if (auto pixels = ReadPicture(path)) platform::gfx().setIcon(*pixels);
}

// The code -> screen table of the flow controller: one line per screen.
void routeScreens() {
  Control::route(1, [] { return startScreen->mainLoop(); });
  Control::route(2, [] { return mainGame->mainLoop(); });
  Control::route(3, [] { return storyScreen->mainLoop(); });
  Control::route(4, [] { return mapScreen->mainloop(); });
  // Quest steps are the current player's; without one there is no quest to
  // step through, and the main menu is the way on.
  const auto quest = [](int (TProfile::*step)()) {
    return [step] {
      if (!currentProfile) {
        line("No player profile for a quest step; going to the main menu");
        return 1;
      }
      return (currentProfile->*step)();
    };
  };
  Control::route(101, quest(&TProfile::QUEST_StartNew));
  Control::route(102, quest(&TProfile::QUEST_NextLevel));
  Control::route(104, quest(&TProfile::QUEST_Continue));
  Control::route(103, [] {
    if (!currentProfile) {
      line("No player profile for a quest step; going to the main menu");
      return 1;
    }
    return Control::CHECK_AfterMap(currentProfile->questLevelId, [](int story) { storyScreen->LoadStory(story); });
  });
}

}  // namespace

std::string dataFilePath(const std::string& relative) {
  // The data and profile folders are spelt with and without a capital in
  // different places; on a case-sensitive file system they must be one.
  std::string rel = relative;
  const std::size_t start = rel.empty() || rel[0] != '/' ? 0 : 1;
  std::size_t end = rel.find('/', start);
  if (end == std::string::npos) end = rel.size();
  const std::string first = rel.substr(start, end - start);
  if (sameNoCase(first, "data")) rel.replace(start, end - start, "data");
  if (sameNoCase(first, "profiles")) rel.replace(start, end - start, "profiles");
  return dataPath + rel;
}

void setupPaths() {
  dataPath = platform::sys().userDataRoot() + "/" + gameName;
  // The per-user root may not exist yet on a fresh account.
  if (platform::fileType(dataPath) == platform::FileType::None) platform::createFolders(dataPath);
  for (const char* sub : {"/Data", "/Profiles"}) {
    const std::string folder = dataFilePath(sub);
    if (platform::fileType(folder) == platform::FileType::None) platform::createFolder(folder);
  }
  for (char& c : dataPath)
    if (c == '\\') c = '/';
}

std::string readWindowTitle() {
  const std::string path = gameDir + "txt/" + lang + "/name.txt";
  auto bytes = platform::readBytes(path);
  if (!bytes) {
    line("Window title file not found: " + path);
    return "";
  }
  return trimControls(platform::latin1ToUtf8(*bytes));
}

void saveAll() {
  if (optionsScreen) optionsScreen->SaveSettings();
}

void createGlobals() {
  deltaTime = TDeltaTime::Create(60);
  mouse = new TMouse();
  globalSnd = new TGlobalSnd();
  cheats = static_cast<int>(platform::fileType("cheats.txt"));
  gameName = "Marrowstone";
  platform::gfx().setTitle(readWindowTitle());

  // The screens, constructed only: the loading screen sets them up.
  optionsScreen = new TOptions();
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
  delete globalSnd;
  globalSnd = nullptr;
  delete mouse;
  mouse = nullptr;
  delete deltaTime;
  deltaTime = nullptr;
}

void startGame() {
  setupPaths();
  platform::rng().seed(static_cast<std::uint32_t>(platform::sys().millisecs()));
  optionsScreen->LoadSettings();
  optionsScreen->initScreen();
  platform::gfx().setTitle(readWindowTitle());
  setWindowIcon();

  // Loading: every screen's set-up, the sound lists and the shared data.
  globalSnd->setup();
  optionsScreen->setup();
  startScreen->setup();
  LoadChips();
  LoadTileImages();
  SetupParticles();
  LoadCaptionImages();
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
  Control::where = 1;
  Control::mainloop();
}
