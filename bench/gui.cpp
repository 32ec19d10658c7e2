// One frame of a busy screen: 40 buttons and labels with pictures, text
// and outlines, updated and drawn on the headless platform. Glyphs are
// rasterised once, so a frame only draws atlas rectangles.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Globals.h"
#include "core/TMouse.h"
#include "gui/ImageFont.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::string fontPath() {
  for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                        "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"})
    if (platform::fileType(p) == platform::FileType::File) return p;
  return "missing.ttf";
}

// Writes the busy screen into a scratch folder and returns its path.
std::string writeBusyGui() {
  char folder[] = "/tmp/marrowstone-bench-XXXXXX";
  if (!mkdtemp(folder)) return "";
  const std::string dir = folder;
  platform::PixelBuffer px(120, 40);
  for (auto& b : px.rgba) b = 180;
  platform::savePng(px, dir + "/button.png");
  platform::savePng(px, dir + "/button_over.png");

  std::string text =
      "PROPCLASS Label {\n FONT = \"" + fontPath() + "|24\"\n TEXTRGB = \"0 255 60\"\n TEXTOUTLINE = \"0 0 0\"\n}\n";
  for (int i = 0; i < 40; ++i) {
    const int x = 20 + (i % 5) * 200, y = 20 + (i / 5) * 90;
    text += "OBJECT item" + std::to_string(i) + " {\n";
    if (i % 2 == 0) {
      text += " GFX = button.png\n FONT = \"" + fontPath() + "|20\"\n TXT = \"Button " + std::to_string(i) +
              "\"\n STEPDELTA = 0.1\n OVER {\n  GFX = button_over.png\n }\n CLICK {\n  SCALE = \"1.1 1.1\"\n }\n";
    } else {
      text += " PROPCLASS = Label\n TXT = \"Moonlit label number " + std::to_string(i) + "\"\n";
    }
    text += " POSITION = \"" + std::to_string(x) + " " + std::to_string(y) + "\"\n}\n";
  }
  std::ofstream(dir + "/busy.gui") << text;
  return dir + "/busy.gui";
}

void BM_BusyGuiFrame(benchmark::State& state) {
  platform::HeadlessPlatform headless;
  platform::install(&headless);
  TMouse benchMouse;
  mouse = &benchMouse;
  delta = 1.0f;
  auto gui = CreateGui(writeBusyGui());
  auto& g = platform::gfx();
  // The mouse sweeps across the screen so that objects blend in and out.
  int frame = 0;
  for (auto _ : state) {
    benchMouse.x = static_cast<float>((frame * 7) % 1024);
    benchMouse.y = static_cast<float>((frame * 3) % 768);
    benchMouse.leftHolded = (frame / 20) % 2;
    g.cls();
    gui->setGuiAlpha(1);
    gui->update();
    gui->draw();
    ++frame;
  }
  state.counters["objects"] = static_cast<double>(gui->objects.size());
  mouse = nullptr;
  platform::install(nullptr);
}
BENCHMARK(BM_BusyGuiFrame)->Unit(benchmark::kMicrosecond);

void BM_TextWidth(benchmark::State& state) {
  SetImageFont(GetFont(fontPath(), 24));
  const std::string text = "The quick brown fox jumps over the lazy dog";
  for (auto _ : state) benchmark::DoNotOptimize(TextWidth(text));
}
BENCHMARK(BM_TextWidth);

}  // namespace
