#pragma once
// Clock, events and process control for tests and tools: a virtual clock
// that only delay() moves, scripted suspension and termination, message
// boxes collected instead of shown, and hooks that let a test act while a
// blocking screen loop runs.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// Thrown by pollEvents when a loop runs past the poll limit, so that a
// screen that never ends fails its test instead of hanging it.
struct PollLimitReached : std::runtime_error {
  PollLimitReached() : std::runtime_error("poll limit reached") {}
};

class HeadlessSystem : public System {
 public:
  static constexpr int kStartMillisecs = 1000;

  int millisecs() override { return clock_; }
  void delay(int ms) override {
    if (ms > 0) clock_ += ms;
  }
  // Counts the poll, then runs the hooks with the new count.
  void pollEvents() override;
  bool suspended() override { return suspended_; }
  bool terminateRequested() override { return terminate_; }
  // Recorded and echoed on standard error (standard output is the game's
  // diagnostic channel that tests compare).
  void messageBox(const std::string& text) override;
  [[noreturn]] void endProcess(int code) override;
  std::string userDataRoot() override { return userDataRoot_; }

  // Scripting.
  void setClock(int ms) { clock_ = ms; }
  void setSuspended(bool s) { suspended_ = s; }
  void requestTerminate(bool t = true) { terminate_ = t; }
  void setUserDataRoot(const std::string& path) { userDataRoot_ = path; }
  // fn runs at every poll with the poll count (1 for the first poll).
  void onPoll(std::function<void(int)> fn) { everyPoll_.push_back(std::move(fn)); }
  // fn runs once, at the poll whose count is n.
  void atPoll(int n, std::function<void()> fn) { oncePolls_.push_back({n, std::move(fn)}); }
  void clearPollHooks();
  // 0 = no limit.
  void setPollLimit(int n) { pollLimit_ = n; }

  int pollCount() const { return polls_; }
  const std::vector<std::string>& messageBoxes() const { return messages_; }
  void clearMessageBoxes() { messages_.clear(); }
  int endCode() const { return endCode_; }

 private:
  struct OncePoll {
    int at;
    std::function<void()> fn;
  };
  int clock_ = kStartMillisecs;
  bool suspended_ = false;
  bool terminate_ = false;
  int polls_ = 0;
  int pollLimit_ = 0;
  int endCode_ = -1;
  std::string userDataRoot_ = "/tmp";
  std::vector<std::string> messages_;
  std::vector<std::function<void(int)>> everyPoll_;
  std::vector<OncePoll> oncePolls_;
};

}  // namespace platform
