// Pictures of the quest's own files as the game shows them, for the people
// who make them: the map with its markers, a story's slide, a tip on the
// tutorial's panel, and a level in the level browser.

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include "Tool.h"
#include "core/Globals.h"
#include "core/TEkran.h"
#include "formats/TRCMFile.h"
#include "game/Game.h"
#include "game/ScratchGame.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "progress/TMapScreen.h"
#include "progress/TProfile.h"
#include "screens/TShowLevels.h"
#include "screens/TStoryScreen.h"
#include "screens/TTutorial.h"

namespace {

void setupQuestScreens(int reached) {
  scratch::setupGameScreen();
  if (!mapScreen) {
    createScreens({ScreenId::kStoryScreen, ScreenId::kMapScreen, ScreenId::kTutorialScreen, ScreenId::kShowLevels});
    mapScreen->setup();
    storyScreen->setup();
    tutorialScreen->setup();
    showLevels->setup();
  }
  scratch::useScratchProfile(reached, 0);
  mapScreen->prepare();
  mapScreen->fade = mapScreen->dFade = 0;
  mapScreen->tipShowed = 1;  // the picture is of the map, not of its tip
}

// A few frames of a screen, so its GUI and animations settle.
void settle(TEkran& screen, int frames) {
  for (int i = 0; i < frames; ++i) {
    platform::gfx().cls();
    screen.update();
    screen.draw();
    flipScreen();
  }
}

bool save(const std::string& out) {
  if (platform::savePng(platform::gfx().readFrame(), out)) return true;
  std::fprintf(stderr, "marrowstone-tool: cannot write %s\n", out.c_str());
  return false;
}

int levelNumberOf(const std::string& path) {
  std::smatch m;
  static const std::regex number("level-([0-9]+)\\.txt$");
  return std::regex_search(path, m, number) ? std::stoi(m[1]) : 0;
}

}  // namespace

int shotQuestFile(const std::string& file, const std::string& out, bool mini, int at) {
  auto data = loadRCMFile(file);
  const bool isMap = data->getGroup(TRCMFile::splitKeyPath("levels::i")) != nullptr && data->getFloat("levels::i") > 0;
  const bool isStory = data->getGroup(TRCMFile::splitKeyPath("story::i")) != nullptr;
  const bool isTips = data->getGroup(TRCMFile::splitKeyPath("tips::i")) != nullptr;
  if (!isMap && !isStory && !isTips && !mini) return -1;
  toolUseHeadless();

  if (isMap) {
    auto points = LoadLevelPoints(file);
    const int last = static_cast<int>(points.size());
    const int reached = at > 0 ? std::min(at, last) : last;
    setupQuestScreens(reached);
    mapScreen->levels = points;
    // The reached marker under the mouse shows its label.
    if (reached > 0) {
      const TLevelPoint& p = *points[static_cast<std::size_t>(reached - 1)];
      static_cast<platform::HeadlessPlatform&>(platform::current())
          .setMouse(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    settle(*mapScreen, 10);
    return save(out) ? 0 : 1;
  }
  if (isStory) {
    setupQuestScreens(1);
    storyScreen->LoadStoryFile(file, file);
    storyScreen->prepare();
    for (int k = 1; k < at; ++k) storyScreen->goContinue();
    storyScreen->fade = storyScreen->dFade = 0;
    storyScreen->pa = 1;
    settle(*storyScreen, 3);
    return save(out) ? 0 : 1;
  }
  if (isTips) {
    setupQuestScreens(1);
    tutorialScreen->LoadTips(file);
    tutorialScreen->panel.hold();
    tutorialScreen->prepare(mapScreen, at > 0 ? at : 1, 1);
    tutorialScreen->showPer = tutorialScreen->dShowPer = 1;
    settle(*tutorialScreen, 3);
    return save(out) ? 0 : 1;
  }
  const int n = levelNumberOf(file);
  setupQuestScreens(std::max(n, 1));
  showLevels->panel.hold();
  showLevels->prepare(n);
  showLevels->mini = CreateLevelMini(file);
  showLevels->showPer = showLevels->dShowPer = 1;
  settle(*showLevels, 3);
  return save(out) ? 0 : 1;
}
