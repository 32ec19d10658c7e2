#include "screens/TOptions.h"

#include <cmath>
#include <cstdio>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "core/Program.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

// A stored setting as an integer in [lo, hi]; anything else (a damaged or
// hand-edited file) falls back to the default with a diagnostic line.
int settingValue(TRCMFile& file, const char* key, int lo, int hi, int fallback) {
  const float v = file.getFloat(key);
  if (std::isfinite(v) && v > lo - 1.0f && v < hi + 1.0f) {
    const int whole = static_cast<int>(v);
    if (whole >= lo && whole <= hi) return whole;
  }
  std::printf("Settings: %s = %s is out of range, using %d\n", key, file.getString(key).c_str(), fallback);
  std::fflush(stdout);
  return fallback;
}

}  // namespace

std::string TOptions::settingsPath() { return dataFilePath("/data/settings.txt"); }

void TOptions::LoadSettings() {
  const std::string path = settingsPath();
  if (platform::fileType(path) == platform::FileType::None) SaveSettings();
  if (platform::fileType(path) == platform::FileType::None) return;
  auto file = loadRCMFile(path);
  fullscreen = settingValue(*file, "settings::fullscreen", 0, 1, 1);
  soundVol = settingValue(*file, "settings::soundVolume", 0, 10, 5);
  musicVol = settingValue(*file, "settings::musicVolume", 0, 10, 5);
  SetVolumes();
}

void TOptions::SaveSettings() {
  auto file = createRCMFile();
  file->setFloat("settings::fullscreen", static_cast<float>(fullscreen), 0);
  file->setFloat("settings::soundVolume", static_cast<float>(soundVol), 0);
  file->setFloat("settings::musicVolume", static_cast<float>(musicVol), 0);
  file->save(settingsPath());
}

void TOptions::initScreen() { OpenScreen(1024, 768); }

void TOptions::OpenScreen(int width, int height) {
  SCREEN_WIDTH = width;
  SCREEN_HEIGHT = height;
  auto& g = platform::gfx();
  if (g.openDisplay(width, height, fullscreen == 1)) return;
  // A display that cannot go full screen still gets a window.
  if (fullscreen == 1) {
    std::printf("Cannot open a full-screen display, opening a window\n");
    std::fflush(stdout);
    fullscreen = 0;
    if (g.openDisplay(width, height, false)) return;
  }
  std::printf("Cannot open a %dx%d display\n", width, height);
  std::fflush(stdout);
}

void TOptions::SwitchScreen() {
  if (fullscreen == 1)
    goWindowed();
  else
    goFullscreen();
  SaveSettings();
}

void TOptions::goFullscreen() {
  fullscreen = 1;
  initScreen();
}

void TOptions::goWindowed() {
  fullscreen = 0;
  initScreen();
}

float TOptions::CountSoundVol() const { return soundVol / 10.0f; }

float TOptions::CountMusicVol() const { return musicVol / 10.0f; }

void TOptions::SetVolumes() {
  if (globalSnd) globalSnd->setMusicVol(CountMusicVol());
}

void TOptions::SoundVolDown() {
  if (soundVol > 0) soundVol -= 1;
  SetVolumes();
}

void TOptions::SoundVolUp() {
  if (soundVol < 10) soundVol += 1;
  SetVolumes();
}

void TOptions::MusicVolDown() {
  if (musicVol > 0) musicVol -= 1;
  SetVolumes();
}

void TOptions::MusicVolUp() {
  if (musicVol < 10) musicVol += 1;
  SetVolumes();
}
