/*
 * Builds on what the program body may already have made: setupGameScreen creates only the missing
 * data folder, core objects and screens, and runs once per process, while setupBoard is the
 * lighter path with no pictures. useScratchProfile owns its profile through a file-local pointer
 * and makes it current, so that loadLevel can hand the level to it as well as to the game screen.
 * skipBegin then forces the start of play to its end.
 */
#include "game/ScratchGame.h"

#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "effects/TCaption.h"
#include "effects/TParticle.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "progress/TLevelSummary.h"
#include "progress/TProfile.h"
#include "screens/TOptions.h"
#include "util/Log.h"

namespace scratch {

namespace {

// Replacing it frees the previous profile, so a currentProfile taken before the next
// useScratchProfile call no longer points at a live object.
std::unique_ptr<TProfile> scratchProfile;

}  // namespace

void setupGameScreen() {
  // A flag, not a check of the objects: a call after destroyGlobals also does nothing.
  static bool done = false;
  if (done) return;
  done = true;

  if (dataPath.empty()) {
    dataPath = platform::sys().userDataRoot() + "/" + gameName;
    platform::createFolders(dataPath + "/data");
  }
  // deltaTime stands for everything createCoreObjects makes.
  if (!deltaTime) {
    createCoreObjects();
    globalSnd->setup();
  }
  loadBoardData();
  // The game screen may be a tool's own kind of it, made before.
  const bool newSummary = !levelSummary;
  createScreens({ScreenId::kMainGame, ScreenId::kLevelSummary});
  mainGame->setup();
  if (newSummary) levelSummary->setup();
}

void setupBoard() {
  if (!globalSnd) createSoundManager();
  LoadChips();
}

TProfile* useScratchProfile(int questLevel, int cash) {
  scratchProfile = std::make_unique<TProfile>();
  scratchProfile->name = "Scratch";
  scratchProfile->questStageId = 1;
  scratchProfile->questLevelId = questLevel;
  scratchProfile->highestLevel = questLevel;
  scratchProfile->cash = cash;
  currentProfile = scratchProfile.get();
  return currentProfile;
}

std::shared_ptr<TLevel> loadLevel(const std::string& path) {
  if (platform::fileType(path) != platform::FileType::File) {
    logs::linef("Cannot read the level file %s", path.c_str());
    return nullptr;
  }
  auto level = CreateLevel(path);
  if (mainGame) mainGame->SetData(level);
  if (currentProfile) currentProfile->questLevel = level;
  return level;
}

void skipBegin() {
  TMainGame& g = *mainGame;
  // Each progress at 1 and each timer at 0.
  g.perCash = g.perTile = g.perTime = g.perCounter = 1;
  g.timeCash = g.timeTile = g.timeTime = g.timeCounter = 0;
  // The appearing board is finished at once.
  for (auto& f : fantoms.items()) {
    f->per = 1;
    f->Destroy();
  }
  g.actCaption = nullptr;
  g.fade = 0;
}

}  // namespace scratch
