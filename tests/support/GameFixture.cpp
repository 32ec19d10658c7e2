#include "support/GameFixture.h"

#include "audio/TGlobalSnd.h"
#include "core/Control.h"
#include "core/Globals.h"
#include "core/Program.h"
#include "core/TDeltaTime.h"
#include "core/TEkran.h"
#include "core/TMouse.h"
#include "screens/TOptions.h"

namespace testing_support {

void GameFixture::SetUp() {
  HeadlessPlatformFixture::SetUp();
  if (HasFatalFailure()) return;
  destroyCoreGlobals();
  deltaTime = TDeltaTime::Create(60);
  mouse = new TMouse();
  globalSnd = new TGlobalSnd();
  optionsScreen = new TOptions();
  setupPaths();
}

void GameFixture::TearDown() {
  destroyCoreGlobals();
  HeadlessPlatformFixture::TearDown();
}

void GameFixture::destroyCoreGlobals() {
  destroyGlobals();
  delta = 0.0f;
  dataPath.clear();
  cheats = 0;
  currentProfile = nullptr;
  pauseFont.reset();
  pauseText.clear();
  fantoms.clear();
  flyingChips.clear();
  captions.clear();
  particles.clear();
  flyingChains.clear();
  bombs.clear();
  Control::clearRoutes();
  Control::where = 1;
  Control::lastScreen.clear();
  resetFramePacing();
}

}  // namespace testing_support
