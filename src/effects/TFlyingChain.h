#pragma once
// A broken chain that jumps up and falls off the screen, spinning.

#include <memory>

class TFlyingChain {
 public:
  TFlyingChain();
  virtual ~TFlyingChain() = default;

  float rot = 0;
  float x = 0, y = 0;
  float vy = -5;  // pixels per frame, negative = upward
  float vx = 0;   // pixels per frame, left or right at random

  virtual void draw();
  virtual void update();
  virtual void destroy();
};

std::shared_ptr<TFlyingChain> CreateFlyingChain(float x, float y);
// Updates, then draws, every flying chain.
void UpdateFlyingChains();
