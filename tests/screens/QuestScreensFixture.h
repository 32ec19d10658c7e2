#pragma once
// A small resource folder written by each test (GUI files, data, texts and
// plain-coloured pictures), on top of the game's core objects, so the quest
// screens are tried on exactly the content a test needs.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/Globals.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "platform/Files.h"
#include "support/GameFixture.h"

namespace quest_test {

class QuestScreensFixture : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    savedGameDir_ = ::gameDir;
    ::gameDir = tempDir() + "/game/";
    // The game's own font, so texts have their real widths.
    const std::string font = std::string(MARROWSTONE_BIN_DIR) + "/game/gfx/fonts/font1.ttf";
    std::filesystem::create_directories(::gameDir + "gfx/fonts");
    std::error_code ec;
    std::filesystem::copy_file(font, ::gameDir + "gfx/fonts/font1.ttf", ec);
  }
  void TearDown() override {
    ::gameDir = savedGameDir_;
    GameFixture::TearDown();
  }

  // A file of the test's resource folder.
  void write(const std::string& rel, const std::string& text) {
    const std::string path = ::gameDir + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A picture of one colour.
  void picture(const std::string& rel, int w, int h, testing_support::Rgba colour) {
    const std::string path = ::gameDir + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::savePng(testing_support::solidPixels(w, h, colour), path)) << path;
  }
  // A GUI file with plain rectangular buttons (no pictures) of the given ids.
  struct Button {
    const char* id;
    int x, y, w, h;
  };
  void guiFile(const std::string& rel, std::initializer_list<Button> buttons) {
    std::string text;
    for (const Button& b : buttons)
      text += std::string("OBJECT ") + b.id + " {\n\tPOSITION = \"" + std::to_string(b.x) + " " + std::to_string(b.y) +
              " " + std::to_string(b.w) + " " + std::to_string(b.h) + "\"\n}\n";
    write(rel, text);
  }

  // Runs a blocking loop; `act` is called once per shown frame, at the
  // start of the next one, with the number of frames shown so far (from 1),
  // until it returns true.
  template <class Loop>
  int runLoop(Loop loop, std::function<bool(int)> act) {
    const int start = hp().headlessGraphics().framesPresented();
    int last = 0;
    bool done = false;
    hsys().onPoll([&](int) {
      const int frame = hp().headlessGraphics().framesPresented() - start;
      if (frame == last) return;
      last = frame;
      if (!done) done = act(frame);
    });
    const int result = loop();
    hsys().clearPollHooks();
    frames = hp().headlessGraphics().framesPresented() - start;
    return result;
  }
  int frames = 0;

  // Moves the mouse onto a GUI object and clicks it.
  void click(TGui& gui, const char* id) {
    TGuiObject* o = gui.GetObject(id);
    ASSERT_NE(o, nullptr) << id;
    hp().setMouse(o->dim.x + o->dim.w / 2, o->dim.y + o->dim.h / 2);
    hp().clickMouse(1);
  }

 private:
  std::string savedGameDir_;
};

}  // namespace quest_test
