#pragma once
// The studio pictures shown right after the window opens: each fades in
// from black, stays three seconds and fades out; a click moves on at once.

#include <functional>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "gui/TImg.h"

class TSplash : public TEkran {
 public:
  // The pictures found, in order. Only the first is loaded by setup, so it
  // is on screen at once; the others load while it is shown (null until
  // then).
  std::vector<TImgPtr> images;
  std::vector<std::string> files;  // the file of each picture
  int actN = 0;                    // the picture on screen
  int timeFrame = 3000;            // ms from a picture's start until it fades out
  int nextFrame = 0;               // clock time the current picture starts fading out
  // Called once, when the first picture is in full view or clicked away:
  // work that would slow its fade-in waits until it has been seen.
  std::function<void()> whenSeen;

  // The files of "gfx/branding/splash0" .. "splash4" that exist, a ".png"
  // before a ".jpg".
  static std::vector<std::string> findFiles();
  // Finds the files and loads the first.
  void setup() override;
  void update() override;
  void draw() override;
  // Shows every picture in turn, and lets them go once shown (the splash
  // is shown once per start); returns 0 at once when there is none.
  virtual int mainLoop();

  void _handleClicks() override;
  bool _loopDone() const override;

 protected:
  void _letGoOnClose() override;

 private:
  // Loads picture n unless it already is or there is none.
  void _load(int n);
  // Loads the next picture that is not loaded yet.
  void _loadNext();
};
