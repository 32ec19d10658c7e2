// Random sequences of what a player does with the players' store (new,
// rename, delete, choose, play, win a level, Play after the quest's end,
// close the window, a second copy, and the process killed at any step of a
// save), each step checked against a small model of the players: nobody's
// progress is lost or merged, at most five players, exactly one active when
// any exist, and the files on disk always read back as the model says.
//
// MARROWSTONE_STORE_SEQUENCES and MARROWSTONE_STORE_SEED (environment) run
// more sequences or other seeds (scripts/soak.sh runs thousands).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ScreenCodes.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "progress/ProgressTestSupport.h"
#include "progress/TProfile.h"
#include "progress/TProfileManager.h"
#include "util/Log.h"
#include "util/Math.h"

namespace fs = std::filesystem;

namespace {

struct ModelPlayer {
  std::string name;
  int level = 0;
  int cash = 0;
  int actScreen = 0;
  bool operator==(const ModelPlayer&) const = default;
};

struct Model {
  std::vector<ModelPlayer> players;
  int active = -1;  // index into players, -1 when there are none
  bool operator==(const Model&) const = default;
};

std::string describe(const Model& m) {
  std::ostringstream out;
  for (std::size_t n = 0; n < m.players.size(); ++n) {
    const ModelPlayer& p = m.players[n];
    out << (static_cast<int>(n) == m.active ? "*" : " ") << p.name << " level " << p.level << " cash " << p.cash
        << " screen " << p.actScreen << ";";
  }
  return out.str();
}

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

const char* const kNames[] = {"ANNA", "BOB", "CY", "DOT", "EVE", "Fay", "GUS"};

class StoreProperty : public ProgressFolders {
 public:
  void SetUp() override {
    ProgressFolders::SetUp();
    // Thousands of saves, each synced to disk: in a folder in memory where
    // the machine has one, they take seconds rather than minutes.
    std::string pattern = "/dev/shm/marrowstone-store-XXXXXX";
    if (fs::is_directory("/dev/shm") && ::mkdtemp(pattern.data())) {
      memoryFolder_ = pattern;
      dataPath = ::dataPath = memoryFolder_ + "/data";
    }
    fs::create_directories(dataPath + "/profiles");
  }
  void TearDown() override {
    platform::crashSaveAtStep(0);
    currentProfile = nullptr;
    manager.reset();
    releaseDataFolder();
    resetSaveFailures();
    std::error_code ec;
    if (!memoryFolder_.empty()) fs::remove_all(memoryFolder_, ec);
    ProgressFolders::TearDown();
  }

  // The store as the game has it in hand.
  Model inHand() const {
    Model m;
    for (const auto& p : manager->profiles) {
      m.players.push_back({p->name, p->questLevelId, p->cash, p->actScreen});
      if (p.get() == currentProfile) m.active = static_cast<int>(m.players.size()) - 1;
    }
    return m;
  }

  // A fresh start of the game on the folder: what it finds on disk.
  void restart() {
    currentProfile = nullptr;
    manager = std::make_unique<TProfileManager>();
    manager->txtPlayer = "PLAYER";
    manager->loadProfiles();
  }

  void save() { manager->saveProfiles(); }

  std::unique_ptr<TProfileManager> manager;

 private:
  std::string memoryFolder_;
};

// One random step: changes the store in hand as the game would (and saves
// as the game does after it), and the model alongside. Returns what it did.
std::string step(StoreProperty& t, TProfileManager& manager, Model& model, std::mt19937& rng,
                 const std::function<void()>& save) {
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int players = static_cast<int>(manager.profiles.size());
  switch (pick(7)) {
    case 0: {  // a new player, sometimes one far into the quest (a hand-made profile)
      const std::string name = kNames[pick(7)];
      if (players >= TProfileManager::kMaxProfiles || manager.findByName(name)) return "new " + name + " (refused)";
      manager.CreateNewProfile(name);
      ModelPlayer p{name, 0, 0, 0};
      if (pick(3) == 0) {
        currentProfile->questLevelId = p.level = 99;
        currentProfile->highestLevel = 99;
        currentProfile->actScreen = p.actScreen = screen::kMap;
        currentProfile->cash = p.cash = 1000;
      }
      model.players.push_back(p);
      model.active = static_cast<int>(model.players.size()) - 1;
      save();
      return "new " + name;
    }
    case 1: {  // rename the active player
      if (!currentProfile) return "rename (nobody)";
      const std::string name = kNames[pick(7)];
      if (manager.findByName(name) && manager.findByName(name) != currentProfile)
        return "rename to " + name + " (taken)";
      currentProfile->name = name;
      model.players[static_cast<std::size_t>(model.active)].name = name;
      save();
      return "rename to " + name;
    }
    case 2: {  // delete the active player, never the last
      if (players <= 1 || !currentProfile) return "delete (refused)";
      auto it = std::find_if(manager.profiles.begin(), manager.profiles.end(),
                             [](const auto& p) { return p.get() == currentProfile; });
      manager.profiles.erase(it);
      currentProfile = manager.profiles.front().get();
      model.players.erase(model.players.begin() + model.active);
      model.active = 0;
      save();
      return "delete";
    }
    case 3: {  // choose another player
      if (players == 0) return "choose (nobody)";
      const int n = pick(players);
      currentProfile = manager.profiles[static_cast<std::size_t>(n)].get();
      model.active = n;
      save();
      return "choose " + std::to_string(n);
    }
    case 4: {  // Play: continue, start the quest, or after its end be asked first
      if (!currentProfile) {
        currentProfile = manager.CreateStartProfile().get();
        model.players.push_back({"PLAYER", 0, 0, 0});
        model.active = static_cast<int>(model.players.size()) - 1;
      }
      ModelPlayer& p = model.players[static_cast<std::size_t>(model.active)];
      std::string did = "play";
      if (currentProfile->CanContinue() == 0) {
        if (currentProfile->highestLevel > 1 && pick(2) == 0) {
          save();
          return "play after the end, answered no";
        }
        currentProfile->QUEST_StartNew();
        p.level = 1;
        p.cash = 0;
        did = "play a new quest";
      }
      currentProfile->actScreen = screen::kGame;  // the game screen as it opens
      p.actScreen = screen::kGame;
      save();
      return did;
    }
    case 5: {  // win the level in play, then go on or close the window on the summary
      if (!currentProfile || currentProfile->actScreen != screen::kGame) return "win (not playing)";
      ModelPlayer& p = model.players[static_cast<std::size_t>(model.active)];
      const int paid = 100 + pick(5000);
      currentProfile->cash = addCapped(currentProfile->cash, paid);
      manager.saveWin(*currentProfile);
      p.cash = addCapped(p.cash, paid);
      if (p.level >= TProfile::kLastLevel) {
        p.actScreen = 0;
      } else {
        ++p.level;
        p.actScreen = screen::kMap;
      }
      if (pick(2) == 0) {
        t.restart();  // the window closed on the summary
        return "win, window closed";
      }
      if (currentProfile->questLevelId >= TProfile::kLastLevel) {
        currentProfile->actScreen = 0;
      } else {
        currentProfile->QUEST_NextLevel();
        currentProfile->actScreen = screen::kMap;
      }
      save();
      return "win";
    }
    default: {  // the window closed: everything saved, the next start reads it
      save();
      t.restart();
      return "close the window";
    }
  }
}

TEST_F(StoreProperty, RandomSequencesNeverLoseOrMergeAPlayersProgress) {
  const int sequences = envInt("MARROWSTONE_STORE_SEQUENCES", 300);
  const int firstSeed = envInt("MARROWSTONE_STORE_SEED", 1);
  constexpr int kSteps = 30;
  logs::LogCapture quiet(true);  // damaged-level and save lines are expected
  int crashes = 0;
  for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
    fs::remove_all(dataPath);
    fs::create_directories(dataPath + "/profiles");
    releaseDataFolder();
    ASSERT_TRUE(claimDataFolder());
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    restart();
    Model model;
    std::string history;
    for (int n = 0; n < kSteps; ++n) {
      const Model before = model;
      const bool crash = rng() % 6 == 0;
      if (crash) platform::crashSaveAtStep(1 + static_cast<int>(rng() % 12));
      std::string did;
      bool killed = false;
      try {
        did = step(*this, *manager, model, rng, [this] { save(); });
      } catch (const platform::ProcessEnded&) {
        killed = true;
      }
      platform::crashSaveAtStep(0);
      history += " | " + did + (killed ? " [killed mid-save]" : "");
      if (killed) {
        // What the next start finds is the store as it was before the step
        // or as it is after it, nothing in between.
        ++crashes;
        restart();
        const Model found = inHand();
        ASSERT_TRUE(found == before || found == model)
            << "seed " << seed << ":" << history << "\n  found:  " << describe(found)
            << "\n  before: " << describe(before) << "\n  after:  " << describe(model);
        model = found;
      }
      // A second copy started now is kept out.
      if (rng() % 10 == 0) {
        platform::FileLock second;
        ASSERT_EQ(second.take(dataPath + "/.lock"), platform::FileLock::Result::Busy) << "seed " << seed;
      }
      const Model kept = inHand();
      ASSERT_EQ(kept, model) << "seed " << seed << ":" << history << "\n  in hand: " << describe(kept)
                             << "\n  model:   " << describe(model);
      ASSERT_LE(kept.players.size(), static_cast<std::size_t>(TProfileManager::kMaxProfiles));
      ASSERT_EQ(kept.players.empty(), kept.active < 0) << "seed " << seed << ":" << history;
      // And the disk says the same, whenever the game would read it again.
      if (!manager->profiles.empty()) {
        save();
        StoreProperty::restart();
        const Model disk = inHand();
        ASSERT_EQ(disk, model) << "seed " << seed << ":" << history << "\n  on disk: " << describe(disk)
                               << "\n  model:   " << describe(model);
      }
    }
  }
  // The sequences did reach the crashes they are about.
  EXPECT_GT(crashes, sequences / 2);
}

}  // namespace
