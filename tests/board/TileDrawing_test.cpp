// What a tile draws, in the game screen's passes and through its phantoms,
// with plain coloured pictures standing in for the real ones.

#include <gtest/gtest.h>

#include "board/BoardDrawing.h"
#include "board/BoardFixture.h"

namespace board_test {
namespace {

using testing_support::Rgba;

class TileDrawingTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    auto& g = platform::gfx();
    auto picture = [&g](int size, Rgba colour) {
      auto img = g.createImage(testing_support::solidPixels(size, size, colour), platform::kImageDefault);
      img->midHandle();
      return img;
    };
    frameImage = picture(60, {0, 0, 255, 255});
    tileImages[0] = picture(48, {128, 128, 128, 255});
    tileImages[1] = picture(48, {128, 128, 128, 255});
    chainImage = picture(10, {0, 255, 0, 255});
    chipPicture = picture(40, {255, 0, 0, 255});
  }
  void TearDown() override {
    frameImage.reset();
    tileImages = {};
    chainImage.reset();
    chipPicture.reset();
    BoardTest::TearDown();
  }

  std::shared_ptr<TLevel> chainedTile() {
    LevelSpec spec;
    spec.tiles = {"1"};
    spec.chips = {"1"};
    spec.chains = {"1"};
    auto level = levelFrom(spec);
    level->tile[0][0]->chip->img = chipPicture;
    return level;
  }

  void drawBoard(TLevel& level) {
    platform::gfx().cls();
    DrawBoard(level);
  }

  // Pixels at the centre (chain), 15 px out (chip), 22 px out (tile) and
  // 27 px out (frame).
  std::vector<Rgba> rings(const TTile& t) {
    std::vector<Rgba> out;
    for (int d : {0, 15, 22, 27}) out.push_back(framePixel(t.drawX + d, t.drawY));
    return out;
  }

  platform::ImagePtr chipPicture;
  const Rgba black{0, 0, 0, 255}, blue{0, 0, 255, 255}, grey{128, 128, 128, 255}, green{0, 255, 0, 255},
      red{255, 0, 0, 255};
};

TEST_F(TileDrawingTest, FramesUnderTilesAndChainsOverChips) {
  auto level = chainedTile();
  drawBoard(*level);
  EXPECT_EQ(rings(*level->tile[0][0]), (std::vector<Rgba>{green, red, grey, blue}));
}

TEST_F(TileDrawingTest, HoleDrawsNothing) {
  LevelSpec spec;
  spec.tiles = {"0"};
  spec.chips = {"0"};
  auto level = levelFrom(spec);
  drawBoard(*level);
  EXPECT_EQ(rings(*level->tile[0][0]), (std::vector<Rgba>{black, black, black, black}));
}

TEST_F(TileDrawingTest, PhantomsDrawTheTileInItsPlace) {
  auto level = chainedTile();
  TTile& t = *level->tile[0][0];
  auto draw = [&] {
    drawBoard(*level);
    DrawFantomBorders();
    DrawFantoms();
    return rings(t);
  };

  // An appearing board: nothing before the phantom starts.
  CreateFantomBegin(&t, 100);
  UpdateFantoms();
  EXPECT_EQ(draw(), (std::vector<Rgba>{black, black, black, black}));

  // Once it has finished, the tile draws itself again.
  advance(100);
  for (int i = 0; i < 20; ++i) UpdateFantoms();
  EXPECT_FALSE(t._fantom);
  EXPECT_EQ(draw(), (std::vector<Rgba>{green, red, grey, blue}));

  // A vanishing board is drawn in full by its phantoms until they start,
  // then gone for good.
  CreateFantomEnd(&t, 100);
  UpdateFantoms();
  EXPECT_EQ(draw(), (std::vector<Rgba>{green, red, grey, blue}));
  advance(101);
  while (!fantoms.empty()) UpdateFantoms();
  EXPECT_EQ(draw(), (std::vector<Rgba>{black, black, black, black}));
}

}  // namespace
}  // namespace board_test
