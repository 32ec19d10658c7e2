#include "board/AutoPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "board/GameHost.h"
#include "board/Player.h"
#include "board/TBomb.h"
#include "board/TChip.h"
#include "board/TFantom.h"
#include "board/TLevel.h"
#include "board/TMainGame.h"
#include "board/TPowerUp.h"
#include "board/TTile.h"
#include "core/Globals.h"
#include "gui/Navigation.h"
#include "gui/TGui.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr int kHole = -1;
constexpr int kEmpty = 0;
constexpr int kBombKind = 101;

// What the bot knows of one cell: the kind lying there (or hole/empty), and
// whether the cell is marked or chained.
struct Cell {
  int kind = kEmpty;
  bool marked = false;
  bool chained = false;
};

// A copy of the board on which a swap and the cascade it sets off can be
// tried without touching the game. Chips that will drop in from the
// creators are unknown, so they never match.
class BoardSim {
 public:
  BoardSim(const TMainGame& game) : rows_(game.rows()), cols_(game.cols()), cells_(rows_ * cols_) {
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < cols_; ++c) {
        TTile* t = game.tileAt(r, c);
        Cell& cell = at(r, c);
        if (!t || t->id == 0) {
          cell.kind = kHole;
          continue;
        }
        cell.kind = t->chip ? t->chip->id : kEmpty;
        cell.marked = t->id > 1;
        cell.chained = t->chain != 0;
      }
    }
    if (game.level)
      for (const ChipPtr& kind : game.level->availableChips)
        if (kind && kind->Collect > 0) goals_.push_back({kind->id, kind->Collect});
  }

  Cell& at(int r, int c) { return cells_[r * cols_ + c]; }
  bool inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
  bool chip(int r, int c) { return inside(r, c) && at(r, c).kind > 0; }

  // The straight runs of 3 or more through (r, c), as the game's match rule sees them.
  std::vector<std::pair<int, int>> runsThrough(int r, int c) {
    std::vector<std::pair<int, int>> out;
    int kind = at(r, c).kind;
    if (kind <= 0) return out;
    auto walk = [&](int dr, int dc, std::vector<std::pair<int, int>>& line) {
      for (int rr = r + dr, cc = c + dc; chip(rr, cc) && at(rr, cc).kind == kind; rr += dr, cc += dc)
        line.push_back({rr, cc});
    };
    std::vector<std::pair<int, int>> v{{r, c}}, h{{r, c}};
    walk(1, 0, v);
    walk(-1, 0, v);
    walk(0, -1, h);
    walk(0, 1, h);
    if (v.size() > 2) out = v;
    if (h.size() > 2)
      for (auto& p : h)
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    return out;
  }

  // Worth of destroying the chip at (r, c): what the level asks for counts most.
  double clearCell(int r, int c, double& progress) {
    Cell& cell = at(r, c);
    double v = 1.0;
    if (cell.marked) {
      cell.marked = false;
      v += 12.0;
      progress += 12.0;
    }
    for (auto& goal : goals_) {
      if (goal.first == cell.kind && goal.second > 0) {
        --goal.second;
        v += 6.0;
        progress += 6.0;
      }
    }
    if (cell.kind == kBombKind) v += 4.0;  // a bomb caught in a match goes off anyway
    static const int kDr[5] = {0, -1, 1, 0, 0};
    static const int kDc[5] = {0, 0, 0, -1, 1};
    for (int k = 0; k < 5; ++k) {
      int rr = r + kDr[k], cc = c + kDc[k];
      if (inside(rr, cc) && at(rr, cc).kind != kHole && at(rr, cc).chained) {
        at(rr, cc).chained = false;
        v += 9.0;
        progress += 9.0;
      }
    }
    cell.kind = kEmpty;
    return v;
  }

  // The blast of a bomb chip fired at (r, c): a plus of radius 3 and the ring around it.
  double blast(int r, int c, double& progress) {
    double v = 0;
    std::vector<std::pair<int, int>> cells{{r, c}};
    for (int d = 1; d <= 3; ++d) {
      cells.push_back({r, c + d});
      cells.push_back({r, c - d});
      cells.push_back({r + d, c});
      cells.push_back({r - d, c});
    }
    for (int dr : {-1, 1})
      for (int dc : {-1, 1}) cells.push_back({r + dr, c + dc});
    for (auto [rr, cc] : cells)
      if (inside(rr, cc) && at(rr, cc).kind > 0) v += clearCell(rr, cc, progress);
    return v;
  }

  // Chips fall into the empty cells below them; chained chips stay.
  void settle() {
    for (int c = 0; c < cols_; ++c) {
      for (int r = rows_ - 2; r >= 0; --r) {
        int rr = r;
        while (rr + 1 < rows_ && at(rr, c).kind > 0 && !at(rr, c).chained && at(rr + 1, c).kind == kEmpty) {
          at(rr + 1, c).kind = at(rr, c).kind;
          at(rr, c).kind = kEmpty;
          ++rr;
        }
      }
    }
  }

  // Every run on the settled board is cleared, as the landing chips would; returns the worth.
  double cascade(double& progress) {
    std::set<std::pair<int, int>> hit;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c)
        if (at(r, c).kind > 0)
          for (auto& p : runsThrough(r, c)) hit.insert(p);
    double v = 0;
    for (auto [r, c] : hit) v += clearCell(r, c, progress);
    return v;
  }

  // Distance from (r, c) to the nearest marked or chained cell; a large value when none is left.
  int distanceToWork(int r, int c) {
    int best = 1000;
    for (int rr = 0; rr < rows_; ++rr)
      for (int cc = 0; cc < cols_; ++cc)
        if (at(rr, cc).marked || at(rr, cc).chained) best = std::min(best, std::abs(rr - r) + std::abs(cc - c));
    return best;
  }

  int rows_, cols_;
  std::vector<Cell> cells_;
  std::vector<std::pair<int, int>> goals_;  // kind, chips still to collect
};

}  // namespace

AutoPlayer::AutoPlayer(platform::HeadlessPlatform& hp, TMainGame& game, Options options)
    : hp_(hp), game_(game), options_(options) {}

void AutoPlayer::attach() {
  hp_.headlessSystem().onPoll([this](int count) { step(count); });
}

bool AutoPlayer::boardAtRest() const {
  if (game_.pairsList.count() > 0 || !bombs.empty()) return false;
  for (int r = 0; r < game_.rows(); ++r) {
    for (int c = 0; c < game_.cols(); ++c) {
      TTile* t = game_.tileAt(r, c);
      if (!t || t->id == 0) continue;
      // An empty cell under a chained chip stays empty; any other is about to be filled.
      if (!t->chip && t->isCreator) return false;
      if (t->chip && (t->chip->state != 0 || t->chip->changeChipTo || t->CheckFall())) return false;
      if (t->bombTime != 0 || t->lineTime != 0) return false;
    }
  }
  return true;
}

std::vector<AutoPlayer::Move> AutoPlayer::rankMoves() const {
  std::vector<Move> out;
  BoardSim base(game_);
  for (int r = 0; r < game_.rows(); ++r) {
    for (int c = 0; c < game_.cols(); ++c) {
      static const int kDr[2] = {0, 1};
      static const int kDc[2] = {1, 0};
      for (int k = 0; k < 2; ++k) {
        int r2 = r + kDr[k], c2 = c + kDc[k];
        TTile* a = game_.tileAt(r, c);
        TTile* b = game_.tileAt(r2, c2);
        if (!a || !b || !a->chip || !b->chip) continue;
        if (!a->chip->isFree() || !b->chip->isFree() || !a->chip->CanMove() || !b->chip->CanMove()) continue;

        BoardSim sim = base;
        std::swap(sim.at(r, c).kind, sim.at(r2, c2).kind);
        Move m{r, c, r2, c2, 0, 0};
        double value = 0, progress = 0;
        int kindA = sim.at(r, c).kind, kindB = sim.at(r2, c2).kind;
        if (kindA > 100 || kindB > 100) {
          // A swapped bomb goes off in the cell it moved into.
          if (kindB > 100) value += sim.blast(r2, c2, progress);
          if (kindA > 100) value += sim.blast(r, c, progress);
        } else {
          auto l1 = sim.runsThrough(r2, c2);  // the first chip's new cell
          auto l2 = sim.runsThrough(r, c);
          if (l1.empty() && l2.empty()) continue;
          std::vector<std::pair<int, int>> group = l1;
          for (auto& p : l2)
            if (std::find(group.begin(), group.end(), p) == group.end()) group.push_back(p);
          if (group.size() > 4) {
            // The swapped chip stays behind as a bomb: worth a lot later.
            auto bombCell = l1.empty() ? std::make_pair(r, c) : std::make_pair(r2, c2);
            group.erase(std::find(group.begin(), group.end(), bombCell));
            value += 15.0;
            for (auto [rr, cc] : group) value += sim.clearCell(rr, cc, progress);
            sim.at(bombCell.first, bombCell.second).kind = kBombKind;
          } else {
            for (auto [rr, cc] : group) value += sim.clearCell(rr, cc, progress);
          }
        }
        // Look ahead at the cascade among the chips already on the board.
        double weight = 0.7;
        for (int depth = 0; depth < 4; ++depth) {
          sim.settle();
          double more = 0, moreProgress = 0;
          more = sim.cascade(moreProgress);
          if (more == 0) break;
          value += weight * more;
          progress += weight * moreProgress;
          weight *= 0.7;
        }
        // Without a direct gain, work near what is left to clear; lower rows shake more loose.
        if (progress == 0) {
          int d = std::min(base.distanceToWork(r, c), base.distanceToWork(r2, c2));
          if (d < 1000) value += 2.0 / (1 + d);
        }
        value += 0.02 * std::max(r, r2);
        m.value = value;
        m.progress = progress;
        out.push_back(m);
      }
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Move& x, const Move& y) { return x.value > y.value; });
  return out;
}

void AutoPlayer::_queuePress(float x, float y) {
  queue_.push_back([this, x, y] {
    hp_.setMouse(x, y);
    hp_.pressMouse(1);
  });
  queue_.push_back([this] { hp_.releaseMouse(1); });
}

void AutoPlayer::_tapDirection(int dr, int dc) {
  namespace keys = platform::keys;
  namespace pad = platform::pad;
  const bool byKeys = options_.hands == Options::Hands::Keys;
  if (dr < 0) byKeys ? hp_.tapKey(keys::kUp) : (hp_.pressPad(pad::kUp), hp_.releasePad(pad::kUp));
  if (dr > 0) byKeys ? hp_.tapKey(keys::kDown) : (hp_.pressPad(pad::kDown), hp_.releasePad(pad::kDown));
  if (dc < 0) byKeys ? hp_.tapKey(keys::kLeft) : (hp_.pressPad(pad::kLeft), hp_.releasePad(pad::kLeft));
  if (dc > 0) byKeys ? hp_.tapKey(keys::kRight) : (hp_.pressPad(pad::kRight), hp_.releasePad(pad::kRight));
}

void AutoPlayer::_tapPress() {
  if (options_.hands == Options::Hands::Keys) {
    hp_.tapKey(platform::keys::kEnter);
  } else {
    hp_.pressPad(platform::pad::kA);
    hp_.releasePad(platform::pad::kA);
  }
}

void AutoPlayer::_cursorSwap(const Move& m, int tries) {
  // The cursor shows with the first press, without moving.
  if (!navigation().shown()) {
    _tapDirection(0, 1);
    queue_.push_front([this, m, tries] { _cursorSwap(m, tries); });
    return;
  }
  const TTile* at = game_.cursorTile();
  if (!at || tries > 60) return;  // lost on an odd board: the move is dropped
  if (at->r != m.r1 || at->c != m.c1) {
    // Rows first; a column cut off by holes is walked round through the rows.
    const bool rowFirst = at->r != m.r1 && (tries % 8) < 6;
    if (rowFirst)
      _tapDirection(m.r1 > at->r ? 1 : -1, 0);
    else
      _tapDirection(0, m.c1 > at->c ? 1 : (m.c1 < at->c ? -1 : 1));
    queue_.push_front([this, m, tries] { _cursorSwap(m, tries + 1); });
    return;
  }
  _tapPress();
  queue_.push_front([this, m] { _tapDirection(m.r2 - m.r1, m.c2 - m.c1); });
}

void AutoPlayer::_queueSwap(const Move& m) {
  if (options_.hands != Options::Hands::Mouse) {
    queue_.push_back([this, m] { _cursorSwap(m, 0); });
    return;
  }
  TTile* a = game_.tileAt(m.r1, m.c1);
  float x = static_cast<float>(a->drawX), y = static_cast<float>(a->drawY);
  float dx = 20.0f * (m.c2 - m.c1), dy = 20.0f * (m.r2 - m.r1);
  // Press on the first chip, drag towards the second, let go.
  queue_.push_back([this, x, y] {
    hp_.setMouse(x, y);
    hp_.pressMouse(1);
  });
  queue_.push_back([this, x, y, dx, dy] { hp_.setMouse(x + dx, y + dy); });
  queue_.push_back([this] { hp_.releaseMouse(1); });
}

bool AutoPlayer::_tryPowerUp() {
  const TPlayer* player = gameHost().player();
  if (!player || !game_.level) return false;
  // A few uses rescue a stuck level; more would spend several levels' earnings on one.
  constexpr int kUsesPerLevel = 3;
  if (powerUpsUsed >= kUsesPerLevel) return false;
  BoardSim sim(game_);

  // The row with the most work left in it, for the line blast.
  int bestRow = -1, bestRowWork = 0;
  for (int r = 0; r < game_.rows(); ++r) {
    int work = 0;
    for (int c = 0; c < game_.cols(); ++c) work += (sim.at(r, c).marked ? 2 : 0) + (sim.at(r, c).chained ? 2 : 0);
    if (work > bestRowWork) bestRow = r, bestRowWork = work;
  }
  // The goal kind with the most chips on the board, for the delete-kind power-up.
  int bestKind = 0, bestKindCount = 0;
  for (auto [kind, left] : sim.goals_) {
    int count = 0;
    for (const Cell& cell : sim.cells_) count += cell.kind == kind;
    if (left > 0 && count > bestKindCount) bestKind = kind, bestKindCount = count;
  }

  // Marks and chains scattered over the board, for the ten small bombs.
  int scattered = 0;
  for (const Cell& cell : sim.cells_) scattered += (cell.marked ? 2 : 0) + (cell.chained ? 2 : 0);

  struct Choice {
    int button;
    int worth;
  };
  std::vector<Choice> choices;
  if (bestRow >= 0) choices.push_back({0, bestRowWork});
  if (bestKind > 0) choices.push_back({1, bestKindCount});
  // Ten bombs of nine cells each reach about a third of what is scattered,
  // and only pay when there is plenty of it.
  if (scattered >= 12) choices.push_back({2, scattered / 3});
  std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.worth > b.worth; });

  for (const Choice& ch : choices) {
    TPowerUp* button = game_.powerUp[ch.button].get();
    if (!button || !button->visible) continue;
    int i = ch.button;
    bool unlocked = player->unlockedPowerUp[i] != 0;
    int needed = useCost[i] + (unlocked ? 0 : unlockingCost[i]);
    if (player->cash < needed) continue;
    float bx = static_cast<float>(button->x + button->width() / 2);
    float by = static_cast<float>(button->y + button->height() / 2);
    if (!unlocked) _queuePress(bx, by);
    _queuePress(bx, by);
    if (i == 2) {
      // The bombs pick their own targets.
    } else if (i == 0) {
      TTile* target = nullptr;
      for (int c = 0; c < game_.cols() && !target; ++c)
        if (TTile* t = game_.tileAt(bestRow, c); t && t->id != 0) target = t;
      if (!target) return false;
      _queuePress(static_cast<float>(target->drawX), static_cast<float>(target->drawY));
    } else {
      TTile* target = nullptr;
      for (int r = 0; r < game_.rows() && !target; ++r)
        for (int c = 0; c < game_.cols() && !target; ++c)
          if (TTile* t = game_.tileAt(r, c); t && t->chip && t->chip->id == bestKind) target = t;
      if (!target) return false;
      _queuePress(static_cast<float>(target->drawX), static_cast<float>(target->drawY));
    }
    ++powerUpsUsed;
    ++moves;
    return true;
  }
  return false;
}

void AutoPlayer::pressPowerUp(int i) {
  TPowerUp* button = game_.powerUp[i].get();
  const TPlayer* player = gameHost().player();
  if (!button || !player) return;
  float bx = static_cast<float>(button->x + button->width() / 2);
  float by = static_cast<float>(button->y + button->height() / 2);
  if (!player->unlockedPowerUp[i]) _queuePress(bx, by);
  _queuePress(bx, by);
  ++powerUpsUsed;
  ++moves;
}

void AutoPlayer::_giveUp() {
  gaveUp = true;
  game_.fade = 1;
  game_.dFade = 1;
  game_.wynik = 0;
}

void AutoPlayer::step(int pollCount) {
  if (!queue_.empty()) {
    auto action = std::move(queue_.front());
    queue_.pop_front();
    action();
    if (afterStep) afterStep(pollCount);
    return;
  }
  if (afterStep) afterStep(pollCount);
  if (gaveUp) return;

  if (game_.state == TMainGame::kStateWin) {
    // Once the board has vanished the summary runs; close it after a look.
    TGui* summary = gameHost().summaryGui();
    if (!FantomsFinished() || !summary) return;
    inSummary = true;
    if (++summaryFrames_ == 150) {
      if (TGuiObject* ok = summary->GetObject("OK")) _queuePress(ok->dim.x + ok->dim.w / 2, ok->dim.y + ok->dim.h / 2);
    }
    return;
  }
  if (game_.state != TMainGame::kStateNormal || game_.fade != 0 || !game_.level) return;

  if (game_.level->g > 0 || game_.level->m * 60 + game_.level->s > options_.maxSeconds ||
      (options_.maxMoves > 0 && moves >= options_.maxMoves)) {
    _giveUp();
    return;
  }
  if (options_.stopAfterMoves >= 0 && moves >= options_.stopAfterMoves) return;
  if (game_.gameMode != 0) return;

  // Wait for a settled board, as a player would before choosing a move.
  if (!boardAtRest()) {
    restFrames_ = 0;
    return;
  }
  if (++restFrames_ < 2) return;
  restFrames_ = 0;

  std::vector<Move> ranked = rankMoves();
  bool stuck = stalledMoves_ >= 4 && (ranked.empty() || ranked.front().progress == 0);
  if (options_.powerUps && stuck && _tryPowerUp()) {
    stalledMoves_ = 0;
    return;
  }
  if (ranked.empty()) return;  // the game shuffles a board without moves
  const Move& best = ranked.front();
  stalledMoves_ = best.progress > 0 ? 0 : stalledMoves_ + 1;
  _queueSwap(best);
  ++moves;
}
