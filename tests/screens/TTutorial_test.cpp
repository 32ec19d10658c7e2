/*
 * Tests the tutorial, which slides a tip panel up over the screen that asked for it, shows one
 * tip's pictures and texts, and closes on OK. Its PREV and NEXT buttons are used only when
 * browsing. The fixture writes three tips, with lines of tutorial.txt as titles and texts. runUp
 * primes the frame timing with _prepareDelta, runs mainLoop on behalf of a CallerScreen, and
 * passes each frame to act only once the panel is fully up. CallerScreen counts its draws to show
 * it is redrawn under the tip. PeekingTutorial samples each finished frame. Other tests check that
 * pictures and the panel are held only while shown and that a missing one is reported once.
 */
#include "screens/TTutorial.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "QuestScreensFixture.h"
#include "board/TMainGame.h"
#include "effects/TCaption.h"
#include "formats/TFormatedText.h"
#include "util/Log.h"

namespace {

using testing_support::Rgba;

// A screen that asks for a tip, as the map and the options do.
class CallerScreen : public TEkran {
 public:
  // Counts how often the tutorial redraws its caller beneath the panel.
  void draw() override { ++draws; }
  int draws = 0;
};

// The tutorial with a look at each finished frame.
class PeekingTutorial : public TTutorial {
 public:
  std::function<void()> peek;
  void draw() override {
    TTutorial::draw();
    if (peek) peek();
  }
};

class TutorialTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    guiFile("gfx/gui/tutorial/en/tutorial.gui",
            {{"PREV", 170, 612, 220, 60}, {"OK", 402, 612, 220, 60}, {"NEXT", 634, 612, 220, 60}});
    picture("gfx/gui/tutorial/panel.png", 760, 580, Rgba{30, 30, 50, 255});
    picture("gfx/tips/swap.png", 40, 40, Rgba{250, 0, 250, 255});
    write("txt/en/tutorial.txt", "Swapping\nSwap two chips.\nGlowing tiles\nClear them all.\nThe map\n");
    write("data/tips.txt",
          "tips {\n\ti = 3\n"
          "\ttip1 {\n\t\ttitle = 1\n\t\timages = 1\n\t\timg1 = \"gfx/tips/swap.png\", \"300\", \"260\"\n"
          "\t\ttexts = 1\n\t\ttxt1 = 2, 200, 320, 600\n\t\ttxtFont1 = 0\n\t}\n"
          "\ttip2 {\n\t\ttitle = 3\n\t\timages = 0\n\t\ttexts = 1\n\t\ttxt1 = 4, 200, 320, 600\n\t\ttxtFont1 = 1\n\t}\n"
          "\ttip3 {\n\t\ttitle = 5\n\t}\n}\n");
  }

  // Runs the tutorial; `act` sees each frame once the panel is up.
  int runUp(int id, int browse, std::function<bool(int)> act) {
    // The caller's loop has been running: frames are one 60th apart.
    tutorial._prepareDelta();
    // act runs only while showPer is 1. Its true result ends this frame's hook work, not the loop.
    return runLoop([&] { return tutorial.mainLoop(&caller, id, browse); },
                   [&](int frame) { return tutorial.showPer == 1 && act(frame); });
  }

  CallerScreen caller;
  PeekingTutorial tutorial;
};

TEST_F(TutorialTest, ReadsTipsWithTheirPicturesAndTexts) {
  tutorial.setup();
  ASSERT_EQ(tutorial.tips.size(), 3u);
  const TTip& first = *tutorial.getTipById(1);
  EXPECT_EQ(first.title, "Swapping");
  ASSERT_EQ(first.images.size(), 1u);
  EXPECT_EQ(first.images[0].path, "gfx/tips/swap.png");
  EXPECT_EQ(first.images[0].x, 300);
  EXPECT_EQ(first.images[0].y, 260);
  ASSERT_EQ(first.texts.size(), 1u);
  EXPECT_EQ(first.texts[0].x, 200);
  // txtFont 0 selects the tutorial's font, and 1 selects font2.
  EXPECT_EQ(first.texts[0].txt->font, tutorial.font);
  EXPECT_EQ(tutorial.getTipById(2)->texts[0].txt->font, tutorial.font2);
  // An unknown id gives null.
  EXPECT_EQ(tutorial.getTipById(4), nullptr);
}

TEST_F(TutorialTest, PrevAndNextWrapAround) {
  tutorial.setup();
  std::vector<int> seen;
  int lastClick = -10;
  const char* const script[] = {"PREV", "PREV", "NEXT", "NEXT", "NEXT", "OK"};
  std::size_t next = 0;
  // Starting at tip 1 and browsing, PREV goes to 3, then 2; NEXT goes to 3, then wraps to 1, then
  // 2. Each id is recorded just before the following click.
  const int result = runUp(1, 1, [&](int frame) {
    if (frame - lastClick < 3) return false;
    if (next > 0) seen.push_back(tutorial.actTip ? tutorial.actTip->id : 0);
    click(*tutorial.gui, script[next]);
    lastClick = frame;
    return ++next == std::size(script);
  });
  // Closing a tip with OK makes mainLoop return 0.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 3, 1, 2}));
  EXPECT_EQ(tutorial.showPer, 0);
}

TEST_F(TutorialTest, WithoutBrowsingPrevAndNextAreHiddenAndDead) {
  tutorial.setup();
  int lastClick = -10;
  int step = 0;
  // With browse 0, the NEXT and PREV clicks change nothing, and OK still closes the panel.
  runUp(8, 0, [&](int frame) {
    if (frame - lastClick < 3) return false;
    lastClick = frame;
    const char* ids[] = {"NEXT", "PREV", "OK"};
    click(*tutorial.gui, ids[step]);
    return ++step == 3;
  });
  EXPECT_EQ(tutorial.gui->GetObject("NEXT")->visible, 0);
  EXPECT_EQ(tutorial.gui->GetObject("PREV")->visible, 0);
  // Tip 8 does not exist here: an empty panel, and OK still closes it.
  EXPECT_EQ(tutorial.actTip, nullptr);
}

TEST_F(TutorialTest, ClicksWhileThePanelRisesAreIgnored) {
  tutorial.setup();
  int clicksWhileRising = 0;
  int lastClick = -10;
  bool closedEarly = false;
  tutorial._prepareDelta();
  runLoop([&] { return tutorial.mainLoop(&caller, 1, 1); },
          [&](int frame) {
            if (frame - lastClick < 3) return false;
            // While the panel is below 0.8, clicks alternate OK and NEXT. None of them may close
            // it or change the tip.
            if (tutorial.showPer < 0.8f) {
              click(*tutorial.gui, clicksWhileRising % 2 == 0 ? "OK" : "NEXT");
              lastClick = frame;
              ++clicksWhileRising;
              return false;
            }
            if (tutorial.showPer < 1) return false;
            // A dShowPer of 0 means a close has begun. Either that or a different tip would show
            // that an early click counted.
            if (tutorial.dShowPer == 0 || tutorial.actTip->id != 1) closedEarly = true;
            click(*tutorial.gui, "OK");
            return true;
          });
  EXPECT_GE(clicksWhileRising, 4);
  EXPECT_FALSE(closedEarly);
}

TEST_F(TutorialTest, MissingPictureIsReportedAndTheTipShownWithoutIt) {
  write("data/tips.txt",
        "tips {\n\ti = 1\n\ttip1 {\n\t\ttitle = 1\n\t\timages = 1\n"
        "\t\timg1 = \"gfx/tips/lost.png\", \"10\", \"20\"\n\t}\n}\n");
  logs::LogCapture logged;
  tutorial.setup();
  // Said when the tip is first shown, and only then.
  EXPECT_EQ(logged.take().find("missing picture"), std::string::npos);
  EXPECT_TRUE(hsys().messageBoxes().empty());
  ASSERT_EQ(tutorial.tips.size(), 1u);
  ASSERT_EQ(tutorial.tips[0]->images.size(), 1u);
  // Showing the tip twice shows that the report comes only with the first showing.
  for (int run = 0; run < 2; ++run) {
    // Shown without it.
    runUp(1, 0, [&](int) {
      click(*tutorial.gui, "OK");
      return true;
    });
    EXPECT_EQ(tutorial.showPer, 0);
    EXPECT_EQ(tutorial.tips[0]->images[0].img, nullptr);
    const std::string out = logged.take();
    EXPECT_EQ(out.find("Tip 1: missing picture") != std::string::npos, run == 0) << run << out;
    // The count is still one after the second run, so the message box also appears only once.
    ASSERT_EQ(hsys().messageBoxes().size(), 1u);
    EXPECT_EQ(hsys().messageBoxes()[0], "img: gfx/tips/lost.png     FILETYPE: 0");
  }
}

TEST_F(TutorialTest, ThePanelIsHeldOnlyWhileShownAndAMissingOneIsReportedWhenFirstNeeded) {
  tutorial.setup();
  EXPECT_EQ(tutorial.panel.img(), nullptr);
  bool heldWhileUp = false;
  const auto closeAtOnce = [&](int) {
    heldWhileUp = tutorial.panel.img() != nullptr;
    click(*tutorial.gui, "OK");
    return true;
  };
  runUp(1, 0, closeAtOnce);
  EXPECT_TRUE(heldWhileUp);
  EXPECT_EQ(tutorial.panel.img(), nullptr);

  // The panel file is removed before a fresh tutorial is set up, so the missing panel is only
  // discovered when it is first shown.
  std::remove((gameDir + "gfx/gui/tutorial/panel.png").c_str());
  PeekingTutorial missing;
  logs::LogCapture logged;
  missing.setup();
  EXPECT_EQ(logged.take().find("tutorial/panel.png"), std::string::npos);
  for (int run = 0; run < 2; ++run) {
    missing._prepareDelta();
    runLoop([&] { return missing.mainLoop(&caller, 1, 0); },
            [&](int) {
              if (missing.showPer != 1) return false;
              click(*missing.gui, "OK");
              return true;
            });
    const std::string out = logged.take();
    const bool reported = out.find("Missing picture: " + gameDir + "gfx/gui/tutorial/panel.png") != std::string::npos;
    // Said the first time the panel is needed, not every time.
    EXPECT_EQ(reported, run == 0) << run << out;
    EXPECT_EQ(missing.showPer, 0);
  }
}

TEST_F(TutorialTest, DrawsTheTipOverTheCallerAndSlidesAway) {
  tutorial.setup();
  Rgba picturePixel;
  bool pictureHeld = false;
  tutorial.peek = [&] {
    // (320, 280) lies inside the 40 x 40 picture placed at (300, 260), sampled once the panel has
    // settled.
    if (tutorial.showPer == 1 && tutorial.dShowPer == 1) picturePixel = framePixel(320, 280);
    pictureHeld = tutorial.getTipById(1)->images[0].img != nullptr;
  };
  runUp(1, 0, [&](int) {
    click(*tutorial.gui, "OK");
    return true;
  });
  EXPECT_TRUE(near(picturePixel, Rgba{250, 0, 250, 255}, 2)) << picturePixel;
  // More than 40 caller draws show that the caller is drawn on every frame under the tip.
  EXPECT_GT(caller.draws, 40);
  // The tip's picture is held while the tip is shown, and let go with the panel.
  EXPECT_TRUE(pictureHeld);
  EXPECT_EQ(tutorial.getTipById(1)->images[0].img, nullptr);
}

TEST_F(TutorialTest, ClosingATipOfTheGameStartsItsStartCaption) {
  tutorial.setup();
  TMainGame game;
  mainGame = &game;
  tutorial._prepareDelta();
  // With the game as caller, closing the tip gives the game a caption of type 0. Until then it has
  // none.
  runLoop([&] { return tutorial.mainLoop(&game, 1, 0); },
          [&](int) {
            if (tutorial.showPer != 1) return false;
            EXPECT_EQ(game.actCaption, nullptr);
            click(*tutorial.gui, "OK");
            return true;
          });
  ASSERT_NE(game.actCaption, nullptr);
  EXPECT_EQ(game.actCaption->typ, 0);
  mainGame = nullptr;
}

}  // namespace
