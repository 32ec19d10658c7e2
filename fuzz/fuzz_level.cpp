// Level files: any file loads into a board without a crash; the board
// saved and loaded again is the same, cell by cell.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TTile.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"

namespace {

// Loads a fixed catalogue of chip kinds (ids 1 to 6 and 101) on the first input only, so every
// input is read against the same kinds.
void loadCatalogue() {
  static bool done = false;
  if (done) return;
  done = true;
  auto chips = createRCMFile();
  chips->LoadFromText(
      "chips {\n\ti = 7\n"
      "\tchip1 {\n\t\tid = 1\n\t}\n\tchip2 {\n\t\tid = 2\n\t}\n\tchip3 {\n\t\tid = 3\n\t}\n"
      "\tchip4 {\n\t\tid = 4\n\t}\n\tchip5 {\n\t\tid = 5\n\t}\n\tchip6 {\n\t\tid = 6\n\t}\n"
      "\tchip7 {\n\t\tid = 101\n\t}\n}\n");
  LoadChipsFrom(*chips);
}

// The loops take their bounds from a, which is safe for b only because the sizes are compared
// first. A cell without a chip counts as chip id 0 on both sides.
void requireSameBoard(const TLevel& a, const TLevel& b) {
  fuzz::require(a.rows == b.rows && a.cols == b.cols, "the board keeps its size");
  fuzz::require(a.availableChips.size() == b.availableChips.size(), "the available kinds are kept");
  for (int r = 0; r < a.rows; ++r) {
    for (int c = 0; c < a.cols; ++c) {
      const TTile* x = a.tileAt(r, c);
      const TTile* y = b.tileAt(r, c);
      fuzz::require((x == nullptr) == (y == nullptr), "every cell is kept");
      if (!x) continue;
      fuzz::require(x->id == y->id, "tile kinds are kept");
      fuzz::require(x->chain == y->chain, "chains are kept");
      fuzz::require((x->chip ? x->chip->id : 0) == (y->chip ? y->chip->id : 0), "chips are kept");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  loadCatalogue();
  auto file = createRCMFile();
  // Any byte sequence goes through decodeText before parsing, so no input is turned away before
  // the reader sees it.
  file->LoadFromText(platform::decodeText(std::vector<unsigned char>(data, data + size)));
  TLevel level;
  level.LoadFrom(*file);
  level.Init();
  level.GetAllChipsList();

  // All four save steps write into one file, and the round trip passes through text, so both the
  // writer and the reader are exercised.
  auto saved = createRCMFile();
  level._saveData(*saved);
  level._saveTiles(*saved);
  level._saveChips(*saved);
  level._saveChains(*saved);
  const std::string text = saved->saveToText();
  auto reread = createRCMFile();
  reread->LoadFromText(text);
  TLevel again;
  // Only LoadFrom runs here; the first level also went through Init and GetAllChipsList, so those
  // must not change what the savers write.
  again.LoadFrom(*reread);
  requireSameBoard(level, again);
  return 0;
}
