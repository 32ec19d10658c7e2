#pragma once
// Journeys along the quest, played by scripts through `marrowstone-tool run`
// on a data folder of their own: the script runner, a saved player to start
// from, and readers for what the run printed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace testing_support {

class QuestJourney : public ::testing::Test {
 protected:
  // The folder id of the saved player QUEST.
  static constexpr const char* kQuestId = "81-85-69-83-84-";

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
    const std::string id = kQuestId;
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

}  // namespace testing_support
