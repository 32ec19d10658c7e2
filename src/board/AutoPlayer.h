#pragma once
// A bot that plays the game screen through the headless platform the way a
// player would: it waits for the board to settle, weighs every possible swap
// by what it would clear (marked tiles, goal chips, chains, bombs, and the
// cascade it sets off among the chips it can see), and drags the best one
// with scripted mouse input. It can also buy and use the power-ups.

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class TMainGame;
class TTile;

namespace platform {
class HeadlessPlatform;
}

class AutoPlayer {
 public:
  struct Options {
    bool powerUps = false;    // may buy and use power-ups
    int maxMoves = 0;         // give up after this many actions (0 = no limit)
    int maxSeconds = 3600;    // give up after this much game time
    int stopAfterMoves = -1;  // make no more moves after this many (-1 = never stop)
    // How the swaps are made: dragged with the mouse, or walked to with the
    // board's cursor and made with Enter and an arrow (Keys), or with the
    // controller's d-pad and A (Pad).
    enum class Hands { Mouse, Keys, Pad };
    Hands hands = Hands::Mouse;
  };

  // A swap of the chips of two neighbouring cells and what it is worth.
  struct Move {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    double value = 0;
    double progress = 0;  // the part of the value that clears marks, chains and goals
  };

  AutoPlayer(platform::HeadlessPlatform& hp, TMainGame& game, Options options);

  // Hooks the bot into the platform's event polling; from then on every
  // frame of the running screen loop gives it a turn.
  void attach();
  // One turn (called at the start of every frame).
  void step(int pollCount);

  // Clicks power-up button i (buying it first when it is locked); the
  // profile must hold the cash. Its waiting mode then stays on.
  void pressPowerUp(int i);

  // Every swap the player could start now, best first.
  std::vector<Move> rankMoves() const;
  // The board is at rest: nothing falls, swaps, explodes or waits to be refilled.
  bool boardAtRest() const;

  int moves = 0;  // swaps and power-up uses made
  int powerUpsUsed = 0;
  bool gaveUp = false;
  bool inSummary = false;              // the level summary runs over the won board
  std::function<void(int)> afterStep;  // for tools: runs after every turn

 private:
  void _queueSwap(const Move& m);
  // One frame of a swap made with the cursor: a step of it towards the
  // first chip, then the pick and the direction; queues the next frame.
  void _cursorSwap(const Move& m, int tries);
  void _tapDirection(int dr, int dc);
  void _tapPress();
  void _queuePress(float x, float y);
  bool _tryPowerUp();
  void _giveUp();

  platform::HeadlessPlatform& hp_;
  TMainGame& game_;
  Options options_;
  std::deque<std::function<void()>> queue_;  // one scripted input step per frame
  int restFrames_ = 0;
  int stalledMoves_ = 0;  // moves in a row that cleared nothing the level asks for
  int summaryFrames_ = 0;
};
