#include "game/Game.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "board/GameHost.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Control.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/Settings.h"
#include "core/TDeltaTime.h"
#include "core/TEkran.h"
#include "core/TMouse.h"
#include "effects/TCaption.h"
#include "effects/TFlyingChain.h"
#include "effects/TFlyingChip.h"
#include "effects/TParticle.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "progress/TChampionsScreen.h"
#include "progress/TContinueQuest.h"
#include "progress/TEnterText.h"
#include "progress/TLevelSummary.h"
#include "progress/TMapScreen.h"
#include "progress/TPopUp.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "screens/TCredits.h"
#include "screens/TLoadingScreen.h"
#include "screens/TLogo.h"
#include "screens/TMainMenu.h"
#include "screens/TOptions.h"
#include "screens/TShowLevels.h"
#include "screens/TSplash.h"
#include "screens/TStoryScreen.h"
#include "screens/TTutorial.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

// The window icon, when the resource folder has one.
void setWindowIcon() {
  const std::string path = gameDir + "gfx/icon.png";
  if (platform::fileType(path) != platform::FileType::File) return;
  if (auto pixels = ReadPicture(path)) platform::gfx().setIcon(*pixels);
}

// The game screen's host: the current profile is the player, and the
// screens are the game's own, each when it exists.
class ScreensHost final : public TGameHost {
 public:
  TPlayer* player() override { return currentProfile; }
  TPlayer* ensurePlayer() override {
    if (!currentProfile && profileManager) currentProfile = profileManager->CreateStartProfile().get();
    return currentProfile;
  }
  int openOptions(TEkran& over) override {
    if (!optionsScreen) return 0;
    optionsScreen->fade = 0;
    optionsScreen->dFade = 0;
    return optionsScreen->mainLoop(&over);
  }
  void showTip(TEkran& over, int tip) override {
    if (tutorialScreen) tutorialScreen->mainLoop(&over, tip, 0);
  }
  void showSummary(std::shared_ptr<TCaption>& caption) override {
    if (!levelSummary) return;
    levelSummary->actCaption = std::exchange(caption, nullptr);
    levelSummary->mainLoop();
  }
  TGui* summaryGui() override { return levelSummary ? levelSummary->gui.get() : nullptr; }
  void loadStory(int story) override {
    if (storyScreen) storyScreen->LoadStory(story);
  }
};

ScreensHost screensHost;

// The first failed save of a session, told over the screen in view. Not
// over the pop-up itself: then it waits for that to close.
bool tellSaveFailed(TEkran& over, const std::string& folder) {
  // Over a screen in view, not one still fading in.
  if (!popUp || !popUp->gui || over.fade > 0) return false;
  const auto& running = TEkran::running();
  if (std::find(running.begin(), running.end(), popUp) != running.end()) return false;
  TellPlayer(&over,
             popUp->txtCannotSave + " " + BreakablePath(folder, popUp->noticeFont, 440) + ". " + popUp->txtCannotSave2);
  return true;
}

// Another copy of the game holds the data folder: the player is told, and
// this copy ends without writing anything.
void endAsSecondCopy() {
  if (!popUp) createScreens({ScreenId::kPopUp});
  popUp->setup();
  TellPlayer(nullptr, popUp->txtAlreadyRunning);
  platform::sys().endProcess(1);
}

}  // namespace

void routeScreens() {
  Control::route(screen::kMainMenu, [] { return mainMenu->mainLoop(); });
  Control::route(screen::kGame, [] { return mainGame->mainLoop(); });
  Control::route(screen::kStory, [] { return storyScreen->mainLoop(); });
  Control::route(screen::kMap, [] { return mapScreen->mainLoop(); });
  Control::route(screen::kCredits, [] { return creditsScreen->mainLoop(); });
  // Quest steps are the current player's; without one there is no quest to
  // step through, and the main menu is the way on. Each step leaves the
  // player's level ready, and the game screen takes it.
  const auto quest = [](int (TProfile::*step)()) {
    return [step]() -> int {
      if (!currentProfile) {
        logs::line("No player profile for a quest step; going to the main menu");
        return screen::kMainMenu;
      }
      const int code = (currentProfile->*step)();
      if (mainGame) mainGame->SetData(currentProfile->questLevel);
      return code;
    };
  };
  Control::route(screen::kStartNewGame, quest(&TProfile::QUEST_StartNew));
  Control::route(screen::kQuestNextLevel, quest(&TProfile::QUEST_NextLevel));
  Control::route(screen::kContinueGame, quest(&TProfile::QUEST_Continue));
  Control::route(screen::kAfterMap, []() -> int {
    if (!currentProfile) {
      logs::line("No player profile for a quest step; going to the main menu");
      return screen::kMainMenu;
    }
    return Control::CHECK_AfterMap(currentProfile->questLevelId, [](int story) { storyScreen->LoadStory(story); });
  });
}

std::string readWindowTitle() {
  const std::string path = gameDir + "txt/" + lang + "/name.txt";
  auto bytes = platform::readBytes(path);
  if (!bytes) {
    logs::line("Window title file not found: " + path);
    return "";
  }
  return trimControls(platform::latin1ToUtf8(*bytes));
}

std::vector<TLoadingScreen::Step> loadingSteps() {
  // A screen joins the list at its place in this order; the first music
  // loads in several slices between the screens. Only the loading screen's
  // own pictures come before its first frame: the pause text's font loads
  // with the first step.
  const auto music = [] { globalSnd->_setupExactMusic(1); };
  return {
      {"main menu",
       [] {
         TLoadingScreen::loadPauseText();
         mainMenu->setup();
       }},
      {"chip catalogue", [] { LoadChips(); }},
      {"tiles", [] { LoadTileImages(); }},
      {"sound", [] { globalSnd->setup(); }},
      // A frame with nothing to load: the bar moves on after the sound list.
      {"", nullptr},
      {"game screen", [] { mainGame->setup(); }},
      {"options", [] { optionsScreen->setup(); }},
      {"music", music},
      {"profiles", [] { profileManager->loadProfiles(); }},
      {"profile manager", [] { profileManager->setup(); }},
      {"music", music},
      {"name entry", [] { enterText->setup(); }},
      {"question", [] { popUp->setup(); }},
      {"story", [] { storyScreen->setup(); }},
      {"music", music},
      {"map", [] { mapScreen->setup(); }},
      {"level summary", [] { levelSummary->setup(); }},
      // The captions load with each level; their step keeps the bar's pace.
      {"", nullptr},
      {"music", music},
      {"continue quest", [] { continueQuest->setup(); }},
      {"champions", [] { championsScreen->setup(); }},
      {"particles", [] { SetupParticles(); }},
      {"music", music},
      {"credits", [] { creditsScreen->setup(); }},
      {"tutorial", [] { tutorialScreen->setup(); }},
      {"level browser", [] { showLevels->setup(); }},
  };
}

void createSoundManager() {
  globalSnd = new TGlobalSnd();
  settings().musicVolumeChanged = [](float volume) { globalSnd->setMusicVol(volume); };
  TGui::setClickSound([] { globalSnd->click(); });
}

void createCoreObjects() {
  deltaTime = TDeltaTime::Create(60);
  mouse = new TMouse();
  createSoundManager();
  optionsScreen = new TOptions();
  // The settings first: a failed profile save must not cost the settings.
  addSaver([] { settings().SaveSettings(); });
  addSaver([] {
    if (profileManager) profileManager->saveProfiles();
  });
  TEkran::setSaveFailureNotice(tellSaveFailed);
  setGameHost(&screensHost);
}

namespace {

template <class T>
void create(T*& screen) {
  if (!screen) screen = new T();
}

// Every screen the factory makes, in the order it makes them.
struct ScreenMaker {
  ScreenId id;
  void (*make)();
};
constexpr ScreenMaker kScreenMakers[] = {
    {ScreenId::kLoadingScreen, [] { create(loadingScreen); }},
    {ScreenId::kLogo, [] { create(logo); }},
    {ScreenId::kProfileManager, [] { create(profileManager); }},
    {ScreenId::kMainMenu, [] { create(mainMenu); }},
    {ScreenId::kMainGame, [] { create(mainGame); }},
    {ScreenId::kEnterText, [] { create(enterText); }},
    {ScreenId::kPopUp, [] { create(popUp); }},
    {ScreenId::kStoryScreen, [] { create(storyScreen); }},
    {ScreenId::kMapScreen, [] { create(mapScreen); }},
    {ScreenId::kLevelSummary, [] { create(levelSummary); }},
    {ScreenId::kContinueQuest, [] { create(continueQuest); }},
    {ScreenId::kChampionsScreen, [] { create(championsScreen); }},
    {ScreenId::kCreditsScreen, [] { create(creditsScreen); }},
    {ScreenId::kTutorialScreen, [] { create(tutorialScreen); }},
    {ScreenId::kShowLevels, [] { create(showLevels); }},
    {ScreenId::kSplashScreen, [] { create(splashScreen); }},
};

}  // namespace

void createScreens() {
  // Constructed only: the loading screen sets them up.
  for (const ScreenMaker& maker : kScreenMakers) maker.make();
}

void createScreens(std::initializer_list<ScreenId> which) {
  for (const ScreenMaker& maker : kScreenMakers)
    if (std::find(which.begin(), which.end(), maker.id) != which.end()) maker.make();
}

void createGlobals() {
  createCoreObjects();
  cheats = static_cast<int>(platform::fileType("cheats.txt"));
  gameName = "Marrowstone";
  platform::gfx().setTitle(readWindowTitle());
  createScreens();
}

void loadBoardData() {
  LoadChips();
  LoadTileImages();
  SetupParticles();
  LoadCaptionImages();
}

namespace {

template <class T>
void destroy(T*& object) {
  delete object;
  object = nullptr;
}

}  // namespace

void destroyGlobals() {
  // Screens first, in the reverse order of their creation.
  TEkran::clearRunning();
  destroy(splashScreen);
  destroy(showLevels);
  destroy(tutorialScreen);
  destroy(creditsScreen);
  destroy(championsScreen);
  destroy(continueQuest);
  destroy(levelSummary);
  destroy(mapScreen);
  destroy(storyScreen);
  destroy(popUp);
  destroy(enterText);
  destroy(mainGame);
  destroy(mainMenu);
  currentProfile = nullptr;
  destroy(profileManager);
  destroy(optionsScreen);
  destroy(logo);
  destroy(loadingScreen);
  destroy(globalSnd);
  destroy(mouse);
  destroy(deltaTime);
  clearSavers();
  TEkran::setSaveFailureNotice(nullptr);
  resetSaveFailures();
  releaseDataFolder();
  setGameHost(nullptr);
  TGui::setClickSound(nullptr);
  settings() = TSettings();

  delta = 0.0f;
  dataPath.clear();
  cheats = 0;
  pauseFont.reset();
  pauseText.clear();
  fantoms.clear();
  flyingChips.clear();
  captions.clear();
  particles.clear();
  flyingChains.clear();
  bombs.clear();
  Control::clearRoutes();
  Control::where = screen::kMainMenu;
  Control::lastScreen.clear();
  resetFramePacing();
}

void readFirstPictureAhead() {
  const auto files = TSplash::findFiles();
  if (!files.empty()) ReadPictureAhead(files.front());
}

void openGame() {
  setupPaths();
  platform::rng().seed(static_cast<std::uint32_t>(platform::sys().millisecs()));
  // On a first start the defaults open the display, and the file is written
  // once the splash's picture is in view, on a second thread: its safe
  // write waits for the disk.
  if (platform::fileType(TSettings::settingsPath()) != platform::FileType::None) settings().LoadSettings();
  settings().initScreen();
  platform::gfx().setTitle(readWindowTitle());
  setWindowIcon();
  splashScreen->setup();
}

void startGame() {
  openGame();
  if (!claimDataFolder()) endAsSecondCopy();
  const bool firstStart = platform::fileType(TSettings::settingsPath()) == platform::FileType::None;
  // The splash's frames mostly wait for their time: once its picture has
  // been seen, the loading screen's picture and the main menu's decode
  // meanwhile, so that the loading starts without that pause and its first
  // step fits in a frame; a first start's settings are written meanwhile.
  const auto readAhead = [firstStart] {
    std::vector<std::string> ahead{TLoadingScreen::backgroundFile()};
    for (std::string& file : TMainMenu::pictureFiles()) ahead.push_back(std::move(file));
    ReadPicturesAhead(ahead);
    if (firstStart) settings().SaveSettingsAhead();
  };
  splashScreen->whenSeen = readAhead;
  splashScreen->mainLoop();
  // Without a splash to show, the loading's own pause is all there is.
  if (splashScreen->whenSeen) std::exchange(splashScreen->whenSeen, nullptr)();
  // Reads a first start's settings back once written.
  if (firstStart) settings().LoadSettings();
  loadingScreen->setup();
  loadingScreen->steps = loadingSteps();
  loadingScreen->mainLoop();
}

void runProgram() {
  createGlobals();
  startGame();
  routeScreens();
  Control::where = screen::kMainMenu;
  Control::mainLoop();
}
