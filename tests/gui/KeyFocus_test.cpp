// The focus without a screen: where the arrows lead among a layout's
// targets, the reading order of Tab, and the keys and buttons as the
// frame's commands, with held directions repeating.

#include "gui/KeyFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Navigation.h"
#include "platform/Keys.h"
#include "support/HeadlessPlatformFixture.h"

namespace {

FocusTarget target(const std::string& id, float x, float y, float w, float h) {
  FocusTarget t;
  t.id = id;
  t.x = x;
  t.y = y;
  t.w = w;
  t.h = h;
  return t;
}

// The main menu's buttons: a row at the bottom, Exit alone at the top right.
std::vector<FocusTarget> menu() {
  return {target("START", 52, 692, 200, 60), target("CHAMPIONS", 292, 692, 200, 60),
          target("PLAYER", 532, 692, 200, 60), target("SETTINGS", 772, 692, 200, 60), target("EXIT", 870, 20, 140, 56)};
}

int indexOf(const std::vector<FocusTarget>& ts, const std::string& id) {
  for (std::size_t i = 0; i < ts.size(); ++i)
    if (ts[i].id == id) return static_cast<int>(i);
  return -1;
}

TEST(KeyFocusLayout, ArrowsLeadToTheNearestTargetAheadAndNeverFarAside) {
  const auto ts = menu();
  struct Case {
    const char* from;
    int dx, dy;
    const char* to;  // "" stays
  } cases[] = {
      {"START", 1, 0, "CHAMPIONS"}, {"CHAMPIONS", -1, 0, "START"},
      {"START", -1, 0, ""},         {"SETTINGS", 1, 0, ""},    // the end of a row: Exit is far up, not to the right
      {"SETTINGS", 0, -1, "EXIT"},  {"START", 0, -1, "EXIT"},  // up looks wider for a lone button
      {"EXIT", 0, 1, "SETTINGS"},   {"EXIT", 0, -1, ""},
  };
  for (const auto& c : cases) {
    const int got = KeyFocus::nearest(ts, indexOf(ts, c.from), c.dx, c.dy);
    EXPECT_EQ(got < 0 ? std::string() : ts[got].id, c.to) << c.from << " " << c.dx << "," << c.dy;
  }
}

TEST(KeyFocusLayout, TabReadsRowsTopToBottomAndEachLeftToRight) {
  auto ts = menu();
  ts.push_back(target("ROW2", 310, 280, 410, 28));
  ts.push_back(target("ROW1", 310, 251, 410, 28));
  KeyFocus::sortReadingOrder(ts);
  std::vector<std::string> order;
  for (const auto& t : ts) order.push_back(t.id);
  EXPECT_EQ(order, (std::vector<std::string>{"EXIT", "ROW1", "ROW2", "START", "CHAMPIONS", "PLAYER", "SETTINGS"}));
}

class NavigationTest : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    navigation().reset();
  }
  void TearDown() override {
    navigation().reset();
    HeadlessPlatformFixture::TearDown();
  }
};

TEST_F(NavigationTest, KeysAndButtonsBecomeCommandsTakenOnce) {
  namespace keys = platform::keys;
  namespace pad = platform::pad;
  Navigation& nav = navigation();
  nav.sample();
  EXPECT_FALSE(nav.shown()) << "nothing pressed, nothing shown";
  hp().pressKey(keys::kLeftShift);
  hp().tapKey(keys::kTab);
  hp().tapKey(keys::kSpace);
  nav.sample();
  hp().releaseKey(keys::kLeftShift);
  EXPECT_TRUE(nav.shown());
  EXPECT_FALSE(nav.wasShown());
  EXPECT_TRUE(nav.fromKeyboard());
  EXPECT_TRUE(nav.take(Nav::Prev));
  EXPECT_FALSE(nav.take(Nav::Next));
  EXPECT_TRUE(nav.take(Nav::Press));
  EXPECT_FALSE(nav.take(Nav::Press)) << "one press reaches one consumer";

  const struct {
    int button;
    Nav command;
  } buttons[] = {{pad::kA, Nav::Press},
                 {pad::kB, Nav::Back},
                 {pad::kStart, Nav::Menu},
                 {pad::kLeftShoulder, Nav::PrevPower},
                 {pad::kRightShoulder, Nav::NextPower},
                 {pad::kUp, Nav::Up},
                 {pad::kRight, Nav::Right}};
  for (const auto& b : buttons) {
    hp().pressPad(b.button);
    hp().releasePad(b.button);
    nav.sample();
    EXPECT_TRUE(nav.take(b.command)) << b.button;
    EXPECT_FALSE(nav.fromKeyboard());
  }
}

TEST_F(NavigationTest, AHeldDirectionRepeatsAfterADelay) {
  Navigation& nav = navigation();
  hp().pressKey(platform::keys::kDown);
  std::vector<int> asked;
  for (int ms = 0; ms <= 700; ms += 10) {
    nav.sample();
    if (nav.take(Nav::Down)) asked.push_back(ms);
    hsys().delay(10);
  }
  hp().releaseKey(platform::keys::kDown);
  nav.sample();
  EXPECT_FALSE(nav.take(Nav::Down));
  // At once, after the delay, then at the repeat rate.
  EXPECT_EQ(asked, (std::vector<int>{0, Navigation::kRepeatDelay, Navigation::kRepeatDelay + 110,
                                     Navigation::kRepeatDelay + 220}));
}

}  // namespace
