// Picture files (PNG and JPEG) as the game decodes them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "gui/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  auto px = DecodePicture(std::vector<unsigned char>(data, data + size));
  if (px)
    fuzz::require(px->width > 0 && px->height > 0 && px->rgba.size() == std::size_t(px->width) * px->height * 4,
                  "a decoded picture has its pixels");
  return 0;
}
