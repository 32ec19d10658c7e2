#pragma once
// The picture story told between parts of the quest: full-screen slides
// with a paragraph each, cross-faded one into the next on "continue". When
// the last slide is passed the screen fades out and returns the code the
// story file names (the map, the game or the credits).

#include <memory>
#include <string>

#include "core/TEkran.h"
#include "gui/ImageFont.h"
#include "platform/Platform.h"
#include "screens/TStory.h"

class TStoryScreen : public TEkran {
 public:
  std::shared_ptr<TStory> story;        // loaded by LoadStory, consumed by each run
  int storyNumber = 0;                  // the file number of the loaded story, 0 before any
  platform::ImagePtr panel;             // drawn at the bottom edge
  FontPtr font, font2;                  // narration (32) and special slides (42)
  std::shared_ptr<TStoryPart> oldPart;  // shown under the new slide while it fades in
  std::shared_ptr<TStoryPart> newPart;  // the slide on display
  float pa = 0;                         // cross-fade progress 0..1

  // Loads the GUI, the panel and both fonts; once, while the game loads.
  void setup() override;
  // Replaces the story with the one of "data/story" + n + ".txt". A file
  // that cannot be shown (no slide, an unknown end) gets a diagnostic line
  // and leads to the map.
  virtual void LoadStory(int n);
  // The same for a story file named by its whole path; `name` is how
  // diagnostics call it.
  void LoadStoryFile(const std::string& path, const std::string& name);
  virtual void _drawBack();
  virtual void _drawPanel();
  void draw() override;
  virtual void _updateStory();
  void update() override;
  virtual void _prepareSelf();
  virtual void _prepareStory();
  virtual void prepare();
  // Shows the slides one "continue" at a time; returns the story's end code
  // (the map when there is no story to show).
  virtual int mainLoop();
  // The next slide, or the fade-out after the last one.
  virtual void goContinue();
  void _handleClicks() override;
  FocusSetup _focusSetup() override;

 protected:
  // The story and its slides go as the screen closes.
  void _letGoOnClose() override;

 private:
  // Loads the slide's picture unless it was asked for before; a missing one
  // is reported then.
  void _loadSlide(const std::shared_ptr<TStoryPart>& part);
};
