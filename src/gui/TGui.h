#pragma once
// One screen's GUI: the objects and property classes read from a GUI
// description file, updated and drawn each frame, answering which object
// was clicked.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/TGuiEntry.h"
#include "gui/TGuiObject.h"
#include "gui/TProperties.h"

class LuaScript;

class TGui {
 public:
  virtual ~TGui() = default;

  std::vector<TGuiObjectPtr> objects;       // file order = update and drawing order
  std::vector<TPropertiesPtr> propClasses;  // file order; id = name as written
  TGuiObject* over = nullptr;               // under the mouse in the last update
  TGuiObject* click = nullptr;              // clicked in the last update
  TGuiObject* holded = nullptr;             // cleared at every update
  int visible = 1;
  std::string id;
  std::deque<TGuiTOken> tokens;  // reading state
  std::string txt;
  int line = 0;
  int quote = 0;
  std::string myPath;
  int mustUpdateLua = 0;
  std::shared_ptr<LuaScript> luaObject;
  std::string remPath;

  // Reading.
  void LoadMe(const std::string& path);
  // The reader on text already in memory (the working folder is left alone).
  void LoadFromText(const std::string& text);
  void parseTokens(const std::string& text);
  void AddToken();
  std::shared_ptr<TGuiEntryList> readEntrys();  // null on errors and for too deep nesting
  int nesting = 0;
  void readObjects();
  void addObject();
  void addPropClass();
  void addScript();
  std::vector<TPropertiesPtr> ReadProperties(const TGuiEntryList& entries);
  TPropertiesPtr ReadPropertiesOnly(const TGuiEntryList& entries);
  int addPropertiesClassToList(std::vector<TPropertiesPtr>& list, const TGuiEntry& entry, int action);
  void CheckStandardData(TProperties& standard);
  std::vector<TPropertiesPtr> CheckPropertiesArray(const std::vector<TPropertiesPtr>& list);
  TGuiObjectPtr GiveObjectData(const TPropertiesPtr& standard, const std::vector<TPropertiesPtr>& states,
                               const std::string& objectId);
  void CheckObjectsDims();
  void CheckObjectsPins();

  TGuiObject* GetObject(const std::string& objectId) const;
  TPropertiesPtr GetPropertiesClass(const std::string& name) const;

  // Run time.
  // Updates every object; a click on one of them plays the click sound.
  virtual void update();
  virtual void draw();

  // What a click on any GUI plays: the sound manager lives above the GUI,
  // so the game's factory hands it in (empty: clicks are silent).
  static void setClickSound(std::function<void()> play);
  int clickedItem(const std::string& objectId) const;
  // Presses an object as a click does (the keyboard's Enter): it is the
  // clicked object until the next update, shows its click look, and the
  // click sound plays.
  void press(TGuiObject* object);
  int overItem(const std::string& objectId) const;
  void setGuiAlpha(float a);
  void show() { visible = 1; }
  void hide() { visible = 0; }
  void VectorMe(float dx, float dy, float t);
  void setLuaUpdate(int v) { mustUpdateLua = v; }
  void printObjects() const;

 private:
  std::shared_ptr<TGuiEntryList> readEntrysHere();
};
using TGuiPtr = std::shared_ptr<TGui>;

std::shared_ptr<TGui> CreateGui(const std::string& path);
// "ERROR: " + message as one line on standard output.
void GuiError(const std::string& message);

// Value readers of the description language, shared with the tests.
float GuiNumber(const std::string& text);  // decimal with optional fraction; not a number gives 0
int GuiInteger(const std::string& text);   // a fraction is cut off
