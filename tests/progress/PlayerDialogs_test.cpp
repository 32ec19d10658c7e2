// The players' screens: name entry, the yes/no question, the profile
// manager and its list file, the champions table and the continue-quest
// question, each run as the player meets it with scripted input.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TRCMFile.h"
#include "game/Game.h"
#include "gui/ImageFont.h"
#include "gui/TGui.h"
#include "gui/TPanelPicture.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "progress/TChampionsScreen.h"
#include "progress/TContinueQuest.h"
#include "progress/TEnterText.h"
#include "progress/TPopUp.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "screens/TOptions.h"
#include "support/GameFixture.h"
#include "util/Utf8.h"

namespace {

namespace keys = platform::keys;

// Fixture for the players' screens: the options screen and the five progress screens are set up
// before each test. Each test then scripts its input through poll hooks and runs a screen's main
// loop until the script closes it.
class PlayerDialogs : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    optionsScreen->setup();
    // The setup calls below come after createScreens, so that each screen they reach already
    // exists.
    createScreens({ScreenId::kProfileManager, ScreenId::kEnterText, ScreenId::kPopUp, ScreenId::kChampionsScreen,
                   ScreenId::kContinueQuest});
    profileManager->setup();
    enterText->setup();
    popUp->setup();
    championsScreen->setup();
    continueQuest->setup();
  }

  // `act` runs at the start of every shown frame with its number (from 1);
  // polls that only swallow time between screens are not frames.
  void eachFrame(std::function<void(int)> act) {
    // The platform copies its hooks when it runs them: the count lives here.
    auto counts = std::make_shared<std::pair<int, int>>(-1, 0);
    // Counts a frame only when the presented count changes, so several polls within one frame run
    // `act` once. The pair starts at -1, so the first poll is always frame 1. For example,
    // presented counts 0, 0, 1, 1, 2 give act(1), act(2), act(3).
    hsys().onPoll([this, act, counts](int) {
      const int shown = hp().headlessGraphics().framesPresented();
      // A poll with no new presented frame only lets time pass between screens, so it is skipped.
      if (shown == counts->first) return;
      counts->first = shown;
      act(++counts->second);
    });
  }

  // Aims at the centre of the object's box: x 100 and w 50 put the mouse at 125. ASSERT_NE returns
  // from this helper before the click when the id is unknown.
  void clickObject(TEkran& screen, const char* id) {
    TGuiObject* o = screen.gui->GetObject(id);
    ASSERT_NE(o, nullptr) << id;
    hp().setMouse(o->dim.x + o->dim.w / 2, o->dim.y + o->dim.h / 2);
    hp().clickMouse(1);
  }

  // Appends to the manager's list without saving and without touching currentProfile. The returned
  // pointer stays valid only while the list still holds the shared pointer.
  TProfile* addProfile(const std::string& name, int level = 0, int act = 0, int cash = 0) {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    p->questLevelId = level;
    p->actScreen = act;
    p->cash = cash;
    profileManager->profiles.push_back(p);
    return p.get();
  }

  // Types the text one character a frame once the dialog has faded in,
  // then presses `last`.
  std::string enterName(const std::string& start, const std::u32string& typed, int last = keys::kEnter) {
    // `typed` and `last` are copied because the hook stays installed after this call returns,
    // until clearPollHooks.
    eachFrame([&, typed, last](int frame) {
      // With "in", the two characters go in at frames 25 and 26, `last` at frame 27, and nothing
      // after that.
      const int k = frame - 25;  // the dialog is in after 20 frames
      if (k >= 0 && k < static_cast<int>(typed.size())) {
        // Sends one code point per frame, encoded as UTF-8, so "é" arrives as a single typed
        // character and not as two bytes.
        hp().typeText(toUtf8(typed.substr(static_cast<std::size_t>(k), 1)));
      } else if (k == static_cast<int>(typed.size())) {
        hp().tapKey(last);
      } else if (frame > 200) {
        hp().tapKey(keys::kEscape);
      }
    });
    // `start` is the text the field opens with. The return value is the name as accepted, and an
    // empty string when Escape closed the dialog.
    return enterText->mainLoop(nullptr, start);
  }
};

// In the fourth case, two backspaces on an empty field do nothing, "zo" is typed, and three
// backspaces clear it. The third of those has nothing left to delete, so only "X" remains. The
// third case types seventeen letters, and only the first fifteen are kept.
TEST_F(PlayerDialogs, NamesAreUpperCaseWithoutPunctuationAndAtMostFifteenCharacters) {
  struct Case {
    std::string start;
    std::u32string typed;
    std::string expected;
  } cases[] = {
      {"", U"anna", "ANNA"},
      {"", U"a b.c-d!e\"f'g", "ABCDEFG"},
      {"", U"abcdefghijklmnopq", "ABCDEFGHIJKLMNO"},
      {"", U"\x08\x08zo\x08\x08\x08x", "X"},
      {"", U"élan", "ÉLAN"},
      // What the font cannot draw would show as boxes; the C1 controls show nothing.
      {"", U"日本ab", "AB"},
      {"", U"a\u0085\u009Fb\u0080", "AB"},
      {"BERT",
       U"\x08\x08"
       U"ny",
       "BENY"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(enterName(c.start, c.typed), c.expected) << c.expected;
    // Removes this case's hook so that it cannot type into the next case's dialog.
    hsys().clearPollHooks();
  }
}

TEST_F(PlayerDialogs, ANameDifferingOnlyInCaseIsRefused) {
  addProfile("Anna");
  bool warned = false, okHidden = false;
  int closedAt = 0;
  // "anna" goes in at frames 25 to 28. At frame 31 the warning and the hidden OK button are read,
  // then Enter is pressed on the taken name.
  eachFrame([&](int frame) {
    if (frame >= 25 && frame < 29) hp().typeText(std::string(1, "anna"[frame - 25]));
    if (frame == 31) {
      warned = enterText->exists == 1;
      okHidden = enterText->gui->GetObject("ok")->visible == 0;
      hp().tapKey(keys::kEnter);
    }
    // Stays 0 while the dialog is still fully shown at frame 40. Any other alpha means Enter
    // started closing it, and that frame is recorded.
    if (frame == 40) closedAt = enterText->alpha == 1 ? 0 : frame;
    // Escape ends the run; the dialog is still open because the taken name was refused.
    if (frame == 41) hp().tapKey(keys::kEscape);
  });
  EXPECT_EQ(enterText->mainLoop(nullptr, ""), "");
  EXPECT_TRUE(warned);
  EXPECT_TRUE(okHidden);
  EXPECT_EQ(closedAt, 0) << "Enter closed the dialog on a taken name";
}

// Both cases edit BOB. Keeping the name unchanged is accepted, but taking ANNA's name is refused.
TEST_F(PlayerDialogs, RenamingMayKeepTheNameButNotTakeAnother) {
  addProfile("ANNA");
  TProfile* bob = addProfile("BOB");
  struct Case {
    std::u32string typed;
    std::string expected;
  } cases[] = {{U"", "BOB"},
               {U"\x08\x08\x08"
                U"anna",
                ""}};
  for (const auto& c : cases) {
    bool warned = false, okShown = false;
    eachFrame([&](int frame) {
      const int k = frame - 25;
      if (k >= 0 && k < static_cast<int>(c.typed.size()))
        hp().typeText(toUtf8(c.typed.substr(static_cast<std::size_t>(k), 1)));
      // Reads the dialog two frames after the last character, so its warning has caught up with
      // the text. With nothing typed, this is frame 27.
      if (k == static_cast<int>(c.typed.size()) + 2) {
        warned = enterText->exists == 1;
        okShown = enterText->gui->GetObject("ok")->visible == 1;
        hp().tapKey(keys::kEnter);
      }
      if (frame == 60) hp().tapKey(keys::kEscape);  // still open: the name was refused
    });
    // The third argument is the profile being renamed, which is why its own name "BOB" does not
    // count as taken.
    EXPECT_EQ(enterText->mainLoop(nullptr, "BOB", bob), c.expected);
    EXPECT_EQ(warned, c.expected.empty()) << c.expected;
    EXPECT_EQ(okShown, !c.expected.empty()) << c.expected;
    // The edited profile is forgotten once the loop returns, whether the name was accepted or not.
    EXPECT_EQ(enterText->editedProf, nullptr);
    hsys().clearPollHooks();
  }
}

TEST_F(PlayerDialogs, EscapeForgetsWhatWasTyped) { EXPECT_EQ(enterName("ROB", U"in", keys::kEscape), ""); }

TEST_F(PlayerDialogs, TheQuestionAnswersOnlyAfterThePanelHasSlidOut) {
  struct Case {
    int key;
    int answer;
  } cases[] = {{keys::kEnter, 1}, {keys::kEscape, 0}};
  for (const auto& c : cases) {
    int pressedAt = 0, lastFrame = 0;
    // `lastFrame` ends as the last frame drawn before AskQuestion returned. Its distance from the
    // key press measures how long the panel took to slide out.
    eachFrame([&](int frame) {
      lastFrame = frame;
      if (frame == 25) {
        hp().tapKey(c.key);
        pressedAt = frame;
      }
    });
    // Enter answers 1 and Escape answers 0, and the answer comes back only after the slide is
    // over.
    EXPECT_EQ(AskQuestion(nullptr, "Really?"), c.answer);
    // The panel slides out for 20 frames (a frame more when the clock's
    // frames come out a hair under a 60th).
    EXPECT_GE(lastFrame - pressedAt, 20) << c.key;
    EXPECT_LE(lastFrame - pressedAt, 21) << c.key;
    EXPECT_EQ(popUp->showPer, 0.0f);
    hsys().clearPollHooks();
  }
}

TEST_F(PlayerDialogs, AOneLineQuestionIsCentredOnItsLine) {
  popUp->text = "Really?";
  popUp->CountTextSizes();
  SetImageFont(popUp->font);
  // The text is raised by half its line height, rounded up. A TextHeight of 21 gives (21 + 1) / 2
  // = 11, so drawY is 334.
  EXPECT_EQ(popUp->drawY, 345 - (TextHeight("A") + 1) / 2);
}

TEST_F(PlayerDialogs, FiveProfilesHideNewAndOneHidesDelete) {
  TGui& gui = *profileManager->gui;
  currentProfile = addProfile("ONE");
  // Recomputes the buttons from the list size: with one player there is nothing to delete.
  profileManager->_updateProfiles();
  EXPECT_EQ(gui.GetObject("NEW")->visible, 1);
  EXPECT_EQ(gui.GetObject("DELETE")->visible, 0);
  EXPECT_EQ(gui.GetObject("DELETE")->active, 0);
  for (const char* name : {"TWO", "THREE", "FOUR", "FIVE"}) addProfile(name);
  // With five players NEW is hidden and inactive, and DELETE can now be used.
  profileManager->_updateProfiles();
  EXPECT_EQ(gui.GetObject("NEW")->visible, 0);
  EXPECT_EQ(gui.GetObject("NEW")->active, 0);
  EXPECT_EQ(gui.GetObject("DELETE")->visible, 1);
}

TEST_F(PlayerDialogs, NewPlayersAreCreatedAndPickedFromTheList) {
  profileManager->loadProfiles();
  currentProfile = profileManager->CreateStartProfile().get();
  TProfile* first = currentProfile;
  bool earlyPick = true;
  eachFrame([&](int frame) {
    SetImageFont(profileManager->font2);
    // Vertical middle of the first row, whose text starts at 256. It is recomputed each frame from
    // the list font.
    const float rowY = 256 + static_cast<float>(TextHeight("A") - 5) / 2;
    if (frame == 5) {
      // Still sliding in: a click on the list does nothing.
      hp().setMouse(512, rowY + profileManager->CountY());
      hp().clickMouse(1);
    }
    if (frame == 6) earlyPick = currentProfile != first;
    // The name entry opened by NEW runs its own loop inside this frame, so frames 55 and 57 are
    // counted while it is open: "Z" is typed, then Enter.
    if (frame == 25) clickObject(*profileManager, "NEW");
    // The name entry runs inside this frame's click handling.
    if (frame == 55) hp().typeText("Z");
    if (frame == 57) hp().tapKey(keys::kEnter);
    if (frame == 70) {
      // The panel is fully up by now, so no offset is needed for the row.
      hp().setMouse(512, rowY);
      hp().clickMouse(1);
    }
    if (frame == 75) clickObject(*profileManager, "OK");
  });
  profileManager->mainLoop();
  EXPECT_FALSE(earlyPick);
  ASSERT_EQ(profileManager->profiles.size(), 2u);
  EXPECT_EQ(profileManager->profiles[1]->name, "Z");
  // The click on the first row picked the start player again.
  EXPECT_EQ(currentProfile, first);
  // OK saved everything: both players and the list.
  auto list = loadRCMFile(TProfileManager::listPath());
  // Two players are listed, and the active one is the first, counted from one.
  EXPECT_EQ(list->getFloat("profiles::i"), 2.0f);
  EXPECT_EQ(list->getFloat("profiles::actProfile"), 1.0f);
  // The second list entry holds the new player's folder id, and that folder holds the saved
  // profile.
  EXPECT_EQ(list->getString("profiles::profile2"), "90-");
  EXPECT_EQ(platform::fileType(TProfile::FolderOf("90-") + "/profile.dat"), platform::FileType::File);
}

TEST_F(PlayerDialogs, ARowIsPickedAndLitWhereItsNameIsDrawn) {
  addProfile("KATE");
  currentProfile = addProfile("ALEXANDRA");
  // Just above the baseline of the first name, and just under the top of
  // its capitals: both belong to the first row, never to a neighbour.
  SetImageFont(profileManager->font2);
  // Both test heights lie between the top of the first name's capitals and its baseline, measured
  // with the list font.
  const float baseline = 256 + static_cast<float>(TextAscent());
  const float capTop = baseline - static_cast<float>(TextCapHeight());
  for (float y : {baseline - 2, capTop + 2}) {
    // The second player is made active before each run, so picking the first one is a visible
    // change.
    currentProfile = profileManager->profiles[1].get();
    float barTop = 0, barBottom = 0;
    eachFrame([&](int frame) {
      if (frame == 25) {
        hp().setMouse(512, y);
        hp().clickMouse(1);
      }
      if (frame == 28) {
        // Read at frame 28 while the panel is up and the pointer is still over the first row.
        barTop = profileManager->rowTop(0);
        barBottom = barTop + static_cast<float>(profileManager->rowHeight());
        clickObject(*profileManager, "OK");
      }
    });
    profileManager->mainLoop();
    hsys().clearPollHooks();
    EXPECT_EQ(currentProfile, profileManager->profiles[0].get()) << y;
    // The hover bar covers the name's capitals.
    EXPECT_LE(barTop, capTop) << y;
    EXPECT_GE(barBottom, baseline) << y;
  }
}

TEST_F(PlayerDialogs, DeletingTheActivePlayerPicksTheFirstAndKeepsTheFiles) {
  profileManager->loadProfiles();
  addProfile("AL");
  currentProfile = addProfile("BO");
  profileManager->saveProfiles();
  eachFrame([&](int frame) {
    if (frame == 25) clickObject(*profileManager, "DELETE");
    // Enter answers yes to the delete question that DELETE opened at frame 25.
    if (frame == 50) hp().tapKey(keys::kEnter);
    if (frame == 80) clickObject(*profileManager, "OK");
  });
  profileManager->mainLoop();
  ASSERT_EQ(profileManager->profiles.size(), 1u);
  EXPECT_EQ(currentProfile->name, "AL");
  // The deleted player's folder still holds its profile file.
  EXPECT_EQ(platform::fileType(TProfile::FolderOf("66-79-") + "/profile.dat"), platform::FileType::File);
  EXPECT_EQ(loadRCMFile(TProfileManager::listPath())->getFloat("profiles::i"), 1.0f);
}

TEST_F(PlayerDialogs, TheSharedPanelIsHeldWhileAnyOfItsScreensIsOpen) {
  profileManager->loadProfiles();
  addProfile("AL");
  currentProfile = addProfile("BO");
  EXPECT_EQ(optionsPanel.img(), nullptr);
  struct Seen {
    const TImg* picture;
    int holders;
  };
  Seen managerAlone{}, withQuestion{};
  eachFrame([&](int frame) {
    // At frame 24 the manager is the only screen holding the shared panel picture.
    if (frame == 24) managerAlone = {optionsPanel.img().get(), optionsPanel.holders()};
    if (frame == 25) clickObject(*profileManager, "DELETE");
    // The question has risen over the manager.
    if (frame == 48) withQuestion = {optionsPanel.img().get(), optionsPanel.holders()};
    if (frame == 50) hp().tapKey(keys::kEscape);
    if (frame == 80) clickObject(*profileManager, "OK");
  });
  profileManager->mainLoop();
  ASSERT_NE(managerAlone.picture, nullptr);
  EXPECT_EQ(managerAlone.holders, 1);
  EXPECT_EQ(withQuestion.picture, managerAlone.picture);
  EXPECT_EQ(withQuestion.holders, 2);
  EXPECT_EQ(profileManager->profiles.size(), 2u);  // the question was declined
  // When both screens have closed, no holder remains and the picture is released.
  EXPECT_EQ(optionsPanel.img(), nullptr);
  EXPECT_EQ(optionsPanel.holders(), 0);
}

TEST_F(PlayerDialogs, RenamingWritesANewFolderAndLeavesTheOld) {
  profileManager->loadProfiles();
  currentProfile = addProfile("AL", 3, screen::kMap, 70);
  profileManager->saveProfiles();
  eachFrame([&](int frame) {
    if (frame == 25) clickObject(*profileManager, "RENAME");
    if (frame == 55) hp().typeText("X");
    if (frame == 57) hp().tapKey(keys::kEnter);
    if (frame == 70) clickObject(*profileManager, "OK");
  });
  profileManager->mainLoop();
  EXPECT_EQ(currentProfile->name, "ALX");
  // The old name's folder keeps its profile file after the rename.
  EXPECT_EQ(platform::fileType(TProfile::FolderOf("65-76-") + "/profile.dat"), platform::FileType::File);
  // The renamed player is read back from its new folder with the cash it had before the rename.
  auto renamed = LoadProfile("65-76-88-");
  EXPECT_EQ(renamed->name, "ALX");
  EXPECT_EQ(renamed->cash, 70);
}

TEST_F(PlayerDialogs, TheListFileIsReadOnlyWhenItWasLoaded) {
  addProfile("AL");
  // Nothing was loaded, so saving writes no list file.
  profileManager->saveProfiles();
  EXPECT_EQ(platform::fileType(TProfileManager::listPath()), platform::FileType::None);

  // A listed player whose folder is gone keeps its place, under the name
  // its id spells, and is never written.
  auto file = createRCMFile();
  file->setFloat("profiles::i", 2);
  file->setFloat("profiles::actProfile", 2);
  file->setString("profiles::profile1", "77-");
  file->setString("profiles::profile2", "65-76-");
  ASSERT_TRUE(file->save(TProfileManager::listPath()));
  auto al = std::make_shared<TProfile>();
  al->name = "AL";
  al->cash = 5;
  // Only the second listed player gets a folder on disk; the first has none.
  ASSERT_TRUE(al->save());
  profileManager->profiles.clear();
  profileManager->loadProfiles();
  ASSERT_EQ(profileManager->profiles.size(), 2u);
  EXPECT_EQ(profileManager->profiles[0]->name, "M");
  EXPECT_TRUE(profileManager->profiles[0]->unreadable);
  EXPECT_EQ(profileManager->profiles[0]->cash, 0);
  // actProfile 2 makes the second listed player the active one, and its cash is read from its own
  // file.
  EXPECT_EQ(currentProfile, profileManager->profiles[1].get());
  EXPECT_EQ(currentProfile->cash, 5);
}

TEST_F(PlayerDialogs, ChampionsAreRankedFromTheMostAdvanced) {
  addProfile("THREE", 3, screen::kMap, 500);
  addProfile("TWELVE", 12, screen::kMap, 100);
  addProfile("SEVEN", 7, screen::kGame, 900);
  addProfile("RICHTWELVE", 12, screen::kMap, 300);
  addProfile("THREE2", 3, screen::kMap, 500);
  // Replaying level 2 after reaching 40 keeps a player at the top.
  addProfile("REPLAYER", 2, screen::kGame, 0)->highestLevel = 40;
  // The expected order puts REPLAYER, whose highestLevel is 40, above every level-12 player.
  // Between the two level-12 players, 300 cash ranks above 100. The two identical level-3 players
  // keep the order in which they were added.
  championsScreen->_prepareChampions();
  std::vector<std::string> names;
  for (const TProfile* p : championsScreen->champions) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"REPLAYER", "RICHTWELVE", "TWELVE", "SEVEN", "THREE", "THREE2"}));

  // A lone player with nothing under way has no row.
  profileManager->profiles.clear();
  addProfile("NEW", 1, 0);
  // A single player who has level 1 and no screen under way gets no row; once actScreen is set to
  // the map, it gets one.
  championsScreen->_prepareChampions();
  EXPECT_TRUE(championsScreen->champions.empty());
  profileManager->profiles.front()->actScreen = screen::kMap;
  championsScreen->_prepareChampions();
  EXPECT_EQ(championsScreen->champions.size(), 1u);
}

TEST_F(PlayerDialogs, ANameTooLongForItsRowIsCutShort) {
  SetImageFont(championsScreen->font1);
  const int wide = TextWidth("MAXIMILIAN");
  EXPECT_EQ(TChampionsScreen::ClipToWidth("MAXIMILIAN", wide), "MAXIMILIAN");
  EXPECT_EQ(TChampionsScreen::ClipToWidth("", 10), "");
  // Cut on whole characters, with "..." after the part that fits.
  for (const std::string name : {"MAXIMILIAN", "ÉÉÉÉÉÉÉÉÉÉ", "ABCDEFGHIJKLMNO"}) {
    // Two thirds of the name's full width, so every name in the list must be cut.
    const int width = TextWidth(name) * 2 / 3;
    const std::string clipped = TChampionsScreen::ClipToWidth(name, width);
    ASSERT_GE(clipped.size(), 3u);
    const std::string kept = clipped.substr(0, clipped.size() - 3);
    EXPECT_EQ(clipped.substr(kept.size()), "...") << clipped;
    EXPECT_LE(TextWidth(clipped), width) << clipped;
    EXPECT_FALSE(kept.empty()) << name;
    EXPECT_EQ(name.rfind(kept, 0), 0u) << clipped;
    // Re-encoding the kept part must give back the same bytes. Each "É" takes two bytes, so this
    // check fails if the cut falls between them.
    EXPECT_EQ(toUtf8(fromUtf8(kept)), kept) << "cut inside a character: " << clipped;
  }
}

TEST_F(PlayerDialogs, ANewQuestIsStartedOnlyWhenConfirmed) {
  struct Case {
    int answerKey;
    int expected;
  } cases[] = {{keys::kEnter, screen::kStartNewGame}, {keys::kEscape, 0}};
  for (const auto& c : cases) {
    eachFrame([&](int frame) {
      // A click at frame 5 arrives while the panel is still sliding in and is ignored. The click
      // at frame 25 opens the confirmation question.
      if (frame == 5) clickObject(*continueQuest, "NEW");  // still sliding in: ignored
      if (frame == 25) clickObject(*continueQuest, "NEW");
      if (frame == 50) hp().tapKey(c.answerKey);
      // After Escape declines, the panel is still open and MENU closes it, so the loop returns 0.
      if (frame == 80) clickObject(*continueQuest, "MENU");
    });
    EXPECT_EQ(continueQuest->mainLoop(), c.expected) << c.answerKey;
    hsys().clearPollHooks();
  }
  eachFrame([&](int frame) {
    if (frame == 25) clickObject(*continueQuest, "RESUME");
  });
  // RESUME leaves at once with the continue code; no question is asked.
  EXPECT_EQ(continueQuest->mainLoop(), screen::kContinueGame);
}

}  // namespace
