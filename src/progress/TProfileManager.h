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
  // Reads the list and every profile in it; the one marked active becomes
  // currentProfile.
  virtual void loadProfiles();
  // Every profile, then the list, each file replaced whole.
  virtual void saveProfiles();
  // A profile named after txtPlayer, appended; the caller makes it active.
  virtual std::shared_ptr<TProfile> CreateStartProfile();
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
  FocusSetup _focusSetup() override;
  bool _loopDone() const override { return showPer == 0 && dShowPer == 0; }
  float panelHeight() const;
  // Height of one row of the list.
  int rowHeight() const;

 protected:
  // The panel, held only while the screen is open.
  void _loadOnOpen() override { panel.hold(); }
  void _letGoOnClose() override { panel.release(); }
};
