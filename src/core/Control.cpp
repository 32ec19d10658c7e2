/*
 * Runs the screen flow. route fills a table from codes to runners and accepts only codes listed in
 * screen::kFlowTable. step runs the runner for where and takes the code it returns as the next
 * where. A code with no runner sends the flow back to the main menu. The quest helpers map a level
 * to the story shown before it.
 */
#include "core/Control.h"

#include <cstdio>

#include "core/ScreenCodes.h"
#include "platform/Platform.h"
#include "util/Log.h"

int Control::where = screen::kMainMenu;
std::string Control::lastScreen;

namespace {

struct StoryPoint {
  int level;
  int story;
};
// Each level id maps to the story shown before it; story 0 means none, so no entry may use it.
constexpr StoryPoint kStoriesBeforeLevels[] = {{1, 2},  {11, 3}, {21, 4}, {31, 5},  {41, 6},
                                               {50, 7}, {61, 8}, {73, 9}, {78, 10}, {86, 11}};

}  // namespace

std::map<int, Control::Runner>& Control::routes() {
  // A function-local static, so the table exists on first use, whatever the order of static
  // initialisation.
  static std::map<int, Runner> table;
  return table;
}

std::string Control::labelOf(int code) {
  for (const auto& f : screen::kFlowTable)
    if (f.code == code) return f.label;
  return "";
}

bool Control::route(int code, Runner run) {
  if (labelOf(code).empty()) return false;
  routes()[code] = std::move(run);
  return true;
}

void Control::clearRoutes() { routes().clear(); }

void Control::mainLoop() {
  for (;;) step();
}

void Control::step() {
  logs::line("where = " + std::to_string(where));
  if (where == 0) {
    logs::line("zwrocono wartosc 0 z ekranu " + lastScreen);
    platform::sys().messageBox("Some bug with screen changing - lastScreen:" + lastScreen);
    platform::sys().endProcess(1);
  }

  auto it = routes().find(where);
  // An empty Runner stored for a code counts as no runner.
  if (it == routes().end() || !it->second) {
    // A code nobody runs (a damaged profile or story file, or a screen not
    // built in) would otherwise spin here forever: go to the main menu.
    const std::string label = labelOf(where);
    if (where == screen::kMainMenu) {
      logs::line("No main menu to run; ending the game");
      platform::sys().endProcess(1);
    }
    logs::line((label.empty() ? "Unknown screen code " : "No screen for code ") + std::to_string(where) +
               (lastScreen.empty() ? std::string() : " after " + lastScreen) + "; going to the main menu");
    where = screen::kMainMenu;
    return;
  }
  // Set before the runner runs, so a runner that returns 0 is named at the next step.
  lastScreen = labelOf(where);
  where = it->second();
}

int Control::storyBeforeLevel(int questLevelId) {
  for (const auto& s : kStoriesBeforeLevels)
    if (s.level == questLevelId) return s.story;
  return 0;
}

// E.g. level 11 gives story 3: loadStory(3) runs and kStory comes next; level 12 gives 0, so kGame
// follows and no story loads.
int Control::CHECK_AfterMap(int questLevelId, const std::function<void(int)>& loadStory) {
  const int story = storyBeforeLevel(questLevelId);
  if (story == 0) return screen::kGame;
  if (loadStory) loadStory(story);
  return screen::kStory;
}
