#include "screens/TStoryScreen.h"

#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "formats/TFormatedText.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/Navigation.h"
#include "gui/PictureFile.h"
#include "gui/TGui.h"
#include "util/Log.h"
#include "util/Math.h"

namespace {

platform::ImagePtr loadPicture(const std::string& relPath) {
  auto img = LoadPicture(gameDir + relPath, platform::kImageDefault);
  if (!img) logs::line("Missing picture: " + gameDir + relPath);
  return img;
}

}  // namespace

void TStoryScreen::setup() {
  gui = CreateGui(gameDir + "gfx/gui/storyScreen/" + lang + "/storyScreen.gui");
  panel = loadPicture("gfx/gui/storyScreen/panel.png");
  font = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 42);
}

void TStoryScreen::LoadStory(int n) {
  LoadStoryFile(StoryPath(n), "data/story" + std::to_string(n) + ".txt");
  storyNumber = n;
}

void TStoryScreen::LoadStoryFile(const std::string& path, const std::string& name) {
  auto file = loadRCMFile(path);
  auto texts = loadTxtFile(gameDir + "txt/#LANG#/story.txt");
  story = std::make_shared<TStory>();
  storyNumber = 0;

  const std::string end = file->getString("story::atEnd");
  story->atEnd = StoryEndCode(end);
  if (story->atEnd == 0) {
    // End code 0 is the flow's error code: a story with no known end goes
    // to the map, where the quest can go on.
    logs::line(name + ": unknown end \"" + end + "\", the map follows the story");
    story->atEnd = screen::kMap;
  }

  const int count = file->getCount("story::i", 1000);
  auto& g = platform::gfx();
  for (int k = 1; k <= count; ++k) {
    const std::string key = "story::part" + std::to_string(k);
    auto part = std::make_shared<TStoryPart>();
    part->imgPath = file->getString(key + "::img");
    // The first slide and the one after it now; each later one while the
    // slide before it stands still (a story's pictures are screen-sized).
    if (k <= 2) {
      _loadSlide(part);
      // Drawn once now, so the first frame of the slide does not wait for it.
      if (part->img) g.drawImage(*part->img, 0, 0);
    }
    part->spec = file->getInt(key + "::spec");
    const std::string text = getTxt(texts, file->getInt(key + "::txt"));
    if (part->spec != 0)
      part->text = createFormatedText(text, font2, 600, 0);
    else
      part->text = createFormatedText(text, font, 900, 0);
    story->parts.push_back(part);
  }
  if (story->parts.empty()) {
    logs::line(name + " has no slides, the map follows");
    story->atEnd = screen::kMap;
  }
  g.cls();
}

void TStoryScreen::_loadSlide(const std::shared_ptr<TStoryPart>& part) {
  if (!part || part->imgLoaded) return;
  part->img = loadPicture(part->imgPath);
  part->imgLoaded = true;
}

void TStoryScreen::_prepareSelf() {
  fade = 1;
  dFade = 0;
}

void TStoryScreen::_prepareStory() {
  oldPart = nullptr;
  newPart = nullptr;
  if (story && !story->parts.empty()) {
    newPart = story->parts.front();
    story->parts.pop_front();
  }
  pa = 1;
}

void TStoryScreen::prepare() {
  _prepareSelf();
  _prepareStory();
  wynik = story ? story->atEnd : screen::kMap;
  globalSnd->playMyMusic("level-2");
  _prepareDelta();
}

int TStoryScreen::mainLoop() {
  prepare();
  if (!newPart) {
    // Nothing to show (no story loaded, or it has been shown already):
    // going on to where the story would have led keeps the quest moving.
    logs::line("No story slide to show, going on to screen " + std::to_string(wynik));
    story = nullptr;
    return wynik;
  }
  if (!_canBeLeft({"continue"}, "story")) {
    story = nullptr;
    oldPart = newPart = nullptr;
    return wynik;
  }
  return _runLoop();
}

void TStoryScreen::_letGoOnClose() {
  // A story is told once per LoadStory.
  story = nullptr;
  oldPart = newPart = nullptr;
}

void TStoryScreen::_handleClicks() {
  if (fade == 0 && gui && gui->clickedItem("continue")) goContinue();
  // Escape (B) skips what is left of the story.
  if (fade == 0 && navigation().take(Nav::Back)) dFade = 1;
}

void TStoryScreen::goContinue() {
  if (!story || story->parts.empty()) {
    dFade = 1;
    return;
  }
  if (oldPart) oldPart->img.reset();
  oldPart = newPart;
  newPart = story->parts.front();
  story->parts.pop_front();
  pa = 0;
  // Loaded already unless the player clicked on during the last cross-fade.
  if (!newPart->imgLoaded) _loadWhileRunning([this] { _loadSlide(newPart); });
}

void TStoryScreen::_updateStory() {
  const bool fading = pa < 1;
  pa = approach(pa, 1.0f, 0.05f * delta);
  if (!fading || pa < 1) return;
  // The cross-fade is over: the old slide goes and the next one comes in
  // its place, so no more than two slides are held at any time.
  _letGoWhileRunning([this] {
    if (oldPart) oldPart->img.reset();
    if (story && !story->parts.empty()) _loadSlide(story->parts.front());
  });
}

void TStoryScreen::update() {
  updateGlobal();
  _updateFade();
  _updateStory();
  _updateGui();
}

void TStoryScreen::_drawBack() {
  resetDrawState();
  if (pa < 1 && oldPart) oldPart->draw(1);
  if (newPart) newPart->draw(pa);
}

void TStoryScreen::_drawPanel() {
  if (!panel) return;
  auto& g = platform::gfx();
  g.setColor(255, 255, 255);
  g.setAlpha(1);
  g.drawImage(*panel, 0, static_cast<float>(768 - panel->height()));
}

void TStoryScreen::draw() {
  _drawBack();
  _drawPanel();
  _drawGui();
  _drawFade();
}

FocusSetup TStoryScreen::_focusSetup() {
  // Enter goes on to the next slide; Escape is the screen's own.
  return {"continue", ""};
}
