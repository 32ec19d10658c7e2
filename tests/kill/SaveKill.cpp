// Saves survive a kill: a child process saves the settings and four
// profiles over and over and is killed with SIGKILL at a random moment,
// hundreds of times (scripts/test.sh runs it; it takes a while). After
// every kill each file must read cleanly and hold one whole save (never a
// mix, never an older one than before), and a temporary file of a killed
// save must be gone once its file was saved again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "core/Globals.h"
#include "core/Settings.h"
#include "formats/TRCMFile.h"
#include "platform/Files.h"
#include "progress/TProfile.h"
#include "screens/TOptions.h"
#include "support/GameFixture.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 300;
constexpr int kProfiles = 4;
// A profile's cash tells which child saved it and in which round.
constexpr int kRoundsPerChild = 1000000;

const char* const kNames[kProfiles] = {"Ann", "Bo", "Cyd", "Dee"};

class SaveKill : public testing_support::GameFixture {
 protected:
  // The settings, then every profile, once; round r of child c.
  static void saveRound(int child, int round) {
    settings().soundVol = round % 11;
    settings().musicVol = child % 11;
    settings().SaveSettings();
    for (const char* name : kNames) {
      TProfile p;
      p.name = name;
      p.cash = child * kRoundsPerChild + round % kRoundsPerChild;
      p.highestLevel = round % 7;
      p.save();
    }
  }

  static std::vector<std::string> files() {
    std::vector<std::string> out = {TSettings::settingsPath()};
    for (const char* name : kNames) {
      TProfile p;
      p.name = name;
      out.push_back(p.dataFile());
    }
    return out;
  }

  // Temporary files beside a file, by the process that wrote them.
  static std::vector<std::pair<std::string, pid_t>> temporaries(const std::string& file) {
    std::vector<std::pair<std::string, pid_t>> out;
    const fs::path path(file);
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path.parent_path(), ec)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) out.push_back({e.path().string(), std::stoi(name.substr(prefix.size()))});
    }
    return out;
  }
};

TEST_F(SaveKill, EveryFileHoldsOneWholeSaveAfterEveryKill) {
  // One round in this process: the files exist before the first kill, and
  // the round's duration sets the range of the kill moments.
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 5; ++round) saveRound(0, round);
  const auto roundTime = (std::chrono::steady_clock::now() - start) / 5;
  const auto roundMicros =
      std::max<long>(200, std::chrono::duration_cast<std::chrono::microseconds>(roundTime).count());

  std::mt19937 random(2024);
  std::map<std::string, int> lastCash;  // never goes back
  std::map<pid_t, int> childOf;         // killed process -> its child number
  int midWrite = 0, checked = 0, lost = 0, left = 0;

  for (int child = 1; child <= kKills; ++child) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      const char go = 1;
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      for (int round = 0;; ++round) saveRound(child, round);
    }
    ::close(ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(3 * roundMicros)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    childOf[pid] = child;

    // Which child wrote the newest profile: it saved the settings before.
    int newestWriter = 0;
    bool killedMidWrite = false;
    for (const std::string& file : files()) {
      ++checked;
      logs::LogCapture logged;
      auto model = loadRCMFile(file);
      const std::string complaints = logged.take();
      const auto text = platform::readText(file);
      // A whole save reads without a word and writes back to the same bytes.
      const bool whole = text && complaints.empty() && model->saveToText() == *text &&
                         (file == TSettings::settingsPath() ? model->getString("settings::soundVolume") != ""
                                                            : model->getString("profile::data::cash") != "");
      if (!whole) {
        ++lost;
        ADD_FAILURE() << "kill " << child << ": " << file << " is damaged:\n" << text.value_or("(unreadable)");
        continue;
      }
      if (file != TSettings::settingsPath()) {
        const int cash = static_cast<int>(model->getFloat("profile::data::cash"));
        if (cash < lastCash[file]) {
          ++lost;
          ADD_FAILURE() << "kill " << child << ": " << file << " went back from " << lastCash[file] << " to " << cash;
        }
        lastCash[file] = cash;
        newestWriter = std::max(newestWriter, cash / kRoundsPerChild);
      }
      for (const auto& [temp, writer] : temporaries(file)) {
        if (writer == pid) killedMidWrite = true;
      }
    }
    midWrite += killedMidWrite ? 1 : 0;

    // A temporary file of an earlier killed child must be gone once a
    // later child saved that file (profiles: by their cash; the settings:
    // saved first in every round).
    for (const std::string& file : files()) {
      const int writer =
          file == TSettings::settingsPath() ? newestWriter : static_cast<int>(lastCash[file] / kRoundsPerChild);
      for (const auto& [temp, tempPid] : temporaries(file)) {
        auto it = childOf.find(tempPid);
        if (it != childOf.end() && it->second < writer) {
          ++left;
          ADD_FAILURE() << "kill " << child << ": " << temp << " outlived a later save of " << file;
        }
      }
    }
  }

  // The next save of every file clears what the last kill left.
  saveRound(kKills + 1, 0);
  for (const std::string& file : files()) {
    for (const auto& [temp, tempPid] : temporaries(file)) {
      ++left;
      ADD_FAILURE() << temp << " is left after the last save";
    }
  }

  std::printf("kills %d, mid-write %d, files checked %d, files lost %d, temporary files left %d\n", kKills, midWrite,
              checked, lost, left);
  RecordProperty("kills", kKills);
  RecordProperty("midWrite", midWrite);
  RecordProperty("filesChecked", checked);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(left, 0);
  // Most kill moments fall inside a save; a handful would mean the test
  // stopped testing what it is for.
  EXPECT_GT(midWrite, kKills / 10);
}

}  // namespace
