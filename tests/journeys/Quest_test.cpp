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
#include "support/QuestJourney.h"

namespace {

using testing_support::QuestJourney;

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
