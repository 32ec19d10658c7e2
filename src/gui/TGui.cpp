/*
 * Reads a GUI description file into objects and property classes, then runs them each frame.
 * LoadMe puts the language into the path, moves into the file's folder and hands the text to
 * parseTokens, which splits it into a token queue. readObjects then consumes that queue from the
 * front: readEntrys turns each OBJECT or PROPCLASS block into entries, and ReadProperties turns
 * the entries into property sets. Property classes are looked up while reading, so a class must
 * appear before any entry that names it. At run time update, draw and press walk the objects in
 * file order and record which one is under the mouse or clicked.
 */
#include "gui/TGui.h"

#include <cstdio>
#include <cstdlib>

#include "core/Globals.h"
#include "formats/TTxtFile.h"
#include "gui/ImageFont.h"
#include "gui/LuaScript.h"
#include "gui/TImg.h"
#include "gui/TextLayout.h"
#include "platform/Files.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {
int guiErrors = 0;  // lines written so far, so a file can tell it had some
}  // namespace

void GuiError(const std::string& message) {
  ++guiErrors;
  logs::linef("ERROR: %s", message.c_str());
}

// Loading problems go through GuiError, not the result: an unreadable file still gives a GUI, only
// with no objects.
std::shared_ptr<TGui> CreateGui(const std::string& path) {
  auto gui = std::make_shared<TGui>();
  gui->LoadMe(path);
  return gui;
}

// ---------------------------------------------------------------------------
// Value readers

namespace {

// Leading blanks, an optional sign, digits and an optional fraction; the
// rest of the text is ignored.
double parseDecimal(const std::string& text, bool fraction) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  // Example: " -12.5px" gives -12.5 with fraction on; with fraction off it stops at the dot and
  // gives -12. Text with no digits gives 0.
  double v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
  if (fraction && i < text.size() && text[i] == '.') {
    ++i;
    // Each fraction digit is worth a tenth of the one before, so "0.25" adds 2 * 0.1 and then 5 *
    // 0.01.
    double scale = 0.1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      v += (text[i++] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * v;
}

TDim GetObjectDim(const std::string& value) {
  std::vector<std::string> parts = SplitString(value, " ");
  // Up to four numbers fill x, y, w and h in that order; missing ones stay 0 and extra ones are
  // ignored, so "10 20" gives x 10, y 20 and size 0. The centre is left at 0.
  float v[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < parts.size() && i < 4; ++i) v[i] = GuiNumber(parts[i]);
  TDim d;
  d.x = v[0];
  d.y = v[1];
  d.w = v[2];
  d.h = v[3];
  return d;
}

TRGB GetObjectRGB(const std::string& value) {
  std::vector<std::string> parts = SplitString(value, " ");
  // Missing channels stay at 255, so "128" gives (128, 255, 255); channels are read as integers,
  // so a fraction is cut off.
  float v[3] = {255, 255, 255};
  for (size_t i = 0; i < parts.size() && i < 3; ++i) v[i] = static_cast<float>(GuiInteger(parts[i]));
  return TRGB{v[0], v[1], v[2]};
}

// The numbers are the dimAlign cases TGuiObject::_InitPosByAlign places by; any other word gives
// 0, the plain declared position.
int GetObjectAlign(const std::string& value) {
  std::string a = upperCase(value);
  if (a == "LEFT") return 1;
  if (a == "UP") return 2;
  if (a == "DOWN") return 3;
  if (a == "RIGHT") return 4;
  return 0;
}

// Two numbers; a value with fewer parts changes nothing.
void GetScaleData(const std::string& value, std::optional<TScale>& target) {
  std::vector<std::string> parts = SplitString(value, " ");
  if (parts.size() < 2) return;
  target = TScale{GuiNumber(parts[0]), GuiNumber(parts[1])};
}

std::string GetObjectTextData(const std::string& value) {
  // Only a bracketed value longer than five code points goes to resolveTxtRef; "[abc]" is exactly
  // five and stays literal text, as does any value without brackets.
  if (codePointCount(value) > 5 && value.front() == '[' && value.back() == ']') return resolveTxtRef(value);
  return value;
}

void GetObjectFontData(const std::string& value, FontPtr& font) {
  // Expects "name|size"; without a "|" the font stays as it was. A size above kMaxFontSize is
  // clamped with an error before GetFont is asked.
  std::vector<std::string> parts = SplitString(value, "|");
  if (parts.size() < 2) return;
  int size = GuiInteger(parts[1]);
  if (size > kMaxFontSize) {
    GuiError("Font size " + std::to_string(size) + " is too large, drawn at " + std::to_string(kMaxFontSize) + "!");
    size = kMaxFontSize;
  }
  font = GetFont(parts[0], size);
}

}  // namespace

float GuiNumber(const std::string& text) { return static_cast<float>(parseDecimal(text, true)); }
int GuiInteger(const std::string& text) { return Int(parseDecimal(text, false)); }

// ---------------------------------------------------------------------------
// Reading

void TGui::LoadMe(const std::string& path) {
  std::string p = path;
  // The search resumes after the inserted text, so a lang value that itself contains "#LANG#" is
  // not expanded again.
  for (size_t at = p.find("#LANG#"); at != std::string::npos; at = p.find("#LANG#", at + lang.size()))
    p.replace(at, 6, lang);

  auto text = platform::readText(p);
  // An unreadable file leaves the GUI empty but still records the expanded path in myPath.
  if (!text) {
    GuiError("Couldn't read GUI file '" + p + "'!");
    myPath = p;
    return;
  }
  // Every relative path in the file is meant from the file's own folder.
  remPath = platform::absolutePath(platform::currentFolder());
  std::string folder = platform::folderOf(p);
  // An empty folder part means the file sits in the current folder, so no change is needed.
  if (!folder.empty()) platform::changeFolder(folder);
  myPath = p;
  const int errorsBefore = guiErrors;
  LoadFromText(*text);
  // The old folder is restored whether or not reading reported errors, so the caller's relative
  // paths keep working.
  platform::changeFolder(remPath);
  // The reader's lines give line numbers only; this one says which file
  // they are about (on the error stream, beside the reader's own lines).
  if (guiErrors != errorsBefore) logs::errorLinef("GUI file with the problems above: %s", p.c_str());
}

// Relative image and script paths in the text resolve against the current working folder, which
// LoadMe has set to the file's folder.
void TGui::LoadFromText(const std::string& text) {
  parseTokens(text);
  readObjects();
}

void TGui::parseTokens(const std::string& text) {
  // line starts at 1 and also counts newlines passed inside quotes, so each token records the line
  // it ended on.
  line = 1;
  txt.clear();
  quote = 0;
  // Outside quotes a token ends at a space, ';' or newline, and a tab is not a separator. Inside
  // quotes spaces stay, ';' and newlines are dropped, and the closing quote does not end the
  // token: "a b"c reads as the one token a bc.
  for (char c : text) {
    if (quote) {
      if (c == '"')
        quote = 0;
      else if (c == '\n')
        ++line;
      else if (c != ';')
        txt += c;
    } else {
      if (c == ' ' || c == ';') {
        AddToken();
      } else if (c == '\n') {
        // The token is added before the count moves on, so it carries the line it was written on.
        AddToken();
        ++line;
      } else if (c == '"') {
        quote = 1;
      } else {
        txt += c;
      }
    }
  }
  // Text still collected at the end of the file is not a token.
  txt.clear();
}

void TGui::AddToken() {
  std::string t = trimControls(txt);
  // A piece that trims to nothing adds no token, so runs of separators never give empty tokens.
  if (t.empty()) return;
  tokens.push_back(TGuiTOken{line, t});
  txt.clear();
}

std::shared_ptr<TGuiEntryList> TGui::readEntrys() {
  // Real files nest a state block inside an object; thousands of levels are
  // a damaged file that would exhaust the stack.
  constexpr int kMaxNesting = 64;
  if (nesting >= kMaxNesting) {
    GuiError("Blocks nested more than " + std::to_string(kMaxNesting) + " deep" +
             (tokens.empty() ? std::string() : " in line " + std::to_string(tokens.front().line)) + "!");
    // Clearing every token stops the whole read: each enclosing level and readObjects then find
    // the queue empty.
    tokens.clear();
    return nullptr;
  }
  // nesting counts the levels open now and is restored on return, so sibling blocks start from the
  // same depth.
  ++nesting;
  auto list = readEntrysHere();
  --nesting;
  return list;
}

std::shared_ptr<TGuiEntryList> TGui::readEntrysHere() {
  auto list = std::make_shared<TGuiEntryList>();
  // Reads "NAME = value" entries and "NAME { ... }" blocks up to the matching "}". A "}" ends the
  // list in any state, so a name left without a value is dropped and "}" can never be a value.
  // Running out of tokens before "}" gives null.
  enum { Name, Equals, Value } state = Name;
  std::string name;
  while (!tokens.empty()) {
    TGuiTOken tok = tokens.front();
    tokens.pop_front();
    if (tok.txt == "}") return list;
    switch (state) {
      case Name:
        name = upperCase(tok.txt);
        state = Equals;
        break;
      case Equals:
        if (tok.txt == "=") {
          state = Value;
        } else if (tok.txt == "{") {
          // The recursion reads the nested block up to its own "}" and leaves the tokens after it
          // for this level.
          auto nested = readEntrys();
          if (!nested) {
            GuiError("Not enough tokens in line " + std::to_string(tok.line) + "!");
            return nullptr;
          }
          auto block = std::make_shared<TGuiBlock>();
          block->name = name;
          block->entrys = std::move(*nested);
          list->push_back(block);
          state = Name;
        } else {
          // Returning null throws away the entries read so far at this level.
          GuiError("Expected '=' or '{' but " + tok.txt + " found in line " + std::to_string(tok.line) + "!");
          return nullptr;
        }
        break;
      case Value: {
        auto entry = std::make_shared<TGuiEntry>();
        entry->name = name;
        entry->value = tok.txt;
        list->push_back(entry);
        state = Name;
        break;
      }
    }
  }
  return nullptr;
}

void TGui::readObjects() {
  while (!tokens.empty()) {
    // Top-level words are matched case-insensitively; any other token is skipped one at a time, so
    // stray text between declarations is ignored without an error.
    std::string word = upperCase(tokens.front().txt);
    tokens.pop_front();
    if (word == "OBJECT")
      addObject();
    else if (word == "PROPCLASS")
      addPropClass();
    else if (word == "LUASCRIPT")
      addScript();
  }
  // Every object is placed first, so an object aligned to an anchor finds the anchor's rectangle
  // set. Pinning then places pinned objects again, one by one in file order.
  CheckObjectsDims();
  CheckObjectsPins();
}

void TGui::addObject() {
  // Needs the id, the opening brace and at least one more token; the token after the id is taken
  // to be the brace.
  if (tokens.size() < 3) {
    GuiError("Not enough tokens in object declaration!");
    return;
  }
  std::string objectId = upperCase(tokens.front().txt);
  tokens.pop_front();
  tokens.pop_front();  // "{"
  auto entries = readEntrys();
  if (!entries) {
    GuiError("No data for object '" + objectId + "'!");
    return;
  }
  // ReadProperties puts the standard set read from the plain entries first; the sets after it are
  // the state sets.
  std::vector<TPropertiesPtr> sets = ReadProperties(*entries);
  if (sets.empty()) {
    GuiError("Properties list empty!");
    return;
  }
  if (!sets.front()) {
    GuiError("No standard properties for object '" + objectId + "'!");
    return;
  }
  TPropertiesPtr standard = sets.front();
  // Only the standard set gets defaults. State sets keep their unset values, so drawing falls back
  // to the standard ones.
  CheckStandardData(*standard);
  std::vector<TPropertiesPtr> states = CheckPropertiesArray(sets);
  objects.push_back(GiveObjectData(standard, states, objectId));
}

void TGui::addPropClass() {
  if (tokens.size() < 3) {
    GuiError("Not enough tokens in property class declaration!");
    // Too few tokens ends reading altogether, not just this class.
    tokens.clear();
    return;
  }
  // The name is kept as written; lookups upper-case both sides, so case does not matter. With
  // duplicate names GetPropertiesClass returns the first class declared.
  std::string name = tokens.front().txt;
  tokens.pop_front();
  tokens.pop_front();  // "{"
  auto entries = readEntrys();
  if (!entries) {
    GuiError("No data for property class '" + name + "'!");
    return;
  }
  std::vector<TPropertiesPtr> sets = ReadProperties(*entries);
  // Only the standard set is kept; state blocks inside a class are read and then dropped.
  if (sets.empty() || !sets.front()) return;
  sets.front()->id = name;
  propClasses.push_back(sets.front());
}

void TGui::addScript() {
  // With two tokens or fewer the script is skipped, and readObjects steps over its name as an
  // unknown word.
  if (tokens.size() <= 2) return;
  std::string name = RemoveQuotes(tokens.front().txt);
  tokens.pop_front();
  // The name is read relative to the GUI file's folder, which is current while reading; a later
  // LUASCRIPT replaces luaObject.
  auto source = platform::readText(name);
  if (!source) {
    GuiError("Couldn't read Lua script '" + name + "'!");
    return;
  }
  luaObject = LuaScript::run(*source, name);
}

std::vector<TPropertiesPtr> TGui::ReadProperties(const TGuiEntryList& entries) {
  std::vector<TPropertiesPtr> list;
  TPropertiesPtr standard = ReadPropertiesOnly(entries);
  standard->action = 0;
  list.push_back(standard);
  // After the standard set at index 0, each block becomes a state set whose action comes from its
  // name. Each plain entry whose name gives a non-zero action adds a copy of the property class
  // named by its value.
  for (const auto& e : entries) {
    if (e->isBlock()) {
      TPropertiesPtr state = ReadPropertiesOnly(static_cast<const TGuiBlock&>(*e).entrys);
      state->action = ActionFromString(e->name);
      list.push_back(state);
    } else if (int action = ActionFromString(e->name)) {
      addPropertiesClassToList(list, *e, action);
    }
  }
  return list;
}

int TGui::addPropertiesClassToList(std::vector<TPropertiesPtr>& list, const TGuiEntry& entry, int action) {
  TPropertiesPtr cls = GetPropertiesClass(entry.value);
  if (!cls) {
    GuiError("Couldn't find properties class '" + entry.value + "'!");
    return 0;
  }
  TPropertiesPtr copy = CopyProperties(cls);
  copy->action = action;
  list.push_back(copy);
  return 1;
}

// Later entries override earlier ones. A PROPCLASS entry copies the class in at its place, so
// entries after it override the class's values. Blocks are skipped here because ReadProperties
// reads them.
TPropertiesPtr TGui::ReadPropertiesOnly(const TGuiEntryList& entries) {
  auto p = std::make_shared<TProperties>();
  for (const auto& e : entries) {
    if (e->isBlock()) continue;
    const std::string& k = e->name;
    const std::string& v = e->value;
    if (k == "PROPCLASS") {
      if (TPropertiesPtr cls = GetPropertiesClass(v)) p->copyFromProperties(*cls);
    } else if (k == "GFX") {
      // The object draws its image at its centre point (cx, cy).
      p->img = LoadImgSpec(v, platform::kImageDefault);
      MidHandleImg(p->img);
    } else if (k == "POSITION") {
      p->dim = GetObjectDim(v);
    } else if (k == "ADDDIM") {
      p->addDim = GetObjectDim(v);
    } else if (k == "TEXTADDDIM") {
      p->textAddDim = GetObjectDim(v);
    } else if (k == "RGB") {
      p->rgb = GetObjectRGB(v);
    } else if (k == "TEXTRGB") {
      p->tRgb = GetObjectRGB(v);
    } else if (k == "TEXTOUTLINE") {
      p->outRgb = GetObjectRGB(v);
    } else if (k == "ALPHA") {
      p->alpha = TAlpha{GuiNumber(v)};
    } else if (k == "TEXTALPHA") {
      p->tAlpha = TAlpha{GuiNumber(v)};
    } else if (k == "SCALE") {
      GetScaleData(v, p->scale);
    } else if (k == "TEXTSCALE") {
      GetScaleData(v, p->tScale);
    } else if (k == "TXT") {
      p->txt = GetObjectTextData(v);
    } else if (k == "FONT") {
      GetObjectFontData(v, p->font);
    } else if (k == "STEPDELTA") {
      p->stepP = GuiNumber(v);
    } else if (k == "ALIGN") {
      p->dimAlign = GetObjectAlign(v);
    } else if (k == "PINTO") {
      p->pinToString = v;
    } else if (k == "LUAONCLICK") {
      p->onClick = v;
    } else if (k == "LUAONOVER") {
      p->onOver = v;
    }
    // "SHADOW" and unknown names set nothing.
  }
  return p;
}

void TGui::CheckStandardData(TProperties& s) {
  // Fills only what the file left unset: white, scale 1, full alpha and no offset. Text values get
  // defaults only when the object has text.
  if (!s.rgb) s.rgb = TRGB{255, 255, 255};
  if (!s.scale) s.scale = TScale{1, 1};
  if (!s.alpha) s.alpha = TAlpha{1};
  if (!s.addDim) s.addDim = TDim{};
  if (!s.txt.empty()) {
    if (!s.tScale) s.tScale = TScale{1, 1};
    if (!s.tAlpha) s.tAlpha = TAlpha{1};
    if (!s.tRgb) s.tRgb = TRGB{255, 255, 255};
  }
}

std::vector<TPropertiesPtr> TGui::CheckPropertiesArray(const std::vector<TPropertiesPtr>& list) {
  // Drops index 0, the standard set, and keeps the state sets; an empty list stays empty.
  return std::vector<TPropertiesPtr>(list.begin() + (list.empty() ? 0 : 1), list.end());
}

TGuiObjectPtr TGui::GiveObjectData(const TPropertiesPtr& standard, const std::vector<TPropertiesPtr>& states,
                                   const std::string& objectId) {
  // actProps starts as the standard look; InitDim then sizes the object from its image, or failing
  // that from its text.
  auto ob = std::make_shared<TGuiObject>();
  ob->standardProps = standard;
  ob->actProps = standard;
  ob->properties = states;
  ob->stepDelta = standard->stepP;
  ob->id = objectId;
  ob->InitDim();
  return ob;
}

void TGui::CheckObjectsDims() {
  for (const auto& ob : objects) ob->InitObject();
}

void TGui::CheckObjectsPins() {
  for (const auto& ob : objects) {
    // An anchor id that names no object leaves the object unpinned without an error, because
    // PinMeTo ignores null.
    if (!ob->standardProps->pinToString.empty()) ob->PinMeTo(GetObject(ob->standardProps->pinToString));
  }
}

// Returns the first object whose id matches case-insensitively, or null when none does.
TGuiObject* TGui::GetObject(const std::string& objectId) const {
  std::string key = upperCase(objectId);
  for (const auto& ob : objects)
    if (upperCase(ob->id) == key) return ob.get();
  return nullptr;
}

TPropertiesPtr TGui::GetPropertiesClass(const std::string& name) const {
  std::string key = upperCase(name);
  for (const auto& c : propClasses)
    if (upperCase(c->id) == key) return c;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Run time

namespace {
// One player for every TGui, held in a function-local static and set through setClickSound.
std::function<void()>& clickSound() {
  static std::function<void()> play;
  return play;
}
}  // namespace

void TGui::setClickSound(std::function<void()> play) { clickSound() = std::move(play); }

void TGui::update() {
  // A hidden GUI returns before clearing, so over and click keep what its last visible update
  // found.
  if (!visible) return;
  over = click = holded = nullptr;
  for (const auto& ob : objects) {
    ob->update();
    // When several objects report over or clicked, the last one in file order is kept; the sound
    // plays once per update however many were clicked.
    if (ob->over) over = ob.get();
    if (ob->clicked) click = ob.get();
  }
  if (click && clickSound()) clickSound()();
}

void TGui::draw() {
  if (!visible) return;
  for (const auto& ob : objects) ob->draw();
}

void TGui::press(TGuiObject* object) {
  if (!object) return;
  object->clicked = 1;
  // docProps takes the set with action 2, as a held mouse button would. With per and dPer both at
  // 1 that look shows fully at once instead of blending in.
  object->docProps = object->GetPropertiesByAction(2);
  object->per = object->dPer = 1;
  click = object;
  if (clickSound()) clickSound()();
}

int TGui::clickedItem(const std::string& objectId) const {
  // Compares case-insensitively, and stays 1 only until the next update clears click.
  return click && upperCase(click->id) == upperCase(objectId) ? 1 : 0;
}

int TGui::overItem(const std::string& objectId) const {
  return over && upperCase(over->id) == upperCase(objectId) ? 1 : 0;
}

void TGui::setGuiAlpha(float a) {
  // Overwrites each object's own alpha, which multiplies every alpha that object draws with.
  for (const auto& ob : objects) ob->alpha = a;
}

void TGui::VectorMe(float dx, float dy, float t) {
  for (const auto& ob : objects) ob->VectorMe(dx, dy, t);
}

void TGui::printObjects() const {
  for (const auto& ob : objects) logs::linef("ob.id = %s", ob->id.c_str());
}
