#pragma once
// The game screen on the headless platform with a small board written
// inline: one character per cell.
//   chips:  '1'..'9' a chip kind, 'B' the bomb (101), '.' no chip
//   tiles:  '0' hole, '1' plain, '2' marked (all plain when omitted)
//   chains: '1' chained (none when omitted)

#include <memory>
#include <string>
#include <vector>

#include "board/TChip.h"
#include "board/TLevel.h"
#include "board/TM3Pair.h"
#include "board/TMainGame.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "core/TEkran.h"
#include "core/TMouse.h"
#include "effects/TCaption.h"
#include "effects/TParticle.h"
#include "formats/TRCMFile.h"
#include "game/Game.h"
#include "progress/TLevelSummary.h"
#include "progress/TProfile.h"
#include "support/GameFixture.h"

namespace game_tests {

using Rows = std::vector<std::string>;

// Level file text for a board drawn as rows of characters.
inline std::string levelText(const Rows& chips, const Rows& tiles, const Rows& chains, const std::string& available,
                             const std::string& collect) {
  const int rows = static_cast<int>(chips.size());
  const int cols = rows ? static_cast<int>(chips[0].size()) : 0;
  auto row = [&](const Rows& src, int r, auto cellValue) {
    std::string line;
    for (int c = 0; c < cols; ++c) line += (c ? ", " : "") + cellValue(src, r, c);
    return line + "\n";
  };
  std::string t = "level {\n data {\n  size = " + std::to_string(rows) + ", " + std::to_string(cols) +
                  "\n  availableChips = \"" + available + "\"\n  toCollect = \"" + collect + "\"\n }\n tile {\n";
  for (int r = 0; r < rows; ++r)
    t += "  row" + std::to_string(r) + " = " + row(tiles, r, [](const Rows& s, int rr, int cc) {
           return s.empty() ? std::string("1") : std::string(1, s[rr][cc]);
         });
  t += " }\n chips {\n";
  for (int r = 0; r < rows; ++r)
    t += "  row" + std::to_string(r) + " = " + row(chips, r, [](const Rows& s, int rr, int cc) {
           char ch = s[rr][cc];
           if (ch == 'B') return std::string("101");
           if (ch == '.' || ch == '#') return std::string("0");
           return std::string(1, ch);
         });
  t += " }\n chains {\n  isChain = " + std::string(chains.empty() ? "0" : "1") + "\n";
  for (int r = 0; r < rows && !chains.empty(); ++r)
    t += "  row" + std::to_string(r) + " = " +
         row(chains, r, [](const Rows& s, int rr, int cc) { return std::string(1, s[rr][cc]); });
  t += " }\n}\n";
  return t;
}

class GameScreenFixture : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    loadBoardData();
    createScreens({ScreenId::kMainGame});
    game = mainGame;
    game->setup();
    profile = std::make_unique<TProfile>();
    profile->name = "Tester";
    profile->questLevelId = 5;
    currentProfile = profile.get();
    delta = 1.0f;
  }

  void TearDown() override {
    // The screens go before the player and the chips they point to.
    destroyGlobals();
    game = nullptr;
    profile.reset();
    chipTypes.clear();
    GameFixture::TearDown();
  }

  // Loads the board into the game screen, in the Normal state with the clock running.
  // Without a goal of its own the board gets an open goal for kind 8, so that
  // it is not won the moment it rests.
  void board(const Rows& chips, const Rows& tiles = {}, const Rows& chains = {},
             const std::string& available = "1 2 3 4 5 6", const std::string& collect = "") {
    std::string kinds = available, goals = collect;
    if (goals.empty()) {
      kinds += " 8";
      for (size_t i = 0; i < available.size(); ++i)
        if (available[i] != ' ' && (i + 1 == available.size() || available[i + 1] == ' ')) goals += "0 ";
      goals += "99";
    }
    auto file = createRCMFile();
    file->LoadFromText(levelText(chips, tiles, chains, kinds, goals));
    level = std::make_shared<TLevel>();
    level->LoadFrom(*file);
    game->SetData(level);
    game->_prepareSelf();
    game->_preparePowerUps();
    game->fade = 0;
    game->state = TMainGame::kStateNormal;
    game->ResetHint();
    level->secondTime = now() + 1000;
    level->blaskTime = now() + 500;
    game->_prepareDelta();
  }

  static int now() { return platform::now(); }
  TTile* tile(int r, int c) { return game->tileAt(r, c); }
  int kind(int r, int c) {
    TTile* t = tile(r, c);
    return t && t->chip ? t->chip->id : 0;
  }

  // One frame of the real screen: update (input sampled from the headless
  // platform), optionally the drawing, then the paced flip that moves the clock.
  void frame(bool drawToo = false) {
    game->update();
    if (drawToo) game->draw();
    flipScreen();
  }
  void frames(int n, bool drawToo = false) {
    for (int i = 0; i < n; ++i) frame(drawToo);
  }
  // Frames until nothing on the board moves (at most the given number).
  void settle(int limit = 600, bool drawToo = false) {
    for (int i = 0; i < limit; ++i) {
      frame(drawToo);
      if (game->pairsList.count() == 0 && restingBoard()) return;
    }
  }
  bool restingBoard() {
    for (int r = 0; r < game->rows(); ++r)
      for (int c = 0; c < game->cols(); ++c) {
        TTile* t = tile(r, c);
        if (!t || t->id == 0) continue;
        if (!t->chip || t->chip->state != 0) return false;
      }
    return bombs.empty();
  }

  // A player's drag from the centre of one cell towards a neighbour.
  void drag(int r1, int c1, int r2, int c2) {
    TTile* a = tile(r1, c1);
    hp().setMouse(static_cast<float>(a->drawX), static_cast<float>(a->drawY));
    hp().pressMouse(1);
    frame();
    hp().setMouse(static_cast<float>(a->drawX + 20 * (c2 - c1)), static_cast<float>(a->drawY + 20 * (r2 - r1)));
    frame();
    hp().releaseMouse(1);
    frame();
  }
  // Press and release on a point of the screen.
  void clickAt(float x, float y) {
    hp().setMouse(x, y);
    hp().pressMouse(1);
    frame();
    hp().releaseMouse(1);
    frame();
  }
  void clickCell(int r, int c) {
    clickAt(static_cast<float>(tile(r, c)->drawX), static_cast<float>(tile(r, c)->drawY));
  }

  TMainGame* game = nullptr;
  std::unique_ptr<TProfile> profile;
  std::shared_ptr<TLevel> level;
};

}  // namespace game_tests
