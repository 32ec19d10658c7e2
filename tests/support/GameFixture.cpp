/*
 * Layers the game's core objects on the headless platform fixture: SetUp builds the platform,
 * clears any leftover globals, then creates the core objects and paths; TearDown deletes them
 * before the platform goes away.
 */
#include "support/GameFixture.h"

#include "audio/TGlobalSnd.h"
#include "core/Control.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/TDeltaTime.h"
#include "core/TEkran.h"
#include "core/TMouse.h"
#include "game/Game.h"
#include "screens/TOptions.h"

namespace testing_support {

void GameFixture::SetUp() {
  HeadlessPlatformFixture::SetUp();
  // An ASSERT in the base SetUp only returns from it, so this stops game objects being built
  // without a platform.
  if (HasFatalFailure()) return;
  destroyGlobals();
  createCoreObjects();
  setupPaths();
}

void GameFixture::TearDown() {
  destroyCoreGlobals();
  HeadlessPlatformFixture::TearDown();
}

void GameFixture::destroyCoreGlobals() { destroyGlobals(); }

}  // namespace testing_support
