#pragma once
// The loading screen: a background with a progress bar and the logo, drawn
// once before and once after each loading step, so the bar grows while
// every screen sets itself up and the shared data loads.

#include <functional>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/TImg.h"

class TLoadingScreen : public TEkran {
 public:
  TImgPtr background;   // full screen
  TImgPtr bar0;         // the empty bar
  TImgPtr img;          // the full bar, drawn from its left edge as far as the progress goes
  int p = 0;            // frames drawn so far
  int maxProgress = 0;  // frames for a full bar

  // One loading step: what the program body asks to be loaded, in order.
  struct Step {
    std::string what;  // for diagnostics
    std::function<void()> run;
  };
  std::vector<Step> steps;

  // The pictures, the bar's length, and the logo: only what the first
  // frame shows, so that it is on screen at once.
  void setup() override;
  // The picture setup loads first, for reading it ahead.
  static std::string backgroundFile();
  // The pause text and its font, loaded by the first loading step.
  static void loadPauseText();
  // Draws a frame, then runs each step with a frame after it; the main
  // menu's logo starts flying half a second after the end. Loading leaves
  // the heap full of holes (file bytes, decode buffers), which go back to
  // the system as the loading screen closes, as at every screen change.
  virtual void mainLoop();
  // One progress frame: background, bar, logo, presented; counts it.
  void draw() override;
  // The background and the bar, without presenting (the main menu shows
  // them under itself while it fades in).
  virtual void draw2();
  // Lets go of the background and the bar once nobody shows them again (the
  // main menu draws them under its first fade-in, and has the memory given
  // back after); the logo stays.
  void release();
  virtual void drawProgress();
};
