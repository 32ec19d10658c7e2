/*
 * Runs the start-up splash. setup finds up to five pictures and loads the first. mainLoop starts
 * from black and runs the loop. update times each picture, fades it out, steps to the next and
 * fades that one in. Pictures not yet loaded are loaded while one stands still. The loop ends once
 * the last picture has faded out.
 */
#include "screens/TSplash.h"

#include <utility>

#include "core/Globals.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "gui/DrawState.h"
#include "platform/Files.h"
#include "platform/Platform.h"

std::vector<std::string> TSplash::findFiles() {
  std::vector<std::string> found;
  // For each number the first extension found wins, so splash2.png hides splash2.jpg; a missing
  // number is skipped without ending the search.
  for (int n = 0; n <= 4; ++n) {
    const std::string stem = gameDir + "gfx/branding/splash" + std::to_string(n);
    for (const char* extension : {".png", ".jpg"}) {
      if (platform::fileType(stem + extension) != platform::FileType::File) continue;
      found.push_back(stem + extension);
      break;
    }
  }
  return found;
}

void TSplash::setup() {
  images.clear();
  files = findFiles();
  images.resize(files.size());
  _load(0);
  actN = 0;
}

void TSplash::_load(int n) {
  if (n < 0 || n >= static_cast<int>(files.size())) return;
  auto& img = images[static_cast<std::size_t>(n)];
  if (!img) img = LoadImg(files[static_cast<std::size_t>(n)], "", platform::kImageDefault);
}

void TSplash::_loadNext() {
  for (std::size_t n = 0; n < images.size(); ++n)
    if (!images[n]) {
      _load(static_cast<int>(n));
      return;
    }
}

void TSplash::_letGoOnClose() {
  for (auto& img : images) img.reset();
}

int TSplash::mainLoop() {
  if (images.empty()) return 0;
  fade = 1;
  dFade = 0;
  wynik = 0;
  nextFrame = platform::sys().millisecs() + timeFrame;
  _prepareDelta();
  return _runLoop();
}

void TSplash::update() {
  updateGlobal();
  _updateFade();
  const int now = platform::sys().millisecs();
  if (now > nextFrame) dFade = 1;
  // std::exchange clears whenSeen before it is called, so it runs only once.
  if (whenSeen && (fade == 0 || dFade == 1)) std::exchange(whenSeen, nullptr)();
  if (_faded()) {
    ++actN;
    // Normally loaded while the one before was in full view; after a
    // click, now, while the screen is black.
    _load(actN);
    nextFrame = now + timeFrame;
    // Past the last picture dFade stays 1, leaving the screen black so _loopDone can end the loop.
    if (actN < static_cast<int>(images.size())) dFade = 0;
  } else if (fade == 0 && dFade == 0) {
    // A still picture hides the time spent loading the next one.
    _loadNext();
  }
}

void TSplash::draw() {
  resetDrawState();
  if (actN < 0 || actN >= static_cast<int>(images.size())) return;
  DrawImg(images[static_cast<std::size_t>(actN)], 0, 0);
  _drawFade();
}

void TSplash::_handleClicks() {
  if (mouse && mouse->leftPressed) dFade = 1;
}

bool TSplash::_loopDone() const { return _faded() && actN >= static_cast<int>(images.size()); }
