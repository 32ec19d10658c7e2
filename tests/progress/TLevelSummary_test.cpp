/*
 * These tests cover the level summary screen. prepare pays the level's score plus a time bonus
 * into the current profile's cash and builds eight text lines, label and value in turn. The lines
 * slide into place frame by frame on the headless clock, and a click on OK fades the screen and
 * ends mainLoop with 0. The fixture builds the main game screen with an empty level and points the
 * global currentProfile at a local profile before setup and _prepareDelta run.
 */
#include "progress/TLevelSummary.h"

#include <gtest/gtest.h>

#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "core/Globals.h"
#include "game/Game.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "progress/TProfile.h"
#include "support/GameFixture.h"

namespace {

class LevelSummaryTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Builds nothing if the base fixture already failed.
    if (HasFatalFailure()) return;
    createScreens({ScreenId::kMainGame});
    game = mainGame;
    game->level = std::make_shared<TLevel>();
    // prepare pays into whatever currentProfile points at, so this is the local profile.
    currentProfile = &profile;
    summary.setup();
    summary._prepareDelta();
  }
  void TearDown() override {
    currentProfile = nullptr;
    GameFixture::TearDown();
  }

  // The texts of the eight lines, label and value by turn.
  std::vector<std::string> lineTexts() const {
    std::vector<std::string> out;
    for (const auto& line : summary.infoTexts) out.push_back(line->txt);
    return out;
  }

  TMainGame* game = nullptr;
  TProfile profile;
  TLevelSummary summary;
};

TEST_F(LevelSummaryTest, PaysTheScoreAgainWithTheTimeBonus) {
  // 5000 before the level, 1200 points earned during play (already in the
  // cash), won in 2:30.
  profile.cash = 6200;
  game->level->score = 1200;
  game->level->m = 2;
  game->level->s = 30;
  game->level->tilesAtStart = 14;
  summary.prepare();
  EXPECT_EQ(profile.cash, 8400);
  const std::vector<std::string> texts = lineTexts();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[1], "1000");
  EXPECT_EQ(texts[3], "14");
  EXPECT_EQ(texts[5], "1200");
  EXPECT_EQ(texts[7], "8400");
  EXPECT_EQ(texts[0], summary.txtTimeBonus);
  EXPECT_EQ(texts[6], summary.txtTotal);
}

TEST_F(LevelSummaryTest, SlowLevelsEarnNoBonusButStillTheScore) {
  struct Case {
    int g, m, bonus;
  };
  // Each case pairs two level clock fields with the expected bonus. {0, 0} pays 5000 and {0, 7}
  // pays 10; the rest pay nothing, while the 300 score is always paid.
  for (const Case& c : {Case{0, 8, 0}, Case{0, 12, 0}, Case{1, 0, 0}, Case{0, 0, 5000}, Case{0, 7, 10}}) {
    profile.cash = 100;
    game->level->score = 300;
    game->level->g = c.g;
    game->level->m = c.m;
    summary.prepare();
    EXPECT_EQ(profile.cash, 100 + 300 + c.bonus) << c.g << ":" << c.m;
    EXPECT_EQ(lineTexts()[1], std::to_string(c.bonus));
  }
}

TEST_F(LevelSummaryTest, LinesSlideInOneAfterAnotherAndSettleOnTheirAnchors) {
  summary.prepare();
  ASSERT_EQ(summary.infoTexts.size(), 8u);
  const int start = platform::sys().millisecs();
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& line = summary.infoTexts[i];
    // Labels (even lines) slide in from one side and values from the other. Each pair shares a
    // row, with rows 40 apart starting at 360.
    EXPECT_EQ(line->vx, i % 2 == 0 ? -1.0f : 1.0f);
    EXPECT_EQ(line->y, 360.0f + 40.0f * static_cast<float>(i / 2));
  }
  EXPECT_EQ(summary.infoTexts[0]->time, start + 500);
  // The first line starts 500 ms after prepare and the eighth 1750 ms after it.
  EXPECT_EQ(summary.infoTexts[7]->time, start + 1750);

  // Nothing moves before its start time; 50 frames later it is in place.
  delta = 1.0f;
  for (auto& line : summary.infoTexts) line->update();
  EXPECT_EQ(summary.infoTexts[0]->p, 0.0f);
  // Moving the clock to the last start time lets every line move. 49 frames leave the last line
  // short, and the fiftieth lands it.
  hsys().setClock(start + 1750);
  for (int f = 0; f < 49; ++f)
    for (auto& line : summary.infoTexts) line->update();
  EXPECT_LT(summary.infoTexts[7]->p, 1.0f);
  for (auto& line : summary.infoTexts) line->update();
  EXPECT_EQ(summary.infoTexts[7]->p, 1.0f);  // the fiftieth frame lands it
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& line = summary.infoTexts[i];
    SetImageFont(line->font);
    const float w = static_cast<float>(TextWidth(line->txt));
    EXPECT_FLOAT_EQ(line->a, 1.0f);
    // Labels end at x 530, right-aligned by their own width, and values begin at 554.
    EXPECT_FLOAT_EQ(line->dx, i % 2 == 0 ? 530.0f - w : 554.0f) << line->txt;
  }
}

TEST_F(LevelSummaryTest, OkFadesOutAtOnceAndTheLoopReturnsZero) {
  profile.cash = 50;
  int frame = 0;
  int okFrame = 0;
  hsys().onPoll([&](int) {
    ++frame;
    // Press OK early, before the last lines have appeared.
    if (frame == 30) {
      TGuiObject* ok = summary.gui->GetObject("OK");
      ASSERT_NE(ok, nullptr);
      // Clicks the centre of OK's rectangle at frame 30.
      hp().setMouse(ok->dim.x + ok->dim.w / 2, ok->dim.y + ok->dim.h / 2);
      hp().clickMouse(1);
      okFrame = frame;
    }
  });
  EXPECT_EQ(summary.mainLoop(), 0);
  EXPECT_EQ(summary.fade, 1.0f);
  EXPECT_LT(frame - okFrame, 30);  // twenty frames of fade after the click
  // The last line had not arrived yet, so OK does not wait for the animation.
  EXPECT_LT(summary.infoTexts.back()->p, 1.0f);
  // The level clock is zero here, which pays the full 5000 bonus.
  EXPECT_EQ(profile.cash, 50 + 5000);
}

}  // namespace
