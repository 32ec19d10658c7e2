// The map's list of level markers: any file gives markers that can be
// drawn and hovered.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "progress/TLevelPoint.h"
#include "progress/TMapScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  const auto points = LoadLevelPoints(fuzz::scratchFile("levels.txt", data, size));
  fuzz::require(points.size() <= 10000, "the marker count is capped");
  for (std::size_t k = 0; k < points.size() && k < 200; ++k) {
    fuzz::require(points[k] != nullptr, "every marker exists");
    points[k]->draw(k == 0, k == 1);
    points[k]->isOver(static_cast<float>(points[k]->x), static_cast<float>(points[k]->y));
  }
  return 0;
}
