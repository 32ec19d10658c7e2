// The game picture drawn with its still part kept in a canvas must be the
// picture drawn directly, pixel for pixel, through everything a level does:
// hovering, picking, swapping, matches with their sparks and flights,
// marks fading, falling and new chips, the flash wave, chains.

#include <gtest/gtest.h>

#include "board/BoardDrawing.h"
#include "game/GameScreenFixture.h"

namespace game_tests {
namespace {

class StillBoardTest : public GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    // A ground with no two pixels alike along a row, so that a shifted or
    // stale canvas shows.
    platform::PixelBuffer px(1024, 768);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) {
        auto* p = px.at(x, y);
        p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y),
        p[2] = static_cast<std::uint8_t>(x ^ y);
        p[3] = 255;
      }
    game->background = platform::gfx().createImage(px, platform::kImageDefault);
  }

  // Draws the current frame both ways, without moving anything on (draw
  // advances some animations by delta), and counts the pixels that differ.
  int differingPixels() {
    const float keep = delta;
    delta = 0;
    auto& g = platform::gfx();
    game->stillBoard.enabled = false;
    g.cls();
    game->draw();
    const platform::PixelBuffer direct = g.readFrame();
    game->stillBoard.enabled = true;
    g.cls();
    game->draw();
    const platform::PixelBuffer cached = g.readFrame();
    delta = keep;
    return testing_support::differingPixels(direct, cached);
  }

  // Frames of play, each compared; counts how often the canvas held the
  // ground only and the whole board.
  void playCompared(int n) {
    for (int i = 0; i < n; ++i) {
      game->update();
      ASSERT_EQ(differingPixels(), 0) << "frame " << framesSeen;
      ++framesSeen;
      if (game->stillBoard.held() == StillBoard::Held::Board) ++boardFrames;
      if (game->stillBoard.held() == StillBoard::Held::Ground) ++groundFrames;
      flipScreen();
    }
  }

  // Compared frames until nothing on the board moves.
  void restCompared(int limit = 300) {
    for (int i = 0; i < limit && !(game->pairsList.count() == 0 && restingBoard()); ++i) playCompared(1);
    playCompared(1);
  }

  int framesSeen = 0, boardFrames = 0, groundFrames = 0;
};

TEST_F(StillBoardTest, SamePictureThroughAMatchItsCascadeAndTheFlash) {
  // Swapping (2,0) with (2,1) lines up three 1s over marked tiles; kind 1
  // is a goal, so its chips fly to the counter. The bottom row is chained.
  board({"2345", "3412", "1211", "4536", "5263"}, {"1111", "1111", "1222", "1111", "1111"},
        {"0000", "0000", "0000", "0000", "1111"}, "1 2 3 4 5 6", "5 0 0 0 0 0");
  restCompared();
  EXPECT_GT(boardFrames, 0) << "a board at rest is drawn from the canvas";

  // The mouse wanders over the board, then picks a chip and lets it pulse.
  for (int c = 0; c < 4; ++c) {
    hp().setMouse(static_cast<float>(tile(1, c)->drawX), static_cast<float>(tile(1, c)->drawY));
    playCompared(3);
  }
  hp().setMouse(static_cast<float>(tile(2, 0)->drawX), static_cast<float>(tile(2, 0)->drawY));
  hp().pressMouse(1);
  playCompared(1);
  hp().releaseMouse(1);
  playCompared(20);
  ASSERT_EQ(game->picked, tile(2, 0));

  // The swap, the match, the flights and the refill, to rest.
  const int before = groundFrames;
  hp().setMouse(static_cast<float>(tile(2, 1)->drawX), static_cast<float>(tile(2, 1)->drawY));
  hp().pressMouse(1);
  playCompared(1);
  hp().releaseMouse(1);
  playCompared(60);
  restCompared();
  EXPECT_GT(groundFrames, before) << "moving chips are drawn over the canvas's ground";
  EXPECT_EQ(tile(2, 2)->id, 1) << "the marks under the match were cleared";
  EXPECT_TRUE(restingBoard());

  // The flash wave runs over the board on its own clock.
  level->blaskTime = now();
  playCompared(60);
}

TEST_F(StillBoardTest, ChangedGroundOrTilesAndLeavingTheScreenDrawAnew) {
  board({"1234", "3412", "1244", "3412"});
  level->blaskTime = now() + 60000;  // no flash wave in this test
  restCompared();
  EXPECT_EQ(game->stillBoard.held(), StillBoard::Held::Board);

  tile(1, 1)->id = TTile::kMarked;
  EXPECT_EQ(differingPixels(), 0);
  tile(0, 2)->chain = 1;
  EXPECT_EQ(differingPixels(), 0);
  game->background.reset();
  EXPECT_EQ(differingPixels(), 0);

  game->stillBoard.forget();
  EXPECT_EQ(game->stillBoard.held(), StillBoard::Held::Nothing);
  playCompared(1);
  EXPECT_EQ(game->stillBoard.held(), StillBoard::Held::Board);
}

}  // namespace
}  // namespace game_tests
