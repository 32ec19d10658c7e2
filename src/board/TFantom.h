#pragma once
// Draws one tile, with its chip and chain, while the board spins into view
// at the start of a level or spins away when it is won.

#include <memory>

class TTile;

class TFantom {
 public:
  static constexpr int kAppearing = 0;
  static constexpr int kVanishing = 1;

  TFantom() = default;
  virtual ~TFantom() = default;

  std::weak_ptr<TTile> tile;
  int time = 0;  // clock moment at which the animation starts
  float per = 0;
  float scale = 0, alpha = 0, rotation = 0;
  float x = 0, y = 0;  // the tile's centre
  int typ = kAppearing;

  virtual void drawBorder();
  virtual void draw();
  virtual void _update_STATE_Begin();
  virtual void _update_STATE_END();
  virtual void update();
  virtual void Destroy();

 private:
  bool _visible() const;
  void _setDrawingState() const;
};

std::shared_ptr<TFantom> CreateFantomBegin(TTile* tile, int delay);
std::shared_ptr<TFantom> CreateFantomEnd(TTile* tile, int delay);
void UpdateFantoms();
void DrawFantomBorders();
void DrawFantoms();
// True when every phantom has finished (also when there is none).
bool FantomsFinished();
