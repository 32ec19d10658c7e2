// marrowstone-tool run: the whole game as a player starts it (splash,
// loading, main menu, the screen flow and every screen), headless on the
// virtual clock, played by a script. It is how journeys through the game
// are tested.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Tool.h"
#include "board/AutoPlayer.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/TEkran.h"
#include "game/Game.h"
#include "gui/ImageFont.h"
#include "gui/Navigation.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "progress/TChampionsScreen.h"
#include "progress/TContinueQuest.h"
#include "progress/TEnterText.h"
#include "progress/TLevelSummary.h"
#include "progress/TMapScreen.h"
#include "progress/TPopUp.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "screens/TCredits.h"
#include "screens/TLoadingScreen.h"
#include "screens/TMainMenu.h"
#include "screens/TOptions.h"
#include "screens/TShowLevels.h"
#include "screens/TSplash.h"
#include "screens/TStoryScreen.h"
#include "screens/TTutorial.h"
#include "util/Utf8.h"

namespace {

// The names scripts use for the screens. A new screen adds its line here.
struct NamedScreen {
  const char* name;
  TEkran* (*screen)();
};
const NamedScreen kScreenNames[] = {
    {"splash", []() -> TEkran* { return splashScreen; }},
    {"loading", []() -> TEkran* { return loadingScreen; }},
    {"mainMenu", []() -> TEkran* { return mainMenu; }},
    {"profileManager", []() -> TEkran* { return profileManager; }},
    {"enterText", []() -> TEkran* { return enterText; }},
    {"popUp", []() -> TEkran* { return popUp; }},
    {"continueQuest", []() -> TEkran* { return continueQuest; }},
    {"champions", []() -> TEkran* { return championsScreen; }},
    {"options", []() -> TEkran* { return optionsScreen; }},
    {"mainGame", []() -> TEkran* { return mainGame; }},
    {"levelSummary", []() -> TEkran* { return levelSummary; }},
    {"mapScreen", []() -> TEkran* { return mapScreen; }},
    {"showLevels", []() -> TEkran* { return showLevels; }},
    {"storyScreen", []() -> TEkran* { return storyScreen; }},
    {"tutorial", []() -> TEkran* { return tutorialScreen; }},
    {"credits", []() -> TEkran* { return creditsScreen; }},
};

std::string nameOf(const TEkran* screen) {
  if (!screen) return "none";
  for (const auto& entry : kScreenNames)
    if (entry.screen() == screen) return entry.name;
  return "unknown";
}

bool knownName(const std::string& name) {
  for (const auto& entry : kScreenNames)
    if (name == entry.name) return true;
  return false;
}

std::string innermostName() { return nameOf(TEkran::innermost()); }

// A whole number as written, held to the int range: false for anything
// else, a number too large or too small included.
bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// A whole number as written that the int range cannot hold.
bool outOfRange(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && (errno == ERANGE || v < INT_MIN || v > INT_MAX);
}

// Key names of the script: Enter, Escape, Backspace, Space, Tab, Up, Down,
// Left, Right, PageUp, PageDown, Shift, F1..F12, A..Z, 0..9; joined with
// "+" they are held together (Shift+Tab).
std::optional<int> keyCode(const std::string& name) {
  namespace keys = platform::keys;
  if (name == "Enter") return keys::kEnter;
  if (name == "Escape") return keys::kEscape;
  if (name == "Backspace") return keys::kBackspace;
  if (name == "Space") return keys::kSpace;
  static const struct {
    const char* name;
    int code;
  } kMoreKeys[] = {{"Tab", keys::kTab},           {"Up", keys::kUp},          {"Down", keys::kDown},
                   {"Left", keys::kLeft},         {"Right", keys::kRight},    {"PageUp", keys::kPageUp},
                   {"PageDown", keys::kPageDown}, {"Shift", keys::kLeftShift}};
  for (const auto& k : kMoreKeys)
    if (name == k.name) return k.code;
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return static_cast<int>(name[0]);
  int n = 0;
  if (name.size() >= 2 && name[0] == 'F' && parseInt(name.substr(1), n) && n >= 1 && n <= 12) return keys::kF1 + n - 1;
  return std::nullopt;
}

std::optional<std::vector<int>> keyCodes(const std::string& names) {
  std::vector<int> codes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = names.find('+', start);
    auto code = keyCode(names.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
    if (!code) return std::nullopt;
    codes.push_back(*code);
    if (plus == std::string::npos) return codes;
    start = plus + 1;
  }
}

// The controller's buttons by their script names.
std::optional<int> padButton(const std::string& name) {
  namespace pad = platform::pad;
  static const struct {
    const char* name;
    int button;
  } kButtons[] = {{"a", pad::kA},
                  {"b", pad::kB},
                  {"x", pad::kX},
                  {"y", pad::kY},
                  {"start", pad::kStart},
                  {"back", pad::kBack},
                  {"up", pad::kUp},
                  {"down", pad::kDown},
                  {"left", pad::kLeft},
                  {"right", pad::kRight},
                  {"lb", pad::kLeftShoulder},
                  {"rb", pad::kRightShoulder}};
  for (const auto& b : kButtons)
    if (name == b.name) return b.button;
  return std::nullopt;
}

// A position as drawn: whole numbers plainly, others to two decimals.
std::string number(float v) {
  char buf[32];
  if (std::floor(v) == v && std::fabs(v) < 1e9f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  else
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

struct DrawnText {
  std::string text;
  float x, y;
  int r, g, b;
};
std::vector<DrawnText> drawingTexts;  // the frame being drawn
std::vector<DrawnText> shownTexts;    // the frame shown last

void recordText(const std::string& text, float x, float y) {
  auto& g = platform::gfx();
  drawingTexts.push_back(
      {text, x, y, static_cast<int>(g.colorR()), static_cast<int>(g.colorG()), static_cast<int>(g.colorB())});
}

std::string quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void say(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

// How a run stops from inside the game's loops.
struct ScriptFailed {};
struct ScriptFinished {};

struct Command {
  int line = 0;
  std::string verb;
  std::string rest;  // everything after the verb, as written
  std::vector<std::string> args;
};

class Script {
 public:
  Script(platform::HeadlessPlatform& hp, std::vector<Command> commands, std::string shots)
      : hp_(hp), commands_(std::move(commands)), shots_(std::move(shots)) {}

  // Runs at the start of every frame: carries on with the commands until
  // one of them has to wait for later frames.
  void frame() {
    ++frames_;
    while (pc_ < commands_.size()) {
      if (!step(commands_[pc_])) return;
      ++pc_;
      started_ = false;
    }
    throw ScriptFinished{};
  }

  bool wantsShots() const {
    for (const auto& c : commands_)
      if (c.verb == "shot") return true;
    return false;
  }
  platform::PixelBuffer lastFrame;

 private:
  [[noreturn]] void fail(const Command& c, const std::string& why) {
    say("script line " + std::to_string(c.line) + ": " + why);
    throw ScriptFailed{};
  }

  // One command at this frame; false while it needs more frames.
  bool step(const Command& c) {
    const bool first = !started_;
    started_ = true;
    if (first) waited_ = 0;
    const int waited = waited_++;

    if (c.verb == "frames") return waited >= count_(c, 0);
    if (c.verb == "until") {
      if (innermostName() == c.args[0]) return true;
      const int max = c.args.size() > 1 ? count_(c, 1) : 3000;
      if (waited >= max)
        fail(c,
             "screen " + c.args[0] + " not reached in " + std::to_string(max) + " frames (at " + innermostName() + ")");
      return false;
    }
    if (c.verb == "click") return click_(c, waited);
    if (c.verb == "click-at") {
      if (first) {
        hp_.setMouse(coord_(c, 0), coord_(c, 1));
        hp_.pressMouse(1);
        return false;
      }
      if (waited == 1) {
        hp_.releaseMouse(1);
        return false;
      }
      return true;
    }
    if (c.verb == "move") {
      hp_.setMouse(coord_(c, 0), coord_(c, 1));
      return true;
    }
    if (c.verb == "key") {
      const std::vector<int> codes = *keyCodes(c.args[0]);
      if (first) {
        for (int code : codes) hp_.pressKey(code);
        return false;
      }
      if (waited == 1) {
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) hp_.releaseKey(*it);
        return false;
      }
      return true;
    }
    if (c.verb == "pad") {
      const int button = *padButton(c.args[0]);
      if (first) {
        hp_.pressPad(button);
        return false;
      }
      if (waited == 1) {
        hp_.releasePad(button);
        return false;
      }
      return true;
    }
    if (c.verb == "focus") {
      say(focusLine_());
      return true;
    }
    if (c.verb == "type") {
      const std::u32string chars = fromUtf8(c.rest);
      if (waited < static_cast<int>(chars.size())) {
        hp_.typeText(toUtf8(chars.substr(static_cast<std::size_t>(waited), 1)));
        return false;
      }
      return true;
    }
    if (c.verb == "screen") {
      say("screen " + innermostName());
      return true;
    }
    if (c.verb == "texts") {
      for (const auto& t : shownTexts)
        say("text " + number(t.x) + " " + number(t.y) + " " + std::to_string(t.r) + "," + std::to_string(t.g) + "," +
            std::to_string(t.b) + " " + quoted(t.text));
      return true;
    }
    if (c.verb == "profile") {
      say(profileLine_());
      return true;
    }
    if (c.verb == "shot") {
      const std::string path = shots_ + "/" + c.rest;
      if (lastFrame.width == 0) fail(c, "no frame has been shown yet");
      if (!platform::savePng(lastFrame, path)) fail(c, "cannot write " + path);
      return true;
    }
    if (c.verb == "win") return win_(c, first, AutoPlayer::Options::Hands::Mouse);
    if (c.verb == "win-keys") return win_(c, first, AutoPlayer::Options::Hands::Keys);
    if (c.verb == "win-pad") return win_(c, first, AutoPlayer::Options::Hands::Pad);
    if (c.verb == "play-on") return playOn_(c, first);
    if (c.verb == "memory") {
      say(memoryLine_());
      return true;
    }
    if (c.verb == "quit") {
      hp_.requestTerminate();
      return false;
    }
    fail(c, "unknown command " + c.verb);
  }

  int count_(const Command& c, std::size_t i) {
    int n = 0;
    if (i >= c.args.size() || !parseInt(c.args[i], n) || n < 0) fail(c, c.verb + ": a number of frames is needed");
    return n;
  }

  float coord_(const Command& c, std::size_t i) {
    int n = 0;
    if (i >= c.args.size() || !parseInt(c.args[i], n)) fail(c, c.verb + ": X and Y are needed");
    return static_cast<float>(n);
  }

  bool click_(const Command& c, int waited) {
    if (waited == 0) {
      TEkran* screen = TEkran::innermost();
      TGuiObject* object = screen && screen->gui ? screen->gui->GetObject(c.args[0]) : nullptr;
      if (!object || !object->visible || !screen->gui->visible)
        fail(c, "no visible object " + c.args[0] + " on " + innermostName());
      hp_.setMouse(object->dim.x + object->dim.w / 2, object->dim.y + object->dim.h / 2);
      hp_.pressMouse(1);
      return false;
    }
    if (waited == 1) {
      hp_.releaseMouse(1);
      return false;
    }
    return true;
  }

  bool win_(const Command& c, bool first, AutoPlayer::Options::Hands hands) {
    if (first) {
      if (innermostName() != "mainGame" || !mainGame || !mainGame->level) fail(c, "no game screen is running");
      AutoPlayer::Options options;
      options.hands = hands;
      bot_ = std::make_unique<AutoPlayer>(hp_, *mainGame, options);
    }
    if (mainGame->state == TMainGame::kStateWin) {
      bot_.reset();
      return true;
    }
    // A screen over the game (a tip waiting for OK) takes no moves from the
    // bot; waiting for it would never end.
    if (innermostName() != "mainGame") fail(c, "the game is waiting under " + innermostName());
    if (bot_->gaveUp) fail(c, "the bot could not win the level");
    bot_->step(hp_.pollCount());
    return false;
  }

  // Goes on along the quest as a player who only wants to play: clicks
  // through stories, tutorials and the summary and continues from the map,
  // until the game screen runs a level that is not yet won and has begun
  // (its tips, which come up once the board is in, closed).
  bool playOn_(const Command& c, bool first) {
    struct Way {
      const char* screen;
      const char* button;
    };
    static const Way kWays[] = {{"storyScreen", "continue"},
                                {"tutorial", "OK"},
                                {"levelSummary", "OK"},
                                {"mapScreen", "CONTINUE"},
                                {"continueQuest", "RESUME"}};
    const std::string at = innermostName();
    if (first || at != playOnScreen_) {
      playOnScreen_ = at;
      playOnFrames_ = 0;
    }
    const int seen = playOnFrames_++;
    if (at == "mainGame" && mainGame && mainGame->level && mainGame->state == TMainGame::kStateNormal) return true;
    if (waited_ > 20000) fail(c, "play-on: no level reached (at " + at + ")");
    // A level file that cannot be read sends the player back to the map:
    // going on would only go round.
    if (at == "mapScreen" && mainGame && mainGame->level && !mainGame->level->playable())
      fail(c, "play-on: the level in hand has no board to play");
    for (const auto& way : kWays) {
      if (at != way.screen) continue;
      // A press once the screen has faded in, then again now and then in
      // case the first came while it still ignored clicks.
      if (seen % 40 == 30) {
        TEkran* screen = TEkran::innermost();
        TGuiObject* object = screen->gui ? screen->gui->GetObject(way.button) : nullptr;
        if (object && object->visible && screen->gui->visible) {
          hp_.setMouse(object->dim.x + object->dim.w / 2, object->dim.y + object->dim.h / 2);
          hp_.pressMouse(1);
          pressed_ = true;
        }
      } else if (pressed_) {
        hp_.releaseMouse(1);
        pressed_ = false;
      }
      return false;
    }
    if (pressed_) {
      hp_.releaseMouse(1);
      pressed_ = false;
    }
    // Between screens, or a screen that leaves by itself (the game being
    // won, the credits): wait, but not on a screen that needs a choice.
    if (seen > 3000) fail(c, "play-on: stuck at " + at);
    return false;
  }

  // The process's resident memory now and at its peak since the last
  // "memory" line, in KB; the peak starts again from here.
  static std::string memoryLine_() {
    long rss = -1, peak = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmRSS:", 0) == 0) rss = std::strtol(line.c_str() + 6, nullptr, 10);
      if (line.rfind("VmHWM:", 0) == 0) peak = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    // "5" resets the peak to the present size (Linux 4.0 and later).
    std::ofstream("/proc/self/clear_refs") << "5";
    const int level = currentProfile ? currentProfile->questLevelId : 0;
    return "memory level=" + std::to_string(level) + " rss=" + std::to_string(rss) + " peak=" + std::to_string(peak);
  }

  // Where the keyboard's focus is: the focused target's id and rectangle,
  // on the game screen the cursor's cell (and the pick), or the power-up
  // button walked to; "hidden" until a key or button has shown it.
  static std::string focusLine_() {
    if (!navigation().shown()) return "focus hidden";
    TEkran* screen = TEkran::innermost();
    if (!screen) return "focus none";
    if (screen == mainGame && mainGame->level) {
      if (mainGame->powerFocus >= 0) return "focus power " + std::to_string(mainGame->powerFocus + 1);
      const TTile* cell = mainGame->cursorTile();
      if (!cell) return "focus none";
      std::string line = "focus cell " + std::to_string(cell->r) + " " + std::to_string(cell->c);
      if (mainGame->picked)
        line += " picked " + std::to_string(mainGame->picked->r) + " " + std::to_string(mainGame->picked->c);
      if (mainGame->gameMode != 0) line += " aiming " + std::to_string(mainGame->gameMode);
      return line;
    }
    const FocusTarget* t = screen->focus.focused();
    if (!t) return "focus none";
    return "focus " + t->id + " " + number(t->x) + " " + number(t->y) + " " + number(t->w) + " " + number(t->h);
  }

  static std::string profileLine_() {
    if (!currentProfile) return "profile none";
    const TProfile& p = *currentProfile;
    std::string line = "profile name=" + p.name + " level=" + std::to_string(p.questLevelId) +
                       " stage=" + std::to_string(p.questStageId) + " cash=" + std::to_string(p.cash) +
                       " highest=" + std::to_string(p.highestLevel) + " actScreen=" + std::to_string(p.actScreen) +
                       " powerUps=";
    for (std::size_t i = 0; i < p.unlockedPowerUp.size(); ++i)
      line += (i ? "," : "") + std::to_string(p.unlockedPowerUp[i]);
    return line;
  }

  platform::HeadlessPlatform& hp_;
  std::vector<Command> commands_;
  std::string shots_;
  std::size_t pc_ = 0;
  bool started_ = false;
  int waited_ = 0;
  int frames_ = 0;
  std::unique_ptr<AutoPlayer> bot_;
  std::string playOnScreen_;
  int playOnFrames_ = 0;
  bool pressed_ = false;
};

// The first argument of a command that should be a number but lies beyond
// the int range; null when there is none.
const std::string* numberOutOfRange(const Command& c) {
  std::size_t first = c.args.size();
  if (c.verb == "frames" || c.verb == "click-at" || c.verb == "move") first = 0;
  if (c.verb == "until") first = 1;
  for (std::size_t i = first; i < c.args.size(); ++i)
    if (outOfRange(c.args[i])) return &c.args[i];
  return nullptr;
}

// Reads and checks the script: every line's command and arguments are
// known before the game starts.
bool readScript(const std::string& text, std::vector<Command>& out) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  bool ok = true;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Command c;
    c.line = number;
    std::string body = raw;
    // Comments end a line, except inside the text a "type" command types.
    std::size_t start = body.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    body = body.substr(start);
    std::size_t verbEnd = body.find_first_of(" \t");
    c.verb = body.substr(0, verbEnd);
    if (c.verb.empty() || c.verb[0] == '#') continue;
    std::string rest = verbEnd == std::string::npos ? "" : body.substr(verbEnd + 1);
    if (c.verb != "type") {
      if (auto hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
      std::istringstream words(rest);
      for (std::string w; words >> w;) c.args.push_back(w);
      if (auto end = rest.find_last_not_of(" \t"); end != std::string::npos)
        rest = rest.substr(0, end + 1);
      else
        rest.clear();
    }
    c.rest = rest;

    auto bad = [&](const std::string& why) {
      say("script line " + std::to_string(number) + ": " + why);
      ok = false;
    };
    const std::size_t n = c.args.size();
    int v = 0;
    if (const std::string* big = numberOutOfRange(c)) {
      bad("number out of range: " + *big);
    } else if (c.verb == "frames") {
      if (n != 1 || !parseInt(c.args[0], v) || v < 0) bad("usage: frames N");
    } else if (c.verb == "until") {
      if (n < 1 || n > 2 || (n == 2 && (!parseInt(c.args[1], v) || v < 0)))
        bad("usage: until NAME [MAX]");
      else if (!knownName(c.args[0]))
        bad("unknown screen " + c.args[0]);
    } else if (c.verb == "click") {
      if (n != 1) bad("usage: click ID");
    } else if (c.verb == "click-at" || c.verb == "move") {
      int y = 0;
      if (n != 2 || !parseInt(c.args[0], v) || !parseInt(c.args[1], y)) bad("usage: " + c.verb + " X Y");
    } else if (c.verb == "key") {
      if (n != 1 || !keyCodes(c.args[0]))
        bad("usage: key NAME (Enter, Escape, Backspace, Space, Tab, Up, Down, Left, Right, PageUp, PageDown, Shift, "
            "F1..F12, A..Z, 0..9; Shift+Tab holds both)");
    } else if (c.verb == "pad") {
      if (n != 1 || !padButton(c.args[0]))
        bad("usage: pad BUTTON (a, b, x, y, start, back, up, down, left, right, lb, rb)");
    } else if (c.verb == "shot") {
      if (c.rest.empty()) bad("usage: shot FILE");
    } else if (c.verb == "type") {
      if (c.rest.empty()) bad("usage: type TEXT");
    } else if (c.verb == "screen" || c.verb == "texts" || c.verb == "profile" || c.verb == "win" ||
               c.verb == "win-keys" || c.verb == "win-pad" || c.verb == "quit" || c.verb == "play-on" ||
               c.verb == "memory" || c.verb == "focus") {
      if (n != 0) bad("usage: " + c.verb);
    } else {
      bad("unknown command " + c.verb);
    }
    out.push_back(std::move(c));
  }
  return ok;
}

// A script is UTF-8, with or without a byte-order mark. One that begins
// with a mark reads as every text file of the game does (a UTF-16 mark
// included); one without is read as if it began with the UTF-8 mark.
std::string decodeScript(std::vector<unsigned char> bytes) {
  const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
  };
  if (!startsWith({0xEF, 0xBB, 0xBF}) && !startsWith({0xFF, 0xFE}) && !startsWith({0xFE, 0xFF}))
    bytes.insert(bytes.begin(), {0xEF, 0xBB, 0xBF});
  return platform::decodeText(bytes);
}

// The script on standard input, held to the size a script file may have;
// nullopt (with a line on standard error) when it cannot be read or is
// larger.
std::optional<std::vector<unsigned char>> readStandardInput() {
  std::vector<unsigned char> bytes;
  unsigned char buf[65536];
  for (;;) {
    const ssize_t n = ::read(0, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::fprintf(stderr, "marrowstone-tool: cannot read standard input: %s\n", std::strerror(errno));
      return std::nullopt;
    }
    if (n == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(n) > platform::kMaxReadBytes) {
      std::fprintf(stderr, "marrowstone-tool: standard input larger than %zu MB, not read\n",
                   platform::kMaxReadBytes >> 20);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buf, buf + n);
  }
}

int runRun(const ToolArgs& args) {
  const char* usage = "run [--script FILE] [--data DIR] [--seed N] [--shots DIR]";
  std::string scriptPath, dataDir, shotsDir;
  int seed = 0;
  bool seedGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--script" && hasValue) {
      scriptPath = args[++i];
    } else if (args[i] == "--data" && hasValue) {
      dataDir = args[++i];
    } else if (args[i] == "--shots" && hasValue) {
      shotsDir = args[++i];
    } else if (args[i] == "--seed" && hasValue && parseInt(args[i + 1], seed)) {
      seedGiven = true;
      ++i;
    } else {
      return toolUsage(usage);
    }
  }

  // Paths are taken from where the tool was started, before it moves to
  // the folder of the game.
  // Without a file the script comes on standard input.
  std::string scriptText;
  if (scriptPath.empty() && !::isatty(0)) {
    auto bytes = readStandardInput();
    if (!bytes) return 2;
    scriptText = decodeScript(std::move(*bytes));
  } else if (!scriptPath.empty()) {
    auto bytes = platform::readBytes(platform::absolutePath(scriptPath));
    if (!bytes) {
      std::fprintf(stderr, "marrowstone-tool: cannot read %s\n", scriptPath.c_str());
      return 2;
    }
    scriptText = decodeScript(std::move(*bytes));
  }
  shotsDir = platform::absolutePath(shotsDir.empty() ? "." : shotsDir);
  if (!dataDir.empty()) dataDir = platform::absolutePath(dataDir);

  std::vector<Command> commands;
  if (!readScript(scriptText, commands)) {
    say("ended at none after 0 frames");
    return 1;
  }

  toolUseHeadless();
  auto& hp = static_cast<platform::HeadlessPlatform&>(platform::current());
  if (!dataDir.empty()) {
    platform::createFolders(dataDir);
    useDataFolder(dataDir);
  }
  // One copy per data folder: a game running on it keeps the run out.
  setupPaths();
  if (!claimDataFolder()) {
    std::fprintf(stderr, "marrowstone-tool: the data folder %s is in use by a running copy of the game\n",
                 dataPath.c_str());
    return 1;
  }
  auto& graphics = hp.headlessGraphics();

  Script script(hp, std::move(commands), shotsDir);
  const bool keepFrames = script.wantsShots();
  SetDrawnTextObserver(recordText);
  graphics.onPresent([&] {
    shownTexts.swap(drawingTexts);
    drawingTexts.clear();
    if (keepFrames) script.lastFrame = platform::gfx().readFrame();
  });
  // A frame starts with the first poll after a frame was shown; the polls
  // that only swallow time (between screens) are no frames of their own.
  int seenFrames = -1;
  bool seeded = !seedGiven;
  hp.headlessSystem().onPoll([&](int) {
    if (!seeded) {
      // The program has seeded from its clock by the first poll; a given
      // seed replaces that before anything random has been drawn.
      platform::rng().seed(static_cast<std::uint32_t>(seed));
      seeded = true;
    }
    if (graphics.framesPresented() == seenFrames) return;
    seenFrames = graphics.framesPresented();
    script.frame();
  });

  int code = 0;
  try {
    runProgram();
  } catch (const ScriptFinished&) {
    code = 0;
  } catch (const ScriptFailed&) {
    code = 1;
  } catch (const platform::ProcessEnded& ended) {
    code = ended.code;
  }
  hp.headlessSystem().clearPollHooks();
  graphics.onPresent(nullptr);
  SetDrawnTextObserver(nullptr);
  say("ended at " + innermostName() + " after " + std::to_string(graphics.framesPresented()) + " frames");
  return code;
}
ToolCommand runCommand("run", "run [--script FILE] [--data DIR] [--seed N] [--shots DIR]", runRun);

}  // namespace
