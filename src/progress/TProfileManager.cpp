/*
 * Keeps the list of players and which one is active, reads it from the list file (or, when that
 * yields nobody, from the player folders on disk), and writes every player and then the list back.
 * Saving does nothing until loadProfiles has run once, so an empty list in memory never replaces
 * the file. New and renamed players get their folder from _freeFolderId, which checks both the
 * other listed players and the disk. The panel slides with showPer easing toward dShowPer, and
 * rowHeight, nameTop and rowTop give the one row layout that hovering, drawing and keyboard focus
 * all use.
 */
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

// An id the gui does not have is skipped without error.
void setObjectState(TGui& gui, const char* id, bool on) {
  if (TGuiObject* object = gui.GetObject(id)) object->SetState(on ? 1 : 0, on ? 1 : 0);
}

}  // namespace

std::string TProfileManager::listPath() { return dataFilePath("/Profiles/profiles.dat"); }

void TProfileManager::setup() {
  loadTxtFields(gameDir + "txt/#LANG#/profileManager.txt",
                {{txtPlayer, 1}, {txtPlayers, 9}, {txtAreYouSureToDelete, 10}});
  // Control characters are trimmed because this text becomes the first player's name.
  txtPlayer = trimControls(txtPlayer);
  gui = CreateGui(gameDir + "gfx/gui/profileManager/" + lang + "/profileManager.gui");
  font1 = GetFont(gameDir + "gfx/fonts/font1.ttf", 44);
  font2 = GetFont(gameDir + "gfx/fonts/font1.ttf", 32);
}

void TProfileManager::loadProfiles() {
  // Set before reading, so a list that turns out empty can still be saved later.
  loadedOnce = 1;
  profiles.clear();
  // The old profiles were just dropped from the list, so the old pointer is not kept.
  currentProfile = nullptr;
  const std::string path = listPath();
  std::vector<std::string> ids;
  int active = 0;
  if (platform::isRegularFile(path)) {
    auto file = loadRCMFile(path);
    // A damaged count must not make the game read thousands of folders.
    const int count = file->getCount("profiles::i", kMaxProfiles);
    active = file->getInt("profiles::actProfile");
    for (int n = 1; n <= count; ++n) {
      const std::string folderId = file->getString("profiles::profile" + std::to_string(n));
      if (!IsProfileId(folderId)) {
        logs::linef("Profile list: profile%d = \"%s\" is no profile folder; left out", n, folderId.c_str());
        // Losing the active entry sets active to 0, which no later n matches; the check after the
        // loop then falls back to the first player.
        if (n == active) active = 0;
        continue;
      }
      if (std::find(ids.begin(), ids.end(), folderId) != ids.end()) {
        // The same player twice: the copy read last would be saved last
        // and undo what the first one won.
        logs::linef("Profile list: profile%d = %s is listed twice; read once", n, folderId.c_str());
        if (n == active) active = 0;
        continue;
      }
      ids.push_back(folderId);
      // Active is renumbered to its place among the kept entries: with profile1 rejected and
      // actProfile = 2, the second entry is the first kept one and active becomes 1. The new value
      // is never above n, so no later entry can match it again.
      if (n == active) active = static_cast<int>(ids.size());
    }
  }
  // The list file was missing or every entry was rejected; the players on disk are taken back and
  // the first one is made active.
  if (ids.empty()) {
    ids = _playersOnDisk();
    active = 1;
  }
  for (const std::string& folderId : ids) profiles.push_back(LoadProfile(folderId));
  if (profiles.empty()) return;
  // The value comes from the file, so it is clamped to a listed player.
  if (active < 1 || active > static_cast<int>(profiles.size())) active = 1;
  currentProfile = profiles[static_cast<std::size_t>(active - 1)].get();
}

std::vector<std::string> TProfileManager::_playersOnDisk() const {
  // The list is gone or unusable, but the players' own folders may not be:
  // they are taken back in before anything could make a new player.
  std::vector<std::string> found;
  const std::string folder = dataFilePath("/profiles");
  for (const std::string& folderId : platform::listFolders(folder))
    if (IsProfileId(folderId) && platform::isRegularFile(folder + "/" + folderId + "/profile.dat"))
      found.push_back(folderId);
  // Nothing found is not logged.
  if (found.empty()) return found;
  if (found.size() > kMaxProfiles) {
    std::string rest;
    for (std::size_t n = kMaxProfiles; n < found.size(); ++n) rest += " " + found[n];
    logs::linef("Profile list: %zu players found in %s; the first %d are taken back, these stay on disk:%s",
                found.size(), folder.c_str(), kMaxProfiles, rest.c_str());
    found.resize(kMaxProfiles);
  } else {
    logs::linef("Profile list: unusable; %zu players found in %s are taken back", found.size(), folder.c_str());
  }
  return found;
}

std::string TProfileManager::_freeFolderId(const TProfile& profile) const {
  // A new player never moves into a folder that holds someone's files, nor
  // into one another player of the list is saved in.
  const std::string base = profile.GetMyId();
  // A folder is taken if any other listed player is saved there, or if anything (file or folder)
  // already exists at that path. The profile itself is skipped so its own entry never blocks it.
  const auto taken = [this, &profile](const std::string& folderId) {
    for (const auto& other : profiles)
      if (other.get() != &profile && other->savedId() == folderId) return true;
    return platform::fileType(TProfile::FolderOf(folderId)) != platform::FileType::None;
  };
  if (!taken(base)) return base;
  // Example: the name "AB" gives "65-66-". If that is taken, the loop tries "65-66-0-2-", then
  // "65-66-0-3-", and so on, keeping the id digits and dashes only, so IsProfileId accepts it when
  // the list is read back.
  for (int n = 2;; ++n) {
    const std::string folderId = base + "0-" + std::to_string(n) + "-";
    if (!taken(folderId)) return folderId;
  }
}

void TProfileManager::saveProfiles() {
  if (!loadedOnce) return;
  auto file = createRCMFile();
  int count = 0;
  int active = 0;
  for (const auto& profile : profiles) {
    // Kept so a failed save can restore the entry of the last good save.
    const std::string lastGood = profile->folderId;
    const std::string lastName = profile->folderName;
    // An unreadable profile never moves, because its files are never written.
    if (!profile->unreadable && (profile->folderId.empty() || profile->name != profile->folderName)) {
      // Never saved, or renamed: its folder is chosen now.
      profile->folderId = _freeFolderId(*profile);
      profile->folderName = profile->name;
    }
    const bool saved = profile->save();
    if (!saved) {
      // It keeps the entry of its last good save, whose files stay as they
      // were, and the next save tries again; one never saved has none.
      profile->folderId = lastGood;
      profile->folderName = lastName;
      // An unreadable profile always fails to save. That failure is reported only when it is the
      // active player, so each unreadable player is not reported on every save.
      if (!profile->unreadable || profile.get() == currentProfile)
        noteSaveFailure(platform::folderOf(profile->dataFile()));
    }
    const std::string folderId = saved ? profile->folderId : lastGood;
    // A profile is written to the list if it was saved, or if its last good folder still has a
    // profile.dat, or if it is unreadable and has a folder (so its files stay listed). A
    // never-saved profile whose save failed is left out of the file but stays in memory.
    const bool listed =
        saved || (!folderId.empty() &&
                  (profile->unreadable || platform::isRegularFile(TProfile::FolderOf(folderId) + "/profile.dat")));
    if (!listed) continue;
    ++count;
    // Entries are numbered from 1 with no gaps, which is the 1..count order loadProfiles reads.
    file->setString("profiles::profile" + std::to_string(count), folderId, 0);
    // This is the active player's place among the written entries. If the active player was not
    // written it stays 0, and loadProfiles then picks the first.
    if (profile.get() == currentProfile) active = count;
  }
  file->setFloat("profiles::actProfile", static_cast<float>(active), 0);
  file->setFloat("profiles::i", static_cast<float>(count), 0);
  const std::string folder = platform::folderOf(listPath());
  // The folder is created first because the list cannot be written into a missing folder.
  if (platform::fileType(folder) != platform::FileType::Folder) platform::createFolders(folder);
  if (!file->save(listPath())) {
    logs::linef("Cannot write the profile list %s", listPath().c_str());
    noteSaveFailure(folder);
    std::fflush(stdout);
  }
}

void TProfileManager::saveWin(TProfile& profile) {
  // A player is found in the list by pointer, not by name.
  const bool listed = std::any_of(profiles.begin(), profiles.end(), [&](const auto& p) { return p.get() == &profile; });
  if (!loadedOnce || !listed) return;
  // This is set before the save, so save writes the player as the quest will be after the win.
  profile.levelWon = true;
  // An unreadable profile is skipped without a note, because its files are never written over.
  if (!profile.unreadable && !profile.save()) noteSaveFailure(platform::folderOf(profile.dataFile()));
}

std::shared_ptr<TProfile> TProfileManager::CreateStartProfile() {
  auto profile = std::make_shared<TProfile>();
  profile->name = txtPlayer;
  profiles.push_back(profile);
  // The folder is chosen now, with name and folderName equal, so saveProfiles keeps it. Because
  // savedId already returns it, a second new player with the same name gets the next numbered
  // folder.
  profile->folderId = _freeFolderId(*profile);
  profile->folderName = profile->name;
  return profile;
}

void TProfileManager::CreateNewProfile(const std::string& name) {
  auto profile = std::make_shared<TProfile>();
  profile->name = name;
  profiles.push_back(profile);
  // There is no count check here; goNew refuses at kMaxProfiles.
  profile->folderId = _freeFolderId(*profile);
  profile->folderName = profile->name;
  currentProfile = profile.get();
}

TProfile* TProfileManager::findByName(const std::string& name) const {
  // Names are compared with control characters trimmed and upper-cased. The first match in list
  // order is returned.
  const std::string wanted = upperCase(trimControls(name));
  for (const auto& profile : profiles)
    if (upperCase(trimControls(profile->name)) == wanted) return profile.get();
  return nullptr;
}

float TProfileManager::panelHeight() const { return ImgHeight(panel.img()); }

float TProfileManager::CountY() const {
  const float h = panelHeight();
  // The offset falls from h to 0 as showPer goes from 0 to 1. Example: with h = 300 and showPer =
  // 0.5, sin 45° ≈ 0.707, so 300 − 212 = 88.
  return h - h * sinDeg(90.0 * showPer);
}

int TProfileManager::rowHeight() const {
  // This makes font2 current as a side effect, which nameTop and rowTop rely on.
  SetImageFont(font2);
  return TextHeight("A") - 5;
}

float TProfileManager::nameTop(std::size_t i) const {
  // Rows start 256 below the panel's content top. Example: with rowHeight 30, row 2 sits at
  // CountY() + 316.
  return CountY() + static_cast<float>(i) * static_cast<float>(rowHeight()) + 256;
}

float TProfileManager::rowTop(std::size_t i) const {
  // The row is centred on the capitals of its name, which stand well below
  // the top of the font's line.
  const int h = rowHeight();
  // Example: with ascent 30, cap height 22 and h 30, the row starts 30 − 11 − 15 = 4 below
  // nameTop.
  return nameTop(i) + static_cast<float>(TextAscent() - TextCapHeight() / 2 - h / 2);
}

void TProfileManager::prepare() {
  // The panel starts hidden and is aimed at fully shown. wynik 0 is what mainLoop returns.
  alpha = dAlpha = 1;
  fade = dFade = 0;
  showPer = 0;
  dShowPer = 1;
  wynik = 0;
  globalSnd->playMySound("moveUp");
}

int TProfileManager::mainLoop() {
  // If _canBeLeft refuses, 0 is returned without running the panel.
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
  // Each update moves showPer by 0.05 × delta, so a full slide takes 20 units of delta.
  showPer = approach(showPer, dShowPer, 0.05f * delta);
  if (gui) gui->VectorMe(0, panelHeight(), sinDeg(90.0 * showPer));
}

void TProfileManager::_updateProfiles() {
  if (gui) {
    // These match the guards in goNew and goDelete: no new player at five, no deleting the last
    // one.
    setObjectState(*gui, "NEW", profiles.size() != kMaxProfiles);
    setObjectState(*gui, "DELETE", profiles.size() != 1);
  }
  over = nullptr;
  // over is cleared every frame. Hover and picking only work once the panel is fully up.
  if (showPer < 1 || !mouse) return;
  const int h = rowHeight();
  for (std::size_t i = 0; i < profiles.size(); ++i)
    if (mouse->inRect(310, rowTop(i), 410, static_cast<float>(h))) over = profiles[i].get();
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
  // At showPer 0 the panel is h below 768, and at 1 it sits at 768.
  DrawImg(panel.img(), 512, 768 + h - h * sinDeg(90.0 * showPer));
  const float cy = CountY();

  SetImageFont(font1);
  _drawMyText(txtPlayers, static_cast<float>(512 - TextWidth(txtPlayers) / 2), cy + 210, 0, 255, 255);

  const int rh = rowHeight();
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const TProfile* profile = profiles[i].get();
    const float y = nameTop(i);
    if (profile == over) {
      g.setColor(0, 0, 0);
      g.setAlpha(0.25f);
      g.drawRect(310, rowTop(i), 410, static_cast<float>(rh));
    }
    const bool active = profile == currentProfile;
    // Default is green, the active player is white, a hovered player is yellow, and the active
    // player under the mouse is a paler yellow.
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
  // _drawMyText left alpha at 1, so the colour and the panel's alpha are restored for the gui.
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
  // The panel slides out, and _loopDone ends the loop once showPer reaches 0.
  dShowPer = 0;
  saveAll();
}

void TProfileManager::goNew() {
  if (!enterText || profiles.size() >= kMaxProfiles) return;
  const std::string name = enterText->mainLoop(this, "");
  // An empty result creates no player.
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
  const std::string name = enterText->mainLoop(this, currentProfile->name, currentProfile);
  // An empty result keeps the old name. A new name moves the player to another folder at the next
  // saveProfiles, since it no longer equals folderName.
  if (!name.empty()) currentProfile->name = name;
}

FocusSetup TProfileManager::_focusSetup() {
  FocusSetup setup{"OK", "OK"};
  // The rows of the list, once the panel is up: Enter makes the player active.
  if (showPer < 1) return setup;
  // The same rows as the hover bar's, lined up with the names' letters.
  const int h = rowHeight();
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    FocusTarget t;
    t.id = "player " + std::to_string(i + 1);
    t.x = 310;
    t.y = rowTop(i);
    t.w = 410;
    t.h = static_cast<float>(h);
    // Tags count from 1, like the focus ids. Pressing does what clicking a row does in
    // _updateProfiles, plus a click sound.
    t.tag = static_cast<int>(i) + 1;
    t.press = [this, profile = profiles[i].get()] {
      globalSnd->click();
      currentProfile = profile;
    };
    setup.extra.push_back(std::move(t));
  }
  return setup;
}
