// Reading, looking up and writing configuration files of the size the game
// loads: a level with its board rows and a catalogue with many groups.

#include <benchmark/benchmark.h>

#include <string>

#include "formats/TRCMFile.h"

namespace {

// A level: a data group and 12 board rows of 12 numbers each, plus 60 chip
// groups like the catalogue's.
std::string levelText() {
  std::string t = "level {\n\tdata {\n\t\tname = \"Moonlit Ford\"\n\t\ttime = 90\n\t\ttoCollect = \"3 0 5 0\"\n\t}\n";
  t += "\ttiles {\n";
  for (int r = 1; r <= 12; ++r) {
    t += "\t\trow" + std::to_string(r) + " = ";
    for (int c = 0; c < 12; ++c) t += (c ? ", " : "") + std::to_string((r + c) % 3);
    t += "\n";
  }
  t += "\t}\n}\n\nchips {\n";
  for (int i = 1; i <= 60; ++i) {
    t += "\tchip" + std::to_string(i) + " {\n\t\tid = " + std::to_string(i) + "\n\t\tpicture = \"gfx/chips/chip" +
         std::to_string(i) + ".png\"\n\t\tscore = 2.5\n\t}\n\n";
  }
  return t + "}\n";
}

void BM_ReadLevel(benchmark::State& state) {
  const std::string text = levelText();
  for (auto _ : state) {
    TRCMFile f;
    f.LoadFromText(text);
    benchmark::DoNotOptimize(f._grupa.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLevel);

void BM_LookUpEveryTile(benchmark::State& state) {
  TRCMFile f;
  f.LoadFromText(levelText());
  for (auto _ : state) {
    float sum = 0;
    for (int r = 1; r <= 12; ++r)
      for (int c = 0; c < 12; ++c) sum += f.getFloat("LEVEL::tiles::row" + std::to_string(r), c);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LookUpEveryTile);

void BM_WriteLevel(benchmark::State& state) {
  TRCMFile f;
  f.LoadFromText(levelText());
  for (auto _ : state) benchmark::DoNotOptimize(f.saveToText());
}
BENCHMARK(BM_WriteLevel);

}  // namespace
