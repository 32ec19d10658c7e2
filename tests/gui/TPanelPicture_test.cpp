// Panel pictures: held from the first hold to the last release, placed on
// their handle, and a missing file told once in the way asked for.

#include "gui/TPanelPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GuiTestSupport.h"

namespace {

class PanelPicture : public gui_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    previousGameDir_ = gameDir;
    gameDir = tempDir() + "/";
  }
  void TearDown() override {
    gameDir = previousGameDir_;
    GuiFixture::TearDown();
  }

  void picture(const std::string& file, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(gameDir + file).parent_path());
    ASSERT_TRUE(platform::savePng(testing_support::solidPixels(w, h, {90, 60, 30, 255}), gameDir + file));
  }

 private:
  std::string previousGameDir_;
};

TEST_F(PanelPicture, IsHeldFromTheFirstHoldToTheLastReleaseOnItsHandle) {
  picture("gfx/panel.png", 41, 30);
  TPanelPicture panel{"gfx/panel.png", PlacePanelHandle};
  EXPECT_EQ(panel.img(), nullptr);

  panel.hold();
  ASSERT_NE(panel.picture(), nullptr);
  const TImg* first = panel.img().get();
  EXPECT_EQ(panel.img()->h, 30.0f);
  // The middle of the bottom row, in whole pixels.
  EXPECT_EQ(panel.picture()->handleX, 20.0f);
  EXPECT_EQ(panel.picture()->handleY, 29.0f);

  // A screen opened over the first shares the picture and does not take it
  // away when it closes.
  panel.hold();
  EXPECT_EQ(panel.img().get(), first);
  panel.release();
  EXPECT_EQ(panel.img().get(), first);
  panel.release();
  EXPECT_EQ(panel.img(), nullptr);
  EXPECT_EQ(panel.picture(), nullptr);

  // A release too many does not spoil the next hold.
  panel.release();
  panel.hold();
  EXPECT_NE(panel.img(), nullptr);
  EXPECT_EQ(panel.holders(), 1);
  panel.release();
}

TEST_F(PanelPicture, AMissingFileIsToldOnceInTheWayAskedFor) {
  struct Case {
    TPanelPicture::Tell tell;
    std::string line;  // in the log
    std::string box;   // in a message box
  };
  const std::string path = gameDir + "gfx/absent.png";
  const Case cases[] = {
      {TPanelPicture::Tell::Line, "Missing picture: " + path + "\n", ""},
      {TPanelPicture::Tell::Box, "", "NO KURWA NIE MA TAKIEGO PLIKU: " + path},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tell));
    hsys().clearMessageBoxes();
    TPanelPicture panel{"gfx/absent.png", PlacePanelHandle, c.tell};
    for (int opening = 0; opening < 3; ++opening) {
      logs::LogCapture logged;
      panel.hold();
      EXPECT_EQ(panel.img(), nullptr);
      EXPECT_TRUE(panel.missing());
      panel.release();
      // Told at the first opening only; the screens go on without it.
      EXPECT_EQ(logged.take(), opening == 0 ? c.line : "") << opening;
    }
    const std::vector<std::string> boxes = c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box};
    EXPECT_EQ(hsys().messageBoxes(), boxes);
  }

  // Another game folder is looked at afresh.
  TPanelPicture panel{"gfx/absent.png", nullptr};
  logs::LogCapture logged;
  panel.hold();
  panel.release();
  gameDir = tempDir() + "/other/";
  picture("gfx/absent.png", 8, 8);
  panel.hold();
  EXPECT_FALSE(panel.missing());
  EXPECT_NE(panel.img(), nullptr);
  panel.release();
}

TEST_F(PanelPicture, APictureItsScreenLoadedIsHeldLikeOneItLoaded) {
  picture("gfx/own.png", 12, 10);
  TPanelPicture own{"gfx/own.png", PlacePanelHandle};
  const TImgPtr loaded = LoadImg(gameDir + "gfx/own.png", "", platform::kImageDefault);
  own.adopt(loaded);
  EXPECT_EQ(own.img(), loaded);
  own.release();
  EXPECT_EQ(own.img(), nullptr);
  own.hold();  // loaded anew, on its handle
  ASSERT_NE(own.picture(), nullptr);
  EXPECT_EQ(own.picture()->handleY, 9.0f);
  own.release();

  // One its screen found missing (and told of) is not looked for again.
  hsys().clearMessageBoxes();
  TPanelPicture absent{"gfx/none.png", nullptr, TPanelPicture::Tell::Box};
  absent.adopt(nullptr);
  absent.release();
  absent.hold();
  EXPECT_TRUE(absent.missing());
  EXPECT_TRUE(hsys().messageBoxes().empty());
  absent.release();
}

}  // namespace
