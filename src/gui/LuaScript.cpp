#include "gui/LuaScript.h"

#include <cstdio>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "gui/TGui.h"

namespace {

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
}

std::shared_ptr<LuaScript> LuaScript::run(const std::string& source, const std::string& name) {
  std::shared_ptr<LuaScript> script(new LuaScript());
  script->L_ = luaL_newstate();
  lua_State* L = script->L_;
  if (!L) {
    GuiError("Lua script '" + name + "': out of memory");
    return script;
  }
  openSafeLibraries(L);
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
