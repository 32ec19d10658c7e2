#include "core/Settings.h"

#include <cmath>
#include <system_error>

#include "core/DataFolder.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Log.h"

namespace {

// A stored setting as an integer in [lo, hi]; anything else (a damaged or
// hand-edited file) falls back to the default with a diagnostic line.
int settingValue(TRCMFile& file, const char* key, int lo, int hi, int fallback) {
  const float v = file.getFloat(key);
  if (std::isfinite(v) && v > lo - 1.0f && v < hi + 1.0f) {
    const int whole = static_cast<int>(v);
    if (whole >= lo && whole <= hi) return whole;
  }
  logs::linef("Settings: %s = %s is out of range, using %d", key, file.getString(key).c_str(), fallback);
  return fallback;
}

// Told once per failed write, whether it was written now or ahead.
void tellNotSaved() {
  logs::linef("Cannot save the settings to %s", TSettings::settingsPath().c_str());
  noteSaveFailure(platform::folderOf(TSettings::settingsPath()));
}

}  // namespace

std::string TSettings::settingsPath() { return dataFilePath("/data/settings.txt"); }

void TSettings::LoadSettings() {
  // A failed write ahead has been told; trying again would only tell it twice.
  const bool aheadWritten = _finishSavingAhead();
  const std::string path = settingsPath();
  if (aheadWritten && platform::fileType(path) == platform::FileType::None) SaveSettings();
  if (platform::fileType(path) == platform::FileType::None) return;
  auto file = loadRCMFile(path);
  fullscreen = settingValue(*file, "settings::fullscreen", 0, 1, 1);
  soundVol = settingValue(*file, "settings::soundVolume", 0, 10, 5);
  musicVol = settingValue(*file, "settings::musicVolume", 0, 10, 5);
  SetVolumes();
}

std::string TSettings::_fileText() const {
  auto file = createRCMFile();
  file->setFloat("settings::fullscreen", static_cast<float>(fullscreen), 0);
  file->setFloat("settings::soundVolume", static_cast<float>(soundVol), 0);
  file->setFloat("settings::musicVolume", static_cast<float>(musicVol), 0);
  return file->saveToText();
}

void TSettings::SaveSettings() {
  // Written after any write ahead, so that the newest values are the ones kept.
  _finishSavingAhead();
  if (!platform::writeText(settingsPath(), _fileText())) tellNotSaved();
}

void TSettings::SaveSettingsAhead() {
  _finishSavingAhead();
  std::string path = settingsPath();
  std::string text = _fileText();
  try {
    savingAhead_ = std::async(std::launch::async, [path = std::move(path), text = std::move(text)] {
      return platform::writeText(path, text);
    });
  } catch (const std::system_error&) {
    // No thread to be had: written now.
    SaveSettings();
  }
}

bool TSettings::_finishSavingAhead() {
  if (!savingAhead_.valid()) return true;
  if (savingAhead_.get()) return true;
  tellNotSaved();
  return false;
}

void TSettings::initScreen() { OpenScreen(1024, 768); }

void TSettings::OpenScreen(int width, int height) {
  SCREEN_WIDTH = width;
  SCREEN_HEIGHT = height;
  auto& g = platform::gfx();
  if (g.openDisplay(width, height, fullscreen == 1)) {
    // The display may open windowed when full screen is refused; the
    // setting, and the file, say what the player really sees.
    const int shown = g.fullscreen() ? 1 : 0;
    if (shown != fullscreen) {
      logs::linef("The display opened %s; the setting follows it", shown ? "full screen" : "in a window");
      fullscreen = shown;
    }
    return;
  }
  // A display that cannot go full screen still gets a window.
  if (fullscreen == 1) {
    logs::line("Cannot open a full-screen display, opening a window");
    fullscreen = 0;
    if (g.openDisplay(width, height, false)) return;
  }
  logs::linef("Cannot open a %dx%d display", width, height);
}

void TSettings::SwitchScreen() {
  if (fullscreen == 1)
    goWindowed();
  else
    goFullscreen();
  SaveSettings();
}

void TSettings::goFullscreen() {
  fullscreen = 1;
  initScreen();
}

void TSettings::goWindowed() {
  fullscreen = 0;
  initScreen();
}

float TSettings::CountSoundVol() const { return soundVol / 10.0f; }

float TSettings::CountMusicVol() const { return musicVol / 10.0f; }

void TSettings::SetVolumes() {
  if (musicVolumeChanged) musicVolumeChanged(CountMusicVol());
}

void TSettings::SoundVolDown() {
  if (soundVol > 0) soundVol -= 1;
  SetVolumes();
}

void TSettings::SoundVolUp() {
  if (soundVol < 10) soundVol += 1;
  SetVolumes();
}

void TSettings::MusicVolDown() {
  if (musicVol > 0) musicVol -= 1;
  SetVolumes();
}

void TSettings::MusicVolUp() {
  if (musicVol < 10) musicVol += 1;
  SetVolumes();
}

TSettings& settings() {
  static TSettings theSettings;
  return theSettings;
}
