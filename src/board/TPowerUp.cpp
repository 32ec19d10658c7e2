/*
 * Draws and animates one power-up button in the bottom panel. Each frame, update must run before
 * draw: it measures the hover and eases overA toward it. draw then paints the image, adding a
 * light overlay scaled by overA on an unlocked button, or the lock picture on a locked one. While
 * the game's waiting mode belongs to this button, draw also paints a pulse. The unlock state is
 * read from the current player's unlockedPowerUp[n], which unlockMe sets. drawPopUp shows the use
 * or unlock text above the button.
 */
#include "board/TPowerUp.h"

#include <algorithm>

#include "board/GameHost.h"
#include "board/Player.h"
#include "board/TMainGame.h"
#include "core/Globals.h"
#include "core/TMouse.h"
#include "gui/DrawState.h"
#include "gui/ImageFont.h"
#include "gui/OutlinedText.h"

// Shared by every button. While it is null, locked buttons show no lock.
platform::ImagePtr lockImg;

namespace {

void resetDrawing() {
  auto& g = platform::gfx();
  g.setAlpha(1);
  g.setBlend(platform::Blend::Alpha);
}

// Whether the player in play has bought power-up n.
bool unlockedByPlayer(int n) {
  const TPlayer* player = gameHost().player();
  return player && player->unlockedPowerUp[n] != 0;
}

}  // namespace

void TPowerUp::unlockMe() {
  if (TPlayer* player = gameHost().player()) player->unlockedPowerUp[n] = 1;
}

void TPowerUp::update() {
  isOver = 0;
  // A hidden button is never hovered and its fade stops.
  if (!visible) return;
  isOver = mouse->inRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width()),
                         static_cast<float>(height()));
  dOverA = isOver ? 1.0f : 0.0f;
  // The highlight comes quickly and leaves slowly.
  if (overA < dOverA) overA = std::min(dOverA, overA + 0.1f * delta);
  // With delta at 1, the highlight takes 10 frames to appear and 20 to fade.
  if (overA > dOverA) overA = std::max(dOverA, overA - 0.05f * delta);
}

void TPowerUp::draw() {
  if (!visible || !img) return;
  auto& g = platform::gfx();
  g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
  bool unlocked = unlockedByPlayer(n);
  if (unlocked) {
    if (overA != 0) {
      g.setBlend(platform::Blend::Light);
      g.setAlpha(0.3f * overA);
      g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
      resetDrawing();
    }
  } else if (lockImg) {
    float cx = static_cast<float>(x + width() / 2), cy = static_cast<float>(y + height() / 2);
    g.drawImage(*lockImg, cx, cy);
    if (overA != 0) {
      g.setBlend(platform::Blend::Light);
      g.setAlpha(0.3f * overA);
      g.drawImage(*lockImg, cx, cy);
      resetDrawing();
    }
  }
  // Mode 1 pulses button 0, mode 2 pulses button 1 and mode 3 pulses button 2. Mode 0 gives -1,
  // which matches no button.
  if (game_.gameMode - 1 == getMyNumber()) drawMeActive();
}

// activeA swings between 0 and 1: each time it reaches its target, the target flips. At delta 1,
// each swing takes 20 frames. It only moves while this is drawn.
void TPowerUp::drawMeActive() {
  if (activeA < dActiveA) activeA = std::min(dActiveA, activeA + 0.05f * delta);
  if (activeA > dActiveA) activeA = std::max(dActiveA, activeA - 0.05f * delta);
  if (activeA == dActiveA) dActiveA = (dActiveA == 0.0f) ? 1.0f : 0.0f;
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setBlend(platform::Blend::Light);
  g.setAlpha(0.5f * activeA);
  g.drawImage(*img, static_cast<float>(x), static_cast<float>(y));
  resetDrawing();
}

void TPowerUp::drawPopUp() {
  if (!showPopUp || !game_.miniPopUp) return;
  auto& g = platform::gfx();
  resetDrawState();
  int w = game_.miniPopUp->width();
  // The popup is centred on the button and starts 60 pixels above its top. The text is centred
  // within the popup, 15 pixels below the popup's top.
  int px = x - w / 2 + width() / 2;
  int py = y - 60;
  g.drawImage(*game_.miniPopUp, static_cast<float>(px), static_cast<float>(py));
  SetImageFont(game_.font1);
  bool unlocked = unlockedByPlayer(n);
  const std::string& text = unlocked ? txtUse : txtUnlock;
  const float textX = static_cast<float>(px + w / 2 - TextWidth(text) / 2);
  DrawOutlinedText(text, textX, static_cast<float>(py + 15), 255, 255, 255);
}

// The button is found by identity in the game's array. One not found there counts as 0, so it
// would pulse in mode 1.
int TPowerUp::getMyNumber() const {
  for (int i = 0; i < 4; ++i)
    if (game_.powerUp[i].get() == this) return i;
  return 0;
}
