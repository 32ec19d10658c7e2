/*
 * Simulates playback by time alone. advance moves each ClockedChannel's position on by the elapsed
 * clock time times the rate. Every state change and query calls advance first, so time before a
 * pause, rate change or stop counts under the old state. ClockedAudio reads only a sound file's
 * length, and keeps weak references to cued channels for tests to inspect.
 */
#include "platform/ClockedAudio.h"

#include <cmath>

#include "platform/SoundFile.h"

namespace platform {

ClockedChannel::ClockedChannel(std::shared_ptr<ClockedSound> sound, std::function<int()> clock)
    : sound_(std::move(sound)), clock_(std::move(clock)) {
  // Channels start paused, so no time counts until resume.
  lastTick_ = clock_();
}

void ClockedChannel::advance() {
  int now = clock_();
  if (!paused_ && !stopped_ && !finished_) {
    // Example: rate 2 and 150 ms elapsed add 300 ms.
    position_ += static_cast<double>(now - lastTick_) * rate_;
    double length = sound_->lengthMs();
    if (sound_->looping()) {
      // Example: a 1000 ms looping sound at 2300 ms wraps to 300 ms. A looping sound never
      // finishes.
      if (length > 0) position_ = std::fmod(position_, length);
    } else if (position_ >= length) {
      position_ = length;
      finished_ = true;
    }
  }
  // lastTick_ moves on even while paused, stopped or finished, so that time is never counted
  // later.
  lastTick_ = now;
}

void ClockedChannel::setRate(float r) {
  advance();
  rate_ = r;
}

void ClockedChannel::pause() {
  advance();
  paused_ = true;
}

void ClockedChannel::resume() {
  advance();
  paused_ = false;
}

void ClockedChannel::stop() {
  advance();
  stopped_ = true;
}

bool ClockedChannel::playing() {
  advance();
  return !stopped_ && !finished_;
}

double ClockedChannel::positionMs() {
  advance();
  return position_;
}

ClockedAudio::ClockedAudio(std::function<int()> clock) : clock_(std::move(clock)) {
  // The default clock asks the platform clock at each call rather than once here.
  if (!clock_) clock_ = [] { return sys().millisecs(); };
}

SoundPtr ClockedAudio::loadSound(const std::string& path, bool loop) {
  SoundFileInfo info;
  std::string error;
  if (!readSoundInfo(path, info, error)) return nullptr;
  // Example: 44100 frames at 22050 Hz give 2000 ms. Any remainder is truncated.
  int lengthMs = static_cast<int>(info.frames * 1000 / info.sampleRate);
  return std::make_shared<ClockedSound>(path, loop, lengthMs);
}

ChannelPtr ClockedAudio::cueSound(const SoundPtr& sound) {
  auto own = std::dynamic_pointer_cast<ClockedSound>(sound);
  // Sounds not made by a ClockedAudio are refused with null.
  if (!own) return nullptr;
  auto channel = std::make_shared<ClockedChannel>(own, clock_);
  // Expired entries are pruned at each cue so that cued_ does not fill with dead channels;
  // cuedCount_ still counts them.
  std::erase_if(cued_, [](const std::weak_ptr<ClockedChannel>& w) { return w.expired(); });
  cued_.push_back(channel);
  ++cuedCount_;
  return channel;
}

std::vector<std::shared_ptr<ClockedChannel>> ClockedAudio::channels() {
  std::vector<std::shared_ptr<ClockedChannel>> out;
  for (auto& w : cued_)
    if (auto c = w.lock()) out.push_back(c);
  return out;
}

}  // namespace platform
