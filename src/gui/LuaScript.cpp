#include "gui/LuaScript.h"

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "gui/TGui.h"
#include "util/Log.h"

namespace {

// A script's print() writes its line through the game's diagnostic sink,
// as Lua's own would on standard output: tostring of every argument, tabs
// between them.
int printThroughLog(lua_State* L) {
  const int n = lua_gettop(L);
  std::string text;
  lua_getglobal(L, "tostring");
  for (int i = 1; i <= n; ++i) {
    lua_pushvalue(L, -1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    const char* piece = lua_tostring(L, -1);
    if (!piece) return luaL_error(L, "'tostring' must return a string to 'print'");
    if (i > 1) text += '\t';
    text += piece;
    lua_pop(L, 1);
  }
  logs::line(text);
  return 0;
}

// Scripts get the language and its pure libraries; files, processes and
// modules stay out of reach of a GUI description.
void openSafeLibraries(lua_State* L) {
  const luaL_Reg libs[] = {{"", luaopen_base},
                           {LUA_TABLIBNAME, luaopen_table},
                           {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math}};
  for (const auto& lib : libs) {
    lua_pushcfunction(L, lib.func);
    lua_pushstring(L, lib.name);
    lua_call(L, 1, 0);
  }
  for (const char* unsafe : {"dofile", "loadfile", "load", "loadstring", "require", "module"}) {
    lua_pushnil(L);
    lua_setglobal(L, unsafe);
  }
  lua_register(L, "print", printThroughLog);
}

// A GUI script sets up a few values once; one that runs for longer or
// takes more memory than this is broken and must not stall or exhaust the
// game.
constexpr int kHookEvery = 1000;               // instructions between checks
constexpr long kInstructionBudget = 20000000;  // about a tenth of a second
constexpr size_t kMemoryCap = size_t{32} << 20;

struct Limits {
  size_t used = 0;
  long instructions = 0;
};

void* limitedAlloc(void* ud, void* ptr, size_t oldSize, size_t newSize) {
  auto* limits = static_cast<Limits*>(ud);
  if (newSize == 0) {
    std::free(ptr);
    limits->used -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && limits->used - oldSize + newSize > kMemoryCap) return nullptr;
  void* grown = std::realloc(ptr, newSize);
  if (grown) limits->used = limits->used - oldSize + newSize;
  return grown;
}

void countInstructions(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* limits = static_cast<Limits*>(ud);
  limits->instructions += kHookEvery;
  if (limits->instructions > kInstructionBudget) luaL_error(L, "the script runs too long and was stopped");
}

std::string popError(lua_State* L) {
  const char* msg = lua_tostring(L, -1);
  std::string text = msg ? msg : "unknown error";
  lua_pop(L, 1);
  return text;
}

}  // namespace

LuaScript::~LuaScript() {
  if (L_) lua_close(L_);
  delete static_cast<Limits*>(limits_);
}

std::shared_ptr<LuaScript> LuaScript::run(const std::string& source, const std::string& name) {
  std::shared_ptr<LuaScript> script(new LuaScript());
  auto* limits = new Limits();
  script->limits_ = limits;
  script->L_ = lua_newstate(limitedAlloc, limits);
  lua_State* L = script->L_;
  if (!L) {
    GuiError("Lua script '" + name + "': out of memory");
    return script;
  }
  openSafeLibraries(L);
  lua_sethook(L, countInstructions, LUA_MASKCOUNT, kHookEvery);
  std::fflush(stdout);
  std::string chunk = "@" + name;
  if (luaL_loadbuffer(L, source.data(), source.size(), chunk.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
    GuiError("Lua script '" + name + "': " + popError(L));
    return script;
  }
  lua_getglobal(L, "start");
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    GuiError("Lua script '" + name + "' has no function 'start'");
    return script;
  }
  if (lua_pcall(L, 0, 0, 0) != 0) GuiError("Lua script '" + name + "': " + popError(L));
  std::fflush(stdout);
  return script;
}
