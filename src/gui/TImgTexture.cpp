/*
 * Loads an atlas picture together with the list beside it that names its sub-pictures. It also
 * finds atlases in the texture cache by upper-cased path. loadTex fills imgs with TImg entries
 * that point back at this texture and share its picture. refresh reloads the picture when the
 * drawing layer has changed and re-points every entry at the new one. getImg trims and upper-cases
 * its key to match the names loadTex stored upper-cased.
 */
#include "gui/TImgTexture.h"

#include <cstdio>
#include <cstdlib>

#include "core/Globals.h"
#include "gui/PictureFile.h"
#include "gui/TextLayout.h"
#include "platform/Files.h"
#include "util/Log.h"
#include "util/Text.h"

namespace {

// Text that does not parse reads as 0, and no error is reported.
int readInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

}  // namespace

std::string AtlasListPath(const std::string& picturePath) {
  size_t slash = picturePath.find_last_of("/\\");
  size_t dot = picturePath.find_last_of('.');
  // Example: "gfx/a.png" gives "gfx/a.txt". In "dir.v2/atlas" the last dot comes before the last
  // slash, so ".txt" is appended instead: "dir.v2/atlas.txt".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return picturePath + ".txt";
  return picturePath.substr(0, dot) + ".txt";
}

void TImgTexture::loadTex(const std::string& path, int flags) {
  path_ = path;
  flags_ = flags;
  img = LoadPicture(path, flags);
  // The drawing layer is recorded so that refresh can tell when the picture belongs to a layer
  // that has been replaced.
  if (img) owner_ = &platform::gfx();
  if (!img) {
    std::string text = "TEXTURE NOT FOUND: " + path;
    if (platform::installed())
      platform::sys().messageBox(text);
    else
      logs::line(text);
    return;
  }
  url = upperCase(path);

  // An atlas without its list is an atlas without sub-pictures.
  auto list = platform::readText(AtlasListPath(path));
  if (!list) return;
  std::vector<std::string> lines = SplitLines(*list);
  for (auto& l : lines) l = trimControls(l);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The count on the first line is not trusted: the list runs to the end.
  for (size_t k = 1; k + 4 < lines.size(); k += 5) {
    auto sub = std::make_shared<TImg>();
    sub->tex = this;
    sub->atlas = img;
    sub->name = upperCase(lines[k]);
    sub->x = static_cast<float>(readInt(lines[k + 1]));
    sub->y = static_cast<float>(readInt(lines[k + 2]));
    sub->w = static_cast<float>(readInt(lines[k + 3]));
    sub->h = static_cast<float>(readInt(lines[k + 4]));
    imgs.push_back(sub);
  }
}

void TImgTexture::refresh() {
  // Nothing is done when the first load failed, when no platform is installed, or when the picture
  // is still usable on the current drawing layer.
  if (!img || !platform::installed() || (img->usable() && owner_ == &platform::gfx())) return;
  // If the reload fails, the old picture and the sub-pictures' atlases stay as they were.
  if (auto again = LoadPicture(path_, flags_)) {
    img = again;
    owner_ = &platform::gfx();
    for (auto& sub : imgs) sub->atlas = img;
  }
}

TImgPtr TImgTexture::getImg(const std::string& name) const {
  std::string key = upperCase(trimControls(name));
  for (const auto& i : imgs)
    if (i->name == key) return i;
  return nullptr;
}

std::shared_ptr<TImgTexture> FindTexture(const std::string& url) {
  std::string key = upperCase(url);
  for (const auto& t : textureCache.items())
    if (t->url == key) return t;
  return nullptr;
}
