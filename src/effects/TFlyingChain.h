#pragma once
// A broken chain that jumps up and falls off the screen, spinning.

#include <memory>

#include "platform/Platform.h"

class TFlyingChain {
 public:
  TFlyingChain();
  virtual ~TFlyingChain() = default;

  platform::ImagePtr img;  // the chain's picture (nothing is drawn without it)
  float rot = 0;
  float x = 0, y = 0;
  float vy = -5;  // pixels per frame, negative = upward
  float vx = 0;   // pixels per frame, left or right at random

  virtual void draw();
  virtual void update();
  virtual void destroy();
};

std::shared_ptr<TFlyingChain> CreateFlyingChain(platform::ImagePtr img, float x, float y);
// Updates, then draws, every flying chain.
void UpdateFlyingChains();
