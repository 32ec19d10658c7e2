#pragma once
// What the game screen needs from above the board: the player in play and
// the screens it opens over itself (the options panel, a tutorial tip, the
// level summary) or sends the player to (the story). The factory
// (game/Game.cpp) sets the game's host; until it does, the host is this
// base class: no player, and nothing opens.

#include <memory>

class TCaption;
class TEkran;
class TGui;
struct TPlayer;

class TGameHost {
 public:
  virtual ~TGameHost() = default;

  // The player in play; null when none is chosen.
  virtual TPlayer* player() { return nullptr; }
  // The player in play; when none is chosen, a new one under the default
  // name becomes the player.
  virtual TPlayer* ensurePlayer() { return nullptr; }

  // Runs the options panel over `over`; returns its code (0 without one).
  virtual int openOptions(TEkran& over) { return 0; }
  // Runs tutorial tip `tip` over `over`.
  virtual void showTip(TEkran& over, int tip) {}
  // Runs the level summary over the won board. The summary takes the
  // victory caption over; without a summary it stays with the caller.
  virtual void showSummary(std::shared_ptr<TCaption>& caption) {}
  // The level summary's GUI (the bot finds its OK button there); null
  // without a summary.
  virtual TGui* summaryGui() { return nullptr; }
  // The story the story screen tells next.
  virtual void loadStory(int story) {}
};

// The game's host: the one set, or a base TGameHost.
TGameHost& gameHost();
// Sets the game's host, which outlives its use; null goes back to the base.
void setGameHost(TGameHost* host);
