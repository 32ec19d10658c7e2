/*
 * Draws a slide at the given opacity: first the picture, then its paragraph, either in black or
 * outlined depending on spec.
 */
#include "screens/TStoryPart.h"

#include "formats/TFormatedText.h"

void TStoryPart::draw(float alpha) {
  auto& g = platform::gfx();
  g.setAlpha(alpha);
  if (img) g.drawImage(*img, 0, 0);
  if (text) {
    if (spec != 0) {
      g.setColor(0, 0, 0);
      text->Draw(200, 200);
    } else {
      text->DrawOutLined(62, 20, 0, 255, 60);
    }
  }
  g.setColor(255, 255, 255);
  g.setAlpha(1);
}
