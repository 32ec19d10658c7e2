/*
 * Gives silent sounds and channels that only track a play position in milliseconds from an
 * injected clock. A channel never ticks by itself: every query or state change first calls
 * advance, which charges the time since the last tick at the current rate. The backend keeps weak
 * references to cued channels, so channels() lists only those still held elsewhere.
 */
#include "platform/headless/HeadlessAudio.h"

#include <cmath>

#include "platform/SoundFile.h"

namespace platform {

HeadlessChannel::HeadlessChannel(std::shared_ptr<HeadlessSound> sound, std::function<int()> clock)
    : sound_(std::move(sound)), clock_(std::move(clock)) {
  lastTick_ = clock_();
}

void HeadlessChannel::advance() {
  int now = clock_();
  if (!paused_ && !stopped_ && !finished_) {
    // Elapsed time scaled by rate: for example, 250 ms at rate 2.0 adds 500 ms.
    position_ += static_cast<double>(now - lastTick_) * rate_;
    double length = sound_->lengthMs();
    if (sound_->looping()) {
      if (length > 0) position_ = std::fmod(position_, length);
    } else if (position_ >= length) {
      position_ = length;
      finished_ = true;
    }
  }
  // The tick moves even while paused or stopped, so time spent paused is never charged after
  // resume.
  lastTick_ = now;
}

void HeadlessChannel::setRate(float r) {
  // Time up to now is charged at the old rate before the new one applies.
  advance();
  rate_ = r;
}

void HeadlessChannel::pause() {
  advance();
  paused_ = true;
}

void HeadlessChannel::resume() {
  advance();
  paused_ = false;
}

void HeadlessChannel::stop() {
  advance();
  stopped_ = true;
}

bool HeadlessChannel::playing() {
  advance();
  return !stopped_ && !finished_;
}

double HeadlessChannel::positionMs() {
  advance();
  return position_;
}

HeadlessAudio::HeadlessAudio(std::function<int()> clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return sys().millisecs(); };
}

SoundPtr HeadlessAudio::loadSound(const std::string& path, bool loop) {
  SoundFileInfo info;
  std::string error;
  if (!readSoundInfo(path, info, error)) return nullptr;
  // For example, 88200 frames at 44100 Hz give a length of 2000 ms.
  int lengthMs = static_cast<int>(info.frames * 1000 / info.sampleRate);
  return std::make_shared<HeadlessSound>(path, loop, lengthMs);
}

ChannelPtr HeadlessAudio::cueSound(const SoundPtr& sound) {
  auto own = std::dynamic_pointer_cast<HeadlessSound>(sound);
  if (!own) return nullptr;
  auto channel = std::make_shared<HeadlessChannel>(own, clock_);
  // Expired entries are dropped on each cue, while cuedCount_ keeps counting every cue.
  std::erase_if(cued_, [](const std::weak_ptr<HeadlessChannel>& w) { return w.expired(); });
  cued_.push_back(channel);
  ++cuedCount_;
  return channel;
}

std::vector<std::shared_ptr<HeadlessChannel>> HeadlessAudio::channels() {
  std::vector<std::shared_ptr<HeadlessChannel>> out;
  for (auto& w : cued_)
    if (auto c = w.lock()) out.push_back(c);
  return out;
}

}  // namespace platform
