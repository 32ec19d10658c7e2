// Text tables and the formatted text blocks made of their lines.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "formats/TFormatedText.h"
#include "formats/TTxtFile.h"
#include "gui/ImageFont.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  static FontPtr font = FallbackFont(20);
  TTxtFile table;
  table.LoadFromText(platform::decodeText(std::vector<unsigned char>(data, data + size)));
  // n goes up to lines() + 1, past the table's lines, so getTxt also meets missing indices; 64
  // caps the loop however long the table is.
  for (int n = 0; n <= table.lines() + 1 && n < 64; ++n) {
    const std::string line = getTxt(&table, n);
    // Widths cycle through 200, 237, 274, 311 and 348, and the last argument through 0 to 6, so
    // each line is laid out in varied ways.
    auto block = createFormatedText(line, font, 200 + 37 * (n % 5), n % 7);
    if (block) block->Draw(10, 10);
  }
  return 0;
}
