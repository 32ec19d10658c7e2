/*
 * Tests the quest map screen against pictures, gui layouts, texts and ten level files that SetUp
 * writes into the game directory before each test. MapScreenTest builds the map and a profile at
 * level 7, and frameWithMouseAt drives single update and draw frames. MapFlowTest adds the
 * tutorial, the level browser and the main game. Its runMap feeds the map's main loop a script of
 * steps, each waiting on a guard such as mapIdle, tipUp or browserUp. The screen and profile
 * globals are set in SetUp and cleared in TearDown so that no test sees another's screens.
 */
#include "progress/TMapScreen.h"

#include <gtest/gtest.h>

#include "QuestScreensFixture.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "core/ScreenCodes.h"
#include "core/TMouse.h"
#include "progress/TProfile.h"
#include "screens/TShowLevels.h"
#include "screens/TTutorial.h"

namespace {

using testing_support::Rgba;

// Each picture gets its own fill colour, so a pixel check can tell apart the dark map, the light
// map, a plain marker, the reached marker and a stage marker.
const Rgba kDark{10, 10, 40, 255}, kLight{150, 150, 200, 255}, kMarker{0, 200, 0, 255}, kReached{250, 200, 0, 255},
    kStage{0, 120, 250, 255};

// Counts the tips the map asks for.
class CountingTutorial : public TTutorial {
 public:
  std::vector<int> shown;
  // Records the tip id and then runs the real tutorial, so the tip still shows and needs its OK
  // click.
  int mainLoop(TEkran* caller, int tipId, int browse) override {
    shown.push_back(tipId);
    return TTutorial::mainLoop(caller, tipId, browse);
  }
};

class MapScreenTest : public quest_test::QuestScreensFixture {
 protected:
  void SetUp() override {
    QuestScreensFixture::SetUp();
    // If the base fixture failed fatally, the files below would be written into a directory that
    // was not set up.
    if (HasFatalFailure()) return;
    mouse = ::mouse;
    picture("gfx/gui/mapScreen/backDark.jpg", 1024, 768, kDark);  // PNG bytes: the reader tells by content
    picture("gfx/gui/mapScreen/back.jpg", 1024, 768, kLight);
    picture("gfx/gui/mapScreen/panel.png", 1024, 80, Rgba{60, 40, 20, 255});
    picture("gfx/gui/mapScreen/arrow.png", 20, 20, Rgba{255, 255, 255, 255});
    picture("gfx/gui/mapScreen/overPanel.png", 160, 40, Rgba{40, 40, 40, 255});
    picture("gfx/gui/mapScreen/levelImg0.png", 20, 20, kMarker);
    // The reached look is solid only on its right half.
    platform::PixelBuffer half = testing_support::solidPixels(20, 20, kReached);
    // Clearing the alpha of columns 0 to 9 makes only the right half hittable. The hover test
    // relies on this: at x 713 no marker is hit, while at x 725 marker 7 is.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 10; ++x) half.at(x, y)[3] = 0;
    // Written with savePng rather than picture, because picture produces a solid image.
    ASSERT_TRUE(platform::savePng(half, gameDir + "gfx/gui/mapScreen/levelImg1.png"));
    picture("gfx/gui/mapScreen/stageImg0.png", 24, 32, kStage);
    picture("gfx/gui/mapScreen/stageImg1.png", 24, 32, kStage);
    picture("gfx/point.png", 2, 2, Rgba{255, 255, 255, 255});
    // The 22 empty lines put "Play level" and "Level" on the lines the map takes its words from,
    // as ReadsOneMarkerPerLevelInFileOrder checks.
    write("txt/en/options.txt", std::string(22, '\n') + "Play level\nLevel\n");
    guiFile("gfx/gui/mapScreen/en/mapScreen.gui",
            {{"MENU", 40, 698, 220, 60}, {"HELP", 402, 698, 220, 60}, {"CONTINUE", 764, 698, 220, 60}});
    // Ten markers in a row at y 300, the first a stage marker.
    std::string levels = "levels {\n\ti = 10\n";
    // Each entry is the image kind, then x and y. Level k sits at x = 20 + 100k, so level 1 is at
    // 120 and level 10 at 1020. Only level 1 uses image kind 1, the stage marker.
    for (int k = 1; k <= 10; ++k)
      levels += "\tlevel" + std::to_string(k) + " = " + (k == 1 ? "1" : "0") + ", " + std::to_string(20 + 100 * k) +
                ", 300\n";
    write("data/levels.txt", levels + "}\n");
    // Level k gets "size = k, 2", and the flow tests then find k rows: level 3 has 3 rows and
    // level 7 has 7.
    for (int k = 1; k <= 10; ++k)
      write("data/levels/level-" + std::to_string(k) + ".txt",
            "level {\n\tdata {\n\t\tsize = " + std::to_string(k) + ", 2\n\t}\n}\n");
    // setup runs only after every file above exists, since it reads them.
    map.setup();
    mapScreen = &map;
    // At level 7, marker 7 is the reached one and markers 8 to 10 stay hidden until a test changes
    // these values.
    profile.questLevelId = 7;
    profile.highestLevel = 7;
    currentProfile = &profile;
  }
  // Clears every global the tests set, so a later test never finds a screen or profile that was
  // destroyed with this fixture.
  void TearDown() override {
    mapScreen = nullptr;
    tutorialScreen = nullptr;
    showLevels = nullptr;
    mainGame = nullptr;
    currentProfile = nullptr;
    pointImages = {};
    pointerImage = nullptr;
    QuestScreensFixture::TearDown();
  }

  // One frame of the map with the mouse at (x, y).
  void frameWithMouseAt(float x, float y) {
    hp().setMouse(x, y);
    platform::gfx().cls();
    map.update();
    map.draw();
  }

  TMouse* mouse = nullptr;
  TMapScreen map;
  TProfile profile;
};

TEST_F(MapScreenTest, ReadsOneMarkerPerLevelInFileOrder) {
  ASSERT_EQ(map.levels.size(), 10u);
  EXPECT_EQ(map.levels[0]->n, 1);
  EXPECT_EQ(map.levels[0]->imgN, 1);
  EXPECT_EQ(map.levels[9]->n, 10);
  // 20 + 100 * 10 = 1020.
  EXPECT_EQ(map.levels[9]->x, 1020);
  EXPECT_EQ(map.levels[9]->y, 300);
  EXPECT_EQ(map.txtLevel, "Level");
  EXPECT_EQ(map.txtPlay, "Play level");
}

TEST_F(MapScreenTest, MarkersBeyondTheReachedOneAreNeitherDrawnNorHit) {
  map.prepare();
  // Zeroing fade skips the fade-in, so the first frame already shows the map at full strength.
  map.fade = 0;
  frameWithMouseAt(825, 300);  // marker 8
  EXPECT_EQ(map.overLevel, nullptr);
  // Marker 8 lies beyond the reached level, so the dark background shows at its place.
  EXPECT_TRUE(near(framePixel(825, 300), kDark, 2)) << framePixel(825, 300);
  EXPECT_TRUE(near(framePixel(620, 300), kMarker, 2));  // marker 6
  frameWithMouseAt(325, 300);                           // marker 3
  ASSERT_NE(map.overLevel, nullptr);
  EXPECT_EQ(map.overLevel->n, 3);
  // Marker 7 is the reached one: its right half pulses, its left half is see-through.
  frameWithMouseAt(725, 300);
  ASSERT_NE(map.overLevel, nullptr);
  EXPECT_EQ(map.overLevel->n, 7);
  frameWithMouseAt(713, 300);
  EXPECT_EQ(map.overLevel, nullptr);
}

TEST_F(MapScreenTest, TheHoverLabelNamesTheLevelAndStaysOnTheScreen) {
  // With txtPlay empty, the label is only the number.
  EXPECT_EQ(map.overLabel(7), "Play level 7");
  map.txtPlay = "";
  EXPECT_EQ(map.overLabel(12), "12");
  // Worked cases: (500, 300) gives 500 - 80 = 420 and 300 - 40 = 260. At x 1010 the plate is
  // pushed back to 1024 - 160 = 864. At (20, 10) it is clamped to 0, 0. At y 700 or more, top
  // stops at 680 - 40 = 640.
  struct Case {
    int x, y, left, top;
  };
  // Plate 160 x 40: centred over the marker, 40 above it, kept inside
  // x 0..1024 and above y 680.
  for (const Case& c : {Case{500, 300, 420, 260}, Case{1010, 300, 864, 260}, Case{20, 10, 0, 0},
                        Case{500, 700, 420, 640}, Case{1020, 760, 864, 640}}) {
    int left = -1, top = -1;
    TMapScreen::overPanelPosition(c.x, c.y, 160, 40, left, top);
    EXPECT_EQ(left, c.left) << c.x << "," << c.y;
    EXPECT_EQ(top, c.top) << c.x << "," << c.y;
  }
}

TEST_F(MapScreenTest, TheLightMapBeginsAtLevel22) {
  // Levels 1 to 21 pick image 0, the dark map; level 22 onwards picks image 1, the light one.
  // prepare also records the map as the profile's current screen.
  for (auto [level, image] : {std::pair{1, 0}, {21, 0}, {22, 1}, {100, 1}}) {
    profile.questLevelId = level;
    profile.highestLevel = level;
    map.prepare();
    EXPECT_EQ(map.actImage, image) << level;
    EXPECT_EQ(profile.actScreen, screen::kMap);
  }
  profile.questLevelId = 30;
  profile.highestLevel = 30;
  map.prepare();
  map.fade = 0;
  frameWithMouseAt(0, 0);
  // At level 30 the light background shows at (512, 100), away from the markers and the bottom
  // panel.
  EXPECT_TRUE(near(framePixel(512, 100), kLight, 2));
  // A replay of an early level leaves the map as far along as the player.
  profile.questLevelId = 5;
  profile.highestLevel = 40;
  map.prepare();
  EXPECT_EQ(map.actImage, 1);
}

class MapFlowTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    if (HasFatalFailure()) return;
    guiFile("gfx/gui/tutorial/en/tutorial.gui", {{"OK", 402, 612, 220, 60}});
    picture("gfx/gui/tutorial/panel.png", 700, 500, Rgba{30, 30, 50, 255});
    write("txt/en/tutorial.txt", "The map\n");
    write("data/tips.txt", "tips {\n\ti = 8\n\ttip8 {\n\t\ttitle = 1\n\t}\n}\n");
    tutorial.setup();
    tutorialScreen = &tutorial;
    guiFile("gfx/gui/showLevels/en/showLevels.gui", {{"BACK", 282, 484, 220, 60}, {"PLAY", 522, 484, 220, 60}});
    picture("gfx/gui/showLevels/panel.png", 560, 470, Rgba{60, 40, 20, 255});
    browser.setup();
    showLevels = &browser;
    mainGame = &game;
  }

  // Runs the map, doing the steps of `script` one by one, each when it
  // says it may (a click takes two frames, so steps are spaced by three).
  using Step = std::function<bool()>;
  int runMap(std::vector<Step> script) {
    std::size_t next = 0;
    // Starting at -10 lets the first step fire on frame 0. The hook never returns true, so the run
    // ends only when the map's loop returns a screen code.
    int last = -10;
    return runLoop([&] { return map.mainLoop(); },
                   [&](int frame) {
                     // A finished script or a step fired fewer than three frames ago leaves the
                     // frame alone. A step whose guard fails is retried on the next frame.
                     if (next >= script.size() || frame - last < 3) return false;
                     if (script[next]()) {
                       ++next;
                       last = frame;
                     }
                     return false;
                   });
  }
  Step clickOn(TGui& gui, const char* id, std::function<bool()> when) {
    return [this, &gui, id, when] {
      if (!when()) return false;
      click(gui, id);
      return true;
    };
  }
  Step clickAt(float x, float y, std::function<bool()> when) {
    return [this, x, y, when] {
      if (!when()) return false;
      hp().setMouse(x, y);
      hp().clickMouse(1);
      return true;
    };
  }
  std::function<bool()> mapIdle() {
    // The map has finished fading, and no tip is open over it.
    return [this] { return map.fade == 0 && tutorial.ekran == nullptr; };
  }
  std::function<bool()> tipUp() {
    // The tip was opened by the map and is fully raised.
    return [this] { return tutorial.ekran == &map && tutorial.showPer == 1; };
  }
  std::function<bool()> browserUp() {
    // The browser panel has finished rising: both its position and its target are 1.
    return [this] { return browser.showPer == 1 && browser.dShowPer == 1; };
  }

  CountingTutorial tutorial;
  TShowLevels browser;
  TMainGame game;
};

TEST_F(MapFlowTest, ANewPlayerSeesTheMapTipOncePerVisit) {
  profile.questLevelId = 1;
  profile.highestLevel = 1;
  // At level 1 the map opens tip 8 on its own on each visit. After two visits, shown holds two 8s.
  for (int visit = 1; visit <= 2; ++visit) {
    const int code = runMap({clickOn(*tutorial.gui, "OK", tipUp()), clickOn(*map.gui, "MENU", mapIdle())});
    EXPECT_EQ(code, screen::kMainMenu);
    EXPECT_EQ(tutorial.shown, std::vector<int>(visit, 8));
  }
  // Further on in the quest the tip waits for HELP.
  profile.questLevelId = profile.highestLevel = 2;
  // At level 2 there is no automatic tip, so the third 8 comes only from HELP. CONTINUE then
  // leaves the map with kAfterMap.
  const int code = runMap({clickOn(*map.gui, "HELP", mapIdle()), clickOn(*tutorial.gui, "OK", tipUp()),
                           clickOn(*map.gui, "CONTINUE", mapIdle())});
  EXPECT_EQ(code, screen::kAfterMap);
  EXPECT_EQ(tutorial.shown, (std::vector<int>{8, 8, 8}));
}

TEST_F(MapFlowTest, BackingOutOfTheBrowserLeavesTheMapAsItWas) {
  // (525, 300) hits marker 5, at x 520. BACK returns 0 from the browser, so numerLevelu is 0 and
  // the profile keeps level 7.
  const int code = runMap({clickAt(525, 300, mapIdle()), clickOn(*browser.gui, "BACK", browserUp()),
                           clickOn(*map.gui, "MENU", [this] { return browser.showPer == 0 && map.fade == 0; })});
  EXPECT_EQ(code, screen::kMainMenu);
  EXPECT_EQ(browser.numerLevelu, 0);
  EXPECT_EQ(profile.questLevelId, 7);
}

TEST_F(MapFlowTest, PlayInTheBrowserStartsThatLevelAtOnce) {
  // (325, 300) hits marker 3. PLAY moves the profile to level 3 but leaves highestLevel at 7.
  const int code = runMap({clickAt(325, 300, mapIdle()), clickOn(*browser.gui, "PLAY", browserUp())});
  EXPECT_EQ(code, screen::kGame);
  EXPECT_EQ(profile.questLevelId, 3);
  EXPECT_EQ(profile.highestLevel, 7);
  ASSERT_NE(game.level, nullptr);
  EXPECT_EQ(game.level, profile.questLevel);
  // Level 3's file says "size = 3, 2".
  EXPECT_EQ(game.level->rows, 3);  // the fixture's level 3 has 3 rows
}

TEST_F(MapFlowTest, TheNewestStageOpenedFromItsMarkerTellsItsStoryFirst) {
  // Level 1 begins a stage. Reached and not yet played, it goes by the
  // story, as Continue does; replayed later, straight to the game.
  struct Case {
    int highest;
    int expected;
  } cases[] = {{1, screen::kAfterMap}, {7, screen::kGame}};
  for (const auto& c : cases) {
    profile.questLevelId = profile.highestLevel = c.highest;
    std::vector<Step> steps;
    // At level 1 the map tip opens first and must be closed before the marker can be clicked.
    if (c.highest == 1) steps.push_back(clickOn(*tutorial.gui, "OK", tipUp()));  // the new player's map tip
    steps.push_back(clickAt(120, 300, mapIdle()));
    steps.push_back(clickOn(*browser.gui, "PLAY", browserUp()));
    EXPECT_EQ(runMap(steps), c.expected) << c.highest;
    EXPECT_EQ(profile.questLevelId, 1);
    EXPECT_EQ(game.level, profile.questLevel);
  }
}

TEST_F(MapFlowTest, ContinueGoesOnWithTheHighestLevel) {
  // The player replayed level 3: continuing starts level 7 from its file.
  profile.questLevelId = 3;
  // The profile holds level 3 while highestLevel is still 7, so CONTINUE has to replace it with
  // level 7 read from its file.
  profile.questLevel = CreateLevel(QuestLevelPath(3));
  int code = runMap({clickOn(*map.gui, "CONTINUE", mapIdle())});
  EXPECT_EQ(code, screen::kAfterMap);
  EXPECT_EQ(profile.questLevelId, 7);
  ASSERT_NE(profile.questLevel, nullptr);
  EXPECT_EQ(profile.questLevel->rows, 7);
  EXPECT_EQ(game.level, profile.questLevel);
  // The level in progress is kept when it is the highest one.
  auto inProgress = profile.questLevel;
  code = runMap({clickOn(*map.gui, "CONTINUE", mapIdle())});
  EXPECT_EQ(code, screen::kAfterMap);
  EXPECT_EQ(profile.questLevel, inProgress);
}

}  // namespace
