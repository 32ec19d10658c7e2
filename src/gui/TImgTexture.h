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
};
using TImgTexturePtr = std::shared_ptr<TImgTexture>;

std::shared_ptr<TImgTexture> FindTexture(const std::string& url);
// The description file of an atlas: the extension replaced by ".txt".
std::string AtlasListPath(const std::string& picturePath);
