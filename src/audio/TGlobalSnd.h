#pragma once
// The sound and music manager: plays every effect by id on a few rotating
// channels, and cross-fades the background music from one track to the next.

#include <array>
#include <memory>
#include <string>

#include "core/TEkran.h"
#include "core/TList.h"
#include "platform/Platform.h"

// One sound effect from the sound list; it may sound up to six times at once.
class TSoundData {
 public:
  static constexpr int kSlots = 6;

  TSoundData() = default;
  virtual ~TSoundData() = default;

  std::string id;
  std::string url;
  platform::SoundPtr snd;
  std::array<platform::ChannelPtr, kSlots> chn;
  float vol = 1.0f;
  std::string typ;

  // Plays the sound at a speed of rateStep / 25 (a step above 25 counts as
  // 25, zero or a negative one as 1).
  virtual void playWithRate(int rateStep);
  // Plays the sound in the first free slot; dropped when all six sound.
  virtual void playMe();
  // Frees the slots whose channels have finished.
  virtual void update();

 private:
  void startIn(int slot, float rate);
};

// One music track from the sound list, loaded when it is first played.
class TMusicData {
 public:
  TMusicData() = default;
  virtual ~TMusicData() = default;

  std::string id;
  std::string url;
  platform::SoundPtr snd;
  int loop = 0;

  virtual void loadMe();
};

// The game's one sound manager (globalSnd). A screen in name only: it never
// runs a loop, and is set up once and updated every frame by updateGlobal.
// The factory makes it before anything can play (game/Game.h's
// createSoundManager), so callers never ask whether it is there.
class TGlobalSnd : public TEkran {
 public:
  TGlobalSnd() = default;

  // The lists from "data/globalSnd.txt"; null until setup.
  std::unique_ptr<TList<TMusicData>> musics;
  std::unique_ptr<TList<TSoundData>> sounds;
  std::unique_ptr<TList<std::string>> comments;

  // The current (incoming) music and the one fading out.
  platform::ChannelPtr newMusicCHN;
  platform::ChannelPtr oldMusicCHN;
  std::shared_ptr<TMusicData> oldMusicData;
  std::shared_ptr<TMusicData> newMusicData;

  float musicSpecVol = 0.5f;  // fixed factor for all music
  float newPer = 0.0f;        // fade-in level of the current music
  float oldPer = 0.0f;        // fade-out level of the outgoing music
  float musicVol = 0.0f;      // the last value given to setMusicVol
  int lastClick = 0;          // millisecond time of the last click sound

  void setup() override;
  void update() override;

  virtual void _setupMusic();
  virtual void _setupSounds();
  virtual void _setupExctMusic(int n);
  virtual void _setupExactMusic(int n);

  virtual void click();
  virtual void over();
  virtual void winLevel();
  virtual void playMySound(const std::string& soundId);
  virtual void playMySound(const std::shared_ptr<TSoundData>& sound);
  virtual void playLevelMusic();
  virtual void stopAllMusic();
  virtual void playMusicBack();
  virtual void playMyMusic(const std::string& musicId);
  virtual void playMyMusic(const std::shared_ptr<TMusicData>& music);
  virtual void setSoundVol(float v);
  virtual void setMusicVol(float v);
  virtual std::shared_ptr<TMusicData> getMusicData(const std::string& musicId);
  // Lets go of every track but the playing and the fading one.
  void _dropIdleMusic();
  virtual std::shared_ptr<TSoundData> getSoundData(const std::string& soundId);
  virtual int mustPlayNewMusic();
  virtual void pauseSounds();
  virtual void resumeSounds();
  virtual void stopMusic();
  virtual void hideMusic();

  // The volume settings (steps 0..10) as the manager reads them.
  static int soundStep();
  static int musicStep();

 private:
  float musicChannelVolume(float per) const;
};
