#pragma once
// Owns the persistent settings (full screen, sound and music volume), keeps
// them in the settings file, opens the display, and shows the modal options
// panel.

#include <string>

#include "core/TEkran.h"
#include "gui/ImageFont.h"

class TOptions : public TEkran {
 public:
  TOptions() = default;

  // Settings.
  int fullscreen = 1;  // 1 full screen, 0 window
  int soundVol = 5;    // 0..10
  int musicVol = 5;    // 0..10

  // The open display (always 1024 x 768).
  int SCREEN_WIDTH = 0;
  int SCREEN_HEIGHT = 0;
  int screenType = 0;
  int numerReversu = 0;

  // The panel: the screen that opened it, its slide level (0 hidden below
  // the screen .. 1 fully up) and target, fonts and texts.
  TEkran* ekran = nullptr;
  float showPer = 0.0f;
  float dShowPer = 0.0f;
  FontPtr font1;
  FontPtr font2;
  std::string txtVideo, txtAudio, txtMusic, txtSound, txtMisc, txtDisplay, txtAreYou;

  // The settings file: dataPath + "/data/settings.txt".
  static std::string settingsPath();
  // Reads the settings, writing the current values first when there is no file.
  virtual void LoadSettings();
  virtual void SaveSettings();
  virtual void initScreen();
  virtual void OpenScreen(int width, int height);
  // Toggles full screen and saves the settings at once.
  virtual void SwitchScreen();
  virtual void goFullscreen();
  virtual void goWindowed();

  virtual float CountSoundVol() const;
  virtual float CountMusicVol() const;
  // Hands the music volume to the sound manager; effects read soundVol
  // whenever they start.
  virtual void SetVolumes();
  virtual void SoundVolDown();
  virtual void SoundVolUp();
  virtual void MusicVolDown();
  virtual void MusicVolUp();
};
