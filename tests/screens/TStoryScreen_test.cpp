/*
 * Tests the story screen. It shows the slides of data/storyN.txt with a fade-in, cross-fades to
 * the next slide on each click of "continue", and returns the screen code that the file's atEnd
 * names. PeekingStoryScreen calls a hook after each draw, so tests can sample the finished frame.
 * storyFile writes story files, and runClicking drives mainLoop, clicking only when its guard
 * agrees and at least three frames after the last click. Further cases cover files that fall back
 * to the map, missing pictures and text, and the mapping done by StoryEndCode.
 */
#include "screens/TStoryScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QuestScreensFixture.h"
#include "core/ScreenCodes.h"
#include "formats/TFormatedText.h"
#include "util/Log.h"

namespace {

using testing_support::Rgba;

// The story screen with a look at each finished frame.
class PeekingStoryScreen : public TStoryScreen {
 public:
  std::function<void()> peek;
  // The hook runs after the full draw, so framePixel sees the finished frame.
  void draw() override {
    TStoryScreen::draw();
    if (peek) peek();
  }
};

class StoryScreenTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    guiFile("gfx/gui/storyScreen/en/storyScreen.gui", {{"continue", 800, 700, 180, 50}});
    picture("gfx/gui/storyScreen/panel.png", 1024, 80, Rgba{40, 30, 60, 255});
    picture("gfx/stories/red.png", 1024, 768, Rgba{200, 0, 0, 255});
    picture("gfx/stories/blue.png", 1024, 768, Rgba{0, 0, 200, 255});
    picture("gfx/stories/green.png", 1024, 768, Rgba{0, 200, 0, 255});
    // Slide txt numbers pick these lines: 1 is "The hero sets off.", 2 is "A bar at dusk." and 3
    // is "THE END".
    write("txt/en/story.txt", "The hero sets off.\nA bar at dusk.\nTHE END\n");
    screen.setup();
  }

  // A story file with the given end text and slides (picture, text line, spec).
  struct Slide {
    const char* img;
    int txt;
    int spec;
  };
  void storyFile(int n, const std::string& atEnd, std::initializer_list<Slide> slides) {
    // Writes atEnd in quotes and i as the slide count, then part1..partN, each with img, txt and
    // spec.
    std::string text = "story {\n\tatEnd = \"" + atEnd + "\"\n\ti = " + std::to_string(slides.size()) + "\n";
    int k = 0;
    for (const Slide& s : slides) {
      ++k;
      text += "\tpart" + std::to_string(k) + " {\n\t\timg = \"" + s.img + "\"\n\t\ttxt = " + std::to_string(s.txt) +
              "\n\t\tspec = " + std::to_string(s.spec) + "\n\t}\n";
    }
    write("data/story" + std::to_string(n) + ".txt", text + "}\n");
  }

  // Runs the screen, clicking "continue" whenever `wantClick` says so; a
  // click takes two frames (press, release), so clicks are spaced by three.
  int runClicking(std::function<bool(int)> wantClick) {
    // -10 lets the first click happen on frame 0.
    int lastClick = -10;
    return runLoop([&] { return screen.mainLoop(); },
                   [&](int frame) {
                     if (frame - lastClick >= 3 && wantClick(frame)) {
                       click(*screen.gui, "continue");
                       lastClick = frame;
                     }
                     return false;
                   });
  }

  PeekingStoryScreen screen;
};

TEST_F(StoryScreenTest, ThreeSlidesNeedThreeClicksAndEndWhereTheFileSays) {
  storyFile(3, "MAPA",
            {{"gfx/stories/red.png", 1, 0}, {"gfx/stories/blue.png", 2, 0}, {"gfx/stories/green.png", 3, 1}});
  // parts[2] carries spec 1, which LoadStory keeps, as the next lines check.
  screen.LoadStory(3);
  ASSERT_EQ(screen.story->parts.size(), 3u);
  EXPECT_EQ(screen.story->parts[2]->spec, 1);
  ASSERT_EQ(screen.story->parts[0]->text->texts.size(), 1u);
  EXPECT_EQ(screen.story->parts[0]->text->texts[0], "The hero sets off.");

  int clicks = 0;
  std::vector<int> slidesLeft;
  const int code = runClicking([&](int) {
    // One click once everything has settled: the fade-in and the last cross-fade.
    if (screen.fade != 0 || screen.dFade != 0 || screen.pa != 1) return false;
    ++clicks;
    slidesLeft.push_back(static_cast<int>(screen.story->parts.size()));
    return true;
  });
  EXPECT_EQ(code, screen::kMap);
  EXPECT_EQ(clicks, 3);
  // Each click drops the shown slide from parts, so the counts recorded before each click fall
  // from 2 to 1 to 0.
  EXPECT_EQ(slidesLeft, (std::vector<int>{2, 1, 0}));
  // The story is told once: running again without loading goes on at once.
  logs::LogCapture logged;
  // The slides are used up, so mainLoop returns kMap at once and logs that no slide is left.
  EXPECT_EQ(screen.mainLoop(), screen::kMap);
  EXPECT_NE(logged.take().find("No story slide to show"), std::string::npos);
}

TEST_F(StoryScreenTest, EverySlideIsShownWhileNoMoreThanTwoAreHeld) {
  storyFile(3, "MAPA",
            {{"gfx/stories/red.png", 1, 0}, {"gfx/stories/blue.png", 2, 0}, {"gfx/stories/green.png", 3, 0}});
  screen.LoadStory(3);
  ASSERT_EQ(screen.story->parts.size(), 3u);
  // Copying the shared_ptrs keeps every part in view after it leaves story->parts, so the test can
  // see when each picture is freed.
  const std::vector<std::shared_ptr<TStoryPart>> parts(screen.story->parts.begin(), screen.story->parts.end());
  // The first slide and the next one wait loaded; the third only once the
  // first has gone.
  EXPECT_NE(parts[0]->img, nullptr);
  EXPECT_NE(parts[1]->img, nullptr);
  EXPECT_EQ(parts[2]->img, nullptr);
  int mostHeld = 0;
  std::vector<Rgba> settled;
  screen.peek = [&] {
    int held = 0;
    // Counts parts whose picture is loaded. The copies keep the parts alive, but not their
    // pictures.
    for (const auto& part : parts) held += part->img ? 1 : 0;
    mostHeld = std::max(mostHeld, held);
    if (screen.fade == 0 && screen.dFade == 0 && screen.pa == 1) {
      const Rgba p = framePixel(512, 400);
      // Records a colour only when it changes, so three settled slides give exactly three entries.
      if (settled.empty() || !near(settled.back(), p, 2)) settled.push_back(p);
    }
  };
  const int code = runClicking([&](int) { return screen.fade == 0 && screen.dFade == 0 && screen.pa == 1; });
  EXPECT_EQ(code, screen::kMap);
  EXPECT_LE(mostHeld, 2);
  ASSERT_EQ(settled.size(), 3u);
  EXPECT_TRUE(near(settled[0], Rgba{200, 0, 0, 255}, 2)) << settled[0];
  EXPECT_TRUE(near(settled[1], Rgba{0, 0, 200, 255}, 2)) << settled[1];
  EXPECT_TRUE(near(settled[2], Rgba{0, 200, 0, 255}, 2)) << settled[2];
}

TEST_F(StoryScreenTest, ClicksDuringTheFadeInAreIgnored) {
  // atEnd MAIN_GAME makes the screen return kGame.
  storyFile(1, "MAIN_GAME", {{"gfx/stories/red.png", 1, 0}, {"gfx/stories/blue.png", 2, 0}});
  screen.LoadStory(1);
  int clicksDuringFade = 0;
  int quietFrames = 0;
  bool slideChangedByFadeClicks = false;
  const int code = runClicking([&](int) {
    // Clicks that end well before the fade-in does.
    if (screen.fade > 0.2f && screen.dFade == 0) {
      ++clicksDuringFade;
      return true;
    }
    // A few frames after the fade-in, still the first slide: then go on.
    if (quietFrames++ < 6) {
      // A leftover old part, or any slide count other than one, would mean a click during the
      // fade-in moved the story on.
      if (screen.oldPart || screen.story->parts.size() != 1) slideChangedByFadeClicks = true;
      return false;
    }
    return screen.dFade == 0 && screen.pa == 1;
  });
  EXPECT_EQ(code, screen::kGame);
  EXPECT_GE(clicksDuringFade, 5);
  EXPECT_FALSE(slideChangedByFadeClicks);
}

TEST_F(StoryScreenTest, CrossFadeDrawsTheNewSlideOverTheOld) {
  storyFile(2, "CREDITS", {{"gfx/stories/red.png", 1, 0}, {"gfx/stories/blue.png", 2, 0}});
  screen.LoadStory(2);
  Rgba first, middle, last;
  int clickedAt = 0;
  int frame = 0;
  screen.peek = [&] {
    // The frame counter lives in the hook, because this test calls mainLoop directly instead of
    // going through runLoop.
    ++frame;
    const Rgba p = framePixel(512, 400);
    if (clickedAt == 0 && screen.fade == 0) {
      first = p;
      click(*screen.gui, "continue");
      clickedAt = frame;
    } else if (clickedAt && frame == clickedAt + 12) {
      middle = p;  // the click counted at clickedAt + 2: ten frames into the cross-fade
    } else if (clickedAt && frame == clickedAt + 25) {
      last = p;
      click(*screen.gui, "continue");
    }
  };
  const int code = screen.mainLoop();
  EXPECT_EQ(code, screen::kCredits);
  EXPECT_TRUE(near(first, Rgba{200, 0, 0, 255}, 2)) << first;
  // Half-way through, the frame mixes red and blue, so both channels are above 40.
  EXPECT_GT(middle.r, 40) << middle;
  EXPECT_GT(middle.b, 40) << middle;
  EXPECT_TRUE(near(last, Rgba{0, 0, 200, 255}, 2)) << last;
}

TEST_F(StoryScreenTest, FilesThatCannotBeShownLeadToTheMap) {
  struct Case {
    const char* name;
    std::string atEnd;
    bool slides;
    const char* diagnostic;
    std::size_t parts;
  };
  const Case cases[] = {
      {"unknown end", "HOME", true, "data/story7.txt: unknown end \"HOME\", the map follows the story", 1},
      {"no end", "", true, "data/story7.txt: unknown end \"\"", 1},
      {"no slides", "CREDITS", false, "data/story7.txt has no slides, the map follows", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.slides)
      storyFile(7, c.atEnd, {{"gfx/stories/red.png", 1, 0}});
    else
      storyFile(7, c.atEnd, {});
    logs::LogCapture logged;
    screen.LoadStory(7);
    const std::string out = logged.take();
    EXPECT_NE(out.find(c.diagnostic), std::string::npos) << out;
    EXPECT_EQ(screen.story->atEnd, screen::kMap);
    EXPECT_EQ(screen.story->parts.size(), c.parts);
  }
  // The last one, without slides, goes on to the map without a frame.
  logs::LogCapture logged;
  // The last case loaded no slides, so mainLoop returns kMap without drawing a frame.
  EXPECT_EQ(screen.mainLoop(), screen::kMap);
  logged.take();
}

TEST_F(StoryScreenTest, MissingPictureAndTextStillShowTheSlide) {
  storyFile(5, "MAPA", {{"gfx/stories/none.png", 9, 0}});
  logs::LogCapture logged;
  screen.LoadStory(5);
  const std::string out = logged.take();
  EXPECT_NE(out.find("Missing picture: " + gameDir + "gfx/stories/none.png"), std::string::npos) << out;
  ASSERT_EQ(screen.story->parts.size(), 1u);
  EXPECT_EQ(screen.story->parts[0]->img, nullptr);
  // The out-of-range line is replaced by this text instead of failing.
  EXPECT_EQ(screen.story->parts[0]->text->texts[0], "(BEYOND TEXT ARRAY LENGTH!)");
}

TEST(StoryEndCode, NamesTheMapTheGameAndTheCredits) {
  EXPECT_EQ(StoryEndCode("MAPA"), screen::kMap);
  EXPECT_EQ(StoryEndCode("MAIN_GAME"), screen::kGame);
  EXPECT_EQ(StoryEndCode("CREDITS"), screen::kCredits);
  // Matching is case-sensitive, and any unknown or empty name gives 0.
  EXPECT_EQ(StoryEndCode("mapa"), 0);
  EXPECT_EQ(StoryEndCode(""), 0);
}

}  // namespace
