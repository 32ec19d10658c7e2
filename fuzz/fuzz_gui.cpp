// GUI description files with their Lua script: read, "start" run, one
// update and one draw, in a scratch folder. The input is the GUI text,
// optionally followed by a line "--LUA--" and the script (saved as s.lua).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/Globals.h"
#include "gui/TGui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find("\n--LUA--\n");
  const std::string gui = input.substr(0, split);
  const std::string lua = split == std::string::npos ? std::string() : input.substr(split + 9);
  fuzz::scratchFile("s.lua", reinterpret_cast<const std::uint8_t*>(lua.data()), lua.size());
  const std::string path = fuzz::scratchFile("t.gui", reinterpret_cast<const std::uint8_t*>(gui.data()), gui.size());
  auto screen = CreateGui(path);
  screen->update();
  screen->draw();
  return 0;
}
