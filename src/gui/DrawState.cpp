/*
 * Sets each drawing setting in turn on the installed drawing layer.
 */
#include "gui/DrawState.h"

#include "platform/Platform.h"

void resetDrawState() {
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setScale(1, 1);
  g.setRotation(0);
  g.setBlend(platform::Blend::Alpha);
  g.setAlpha(1);
}
