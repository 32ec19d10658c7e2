#include "progress/TProfileManager.h"

#include <algorithm>
#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/TMouse.h"
#include "formats/TRCMFile.h"
#include "formats/TTxtFile.h"
#include "gui/DrawState.h"
#include "gui/OutlinedText.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "progress/TEnterText.h"
#include "progress/TPopUp.h"
#include "progress/TProfile.h"
#include "screens/TMainMenu.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {

void setObjectState(TGui& gui, const char* id, bool on) {
  if (TGuiObject* object = gui.GetObject(id)) object->SetState(on ? 1 : 0, on ? 1 : 0);
}

}  // namespace

std::string TProfileManager::listPath() { return dataFilePath("/Profiles/profiles.dat"); }

void TProfileManager::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/profileManager.txt",
                {{txtPlayer, 1}, {txtPlayers, 9}, {txtAreYouSureToDelete, 10}});
  txtPlayer = trimControls(txtPlayer);
  gui = CreateGui(gameDir + "gfx/gui/profileManager/" + lang + "/profileManager.gui");
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 44);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
}

void TProfileManager::loadProfiles() {
  loadedOnce = 1;
  const std::string path = listPath();
  if (platform::fileType(path) != platform::FileType::File) return;
  auto file = loadRCMFile(path);
  const int count = static_cast<int>(file->getFloat("profiles::i"));
  const int active = static_cast<int>(file->getFloat("profiles::actProfile"));
  // A damaged count must not make the game read thousands of folders.
  const int limit = std::clamp(count, 0, kMaxProfiles);
  if (limit != count) {
    logs::linef("Profile list: %d profiles listed, reading %d", count, limit);
    std::fflush(stdout);
  }
  for (int n = 1; n <= limit; ++n) {
    const std::string profileId = file->getString("profiles::profile" + std::to_string(n));
    auto profile = LoadProfile(profileId);
    profiles.push_back(profile);
    if (n == active) currentProfile = profile.get();
  }
}

void TProfileManager::saveProfiles() {
  if (!loadedOnce) return;
  auto file = createRCMFile();
  int active = 0;
  for (std::size_t n = 0; n < profiles.size(); ++n) {
    profiles[n]->save();
    file->setString("profiles::profile" + std::to_string(n + 1), profiles[n]->GetMyId(), 0);
    if (profiles[n].get() == currentProfile) active = static_cast<int>(n + 1);
  }
  file->setFloat("profiles::actProfile", static_cast<float>(active), 0);
  file->setFloat("profiles::i", static_cast<float>(profiles.size()), 0);
  const std::string folder = platform::folderOf(listPath());
  if (platform::fileType(folder) != platform::FileType::Folder) platform::createFolders(folder);
  if (!file->save(listPath())) {
    logs::linef("Cannot write the profile list %s", listPath().c_str());
    std::fflush(stdout);
  }
}

std::shared_ptr<TProfile> TProfileManager::CreateStartProfile() {
  auto profile = std::make_shared<TProfile>();
  profile->name = txtPlayer;
  profiles.push_back(profile);
  return profile;
}

void TProfileManager::CreateNewProfile(const std::string& name) {
  auto profile = std::make_shared<TProfile>();
  profile->name = name;
  profiles.push_back(profile);
  currentProfile = profile.get();
}

TProfile* TProfileManager::findByName(const std::string& name) const {
  const std::string wanted = upperCase(trimControls(name));
  for (const auto& profile : profiles)
    if (upperCase(trimControls(profile->name)) == wanted) return profile.get();
  return nullptr;
}

float TProfileManager::panelHeight() const { return ImgHeight(panel.img()); }

float TProfileManager::CountY() const {
  const float h = panelHeight();
  return h - h * sinDeg(90.0 * showPer);
}

int TProfileManager::rowHeight() const {
  SetImageFont(font2);
  return TextHeight("A") - 5;
}

void TProfileManager::prepare() {
  alpha = dAlpha = 1;
  fade = dFade = 0;
  showPer = 0;
  dShowPer = 1;
  wynik = 0;
  globalSnd->playMySound("moveUp");
}

int TProfileManager::mainLoop() {
  if (!_canBeLeft({"OK"}, "profile manager")) return 0;
  _runLoop([this] { prepare(); });
  if (mainMenu) mainMenu->_prepareProfileText();
  return wynik;
}

void TProfileManager::update() {
  updateGlobal();
  _updateShow();
  _updateGui();
  _updateProfiles();
}

void TProfileManager::_updateShow() {
  showPer = approach(showPer, dShowPer, 0.05f * delta);
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

void TProfileManager::_updateProfiles() {
  if (gui) {
    setObjectState(*gui, "NEW", profiles.size() != kMaxProfiles);
    setObjectState(*gui, "DELETE", profiles.size() != 1);
  }
  over = nullptr;
  if (showPer < 1 || !mouse) return;
  const int h = rowHeight();
  const float top = CountY() + 256 - 5;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const float y = top + static_cast<float>(i) * static_cast<float>(h);
    if (mouse->inRect(310, y, 410, static_cast<float>(h))) over = profiles[i].get();
  }
  if (mouse->leftPressed && over) currentProfile = over;
}

void TProfileManager::_drawMyText(const std::string& text, float x, float y, int r, int g, int b) {
  platform::gfx().setAlpha(1);
  DrawOutlinedText(text, x, y, r, g, b);
}

void TProfileManager::draw() {
  auto& g = platform::gfx();
  if (mainMenu) mainMenu->draw();
  resetDrawState();
  g.setAlpha(alpha);
  const float h = panelHeight();
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
  const float cy = CountY();

  SetImageFont(font1);
  _drawMyText(txtPlayers, static_cast<float>(512 - TextWidth(txtPlayers) / 2), cy + 210, 0, 255, 255);

  SetImageFont(font2);
  const int rh = TextHeight("A") - 5;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const TProfile* profile = profiles[i].get();
    const float y = cy + static_cast<float>(i) * static_cast<float>(rh) + 256;
    if (profile == over) {
      g.setColor(0, 0, 0);
      g.setAlpha(0.25f);
      g.drawRect(310, y - 5, 410, static_cast<float>(rh));
    }
    const bool active = profile == currentProfile;
    int r = 0, gr = 255, b = 60;
    if (active && profile == over) {
      r = 250, gr = 250, b = 60;
    } else if (active) {
      r = 255, gr = 255, b = 255;
    } else if (profile == over) {
      r = 255, gr = 255, b = 0;
    }
    _drawMyText(profile->name, static_cast<float>(512 - TextWidth(profile->name) / 2), y, r, gr, b);
  }
  g.setColor(255, 255, 255);
  g.setAlpha(alpha);
  _drawGui();
}

void TProfileManager::_handleClicks() {
  if (!gui) return;
  if (gui->clickedItem("OK")) goOk();
  if (gui->clickedItem("NEW")) goNew();
  if (gui->clickedItem("DELETE")) goDelete();
  if (gui->clickedItem("RENAME")) goRename();
}

void TProfileManager::goOk() {
  globalSnd->playMySound("moveDown");
  dShowPer = 0;
  saveAll();
}

void TProfileManager::goNew() {
  if (!enterText || profiles.size() >= kMaxProfiles) return;
  const std::string name = enterText->mainLoop(this, "");
  if (!name.empty()) CreateNewProfile(name);
}

void TProfileManager::goDelete() {
  if (!popUp || profiles.size() <= 1 || !currentProfile) return;
  if (AskQuestion(this, txtAreYouSureToDelete) != 1) return;
  auto it = std::find_if(profiles.begin(), profiles.end(),
                         [](const std::shared_ptr<TProfile>& p) { return p.get() == currentProfile; });
  if (it == profiles.end()) return;
  // The list owns the profiles: the deleted one lives on in the game
  // screen's hands only if it was playing, which it is not from here.
  profiles.erase(it);
  currentProfile = profiles.empty() ? nullptr : profiles.front().get();
}

void TProfileManager::goRename() {
  if (!enterText || !currentProfile) return;
  const std::string name = enterText->mainLoop(this, currentProfile->name);
  if (!name.empty()) currentProfile->name = name;
}

FocusSetup TProfileManager::_focusSetup() {
  FocusSetup setup{"OK", "OK"};
  // The rows of the list, once the panel is up: Enter makes the player active.
  if (showPer < 1) return setup;
  const int h = rowHeight();
  const float top = CountY() + 256 - 5;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    FocusTarget t;
    t.id = "player " + std::to_string(i + 1);
    t.x = 310;
    t.y = top + static_cast<float>(i) * static_cast<float>(h);
    t.w = 410;
    t.h = static_cast<float>(h);
    t.tag = static_cast<int>(i) + 1;
    t.press = [this, profile = profiles[i].get()] {
      globalSnd->click();
      currentProfile = profile;
    };
    setup.extra.push_back(std::move(t));
  }
  return setup;
}
