#pragma once
// Shared set-up of the GUI tests: a headless platform, a mouse that the
// tests move by hand, one 60 Hz frame per update, GUI files written into a
// temporary folder, and the reader's standard output captured.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/TMouse.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "support/HeadlessPlatformFixture.h"
#include "util/Log.h"

namespace gui_test {

// A TrueType font that is always on a machine set up for the game.
inline std::string testFontPath() {
  for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
                        "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"}) {
    if (platform::fileType(p) == platform::FileType::File) return p;
  }
  return "";
}

class GuiFixture : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    previousMouse_ = mouse;
    mouse = &mouse_;
    delta = 1.0f;
    lang = "en";
  }
  void TearDown() override {
    mouse = previousMouse_;
    TGui::setClickSound(nullptr);
    HeadlessPlatformFixture::TearDown();
  }

  std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Reads the GUI text as a screen would, keeping what it printed.
  TGuiPtr load(const std::string& text, const std::string& name = "t.gui") {
    std::string path = writeFile(name, text);
    logs::LogCapture logged;
    TGuiPtr gui = CreateGui(path);
    std::fflush(stdout);
    output = logged.take();
    return gui;
  }

  std::vector<std::string> outputLines() const {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : output) {
      if (c == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
  }

  // One frame: the mouse at (x, y) with the left button as given, then the GUI update.
  void step(TGui& gui, float x, float y, bool held = false, bool pressed = false) {
    mouse_.x = x;
    mouse_.y = y;
    mouse_.leftHolded = held ? 1 : 0;
    mouse_.leftPressed = pressed ? 1 : 0;
    gui.update();
  }

  std::string fontSpec(int size) const { return "\"" + testFontPath() + "|" + std::to_string(size) + "\""; }

  TMouse mouse_;
  TMouse* previousMouse_ = nullptr;
  std::string output;
};

}  // namespace gui_test
