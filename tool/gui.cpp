// GUI description files from the command line: what the reader makes of a
// file, and a rendered frame of it with the mouse at a given place.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Tool.h"
#include "core/Globals.h"
#include "core/TMouse.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// The usage lines are shared by the argument checks and the registrations at the end, so every
// usage error prints the same text the command was registered with.
const char* const kGuiUsage = "gui FILE";
const char* const kShotUsage = "shot-gui FILE OUT.png [--mouse X Y] [--hold] [--frames N]";

// Paths on the command line are meant from where the tool was started,
// before it moves into its own folder.
std::string fromStartFolder(const std::string& path) { return platform::absolutePath(path); }

// %g keeps numbers short: 100.0 prints as "100", 12.5 as "12.5" and 1500000 as "1.5e+06".
std::string num(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Prints one object line per object (its id, then x, y, w, h, cx and cy of its dim), then one
// class line per property class; readability is checked on the path as given, before the working
// folder moves.
int runGui(const ToolArgs& args) {
  if (args.size() != 1) return toolUsage(kGuiUsage);
  if (!toolCanRead(withLang(args[0]))) return 1;
  const std::string file = fromStartFolder(args[0]);
  toolUseHeadless();
  lang = "en";
  auto gui = CreateGui(file);
  for (const auto& ob : gui->objects) {
    const TDim& d = ob->dim;
    std::printf("object %s %s %s %s %s %s %s\n", ob->id.c_str(), num(d.x).c_str(), num(d.y).c_str(), num(d.w).c_str(),
                num(d.h).c_str(), num(d.cx).c_str(), num(d.cy).c_str());
  }
  for (const auto& c : gui->propClasses) std::printf("class %s\n", c->id.c_str());
  return 0;
}

// Only a string that strtof reads to its end is accepted: "" and "12px" fail, and "1e2" gives 100.
bool parseNumber(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && end != s.c_str();
}

int runShotGui(const ToolArgs& args) {
  if (args.size() < 2) return toolUsage(kShotUsage);
  // Without --mouse, the pointer sits left of and above the 1024x768 area that is filled.
  float mx = -100, my = -100;
  bool hold = false;
  int frames = 30;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--mouse" && i + 2 < args.size()) {
      if (!parseNumber(args[i + 1], mx) || !parseNumber(args[i + 2], my)) return toolUsage(kShotUsage);
      i += 2;
    } else if (args[i] == "--hold") {
      hold = true;
    } else if (args[i] == "--frames" && i + 1 < args.size()) {
      float n = 0;
      // Fractions are cut off, so --frames 2.7 draws 2 frames; a value below 1 is refused.
      if (!parseNumber(args[i + 1], n) || n < 1) return toolUsage(kShotUsage);
      frames = static_cast<int>(n);
      ++i;
    } else {
      return toolUsage(kShotUsage);
    }
  }
  if (!toolCanRead(withLang(args[0]))) return 1;
  const std::string file = fromStartFolder(args[0]);
  const std::string out = fromStartFolder(args[1]);
  toolUseHeadless();
  lang = "en";
  // This is null when the installed platform is not the headless one, and then the mouse position
  // and the button are left alone.
  auto* headless = dynamic_cast<platform::HeadlessPlatform*>(&platform::current());
  auto gui = CreateGui(file);

  static TMouse toolMouse;
  if (!mouse) mouse = &toolMouse;
  delta = 1.0f;
  auto& g = platform::gfx();
  if (headless) {
    headless->setMouse(mx, my);
    if (hold) headless->pressMouse(1);
  }
  // Each frame starts cleared, with the draw state reset and the ground filled, then updates and
  // draws the GUI at full alpha; the picture saved is read after the last present.
  for (int f = 0; f < frames; ++f) {
    mouse->update();
    g.cls();
    resetDrawState();
    g.setColor(27, 22, 51);
    g.drawRect(0, 0, 1024, 768);
    g.setColor(255, 255, 255);
    gui->setGuiAlpha(1);
    gui->update();
    gui->draw();
    g.present();
  }
  if (!platform::savePng(g.readFrame(), out)) {
    std::fprintf(stderr, "marrowstone-tool: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

const ToolCommand guiCommand("gui", kGuiUsage, runGui);
const ToolCommand shotGuiCommand("shot-gui", kShotUsage, runShotGui);

}  // namespace
