#pragma once
// The players: the list of profiles and which one is active, kept in
// "profiles.dat", and the panel over the main menu on which a player picks,
// creates, renames and deletes profiles (at most five, never the last).

#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "gui/TImg.h"
#include "gui/TPanelPicture.h"

class TProfile;

class TProfileManager : public TEkran {
 public:
  static constexpr int kMaxProfiles = 5;

  TPanelPicture& panel = optionsPanel;              // handle at its bottom centre; the dialogs share it
  std::vector<std::shared_ptr<TProfile>> profiles;  // display and file order
  float showPer = 0, dShowPer = 0;                  // slide of the panel 0..1 and its target
  std::string txtPlayer;                            // the first player's name
  std::string txtPlayers;                           // the title above the list
  std::string txtAreYouSureToDelete;                // asked before deleting
  FontPtr font1;                                    // title
  FontPtr font2;                                    // list
  int loadedOnce = 0;                               // the list is only saved once it was loaded
  TProfile* over = nullptr;                         // the profile under the mouse this frame

  // dataPath + "/Profiles/profiles.dat".
  static std::string listPath();

  void setup() override;
  // Reads the list and every profile in it; the one marked active (the
  // first when none is) becomes currentProfile. Entries that name no
  // profile folder, or one already listed, are left out. When the list is
  // missing or names nobody, the players found in the profile folder are
  // taken back (up to five; the rest stay on disk, named in a log line).
  virtual void loadProfiles();
  // Every profile, then the list, each file replaced whole. A profile that
  // cannot be saved keeps the entry of its last good save; a failure is
  // noted for the player to be told.
  virtual void saveProfiles();
  // A profile named after txtPlayer, appended; the caller makes it active.
  // Its folder is one that holds nobody's files.
  virtual std::shared_ptr<TProfile> CreateStartProfile();
  // Marks the player's level as won (TProfile::levelWon) and saves it the
  // moment the win is credited; a failure is noted for the player to be
  // told. Players not in the list (a tool's scratch player) are not saved.
  void saveWin(TProfile& profile);
  // Appends a profile with that name and makes it active.
  virtual void CreateNewProfile(const std::string& name);
  // A profile whose name matches (trimmed, without regard to case), or null.
  TProfile* findByName(const std::string& name) const;

  virtual void prepare();
  // Slides the panel in and runs it until "OK" has slid it out again; then
  // the main menu shows the chosen player.
  virtual int mainLoop();
  void update() override;
  void draw() override;
  virtual void _updateShow();
  virtual void _updateProfiles();
  virtual void _drawMyText(const std::string& text, float x, float y, int r, int g, int b);
  virtual void goOk();
  virtual void goNew();
  virtual void goDelete();
  virtual void goRename();
  // How far below its place the panel's content is (panel height .. 0).
  virtual float CountY() const;

  void _handleClicks() override;
  // The players in the profile folder (folders with a profile file), at
  // most kMaxProfiles, in folder order.
  std::vector<std::string> _playersOnDisk() const;
  // The id of a folder for `profile` to be saved in: its name's, unless
  // that folder exists or another listed player is saved there.
  std::string _freeFolderId(const TProfile& profile) const;
  FocusSetup _focusSetup() override;
  bool _loopDone() const override { return showPer == 0 && dShowPer == 0; }
  float panelHeight() const;
  // Height of one row of the list.
  int rowHeight() const;
  // Where profile i's name is drawn, and the top of its row (the hover bar
  // and the part that picks it), lined up with the name's letters. Both
  // leave the list font current.
  float nameTop(std::size_t i) const;
  float rowTop(std::size_t i) const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
