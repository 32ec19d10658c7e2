/*
 * Tests for program start-up. setupPaths and dataFilePath lay out the data folder, readWindowTitle
 * reads the title from the resource folder, and createGlobals detects the cheats marker.
 * createScreens builds screen globals on demand, and runProgram is checked as a whole from the
 * splash to the main menu. GameFixture supplies a temporary folder and a headless platform whose
 * clock, polls and graphics the tests drive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "core/Control.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "core/TDeltaTime.h"
#include "core/TEkran.h"
#include "game/Game.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "screens/TLoadingScreen.h"
#include "screens/TMainMenu.h"
#include "screens/TOptions.h"
#include "screens/TSplash.h"
#include "support/GameFixture.h"
#include "util/Log.h"

namespace {

using ProgramStart = testing_support::GameFixture;

// dataFilePath gives the first segment "/Data" or "/Profiles" the same result as its lower-case
// form, and appends any other path to dataPath unchanged.
TEST_F(ProgramStart, DataFolderHasOneDataAndOneProfilesFolder) {
  EXPECT_EQ(dataPath, tempDir() + "/Marrowstone");
  EXPECT_EQ(dataPath.find('\\'), std::string::npos);
  EXPECT_EQ(dataFilePath("/Data"), dataFilePath("/data"));
  EXPECT_EQ(dataFilePath("/data/settings.txt"), dataPath + "/data/settings.txt");
  EXPECT_EQ(dataFilePath("/Profiles/profiles.dat"), dataFilePath("/profiles/profiles.dat"));
  EXPECT_EQ(dataFilePath("/profiles/3/level.txt"), dataPath + "/profiles/3/level.txt");
  EXPECT_EQ(dataFilePath("/other/x"), dataPath + "/other/x");

  std::vector<std::string> entries;
  // The entries are sorted because directory_iterator lists them in no fixed order.
  for (const auto& e : std::filesystem::directory_iterator(dataPath)) entries.push_back(e.path().filename());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"data", "profiles"}));

  // A second start finds everything in place and keeps what is there.
  ASSERT_TRUE(platform::writeText(dataPath + "/data/settings.txt", "kept"));
  // Running setupPaths again over an existing layout keeps the file written above.
  setupPaths();
  EXPECT_EQ(platform::readText(dataPath + "/data/settings.txt").value_or(""), "kept");
}

TEST_F(ProgramStart, DataRootIsCreatedWhenMissing) {
  // The user data root points at folders that do not exist yet, so setupPaths has to create the
  // whole chain down to data and profiles.
  hp().setUserDataRoot(tempDir() + "/fresh/home/.local/share");
  setupPaths();
  EXPECT_EQ(platform::fileType(dataFilePath("/Profiles")), platform::FileType::Folder);
  EXPECT_EQ(platform::fileType(dataFilePath("/Data")), platform::FileType::Folder);
}

// readWindowTitle looks in game/txt/en relative to the current folder, so starting in the bare
// temp folder gives the missing-file case first.
TEST_F(ProgramStart, WindowTitleAndDeveloperKeys) {
  ASSERT_TRUE(platform::changeFolder(tempDir()));
  logs::LogCapture logged;
  EXPECT_EQ(readWindowTitle(), "");
  EXPECT_EQ(logged.take(), "Window title file not found: game/txt/en/name.txt\n");

  ASSERT_TRUE(platform::createFolders("game/txt/en"));
  // Read byte by byte: a UTF-8 mark is not a mark here.
  ASSERT_TRUE(platform::writeBytes("game/txt/en/name.txt", {' ', '\t', 'M', 0xE9, 'r', '\r', '\n'}));
  // Leading blanks and the trailing CR LF are trimmed. The single byte 0xE9 comes back as the two
  // UTF-8 bytes C3 A9, so each byte of the file is taken as one character.
  EXPECT_EQ(readWindowTitle(), "M\xC3\xA9r");

  // cheats is 0 with no cheats.txt, 1 when it is a file and 2 when it is a folder.
  struct Case {
    const char* what;
    int cheats;
  } cases[] = {{"none", 0}, {"file", 1}, {"folder", 2}};
  for (const auto& c : cases) {
    // This clears the previous case's file or folder before the next case is set up.
    std::filesystem::remove_all("cheats.txt");
    if (c.cheats == 1) {
      ASSERT_TRUE(platform::writeText("cheats.txt", "anything"));
    }
    if (c.cheats == 2) {
      ASSERT_TRUE(platform::createFolder("cheats.txt"));
    }
    // The core globals are rebuilt in each case, so createGlobals detects cheats again. The title,
    // optionsScreen, mouse and a 60 fps deltaTime are checked on every rebuild.
    destroyCoreGlobals();
    createGlobals();
    EXPECT_EQ(cheats, c.cheats) << c.what;
    EXPECT_EQ(hp().headlessGraphics().title(), "M\xC3\xA9r");
    EXPECT_NE(optionsScreen, nullptr);
    EXPECT_NE(mouse, nullptr);
    EXPECT_EQ(deltaTime->dFps, 60.0f);
  }
}

TEST_F(ProgramStart, EachScreenNamedToTheFactoryIsMadeAloneAndOnce) {
  // Each lambda reads its global when it is called, so the checks below see the pointer as it is
  // after each createScreens call.
  const std::pair<ScreenId, const void* (*)()> screens[] = {
      {ScreenId::kLoadingScreen, []() -> const void* { return loadingScreen; }},
      {ScreenId::kLogo, []() -> const void* { return logo; }},
      {ScreenId::kProfileManager, []() -> const void* { return profileManager; }},
      {ScreenId::kMainMenu, []() -> const void* { return mainMenu; }},
      {ScreenId::kMainGame, []() -> const void* { return mainGame; }},
      {ScreenId::kEnterText, []() -> const void* { return enterText; }},
      {ScreenId::kPopUp, []() -> const void* { return popUp; }},
      {ScreenId::kStoryScreen, []() -> const void* { return storyScreen; }},
      {ScreenId::kMapScreen, []() -> const void* { return mapScreen; }},
      {ScreenId::kLevelSummary, []() -> const void* { return levelSummary; }},
      {ScreenId::kContinueQuest, []() -> const void* { return continueQuest; }},
      {ScreenId::kChampionsScreen, []() -> const void* { return championsScreen; }},
      {ScreenId::kCreditsScreen, []() -> const void* { return creditsScreen; }},
      {ScreenId::kTutorialScreen, []() -> const void* { return tutorialScreen; }},
      {ScreenId::kShowLevels, []() -> const void* { return showLevels; }},
      {ScreenId::kSplashScreen, []() -> const void* { return splashScreen; }},
  };
  for (const auto& [id, pointer] : screens) {
    SCOPED_TRACE(static_cast<int>(id));
    // destroyGlobals runs first, so the pointer just made should be the only one that is not null.
    destroyGlobals();
    createScreens({id});
    const void* made = pointer();
    ASSERT_NE(made, nullptr);
    int others = 0;
    // The bool adds 1 for every other screen that exists.
    for (const auto& [otherId, otherPointer] : screens) others += otherId != id && otherPointer() != nullptr;
    EXPECT_EQ(others, 0);
    // Asked again, alone or with all the others, the factory keeps it.
    createScreens({id});
    EXPECT_EQ(pointer(), made);
    createScreens();
    EXPECT_EQ(pointer(), made);
    for (const auto& [otherId, otherPointer] : screens) EXPECT_NE(otherPointer(), nullptr);
  }
}

TEST_F(ProgramStart, TheGameOpensOnTheSplashThenLoadsIntoTheMainMenu) {
  destroyCoreGlobals();
  std::vector<std::string> screens;
  bool settingsWrittenBeforeTheSplashWasSeen = false;
  // The hook runs at every platform poll and records each change of the innermost running screen.
  // Repeats are dropped, so a screen appears once per stretch.
  hsys().onPoll([&](int) {
    TEkran* now = TEkran::innermost();
    const std::string name = now == nullptr                               ? "none"
                             : now == static_cast<TEkran*>(splashScreen)  ? "splash"
                             : now == static_cast<TEkran*>(loadingScreen) ? "loading"
                             : now == static_cast<TEkran*>(mainMenu)      ? "mainMenu"
                                                                          : "other";
    // Between loops (a screen swallowing the time of the one before) no
    // screen is running.
    if (name != "none" && (screens.empty() || screens.back() != name)) screens.push_back(name);
    // Fading in, not clicked away.
    const bool notSeenYet = name == "splash" && splashScreen->fade > 0 && splashScreen->dFade == 0;
    if (notSeenYet && platform::fileType(dataPath + "/data/settings.txt") != platform::FileType::None)
      settingsWrittenBeforeTheSplashWasSeen = true;
    // Closing the window in the menu ends the program at once.
    if (name == "mainMenu" && mainMenu->alpha == 1) hp().requestTerminate();
  });
  logs::LogCapture logged;
  int code = -1;
  try {
    runProgram();
  } catch (const platform::ProcessEnded& e) {
    code = e.code;
  }
  const std::string out = logged.take();
  EXPECT_EQ(code, 0);
  // The splash runs only when a splash picture exists in the resource folder, as jpg or png, so
  // the expected order depends on it.
  const bool splash = platform::fileType("game/gfx/branding/splash0.jpg") == platform::FileType::File ||
                      platform::fileType("game/gfx/branding/splash0.png") == platform::FileType::File;
  const std::vector<std::string> expected = splash ? std::vector<std::string>{"splash", "loading", "mainMenu"}
                                                   : std::vector<std::string>{"loading", "mainMenu"};
  EXPECT_EQ(screens, expected);
  EXPECT_NE(out.find("where = " + std::to_string(screen::kMainMenu) + "\n"), std::string::npos) << out;
  EXPECT_EQ(Control::lastScreen, "mainMenu");
  // The pause screen has its words.
  EXPECT_TRUE(pauseFont);
  EXPECT_FALSE(pauseText.empty());
  // First run: default settings written, full screen opened; the file is
  // written once the splash's picture is in view, so that the first picture
  // does not wait for the disk.
  EXPECT_FALSE(settingsWrittenBeforeTheSplashWasSeen);
  EXPECT_TRUE(platform::gfx().fullscreen());
  // On a first run, the defaults are written as full screen with both volumes at 5.
  EXPECT_EQ(platform::readText(dataPath + "/data/settings.txt").value_or(""),
            "settings {\n\tfullscreen = 1\n\tsoundVolume = 5\n\tmusicVolume = 5\n}\n\n");
  // The window carries the game's name and, when the resource folder has
  // one, its icon.
  EXPECT_EQ(hp().headlessGraphics().title(), platform::fileType("game/txt/en/name.txt") == platform::FileType::File
                                                 ? std::string("Marrowstone")
                                                 : std::string());
  if (platform::fileType("game/gfx/icon.png") == platform::FileType::File) {
    EXPECT_GT(hp().headlessGraphics().iconWidth(), 0);
  }
}

}  // namespace
