/*
 * Reads the sound list into a music list and an effect list, and plays entries by case-insensitive
 * id. Effects load at setup and each plays on up to six channel slots, reused once they finish;
 * music loads when first played and is released again when idle. Music uses two channels:
 * playMyMusic moves the current one to the outgoing slot, and update raises newPer and lowers
 * oldPer each frame to cross-fade them. Setup must run first; until then the lists are null and
 * every lookup returns nothing.
 */
#include "audio/TGlobalSnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Globals.h"
#include "core/Settings.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "util/Log.h"
#include "util/Math.h"
#include "util/Text.h"

namespace {

// Read relative to gameDir by both setup methods.
const char* kSoundList = "data/globalSnd.txt";
// A damaged count must not make the loader spin for ever.
constexpr int kMaxListEntries = 1000;
// Change in the fade levels per update, scaled by delta.
constexpr float kFadeStep = 0.03f;

int listCount(TRCMFile& file, const std::string& key) {
  float n = file.getFloat(key);
  // A count above the cap is logged and cut to 1000; a count of zero or less makes the setup
  // loops, which run from 1 to the count, load nothing.
  if (n > kMaxListEntries) {
    logs::linef("%s%s: %s = %g is too large, only %d are read", gameDir.c_str(), kSoundList, key.c_str(), n,
                kMaxListEntries);
    return kMaxListEntries;
  }
  return Int(n);
}

// Missing files stay quiet here (the callers decide what to say); a file
// that is there but cannot be played gets one line.
platform::SoundPtr loadSoundFile(const std::string& url, bool loop) {
  platform::SoundPtr snd = platform::audio().loadSound(url, loop);
  if (!snd && platform::fileType(url) == platform::FileType::File)
    logs::linef("Cannot play %s: not an Ogg Vorbis or WAV sound", url.c_str());
  return snd;
}

}  // namespace

// ---- TSoundData ----

void TSoundData::startIn(int slot, float rate) {
  // A sound with no channel to cue on is skipped, and the slot keeps whatever it held.
  platform::ChannelPtr ch = platform::audio().cueSound(snd);
  if (!ch) return;
  // Volume is the settings step over 10 times the entry's factor: step 7 with vol 0.5 gives 0.35.
  ch->setVolume(TGlobalSnd::soundStep() / 10.0f * vol);
  if (rate != 1.0f) ch->setRate(rate);
  ch->resume();
  chn[slot] = ch;
}

void TSoundData::playMe() { playWithRate(25); }

void TSoundData::playWithRate(int rateStep) {
  // A zero step would hold a slot for ever with a sound that never moves.
  rateStep = std::clamp(rateStep, 1, 25);
  // Example: 25 gives rate 1.0, 50 is clamped to 25 and also gives 1.0, and 0 becomes 1, giving
  // 0.04.
  float rate = rateStep / 25.0f;
  // The first slot that is empty or whose channel has finished is used; when all six are playing,
  // nothing sounds. Without a loaded sound the call returns at the first free slot.
  for (int i = 0; i < kSlots; ++i) {
    if (!chn[i]) {
      if (snd) startIn(i, rate);
      return;
    }
    if (!chn[i]->playing()) {
      if (snd) startIn(i, rate);
      return;
    }
  }
}

void TSoundData::update() {
  // Releasing finished channels lets playWithRate find the slot empty on its next call.
  for (auto& ch : chn)
    if (ch && !ch->playing()) ch.reset();
}

// ---- TMusicData ----

void TMusicData::loadMe() { snd = loadSoundFile(url, loop != 0); }

// ---- TGlobalSnd: set-up ----

int TGlobalSnd::soundStep() { return settings().soundVol; }
int TGlobalSnd::musicStep() { return settings().musicVol; }

// Example: music step 10, fade level 0.5 and musicSpecVol 0.5 give 0.25.
float TGlobalSnd::musicChannelVolume(float per) const { return musicStep() / 10.0f * per * musicSpecVol; }

void TGlobalSnd::setup() {
  _setupMusic();
  _setupSounds();
}

void TGlobalSnd::_setupMusic() {
  auto file = loadRCMFile(gameDir + kSoundList);
  musics = std::make_unique<TList<TMusicData>>();
  int count = listCount(*file, "globalSnd::musics");
  for (int i = 1; i <= count; ++i) {
    std::string key = "globalSnd::music" + std::to_string(i) + "::";
    auto md = std::make_shared<TMusicData>();
    md->id = file->getString(key + "id", 0);
    md->loop = file->getInt(key + "loop");
    md->url = gameDir + file->getString(key + "url", 0);
    // A missing file shows a message, but the entry is still added and can be loaded later.
    if (platform::fileType(md->url) != platform::FileType::File) platform::sys().messageBox("NO FILE: " + md->url);
    musics->add(md);
  }
}

void TGlobalSnd::_setupSounds() {
  auto file = loadRCMFile(gameDir + kSoundList);
  sounds = std::make_unique<TList<TSoundData>>();
  int count = listCount(*file, "globalSnd::sounds");
  for (int i = 1; i <= count; ++i) {
    std::string key = "globalSnd::snd" + std::to_string(i) + "::";
    auto sd = std::make_shared<TSoundData>();
    sd->id = file->getString(key + "id", 0);
    sd->url = gameDir + file->getString(key + "url", 0);
    // Effects are loaded at once, unlike music, which waits for its first play.
    sd->snd = loadSoundFile(sd->url, false);
    float vol = file->getFloat(key + "vol");
    // A vol of zero leaves the default of 1.0.
    if (vol != 0.0f) {
      sd->vol = vol;
      logs::line("vol");
    }
    sounds->add(sd);
  }
  std::fflush(stdout);
}

void TGlobalSnd::_setupExactMusic(int n) { _setupExctMusic(n); }

void TGlobalSnd::_setupExctMusic(int n) {
  if (!musics || n < 1) return;
  auto all = musics->items();
  if (n > static_cast<int>(all.size())) return;
  // n counts from 1: n = 1 is the first track; any n outside 1 to the list size returns without
  // action.
  TMusicData& md = *all[n - 1];
  // The loading screen asks for the first music several times; once is enough.
  if (md.snd) return;
  md.loadMe();
  if (!md.snd) {
    int type = static_cast<int>(platform::fileType(md.url));
    platform::sys().messageBox("NIE UDALO SIE ZALADOWAC: " + md.url + " FILETYPE : " + std::to_string(type));
  }
}

// ---- TGlobalSnd: effects ----

void TGlobalSnd::click() {
  int now = platform::sys().millisecs();
  // A click within 100 ms of the last one that sounded is dropped; lastClick changes only when the
  // sound plays.
  if (now - lastClick < 100) return;
  lastClick = now;
  playMySound("button");
}

void TGlobalSnd::over() {}

void TGlobalSnd::playMySound(const std::string& soundId) {
  // A sound step of 0 mutes every effect before any lookup.
  if (soundStep() == 0 || soundId.empty()) return;
  playMySound(getSoundData(soundId));
}

void TGlobalSnd::playMySound(const std::shared_ptr<TSoundData>& sound) {
  if (soundStep() == 0 || !sound) return;
  sound->playMe();
}

void TGlobalSnd::setSoundVol(float) {}

// ---- TGlobalSnd: music ----

void TGlobalSnd::winLevel() { playMyMusic("win"); }

void TGlobalSnd::playLevelMusic() { playMyMusic("level-" + std::to_string(platform::Rand(1, 3))); }

void TGlobalSnd::playMyMusic(const std::string& musicId) {
  if (musicId.empty()) return;
  std::shared_ptr<TMusicData> md = getMusicData(musicId);
  if (!md) return;
  // The track may have been released by _dropIdleMusic, so it is read again here.
  if (!md->snd) md->loadMe();
  playMyMusic(md);
}

void TGlobalSnd::playMyMusic(const std::shared_ptr<TMusicData>& md) {
  if (!md || !md->snd) return;
  // When nothing is playing, the new track starts with no cross-fade and the outgoing channel is
  // left as it is.
  if (mustPlayNewMusic()) {
    newMusicCHN = platform::audio().cueSound(md->snd);
    newMusicData = md;
    newPer = 0.0f;
    if (newMusicCHN) {
      newMusicCHN->setVolume(musicChannelVolume(newPer));
      newMusicCHN->resume();
    }
    _dropIdleMusic();
    return;
  }

  // Cross-fade: the playing music steps back and fades out from full level
  // while the new one (possibly another copy of the same) fades in. An
  // earlier outgoing music that is still fading is cut off.
  if (oldMusicCHN) oldMusicCHN->stop();
  oldMusicCHN = newMusicCHN;
  oldMusicData = newMusicData;
  oldPer = 1.0f;
  newPer = 0.0f;
  // newMusicCHN is not null here, because mustPlayNewMusic returned 0 only for a playing channel.
  oldMusicCHN->setVolume(musicChannelVolume(oldPer));
  newMusicCHN = platform::audio().cueSound(md->snd);
  if (newMusicCHN) {
    newMusicCHN->setVolume(musicChannelVolume(newPer));
    newMusicCHN->resume();
  }
  newMusicData = md;
  _dropIdleMusic();
}

void TGlobalSnd::_dropIdleMusic() {
  // A track keeps its whole file in memory to stream from; one that is
  // neither playing nor fading out is read again when next played.
  if (!musics) return;
  // Tracks are compared by pointer, so only the current and the outgoing entries keep their data.
  for (auto& md : musics->items())
    if (md != newMusicData && md != oldMusicData) md->snd.reset();
}

void TGlobalSnd::setMusicVol(float v) {
  // musicVol starts at 0, so the first positive value restarts newMusicData, which does nothing
  // while it is null.
  if (musicVol == 0.0f && v > 0.0f) {
    // The music was silenced: it starts again from its beginning.
    playMyMusic(newMusicData);
  } else {
    // Here the given v stands where musicChannelVolume uses the settings step over 10.
    if (oldMusicCHN) oldMusicCHN->setVolume(v * oldPer * musicSpecVol);
    if (newMusicCHN) newMusicCHN->setVolume(v * newPer * musicSpecVol);
  }
  if (v == 0.0f) {
    if (oldMusicCHN && oldMusicCHN->playing()) oldMusicCHN->stop();
    if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->stop();
    // With the current channel dropped, playMusicBack cues the track again from its start.
    newMusicCHN.reset();
  }
  musicVol = v;
}

std::shared_ptr<TMusicData> TGlobalSnd::getMusicData(const std::string& musicId) {
  if (!musics) return nullptr;
  for (auto& md : musics->items())
    if (sameNoCase(md->id, musicId)) return md;
  return nullptr;
}

std::shared_ptr<TSoundData> TGlobalSnd::getSoundData(const std::string& soundId) {
  if (!sounds) return nullptr;
  for (auto& sd : sounds->items())
    if (sameNoCase(sd->id, soundId)) return sd;
  return nullptr;
}

// Returns 1 when there is no current channel or it has finished, which makes playMyMusic start
// without a cross-fade.
int TGlobalSnd::mustPlayNewMusic() { return (!newMusicCHN || !newMusicCHN->playing()) ? 1 : 0; }

void TGlobalSnd::pauseSounds() {
  if (oldMusicCHN) oldMusicCHN->pause();
  if (newMusicCHN) newMusicCHN->pause();
}

void TGlobalSnd::resumeSounds() {
  if (oldMusicCHN) oldMusicCHN->resume();
  if (newMusicCHN) newMusicCHN->resume();
}

void TGlobalSnd::stopAllMusic() {
  // Pausing keeps the channels, so resumeSounds or playMusicBack can continue them; stopMusic
  // stops them instead.
  if (oldMusicCHN && oldMusicCHN->playing()) oldMusicCHN->pause();
  if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->pause();
}

void TGlobalSnd::stopMusic() {
  if (oldMusicCHN && oldMusicCHN->playing()) oldMusicCHN->stop();
  if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->stop();
}

void TGlobalSnd::hideMusic() {
  if (oldMusicCHN && oldMusicCHN != newMusicCHN) oldMusicCHN->stop();
  // oldPer is not reset, so the fade goes on from its present level, and a level already at 0
  // stops the channel on the next update.
  oldMusicCHN = newMusicCHN;
  oldMusicData = newMusicData;
  newMusicCHN.reset();
}

void TGlobalSnd::playMusicBack() {
  if (!newMusicData) return;
  // After hideMusic or a volume of zero there is no channel, and the track starts again from its
  // beginning at fade level 0.
  if (newMusicCHN)
    newMusicCHN->resume();
  else
    playMyMusic(newMusicData);
}

// ---- TGlobalSnd: per frame ----

void TGlobalSnd::update() {
  // With delta at 1, a full fade takes 34 updates (1 / 0.03 is about 33.3).
  newPer = std::min(1.0f, newPer + kFadeStep * delta);
  oldPer = std::max(0.0f, oldPer - kFadeStep * delta);

  if (oldMusicCHN && oldMusicCHN->playing()) {
    // The outgoing channel is stopped and released once its level reaches 0, which frees it for
    // the next cross-fade.
    if (oldPer == 0.0f) {
      oldMusicCHN->stop();
      oldMusicCHN.reset();
    } else {
      oldMusicCHN->setVolume(musicChannelVolume(oldPer));
    }
  }
  if (newMusicCHN && newMusicCHN->playing()) newMusicCHN->setVolume(musicChannelVolume(newPer));

  if (sounds) sounds->forEach([](TSoundData& sd) { sd.update(); });
}
