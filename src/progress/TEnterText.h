#pragma once
// The name entry: a modal dialog over the calling screen in which the
// player types a profile name (upper case, at most 15 characters, no
// punctuation); a name that another profile already has is refused.

#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/ImageFont.h"

class TProfile;

class TEnterText : public TEkran {
 public:
  static constexpr std::size_t kMaxLength = 15;

  TEkran* ekran = nullptr;  // the calling screen, drawn underneath
  std::string entry;        // typed so far
  int time = 0;             // clock time of the next cursor blink
  int switch_ = 0;          // 1 while the cursor block shows
  FontPtr font;             // the entry and the warning
  FontPtr font2;            // the prompt
  std::vector<std::string> forbiddenChars;
  std::string txtAlready;  // the name is taken
  std::string txtStart;
  std::string txtEnt;              // the prompt
  TProfile* editedProf = nullptr;  // the profile being renamed, if any
  int exists = 0;                  // 1 while the entry equals another profile's name

  TEnterText();

  void setup() override;
  virtual void prepare();
  // Shows the dialog over `screen` starting with `text`; returns the name
  // accepted, or "" when the player cancels. When a profile is `renamed`,
  // its own name is not taken.
  virtual std::string mainLoop(TEkran* screen, const std::string& text, TProfile* renamed = nullptr);
  void update() override;
  void draw() override;
  virtual void _updateEntry();
  virtual void _controlGUI();
  virtual void _controlKeyboard();
  virtual void goOk();
  virtual void goCancel();
  // Adds one typed character as the rules allow.
  void _type(char32_t c);
  // Whether another profile than the one renamed has the entry's name.
  bool _nameTaken() const;

  bool _loopDone() const override { return alpha == 0 && dAlpha == 0; }
  void _handleClicks() override;
  FocusSetup _focusSetup() override;

 protected:
  // The options panel, the dialog's backdrop, held only while it is open.
  void _loadOnOpen() override;
  void _letGoOnClose() override;
};
