#pragma once
// The player's settings: full screen or window, and the sound and music
// volumes, kept in the settings file of the data folder. The options panel
// is only their face; Alt+Enter, the sound manager and the start-up reach
// them here.

#include <functional>
#include <future>
#include <string>

class TSettings {
 public:
  int fullscreen = 1;  // 1 full screen, 0 window
  int soundVol = 5;    // 0..10
  int musicVol = 5;    // 0..10

  // Hears the music volume (0..1) whenever it changes; the factory hands
  // it to the sound manager, which reads the effects' volume here itself.
  std::function<void(float)> musicVolumeChanged;

  // The open display (always 1024 x 768).
  int SCREEN_WIDTH = 0;
  int SCREEN_HEIGHT = 0;

  // The settings file: the data folder + "/data/settings.txt".
  static std::string settingsPath();
  // Reads the settings, writing the current values first when there is no file.
  void LoadSettings();
  void SaveSettings();
  // Writes the current values on a second thread, so that nothing waits
  // for the disk meanwhile (the file of a first start). The next load or
  // save waits for that write first, and says if it failed.
  void SaveSettingsAhead();

  // Opens the 1024 x 768 display in the chosen mode.
  void initScreen();
  void OpenScreen(int width, int height);
  // Toggles full screen and saves the settings at once (Alt+Enter).
  void SwitchScreen();
  void goFullscreen();
  void goWindowed();

  float CountSoundVol() const;
  float CountMusicVol() const;
  // Tells musicVolumeChanged the music volume; effects read soundVol
  // whenever they start.
  void SetVolumes();
  void SoundVolDown();
  void SoundVolUp();
  void MusicVolDown();
  void MusicVolUp();

 private:
  std::future<bool> savingAhead_;
  // False when a write ahead failed, which has then been said.
  bool _finishSavingAhead();
  std::string _fileText() const;
};

// The game's one settings object. The program body resets it when it
// destroys the game-wide objects.
TSettings& settings();
