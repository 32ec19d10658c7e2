/*
 * Loads and draws GUI pictures. A spec "path|name" goes to LoadImg, which returns a named
 * sub-picture from an atlas kept in the texture cache, or loads a whole image file into a new
 * TImg. draw uses the atlas rectangle when there is one and the whole image otherwise, and it
 * refreshes the atlas first. The free helpers accept null pointers: they then do nothing or report
 * zero.
 */
#include "gui/TImg.h"

#include <cstdio>

#include "core/Globals.h"
#include "gui/PictureFile.h"
#include "gui/TImgTexture.h"
#include "gui/TextLayout.h"
#include "util/Log.h"

namespace {

void notFound(const std::string& text) {
  // Without an installed platform there is no message box, so a missing file is written to the log
  // instead.
  if (platform::installed())
    platform::sys().messageBox(text);
  else
    logs::line(text);
}

}  // namespace

void TImg::draw(float px, float py) {
  if (!platform::installed()) return;
  // refresh re-points every sub-picture of the texture, this one included, at a reloaded atlas, so
  // the draw below uses the fresh picture.
  if (tex) tex->refresh();
  if (atlas) {
    platform::gfx().drawImageRect(*atlas, px, py, x, y, w, h, hx, hy);
  } else if (image) {
    platform::gfx().drawImage(*image, px, py);
  }
}

TImgPtr LoadImgSpec(const std::string& spec, int flags) {
  std::vector<std::string> parts = SplitString(spec, "|");
  // When the split gives no parts, the empty path is still tried as a whole image.
  if (parts.empty()) return LoadImg("", "", flags);
  return LoadImg(parts[0], parts.size() > 1 ? parts[1] : "", flags);
}

TImgPtr LoadImg(const std::string& url, const std::string& name, int flags) {
  if (!name.empty()) {
    TImgTexturePtr tex = FindTexture(url);
    if (!tex) {
      tex = std::make_shared<TImgTexture>();
      tex->loadTex(url, flags);
      // The texture is cached even when its picture was missing. Its url then stays empty, so a
      // later lookup by that path misses it and loads again.
      textureCache.add(tex);
    } else {
      tex->refresh();
    }
    return tex->getImg(name);
  }
  auto img = std::make_shared<TImg>();
  img->image = LoadPicture(url, flags);
  // A missing file still yields a non-null TImg with no image and zero size, which draws nothing.
  if (!img->image) {
    notFound("NO KURWA NIE MA TAKIEGO PLIKU: " + url);
    return img;
  }
  img->w = static_cast<float>(img->image->width());
  img->h = static_cast<float>(img->image->height());
  return img;
}

void DrawImg(const TImgPtr& img, float x, float y) {
  if (img) img->draw(x, y);
}

float ImgWidth(const TImgPtr& img) { return img ? img->w : 0.0f; }
float ImgHeight(const TImgPtr& img) { return img ? img->h : 0.0f; }

void MidHandleImg(const TImgPtr& img) {
  if (!img) return;
  img->hx = img->w / 2.0f;
  img->hy = img->h / 2.0f;
  // The handle is also set on the platform image, because the whole-image draw path uses that
  // image's own handle.
  if (img->image) img->image->midHandle();
}
