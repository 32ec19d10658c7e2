#pragma once
// A GUI file's Lua script: one instance with its own globals whose
// function "start" runs once when the GUI is read.

#include <memory>
#include <string>

struct lua_State;

class LuaScript {
 public:
  ~LuaScript();
  // Compiles and runs the source, then calls "start" without arguments.
  // A script that runs too long or takes too much memory is stopped with
  // an error. Errors are reported as diagnostic lines; the instance is returned even
  // then, so that the GUI keeps loading.
  static std::shared_ptr<LuaScript> run(const std::string& source, const std::string& name);
  lua_State* state() const { return L_; }

 private:
  LuaScript() = default;
  lua_State* L_ = nullptr;
  void* limits_ = nullptr;  // memory and instruction counts, owned
};
