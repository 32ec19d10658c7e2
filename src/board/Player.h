#pragma once
// What the game screen reads and changes of the player who plays it: the
// quest level (its tutorial tips, background and power-up buttons) and the
// furthest one reached (a replayed level brings no tips), the
// cash (the score, the power-ups' prices), the power-ups bought, and the
// screen to resume with. A player's profile (progress/TProfile) is one; the
// game's host (board/GameHost.h) names the player in play.

#include <array>

struct TPlayer {
  int questLevelId = 0;  // level files are numbered from 1
  int highestLevel = 0;  // the furthest quest level reached
  int cash = 0;
  int actScreen = 0;  // screen code to resume with; 0 = nothing to continue
  std::array<int, 4> unlockedPowerUp{};
};
