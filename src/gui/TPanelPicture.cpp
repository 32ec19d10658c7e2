/*
 * Counts the holders of a screen's picture. hold and adopt each add one holder, and they load only
 * while nothing is loaded. release drops the picture once the count reaches zero. missingPath_
 * keeps the full path that failed, so later holds do not look for it again. A changed gameDir
 * gives a different path, and that path is tried.
 */
#include "gui/TPanelPicture.h"

#include <utility>

#include "core/Globals.h"
#include "gui/PictureFile.h"
#include "util/Log.h"

TPanelPicture::TPanelPicture(std::string file, Place place, Tell tell, int flags)
    : file_(std::move(file)), place_(std::move(place)), tell_(tell), flags_(flags) {}

const platform::ImagePtr& TPanelPicture::picture() const {
  // A static empty pointer lets this return a reference even when nothing is loaded.
  static const platform::ImagePtr none;
  return img_ ? img_->image : none;
}

bool TPanelPicture::missing() const { return !missingPath_.empty() && missingPath_ == gameDir + file_; }

void TPanelPicture::hold() {
  ++holders_;
  if (img_) return;
  const std::string path = gameDir + file_;
  if (path != missingPath_) load_(path);
}

void TPanelPicture::adopt(const TImgPtr& loaded) {
  ++holders_;
  if (img_) return;
  if (loaded && loaded->image) {
    img_ = loaded;
    missingPath_.clear();
  } else {
    missingPath_ = gameDir + file_;
  }
}

void TPanelPicture::release() {
  // A release without a holder is ignored, so the count never goes negative.
  if (holders_ == 0 || --holders_ > 0 || !img_) return;
  img_.reset();
}

void PlacePanelHandle(platform::Image& picture) {
  // Example: a 64x31 picture gets its handle at (32, 30). An odd width rounds down, so 65 also
  // gives 32.
  picture.setHandle(static_cast<float>(picture.width() / 2), static_cast<float>(picture.height() - 1));
}

void TPanelPicture::load_(const std::string& path) {
  TImgPtr img;
  if (tell_ == Tell::Box) {
    // Told by the loader itself, as every other whole picture is.
    img = LoadImg(path, "", flags_);
  } else if (auto picture = LoadPicture(path, flags_)) {
    img = std::make_shared<TImg>();
    img->image = std::move(picture);
    img->w = static_cast<float>(img->image->width());
    img->h = static_cast<float>(img->image->height());
  } else {
    logs::line("Missing picture: " + path);
  }
  // LoadImg returns a TImg without an image when the file is missing, so both outcomes are
  // checked.
  if (!img || !img->image) {
    missingPath_ = path;
    return;
  }
  missingPath_.clear();
  // place runs only on a picture loaded here, never on one passed to adopt.
  if (place_) place_(*img->image);
  img_ = std::move(img);
}
