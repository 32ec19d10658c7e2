// The whole quest's first steps without a mouse: scripts of keys only, and
// of controller buttons only, from the splash to quitting through Exit.
// No script here clicks or moves the mouse.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/TRCMFile.h"
#include "support/HeadlessPlatformFixture.h"
#include "support/ToolRunner.h"

namespace {

using testing_support::TempFolder;

// A new player with a typed name, story 1 skipped, the map's tip, level 1
// won by swaps made with the board's cursor, the summary, back to the map,
// the options with the sound volume changed, the champions, and Exit with
// Yes. `k` names the input: {right, left, up, press, back, win}.
struct Hands {
  const char* right;
  const char* left;
  const char* up;
  const char* press;
  const char* back;
  const char* win;
};

std::string journey(const Hands& k, const std::string& name) {
  const std::string right = std::string(k.right) + "\n", left = std::string(k.left) + "\n",
                    up = std::string(k.up) + "\n", press = std::string(k.press) + "\n",
                    back = std::string(k.back) + "\n";
  return "until mainMenu\nframes 120\n" + right + right + right + "focus\n" + press +       // Players
         "until profileManager\nframes 80\n" + up + "focus\n" + press +                     // New
         "until enterText\nframes 40\ntype " + name + "\nframes 2\n" + press +              // typed, OK
         "until profileManager\nframes 30\n" + back +                                       // the panel's OK
         "until mainMenu\nframes 60\nprofile\n" + left + left + left + "focus\n" + press +  // Play
         "until storyScreen\nframes 60\nfocus\n" + back +                                   // skipped
         "until mapScreen\nuntil tutorial\nframes 70\nfocus\n" + press +                    // the tip's OK
         "until mapScreen\nframes 60\nfocus\n" + up + "focus\n" + press +                   // marker 1
         "until showLevels\nframes 70\nfocus\n" + press +                                   // Play
         "until storyScreen\nframes 60\n" + back +                                          // the stage's story
         "until mainGame\nuntil tutorial\nframes 70\n" + press + "until mainGame\nframes 30\n" + k.win +
         "\nuntil levelSummary\nframes 200\nfocus\n" + press + "until mapScreen\nframes 80\nprofile\n" + back +
         "until mainMenu\nframes 100\n" + right + right + right + press +                  // Options
         "until options\nframes 80\n" + up + up + up + "focus\n" + right + right + back +  // the sound bar
         "until mainMenu\nframes 60\n" + left + left + "focus\n" + press +                 // Champions
         "until champions\nframes 60\nfocus\n" + press + "until mainMenu\nframes 60\n" + up + "focus\n" +
         press +                                      // Exit
         "until popUp\nframes 30\nfocus\n" + press +  // Yes
         "frames 200\nscreen\n";
}

class NoMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing_support::builtTool().empty()) GTEST_SKIP() << "marrowstone-tool is not built";
  }
  testing_support::ToolResult play(const std::string& script) {
    for (const char* mouse : {"click", "move"}) EXPECT_EQ(script.find(mouse), std::string::npos) << script;
    std::ofstream(folder.file("script.txt")) << script;
    return testing_support::runTool(folder.path(), {"run", "--script", "script.txt", "--data", "data", "--seed", "5"});
  }
  static std::vector<std::string> lines(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::size_t at = 0;
    while (at < out.size()) {
      std::size_t end = out.find('\n', at);
      if (end == std::string::npos) end = out.size();
      if (out.compare(at, prefix.size(), prefix) == 0) found.push_back(out.substr(at, end - at));
      at = end + 1;
    }
    return found;
  }
  TempFolder folder;
};

TEST_F(NoMouse, TheKeyboardAloneGoesFromTheSplashToExit) {
  const auto r = play(journey({"key Right", "key Left", "key Up", "key Enter", "key Escape", "win-keys"}, "Ghoul"));
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(
      lines(r.out, "profile "),
      (std::vector<std::string>{"profile name=GHOUL level=0 stage=0 cash=0 highest=0 actScreen=0 powerUps=0,0,0,0",
                                "profile name=GHOUL level=2 stage=1 cash=7580 highest=2 actScreen=4 powerUps=0,0,0,0"}))
      << r.out;
  // Where the focus stood on the way: each screen's default, then where the keys took it.
  EXPECT_EQ(lines(r.out, "focus "),
            (std::vector<std::string>{
                "focus PLAYER 532 692 200 60", "focus NEW 317 470 190 56", "focus START 52 692 200 60",
                "focus CONTINUE 784 700 220 60", "focus OK 402 612 220 60", "focus CONTINUE 764 698 220 60",
                "focus level 1 75 599 32 42", "focus PLAY 522 484 220 60", "focus OK 432 596 160 58",
                "focus SOUNDBAR 396 241 228 30", "focus CHAMPIONS 292 692 200 60", "focus OK 432 640 160 58",
                "focus EXIT 870 20 140 56", "focus OK 337 480 160 58"}))
      << r.out;
  // The program ended through Exit and Yes, before the script's last line.
  EXPECT_TRUE(lines(r.out, "screen ").empty()) << r.out;
  auto settings = loadRCMFile(folder.file("data/data/settings.txt"));
  EXPECT_EQ(settings->getInt("settings::soundVolume"), 7) << "two steps up from 5";
}

TEST_F(NoMouse, TheControllerAloneGoesTheSameWay) {
  const auto r = play(journey({"pad right", "pad left", "pad up", "pad a", "pad b", "win-pad"}, "Pad"));
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(lines(r.out, "profile ").back(),
            "profile name=PAD level=2 stage=1 cash=7580 highest=2 actScreen=4 powerUps=0,0,0,0")
      << r.out;
  EXPECT_TRUE(lines(r.out, "screen ").empty()) << r.out;
  auto settings = loadRCMFile(folder.file("data/data/settings.txt"));
  EXPECT_EQ(settings->getInt("settings::soundVolume"), 7);
}

TEST_F(NoMouse, ScriptsCheckTheirKeyAndButtonNames) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"pad z\n", "script line 1: usage: pad BUTTON"},
      {"key Shift+Nope\n", "script line 1: usage: key NAME"},
      {"focus now\n", "script line 1: usage: focus"},
  };
  for (const auto& c : cases) {
    const auto r = play(c.script);
    EXPECT_EQ(r.code, 1) << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << r.out;
  }
}

}  // namespace
