/*
 * Tests that a level miniature reads a level file's size, tile, chip and chain tables, gives an
 * empty miniature for a board it cannot show, and draws each cell at half size around a given
 * centre. The fixture fills the board's global picture tables with plain square pictures of
 * distinct colours, so a pixel read from the frame tells which layer drew it. Each test writes its
 * level file into the resource folder, passes it to CreateLevelMini, and then reads pixels from
 * what draw left on black. TearDown empties the tables again.
 */
#include "screens/TLevelMini.h"

#include <gtest/gtest.h>

#include "QuestScreensFixture.h"
#include "board/TChip.h"
#include "board/TTile.h"
#include "util/Log.h"

namespace {

using testing_support::Rgba;

// Board pictures of plain colours, put straight into the board's tables.
class LevelMiniTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    tileImages[0] = solid(48, Rgba{100, 100, 100, 255});
    tileImages[1] = solid(48, Rgba{0, 0, 220, 255});
    // At half scale the 80-pixel frame is 40 pixels across and a 48-pixel tile is 24, so the frame
    // shows (40 - 24) / 2 = 8 pixels beyond its tile on each side.
    frameImage = solid(80, Rgba{200, 150, 0, 255});
    chipImages[0] = solid(48, Rgba{0, 230, 0, 255});
    chainImage = solid(48, Rgba{230, 0, 0, 255});
  }
  void TearDown() override {
    // The tables are globals, so they are emptied here and no later test sees these pictures.
    tileImages.fill(nullptr);
    frameImage = chainImage = nullptr;
    chipImages.fill(nullptr);
    QuestScreensFixture::TearDown();
  }
  platform::ImagePtr solid(int size, Rgba colour) {
    auto img = platform::gfx().createImage(testing_support::solidPixels(size, size, colour), platform::kImageDefault);
    // The picture is centred on the drawn point, so the coordinates the tests give are cell
    // centres.
    img->midHandle();
    return img;
  }
  // The frame drawn by the miniature alone, on black.
  void drawAlone(TLevelMini& mini, int x, int y) {
    auto& g = platform::gfx();
    g.cls();
    mini.draw(x, y);
  }
};

TEST_F(LevelMiniTest, ReadsTheTablesStraightFromTheFile) {
  write("data/levels/level-3.txt",
        "level {\n\tdata {\n\t\tsize = 2, 3\n\t}\n"
        "\ttile {\n\t\trow0 = 1, 0, 2\n\t\trow1 = 1, 1, 1\n\t}\n"
        "\tchips {\n\t\trow0 = 4, 1, 0\n\t\trow1 = 0, 0, 2\n\t}\n"
        "\tchains {\n\t\tisChain = 1\n\t\trow0 = 0, 0, 1\n\t\trow1 = 1, 0, 0\n\t}\n}\n");
  auto mini = CreateLevelMini(gameDir + "data/levels/level-3.txt");
  EXPECT_EQ(mini->rows, 2);
  EXPECT_EQ(mini->cols, 3);
  EXPECT_EQ(mini->tile, (std::vector<std::vector<int>>{{1, 0, 2}, {1, 1, 1}}));
  EXPECT_EQ(mini->chip, (std::vector<std::vector<int>>{{4, 1, 0}, {0, 0, 2}}));
  EXPECT_EQ(mini->skul, (std::vector<std::vector<int>>{{0, 0, 1}, {1, 0, 0}}));
  // Three columns of 24-pixel cells give 72, and two rows give 48.
  EXPECT_EQ(mini->width, 72);
  EXPECT_EQ(mini->height, 48);
}

TEST_F(LevelMiniTest, ChainsNeedTheChainSwitch) {
  for (const char* chains :
       {"\tchains {\n\t\tisChain = 0\n\t\trow0 = 1, 1\n\t}\n", "\tchains {\n\t\trow0 = 1, 1\n\t}\n"}) {
    write("data/levels/level-4.txt",
          std::string("level {\n\tdata {\n\t\tsize = 1, 2\n\t}\n\ttile {\n\t\trow0 = 1, 1\n\t}\n") + chains + "}\n");
    auto mini = CreateLevelMini(gameDir + "data/levels/level-4.txt");
    // With isChain set to 0, or with no isChain line at all, every cell's chain entry is 0
    // whatever the rows say.
    EXPECT_EQ(mini->skul, (std::vector<std::vector<int>>{{0, 0}})) << chains;
  }
}

TEST_F(LevelMiniTest, UnreadableOrDamagedFilesGiveAnEmptyMiniature) {
  logs::LogCapture logged;
  auto missing = CreateLevelMini(gameDir + "data/levels/level-99.txt");
  // The second file parses, but a board of 100000 rows is refused with the logged line, which
  // leaves it as empty as the missing file.
  write("data/levels/level-5.txt", "level {\n\tdata {\n\t\tsize = 100000, 3\n\t}\n}\n");
  auto huge = CreateLevelMini(gameDir + "data/levels/level-5.txt");
  const std::string out = logged.take();
  for (const auto& mini : {missing, huge}) {
    EXPECT_EQ(mini->rows, 0);
    EXPECT_EQ(mini->cols, 0);
    EXPECT_EQ(mini->width, 0);
    EXPECT_TRUE(mini->tile.empty());
  }
  EXPECT_NE(out.find("board size 100000 x 3 cannot be shown"), std::string::npos) << out;
  drawAlone(*huge, 512, 384);  // draws nothing, without a fault
}

TEST_F(LevelMiniTest, NineColumnsAreHalfSizeAroundTheGivenCentre) {
  write("data/levels/level-6.txt",
        "level {\n\tdata {\n\t\tsize = 1, 9\n\t}\n\ttile {\n\t\trow0 = 1, 1, 1, 1, 1, 1, 1, 1, 1\n\t}\n}\n");
  auto mini = CreateLevelMini(gameDir + "data/levels/level-6.txt");
  EXPECT_EQ(mini->width, 216);
  drawAlone(*mini, 512, 300);
  EXPECT_EQ(miniCellW, 24);
  EXPECT_EQ(miniCellH, 24);
  // The row of nine cells is 216 wide, so the first centre is 512 - 108 = 404, and one row puts it
  // at y 300 - 12 = 288.
  EXPECT_EQ(mini->dx, 404);
  // Cell (0, 0): a 24-pixel tile centred on (404, 288).
  EXPECT_TRUE(near(framePixel(404, 288), Rgba{100, 100, 100, 255}, 2));
  // The last centre is 404 + 8 * 24 = 596. A point 11 pixels right of it is still inside the tile,
  // which spans 584 to 608.
  EXPECT_TRUE(near(framePixel(404 + 8 * 24 + 11, 288), Rgba{100, 100, 100, 255}, 2));
  // A point 23 pixels right of that centre is past the tile's edge at 608, so it is black.
  EXPECT_TRUE(near(framePixel(404 + 8 * 24 + 23, 288), Rgba{0, 0, 0, 255}, 2));
}

TEST_F(LevelMiniTest, ChipsAndChainsOnHolesAreDrawnWithoutFrameOrTile) {
  write("data/levels/level-7.txt",
        "level {\n\tdata {\n\t\tsize = 2, 3\n\t}\n"
        "\ttile {\n\t\trow0 = 1, 0, 2\n\t\trow1 = 0, 0, 0\n\t}\n"
        "\tchips {\n\t\trow0 = 1, 1, 0\n\t\trow1 = 0, 0, 0\n\t}\n"
        "\tchains {\n\t\tisChain = 1\n\t\trow0 = 0, 0, 0\n\t\trow1 = 0, 1, 0\n\t}\n}\n");
  auto mini = CreateLevelMini(gameDir + "data/levels/level-7.txt");
  // 476 = 512 - 72 / 2 and 360 = 384 - 48 / 2 place the cell centres noted below.
  drawAlone(*mini, 512, 384);
  // Centres: row 0 at y 360, row 1 at y 384; columns at x 476, 500, 524.
  const Rgba chip{0, 230, 0, 255}, frame{200, 150, 0, 255}, marked{0, 0, 220, 255}, chain{230, 0, 0, 255},
      black{0, 0, 0, 255};
  EXPECT_TRUE(near(framePixel(476, 360), chip, 2));    // chip on a plain tile
  EXPECT_TRUE(near(framePixel(500, 360), chip, 2));    // chip on a hole
  EXPECT_TRUE(near(framePixel(524, 360), marked, 2));  // marked tile, no chip
  EXPECT_TRUE(near(framePixel(500, 384), chain, 2));   // chain on a hole
  // Frames reach 8 pixels beyond their tiles, and only under tiles.
  EXPECT_TRUE(near(framePixel(476, 344), frame, 2));
  // Cell (0, 1) is a hole. The frames of its neighbours end at x 496 and x 504, so x 500 stays
  // black.
  EXPECT_TRUE(near(framePixel(500, 344), black, 2)) << framePixel(500, 344);
  // The frame of cell (0, 0) reaches down to 360 + 20 = 380, so y 376 is inside it.
  EXPECT_TRUE(near(framePixel(476, 376), frame, 2));
  // y 392 lies past that frame, and cell (1, 0) below is a hole with nothing drawn.
  EXPECT_TRUE(near(framePixel(476, 392), black, 2));
  // The graphics scale is still at half after the draw, the ratio of 24-pixel cells to 48-pixel
  // pictures.
  EXPECT_EQ(platform::gfx().scaleX(), 0.5f);
}

}  // namespace
