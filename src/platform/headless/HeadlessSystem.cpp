#include "platform/headless/HeadlessSystem.h"

#include <cstdio>

#include "util/Log.h"

namespace platform {

// Counts each poll and throws once the count passes a nonzero limit; with a limit of 3, the fourth
// poll throws. Every-poll hooks then run with the count, followed by the one-shot hooks now due.
// Message boxes are kept and logged, and endProcess records its code and throws instead of
// exiting.
void HeadlessSystem::pollEvents() {
  ++polls_;
  if (pollLimit_ > 0 && polls_ > pollLimit_) throw PollLimitReached();

  // Hooks may add hooks; iterate by index over what was there at the start.
  const size_t every = everyPoll_.size();
  for (size_t i = 0; i < every && i < everyPoll_.size(); ++i) {
    auto fn = everyPoll_[i];
    fn(polls_);
  }
  // Due hooks are taken out before any of them runs, so hooks they add are left for later polls. A
  // hook whose count has already passed runs at the next poll.
  std::vector<std::function<void()>> due;
  for (size_t i = 0; i < oncePolls_.size();) {
    if (oncePolls_[i].at <= polls_) {
      due.push_back(std::move(oncePolls_[i].fn));
      oncePolls_.erase(oncePolls_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (auto& fn : due) fn();
}

void HeadlessSystem::messageBox(const std::string& text) {
  messages_.push_back(text);
  logs::errorLinef("[message box] %s", text.c_str());
}

void HeadlessSystem::endProcess(int code) {
  endCode_ = code;
  // The throw lets a test catch the end and then read endCode().
  throw ProcessEnded(code);
}

void HeadlessSystem::clearPollHooks() {
  everyPoll_.clear();
  oncePolls_.clear();
}

}  // namespace platform
