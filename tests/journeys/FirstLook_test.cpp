// Journeys through the screens a player meets around the quest, played by
// scripts through `marrowstone-tool run` with players saved beforehand: the
// champions table, the player list and its renaming, the first levels'
// tips, the map after a replay, a stage opened from its marker, the
// credits, and what the game itself answers on its command line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ScreenCodes.h"
#include "core/Version.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "gui/ImageFont.h"
#include "gui/PictureFile.h"
#include "platform/Files.h"
#include "support/QuestJourney.h"

namespace {

struct Player {
  std::string name;
  int level, cash, highest;
  screen::Code actScreen;
};

// One text as the run's "texts" printed it.
struct Text {
  float x, y;
  std::string colour, text;
};

class FirstLook : public testing_support::QuestJourney {
 protected:
  static std::string idOf(const std::string& name) {
    std::string id;
    for (unsigned char c : name) id += std::to_string(c) + "-";
    return id;
  }

  // Saved players, the `active`-th (from 1) playing.
  void savedPlayers(const std::vector<Player>& players, int active = 1) {
    std::string list =
        "profiles {\n\ti = " + std::to_string(players.size()) + "\n\tactProfile = " + std::to_string(active) + "\n";
    for (std::size_t i = 0; i < players.size(); ++i) {
      const Player& p = players[i];
      const std::string dir = folder.file("data/profiles/" + idOf(p.name));
      ASSERT_TRUE(platform::createFolders(dir));
      ASSERT_TRUE(platform::writeText(
          dir + "/profile.dat", "profile {\n\tdata {\n\t\tname = \"" + p.name + "\"\n\t\tlevel = " +
                                    std::to_string(p.level) + "\n\t\tstage = 1\n\t\tcash = " + std::to_string(p.cash) +
                                    "\n\t\tactScreen = " + std::to_string(p.actScreen) +
                                    "\n\t\thighestLevel = " + std::to_string(p.highest) + "\n\t}\n}\n"));
      list += "\tprofile" + std::to_string(i + 1) + " = \"" + idOf(p.name) + "\"\n";
    }
    ASSERT_TRUE(platform::writeText(folder.file("data/profiles/profiles.dat"), list + "}\n"));
  }

  // The texts of the last "texts" command (the output holds one), the
  // outlines' black copies left out.
  static std::vector<Text> texts(const std::string& out) {
    std::vector<Text> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("text ", 0) != 0) continue;
      std::istringstream in(line.substr(5));
      Text t;
      in >> t.x >> t.y >> t.colour;
      std::getline(in, t.text);
      t.text = t.text.substr(2, t.text.size() - 3);  // ` "..."`
      if (t.colour != "0,0,0") found.push_back(t);
    }
    return found;
  }

  // Script lines that resume the saved quest on the map.
  static std::string toTheMap() {
    return "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\nclick RESUME\n"
           "until mapScreen\nframes 30\n";
  }

  static std::string clickMarker(int level) {
    auto levels = loadRCMFile(gameFile("data/levels.txt"));
    const std::string key = "levels::level" + std::to_string(level);
    return "click-at " + std::to_string(levels->getInt(key, 1)) + " " + std::to_string(levels->getInt(key, 2)) + "\n";
  }
};

TEST_F(FirstLook, ChampionsRankTheMostAdvancedFirstAndNoNameRunsIntoItsCash) {
  savedPlayers({{"KATE", 9, 1200, 9, screen::kMap},
                {"ALEXANDRA", 22, 125000, 22, screen::kMap},
                {"MAXIMILIAN", 40, 98000, 40, screen::kMap},
                {"ABCDEFGHIJKLMNO", 22, 7000, 22, screen::kGame}});
  const auto r = play("until mainMenu\nframes 120\nclick CHAMPIONS\nuntil champions\nframes 30\ntexts\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  // The rows: names in cyan, cash in yellow, on the table's lines.
  std::vector<Text> names, cash;
  for (const Text& t : texts(r.out)) {
    if (t.y < 350 || t.y > 600) continue;
    if (t.colour == "0,255,255") names.push_back(t);
    if (t.colour == "255,255,0") cash.push_back(t);
  }
  ASSERT_EQ(names.size(), 4u) << r.out;
  ASSERT_EQ(cash.size(), 4u) << r.out;
  EXPECT_EQ(names[0].text, "MAXIMILIAN");
  EXPECT_EQ(names[1].text, "ALEXANDRA");  // level 22 too, and richer than the long name
  EXPECT_EQ(names[2].text.substr(names[2].text.size() - 3), "...");
  EXPECT_EQ(names[3].text, "KATE");

  // Each name, outline included, ends before its row's cash begins.
  auto font = LoadImageFont(gameFile("gfx/fonts/font1.ttf"), 24);
  ASSERT_TRUE(font);
  SetImageFont(font);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].y, cash[i].y);
    EXPECT_LT(names[i].x + static_cast<float>(TextWidth(names[i].text)) + 1, cash[i].x - 1) << names[i].text;
  }
  SetImageFont(nullptr);
}

TEST_F(FirstLook, AnEmptyChampionsTableSaysSo) {
  const auto r = play("until mainMenu\nframes 120\nclick CHAMPIONS\nuntil champions\nframes 30\ntexts\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  auto table = loadTxtFile(gameFile("txt/en/champions.txt"));
  EXPECT_TRUE(has(r.out, " \"" + getTxt(table, 5) + "\"\n")) << r.out;
}

TEST_F(FirstLook, APlayerRenamedKeepsTheNameAndTypesOnlyWhatTheFontHas) {
  savedPlayers({{"KATE", 9, 1200, 9, screen::kMap}, {"BOB", 3, 0, 3, screen::kMap}});
  const auto r = play(
      "until mainMenu\nframes 120\nclick PLAYER\nuntil profileManager\nframes 30\n"
      "click RENAME\nuntil enterText\nframes 30\ntexts\n"
      // Boxes and invisible controls are refused, letters taken.
      "type 日本\u0085z\nframes 5\ntexts\nkey Backspace\nframes 3\nkey Enter\n"
      "until profileManager\nframes 5\nclick OK\nuntil mainMenu\nframes 30\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  auto table = loadTxtFile(gameFile("txt/en/profileManager.txt"));
  EXPECT_FALSE(has(r.out, getTxt(table, 8))) << "the player's own name was called taken\n" << r.out;
  EXPECT_TRUE(has(r.out, " 255,255,255 \"KATEZ\"\n")) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=KATE level=9 ")) << r.out;
}

TEST_F(FirstLook, AClickOnTheLowerPartOfANamePicksThatName) {
  savedPlayers({{"KATE", 9, 1200, 9, screen::kMap}, {"ALEXANDRA", 22, 125000, 22, screen::kMap}}, 2);
  auto font = LoadImageFont(gameFile("gfx/fonts/font1.ttf"), 32);
  ASSERT_TRUE(font);
  SetImageFont(font);
  // The first name is drawn from y 256; its letters stand on its baseline.
  const int lowerPart = 256 + TextAscent() - 3;
  SetImageFont(nullptr);
  const auto r = play("until mainMenu\nframes 120\nclick PLAYER\nuntil profileManager\nframes 30\nclick-at 512 " +
                      std::to_string(lowerPart) + "\nframes 3\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "profile name=KATE ")) << r.out;
}

TEST_F(FirstLook, TheFirstLevelsTeachWhatTheyAsk) {
  auto tips = loadTxtFile(gameFile("txt/en/tutorial.txt"));
  struct Case {
    int level;
    int story;  // told on the way from the map, 0 for none
    std::string title;
  } cases[] = {{1, 2, getTxt(tips, 1)}, {2, 0, getTxt(tips, 4)}, {3, 0, getTxt(tips, 7)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    std::filesystem::remove_all(folder.file("data"));
    savedPlayers({{"NEW", c.level, 0, c.level, screen::kMap}});
    std::string script = toTheMap();
    if (c.level == 1) script += "until tutorial\nframes 25\nclick OK\nuntil mapScreen\nframes 10\n";  // the map's tip
    script += "click CONTINUE\n";
    if (c.story != 0) {
      auto story = loadRCMFile(gameFile("data/story" + std::to_string(c.story) + ".txt"));
      script += "until storyScreen\nframes 25\n";
      for (int k = 0; k < story->getInt("story::i"); ++k) script += "click continue\nframes 25\n";
    }
    script += "until mainGame\nuntil tutorial\nframes 30\ntexts\n";
    const auto r = play(script);
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_TRUE(has(r.out, " 255,255,0 \"" + c.title + "\"\n")) << r.out;
  }
  // The first tip says how the first level is won: its glowing slabs.
  EXPECT_NE(getTxt(tips, 3).find("glowing slab"), std::string::npos);
  auto level1 = loadRCMFile(gameFile("data/levels/level-1.txt"));
  EXPECT_EQ(level1->getString("level::data::toCollect"), "0 0 0 0 0");
  // The level that opens the Chains tip has chains.
  auto level3 = loadRCMFile(gameFile("data/levels/level-3.txt"));
  int chains = 0;
  for (int row = 0; row < level3->getInt("level::data::size"); ++row)
    for (int col = 0; col < level3->getInt("level::data::size", 1); ++col)
      chains += level3->getInt("level::chains::row" + std::to_string(row), col);
  EXPECT_GT(chains, 0);
}

TEST_F(FirstLook, AReplayBringsNoTipAndTheMapStaysAsFarAsThePlayer) {
  // At level 40, the player replays level 3: no tip over the board; back on
  // the map (the level left at once through the menu), its daylight.
  savedPlayers({{"FAR", 40, 50000, 40, screen::kMap}});
  const auto r = play(toTheMap() + clickMarker(3) +
                      "until showLevels\nframes 30\nclick PLAY\nuntil mainGame\nframes 200\nscreen\n"
                      "click MENU\nuntil options\nframes 30\nclick MAP\nuntil mapScreen\nframes 60\nprofile\n"
                      "shot map.png\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "screen mainGame\n")) << r.out;
  EXPECT_FALSE(has(r.out, "screen tutorial\n")) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=FAR level=3 ")) << r.out;
  EXPECT_TRUE(has(r.out, " highest=40 ")) << r.out;

  // The shot is nearer the daylight map than the dark one.
  auto shot = ReadPicture(folder.file("map.png"));
  auto light = ReadPicture(gameFile("gfx/gui/mapScreen/back.jpg"));
  auto dark = ReadPicture(gameFile("gfx/gui/mapScreen/backDark.jpg"));
  ASSERT_TRUE(shot && light && dark);
  double toLight = 0, toDark = 0;
  for (int y = 0; y < 600; y += 7) {
    for (int x = 0; x < 1024; x += 7) {
      for (int c = 0; c < 3; ++c) {
        toLight += std::abs(shot->at(x, y)[c] - light->at(x, y)[c]);
        toDark += std::abs(shot->at(x, y)[c] - dark->at(x, y)[c]);
      }
    }
  }
  EXPECT_LT(toLight, toDark / 2);
}

TEST_F(FirstLook, TheNewestStageOpenedFromItsMarkerTellsItsStory) {
  savedPlayers({{"ON", 11, 9000, 11, screen::kMap}});
  const auto r = play(toTheMap() + clickMarker(11) + "until showLevels\nframes 30\nclick PLAY\nuntil storyScreen\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(trace(r.out), (std::vector<int>{screen::kMainMenu, screen::kContinueGame, screen::kMap, screen::kAfterMap,
                                            screen::kStory}))
      << r.out;
}

TEST_F(FirstLook, TheCreditsNameWhatShipsWithTheGame) {
  const auto r = play(
      "until mainMenu\nframes 120\nclick SETTINGS\nuntil options\nframes 30\nclick CREDITS\n"
      "until credits\nframes 60\ntexts\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  std::string shown;
  for (const Text& t : texts(r.out))
    if (t.colour == "0,255,60") shown += t.text + "\n";
  for (const char* part : {"Cherry Bomb", "OFL", "SDL", "Lua", "FreeType", "libpng", "libjpeg", "zlib", "Vorbis"})
    EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
  for (const char* tool :
       {"ccache", "pkg-config", "git", "clang-format", "Xvfb", "GoogleTest", "Benchmark", "GCC", "CMake"})
    EXPECT_EQ(shown.find(tool), std::string::npos) << tool << "\n" << shown;
}

TEST_F(FirstLook, TheGameAnswersHelpAndVersionWithoutOpening) {
  const std::string game = std::string(MARROWSTONE_BIN_DIR) + "/marrowstone";
  if (platform::fileType(game) != platform::FileType::File) GTEST_SKIP() << "the game is not built";
  // A game that started instead would play on: the clock stops it.
  auto version = testing_support::runToolAt("timeout", folder.path(), {"20", game, "--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("marrowstone ") + MARROWSTONE_VERSION + "\n");
  auto help = testing_support::runToolAt("timeout", folder.path(), {"20", game, "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: marrowstone [--help | --version]\n", 0), 0u) << help.out;
  // Nothing else ran: the flow would have printed where it went.
  EXPECT_EQ(help.out.find("where = "), std::string::npos) << help.out;
}

}  // namespace
