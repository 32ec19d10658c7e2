#pragma once
// An atlas picture with the named sub-pictures listed in the ".txt" file
// beside it; atlases are loaded once and kept in the texture cache.

#include <memory>
#include <string>
#include <vector>

#include "gui/TImg.h"

class TImgTexture {
 public:
  std::vector<TImgPtr> imgs;
  platform::ImagePtr img;
  std::string url;  // upper-cased; empty when the picture was missing

  void loadTex(const std::string& path, int flags);
  TImgPtr getImg(const std::string& name) const;
  // Uploads the picture again when the drawing layer it was made for is
  // gone (a new platform in tests); the sub-pictures follow.
  void refresh();

 private:
  std::string path_;  // as first asked for, to load it again
  int flags_ = 0;
  const platform::Graphics* owner_ = nullptr;  // the drawing layer img was made for
};
using TImgTexturePtr = std::shared_ptr<TImgTexture>;

std::shared_ptr<TImgTexture> FindTexture(const std::string& url);
// The description file of an atlas: the extension replaced by ".txt".
std::string AtlasListPath(const std::string& picturePath);
