#pragma once
// A picture that is held only while a screen showing it is open (its panel,
// its backdrop), so that the screens nobody looks at take no memory. Screens
// that share one picture share one holder: it loads for the first of them
// and goes when the last one closes.

#include <functional>
#include <string>

#include "gui/TImg.h"

class TPanelPicture {
 public:
  // How a missing file is told: a log line, or the message box of any
  // other whole picture that cannot be found.
  enum class Tell { Line, Box };
  // Puts the picture's handle where the screen draws it from.
  using Place = std::function<void(platform::Image&)>;

  // `file` is under the game's folder; it is joined to gameDir when loaded
  // with the image flags given.
  TPanelPicture(std::string file, Place place, Tell tell = Tell::Line, int flags = platform::kImageDefault);

  // A screen that shows the picture holds it as it opens and releases it as
  // it closes (in its _loadOnOpen and _letGoOnClose). The first hold loads
  // it; the release that leaves no holder lets it go (the screen base gives
  // the memory back to the system as the screen closes, once for all it
  // let go). A missing file is told on the first
  // hold only, and not looked for again while gameDir stays.
  void hold();
  void release();
  // A hold for a picture its screen has just loaded itself (null or
  // without pixels when the file was missing, which was told then).
  void adopt(const TImgPtr& loaded);

  // Null while nobody holds the picture or when its file is missing.
  const TImgPtr& img() const { return img_; }
  const platform::ImagePtr& picture() const;
  bool missing() const;
  int holders() const { return holders_; }

 private:
  void load_(const std::string& path);

  std::string file_;
  Place place_;
  Tell tell_;
  int flags_;
  TImgPtr img_;
  std::string missingPath_;  // the full path last found missing
  int holders_ = 0;
};

// The handle of a panel that slides up from the bottom edge of the screen:
// the middle of its bottom row.
void PlacePanelHandle(platform::Image& picture);
