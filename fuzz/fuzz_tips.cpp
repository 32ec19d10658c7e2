// The tutorial's tips file: any file gives a list of tips, each of which
// can be looked up by its number and drawn.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "screens/TTutorial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  static TTutorial* tutorial = [] {
    auto* t = new TTutorial();
    t->setup();
    return t;
  }();
  tutorial->LoadTips(fuzz::scratchFile("tips.txt", data, size));
  fuzz::require(tutorial->tips.size() <= 1000, "the tip count is capped");
  for (std::size_t k = 0; k < tutorial->tips.size(); ++k) {
    const auto& tip = tutorial->tips[k];
    fuzz::require(tutorial->getTipById(tip->id) != nullptr, "every tip is found by its number");
    fuzz::require(tip->images.size() <= 100 && tip->texts.size() <= 100, "a tip's items are capped");
  }
  return 0;
}
