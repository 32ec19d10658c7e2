// Journeys along the quest, played by scripts through `marrowstone-tool run`
// as a player plays them: a new quest from its first story to the second
// level, a stage's story on continuing from the map, the way home after the
// last level, and a saved quest started anew.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/ScreenCodes.h"
#include "core/Version.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using testing_support::TempFolder;

class QuestJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }

  testing_support::ToolResult play(const std::string& script) {
    std::ofstream(folder.file("script.txt")) << script;
    return testing_support::runTool(folder.path(), {"run", "--script", "script.txt", "--data", "data"});
  }

  // The game folder the tool plays with.
  static std::string gameFile(const std::string& relative) {
    return std::string(MARROWSTONE_BIN_DIR) + "/game/" + relative;
  }

  // Script lines that click through story n, slide by slide, once its
  // screen has faded in.
  static std::string tellStory(int n) {
    auto story = loadRCMFile(gameFile("data/story" + std::to_string(n) + ".txt"));
    const int slides = static_cast<int>(story->getFloat("story::i"));
    std::string lines = "until storyScreen\nframes 25\n";
    for (int k = 0; k < slides; ++k) lines += "click continue\nframes 25\n";
    return lines;
  }

  // A saved player called QUEST at a place in the quest, to resume with the
  // given screen; with `level` its level in progress.
  void savedPlayer(int questLevel, screen::Code actScreen, const std::string& level = "") {
    const std::string id = "81-85-69-83-84-";
    const std::string dir = folder.file("data/profiles/" + id);
    ASSERT_TRUE(platform::createFolders(dir));
    ASSERT_TRUE(platform::writeText(folder.file("data/profiles/profiles.dat"),
                                    "profiles {\n\ti = 1\n\tactProfile = 1\n\tprofile1 = \"" + id + "\"\n}\n"));
    ASSERT_TRUE(
        platform::writeText(dir + "/profile.dat",
                            "profile {\n\tdata {\n\t\tname = \"QUEST\"\n\t\tlevel = " + std::to_string(questLevel) +
                                "\n\t\tstage = 1\n\t\tcash = 50000\n"
                                "\t\tactScreen = " +
                                std::to_string(actScreen) + "\n\t\thighestLevel = " + std::to_string(questLevel) +
                                "\n\t\tpowerUp0 = 1\n\t\tpowerUp1 = 1\n\t\tpowerUp2 = 1\n\t\tpowerUp3 = 1\n\t}\n}\n"));
    if (!level.empty()) {
      ASSERT_TRUE(platform::writeText(dir + "/level.txt", level));
    }
  }

  // The "where = " codes in the order the flow ran them.
  static std::vector<int> trace(const std::string& out) {
    std::vector<int> codes;
    std::size_t at = 0;
    while ((at = out.find("where = ", at)) != std::string::npos) {
      at += 8;
      codes.push_back(std::stoi(out.substr(at)));
    }
    return codes;
  }

  static bool has(const std::string& out, const std::string& piece) { return out.find(piece) != std::string::npos; }

  TempFolder folder;
};

TEST_F(QuestJourney, ANewQuestFromTheFirstStoryToTheSecondLevel) {
  auto levels = loadRCMFile(gameFile("data/levels.txt"));
  const int x = static_cast<int>(levels->getFloat("levels::level1", 1));
  const int y = static_cast<int>(levels->getFloat("levels::level1", 2));
  const auto r = play("until mainMenu\nframes 120\nclick START\n" + tellStory(1) +
                      "until tutorial\nframes 25\nclick OK\nuntil mapScreen\nframes 25\n"
                      "move " +
                      std::to_string(x) + " " + std::to_string(y) +
                      "\nframes 2\ntexts\n"
                      "click-at " +
                      std::to_string(x) + " " + std::to_string(y) +
                      "\nuntil showLevels\nframes 25\ntexts\nclick BACK\nuntil mapScreen\nframes 25\n"
                      "click CONTINUE\n" +
                      tellStory(2) +
                      "until mainGame\nuntil tutorial\nframes 25\nclick OK\nuntil mainGame\nwin\n"
                      "until levelSummary\nframes 80\nclick OK\nuntil mapScreen\nframes 10\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(trace(r.out),
            (std::vector<int>{screen::kMainMenu, screen::kStartNewGame, screen::kStory, screen::kMap, screen::kAfterMap,
                              screen::kStory, screen::kGame, screen::kQuestNextLevel, screen::kMap}))
      << r.out;
  EXPECT_TRUE(has(r.out, " 255,255,255 \"Play level 1\"\n")) << r.out;  // the hover label
  EXPECT_TRUE(has(r.out, " 0,255,255 \"Level 1\"\n")) << r.out;         // the browser's caption
  EXPECT_TRUE(has(r.out, "profile name=PLAYER level=2 stage=1 ")) << r.out;
  EXPECT_TRUE(has(r.out, " highest=2 actScreen=" + std::to_string(screen::kMap) + " ")) << r.out;
}

TEST_F(QuestJourney, TheBotStopsWhenATipWaitsOverTheGame) {
  // The first level's tip comes up once the board is in; the bot cannot
  // close it, so "win" says what is in the way instead of waiting forever.
  const auto r = play("until mainMenu\nframes 120\nclick START\n" + tellStory(1) +
                      "until tutorial\nframes 25\nclick OK\nuntil mapScreen\nframes 25\nclick CONTINUE\n" +
                      tellStory(2) + "until mainGame\nwin\n");
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_TRUE(has(r.out, ": the game is waiting under tutorial\n")) << r.out;
  EXPECT_TRUE(has(r.out, "ended at tutorial after ")) << r.out;
}

TEST_F(QuestJourney, ContinuingAtTheFirstLevelOfAStageTellsItsStory) {
  savedPlayer(21, screen::kMap);
  const auto r = play(
      "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\nclick RESUME\n"
      "until mapScreen\nframes 30\nclick CONTINUE\nuntil storyScreen\nscreen\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(trace(r.out), (std::vector<int>{screen::kMainMenu, screen::kContinueGame, screen::kMap, screen::kAfterMap,
                                            screen::kStory}))
      << r.out;
}

TEST_F(QuestJourney, TheLastLevelWonLeadsHomeAndToTheCredits) {
  auto level = platform::readText(gameFile("data/levels/level-1.txt"));
  ASSERT_TRUE(level);
  savedPlayer(100, screen::kGame, *level);
  const auto r = play(
      "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\nclick RESUME\n"
      "until mainGame\nwin\nuntil levelSummary\nframes 80\nclick OK\n" +
      tellStory(12) + "until credits\nscreen\nframes 30\ntexts\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(trace(r.out), (std::vector<int>{screen::kMainMenu, screen::kContinueGame, screen::kGame, screen::kStory,
                                            screen::kCredits}))
      << r.out;
  // The credits end on the build's version.
  EXPECT_TRUE(has(r.out, " 0,255,60 \"version " MARROWSTONE_VERSION "\"\n")) << r.out;
}

TEST_F(QuestJourney, ASavedQuestIsStartedAnewOnlyWhenThePlayerSaysSo) {
  savedPlayer(30, screen::kMap);
  const auto r = play(
      "until mainMenu\nframes 120\nclick START\nuntil continueQuest\nframes 30\n"
      // NEW asks first; refused, the quest stays where it was.
      "click NEW\nuntil popUp\nframes 25\nkey Escape\nuntil continueQuest\nframes 30\nprofile\n"
      // MENU slides the panel away without leaving the menu.
      "click MENU\nframes 40\nscreen\n"
      "click START\nuntil continueQuest\nframes 30\n"
      "click NEW\nuntil popUp\nframes 25\nclick OK\nuntil storyScreen\nprofile\n");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(trace(r.out), (std::vector<int>{screen::kMainMenu, screen::kStartNewGame, screen::kStory})) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=QUEST level=30 stage=1 cash=50000 highest=30 actScreen=" +
                             std::to_string(screen::kMap) + " "))
      << r.out;
  EXPECT_TRUE(has(r.out, "screen mainMenu\n")) << r.out;
  EXPECT_TRUE(has(r.out, "profile name=QUEST level=1 stage=1 cash=0 highest=1 actScreen=0 powerUps=0,0,0,0\n"))
      << r.out;
}

}  // namespace
