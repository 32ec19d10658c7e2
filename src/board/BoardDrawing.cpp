#include "board/BoardDrawing.h"

#include "board/TLevel.h"
#include "board/TTile.h"
#include "platform/Platform.h"

namespace {

template <typename Draw>
void eachTile(TLevel& level, Draw draw) {
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      if (TTile* t = level.tileAt(r, c)) draw(*t);
}

}  // namespace

void ResetBoardDrawing() {
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  g.setRotation(0);
  g.setScale(1, 1);
  g.setBlend(platform::Blend::Alpha);
}

void DrawBoardFrames(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawBorder(); });
}

void DrawBoardTiles(TLevel& level) {
  eachTile(level, [](TTile& t) { t.draw(); });
}

void DrawBoardChips(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawChip(); });
}

void DrawBoardChains(TLevel& level) {
  eachTile(level, [](TTile& t) { t._drawChain(); });
}

void DrawBoard(TLevel& level) {
  ResetBoardDrawing();
  DrawBoardFrames(level);
  ResetBoardDrawing();
  DrawBoardTiles(level);
  ResetBoardDrawing();
  DrawBoardChips(level);
  DrawBoardChains(level);
}
