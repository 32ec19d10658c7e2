#pragma once
// Audio that makes no sound: each channel only moves its position on with
// the clock, so that a sound ends after its length and a looping one goes
// on, exactly as in the real mixer. Used by tests and tools, and by the game
// when no audio device can be opened.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class ClockedSound : public Sound {
 public:
  ClockedSound(std::string path, bool loop, int lengthMs) : path_(std::move(path)), loop_(loop), lengthMs_(lengthMs) {}
  bool looping() const override { return loop_; }
  int lengthMs() const override { return lengthMs_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool loop_;
  int lengthMs_;
};

class ClockedChannel : public Channel {
 public:
  ClockedChannel(std::shared_ptr<ClockedSound> sound, std::function<int()> clock);

  void setVolume(float v) override { volume_ = v; }
  void setRate(float r) override;
  void pause() override;
  void resume() override;
  void stop() override;
  bool playing() override;

  // What a test can ask about the channel.
  float volume() const { return volume_; }
  float rate() const { return rate_; }
  bool paused() const { return paused_; }
  bool stopped() const { return stopped_; }
  // Milliseconds of the sound played so far (within the sound when looping).
  double positionMs();
  // Sounding now: playing and not paused.
  bool audible() { return playing() && !paused_; }
  const ClockedSound& sound() const { return *sound_; }

 private:
  void advance();

  std::shared_ptr<ClockedSound> sound_;
  std::function<int()> clock_;
  float volume_ = 1.0f;
  float rate_ = 1.0f;
  bool paused_ = true;
  bool stopped_ = false;
  bool finished_ = false;
  double position_ = 0.0;
  int lastTick_ = 0;
};

class ClockedAudio : public Audio {
 public:
  // clock gives the time in milliseconds; by default the platform's clock.
  explicit ClockedAudio(std::function<int()> clock = {});

  SoundPtr loadSound(const std::string& path, bool loop) override;
  ChannelPtr cueSound(const SoundPtr& sound) override;

  // Every channel cued so far that still exists, oldest first.
  std::vector<std::shared_ptr<ClockedChannel>> channels();
  // How many channels were cued since construction (or the last reset).
  int cuedCount() const { return cuedCount_; }
  void resetCount() { cuedCount_ = 0; }

 private:
  std::function<int()> clock_;
  std::vector<std::weak_ptr<ClockedChannel>> cued_;
  int cuedCount_ = 0;
};

}  // namespace platform
