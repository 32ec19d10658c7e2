#pragma once
// Pictures named by GUI descriptions: whole image files and named
// sub-pictures of atlases, with the point that is put on the drawing
// position (the handle).

#include <memory>
#include <string>

#include "platform/Platform.h"

class TImgTexture;

class TImg {
 public:
  TImgTexture* tex = nullptr;  // the atlas of a sub-picture (kept alive by the cache)
  platform::ImagePtr image;    // a whole image file
  platform::ImagePtr atlas;    // the atlas picture of a sub-picture
  std::string name;            // sub-picture name, trimmed and upper-cased
  float x = 0, y = 0;          // sub-rectangle corner inside the atlas
  float w = 0, h = 0;
  float hx = 0, hy = 0;  // handle

  // With the drawing layer's current colour, alpha, scale, rotation and blend.
  void draw(float px, float py);
};
using TImgPtr = std::shared_ptr<TImg>;

// "path" or "path|name" (further parts ignored).
TImgPtr LoadImgSpec(const std::string& spec, int flags);
// A sub-picture of the cached atlas at url (null when it does not list
// name), or, with an empty name, a whole image file loaded anew.
TImgPtr LoadImg(const std::string& url, const std::string& name, int flags);
void DrawImg(const TImgPtr& img, float x, float y);
float ImgWidth(const TImgPtr& img);
float ImgHeight(const TImgPtr& img);
void MidHandleImg(const TImgPtr& img);
