// The order in which the game screen paints its layers, seen in its pixels.
// Every picture is swapped for a solid square of a colour of its own, and
// pictures that the game stacks are given smaller and smaller squares
// centred on the same point, like a target: each layer then shows as a ring
// around the ones drawn after it. A layer drawn out of turn covers the rings
// that should lie over it, and the pixel there names the wrong picture.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/THint.h"
#include "board/TPowerUp.h"
#include "effects/TFlyingChain.h"
#include "effects/TFlyingChip.h"
#include "game/GameScreenFixture.h"

namespace game_tests {
namespace {

using testing_support::Rgba;

class DrawOrderTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    kept = {frameImage, tileImages[0], tileImages[1], chainImage, particleImages[0], captionImages[1]};
  }
  void TearDown() override {
    frameImage = kept.frame, tileImages[0] = kept.tile, tileImages[1] = kept.marked, chainImage = kept.chain;
    particleImages[0] = kept.particle, captionImages[1] = kept.caption;
    GameScreenFixture::TearDown();
  }

  // A w x h square of the named picture's colour, held by its middle or by
  // its top-left corner as the game holds the picture it stands for.
  platform::ImagePtr paint(const std::string& name, int w, int h, bool middle = true) {
    const Rgba colour = colours.at(name);
    auto img = platform::gfx().createImage(testing_support::solidPixels(w, h, colour), platform::kImageDefault);
    if (middle) img->midHandle();
    return img;
  }

  // The picture whose colour the frame shows at (x, y).
  std::string pictureAt(const platform::PixelBuffer& frame, float x, float y) {
    const Rgba seen = testing_support::pixelAt(frame, static_cast<int>(x), static_cast<int>(y));
    for (const auto& [name, colour] : colours)
      if (seen.r == colour.r && seen.g == colour.g && seen.b == colour.b) return name;
    return "something else";
  }

  // Listed in the order the game draws them; a flying chip shows in the
  // colour of the chips.
  const std::map<std::string, Rgba> colours = {
      {"background", {40, 40, 40, 255}},
      {"frame", {200, 0, 0, 255}},
      {"tile", {0, 200, 0, 255}},
      {"chip", {0, 0, 200, 255}},
      {"chain", {200, 200, 0, 255}},
      {"hint", {0, 200, 200, 255}},
      {"broken chain", {250, 250, 250, 255}},
      {"panel", {200, 0, 200, 255}},
      {"button", {0, 120, 250, 255}},
      {"pop-up", {250, 0, 120, 255}},
      {"bottom panel", {120, 0, 250, 255}},
      {"particle", {250, 120, 0, 255}},
      {"caption", {120, 250, 0, 255}},
  };
  struct {
    platform::ImagePtr frame, tile, marked, chain, particle, caption;
  } kept;
};

TEST_F(DrawOrderTest, EveryLayerLiesOverTheOnesDrawnBeforeIt) {
  // The top-left cell is chained and has a chip: frame, slab, chip, chain,
  // the hint's arrow and a chain just broken off all sit on its middle.
  board({"12", "21"}, {}, {"10", "00"});
  game->background = paint("background", 1024, 768, false);
  frameImage = paint("frame", 64, 64);
  tileImages[0] = tileImages[1] = paint("tile", 52, 52);
  chainImage = paint("chain", 28, 28);
  TTile& cell = *tile(0, 0);
  cell.chip->img = paint("chip", 40, 40);
  const float cx = static_cast<float>(cell.drawX), cy = static_cast<float>(cell.drawY);
  game->hint = std::make_shared<THint>(*game);
  game->hint->a = game->hint->da = 1;
  game->hint->posX1 = game->hint->posX2 = static_cast<int>(cx);
  game->hint->posY1 = game->hint->posY2 = static_cast<int>(cy);
  game->arrow = paint("hint", 14, 14);
  CreateFlyingChain(paint("broken chain", 6, 6), cx, cy);

  // The top panel at rest, with the cash plate 300 x 60 at (670, 10). On
  // the plate's left part, away from the sum, a collected chip flies
  // through, a spark glows over it and a caption lies over both.
  game->perTile = game->perTime = game->perCounter = game->perCash = 1;
  game->tileImg = game->timeImg = game->counter = game->cashImg = paint("panel", 300, 60, false);
  const float px = 740, py = 40;
  auto flight = CreateFlyingChip(paint("chip", 40, 40), nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0);
  flight->x = px, flight->y = py;
  particleImages[0] = paint("particle", 24, 24);
  CreateParticle(0, px, py, px, py, px, py, nullptr, 1, 1, 1, 1, 0, 0, platform::Blend::Alpha, 0, 1000000);
  captionImages[1] = paint("caption", 10, 10);
  game->actCaption = std::make_shared<TCaption>();
  game->actCaption->n = 1;
  game->actCaption->x = px, game->actCaption->y = py;
  game->actCaption->sx = game->actCaption->sy = game->actCaption->a = 1;

  // The first power-up button (120 x 100 on the bottom edge) with its pop-up
  // (100 x 80, its top 60 pixels over the button) and the bottom panel over
  // the lowest 29 rows of the screen. A chip thrown out falls over them.
  TPowerUp& button = *game->powerUp[0];
  button.visible = 1;
  button.showPopUp = 1;
  currentProfile->unlockedPowerUp[0] = 1;
  button.img = paint("button", 120, 100, false);
  button.y = 768 - 100;
  game->miniPopUp = paint("pop-up", 100, 80, false);
  game->panelDown = paint("bottom panel", 1024, 30, false);
  const float bx = static_cast<float>(button.x + 60);
  auto fall = CreateFlyingChipOut(paint("chip", 20, 20), nullptr, 0, 0);
  fall->x = bx + 200, fall->y = 760;

  delta = 0;  // nothing moves on while drawing
  for (bool still : {false, true}) {
    SCOPED_TRACE(still ? "the board's still part kept in a canvas" : "everything drawn directly");
    game->stillBoard.enabled = still;
    platform::gfx().cls();
    game->draw();
    const platform::PixelBuffer f = platform::gfx().readFrame();

    // The board, ring by ring outward from the middle of the cell (to its
    // left, where no other cell lies).
    EXPECT_EQ(pictureAt(f, cx, cy), "broken chain");
    EXPECT_EQ(pictureAt(f, cx - 5, cy), "hint");
    EXPECT_EQ(pictureAt(f, cx - 10, cy), "chain");
    EXPECT_EQ(pictureAt(f, cx - 17, cy), "chip");
    EXPECT_EQ(pictureAt(f, cx - 23, cy), "tile");
    EXPECT_EQ(pictureAt(f, cx - 29, cy), "frame");
    EXPECT_EQ(pictureAt(f, cx - 40, cy - 40), "background");

    // The top panel and what passes over it.
    EXPECT_EQ(pictureAt(f, 20, 20), "panel");
    EXPECT_EQ(pictureAt(f, px + 25, py), "panel");
    EXPECT_EQ(pictureAt(f, px + 16, py), "chip");
    EXPECT_EQ(pictureAt(f, px + 9, py), "particle");
    EXPECT_EQ(pictureAt(f, px, py), "caption");

    // The bottom: the button over the background, its pop-up over it, the
    // bottom panel over both, and the falling chip over the bottom panel.
    EXPECT_EQ(pictureAt(f, bx, 600), "background");
    EXPECT_EQ(pictureAt(f, bx, 700), "button");
    EXPECT_EQ(pictureAt(f, bx, 680), "pop-up");
    EXPECT_EQ(pictureAt(f, bx, 760), "bottom panel");
    EXPECT_EQ(pictureAt(f, bx + 200, 760), "chip");
  }

  // The fade to black covers everything.
  game->fade = 1;
  platform::gfx().cls();
  game->draw();
  const platform::PixelBuffer f = platform::gfx().readFrame();
  EXPECT_EQ(testing_support::differingPixels(f, testing_support::solidPixels(1024, 768, {0, 0, 0, 255})), 0);
}

}  // namespace
}  // namespace game_tests
