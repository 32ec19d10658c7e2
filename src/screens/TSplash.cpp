#include "screens/TSplash.h"

#include "core/Globals.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "platform/Files.h"
#include "platform/Platform.h"

void TSplash::setup() {
  images.clear();
  for (int n = 0; n <= 4; ++n) {
    const std::string stem = gameDir + "gfx/branding/splash" + std::to_string(n);
    for (const char* extension : {".png", ".jpg"}) {
      if (platform::fileType(stem + extension) != platform::FileType::File) continue;
      if (TImgPtr img = LoadImg(stem + extension, "", platform::kImageDefault)) images.push_back(img);
      break;
    }
  }
  actN = 0;
}

int TSplash::mainloop() {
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
  if (_faded()) {
    ++actN;
    nextFrame = now + timeFrame;
    if (actN < static_cast<int>(images.size())) dFade = 0;
  }
}

void TSplash::draw() {
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setScale(1, 1);
  g.setBlend(platform::Blend::Alpha);
  g.setRotation(0);
  g.setAlpha(1);
  if (actN < 0 || actN >= static_cast<int>(images.size())) return;
  DrawImg(images[static_cast<std::size_t>(actN)], 0, 0);
  _drawFade();
}

void TSplash::_handleClicks() {
  if (mouse && mouse->leftPressed) dFade = 1;
}

bool TSplash::_loopDone() const { return _faded() && actN >= static_cast<int>(images.size()); }
