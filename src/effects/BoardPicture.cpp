/*
 * Loads a picture relative to gameDir and centres its handle. It returns null when no platform is
 * installed, or when the file cannot be loaded, logging the full path.
 */
#include "effects/BoardPicture.h"

#include <cstdio>

#include "core/Globals.h"
#include "gui/PictureFile.h"
#include "util/Log.h"

platform::ImagePtr LoadBoardPicture(const std::string& path, int flags) {
  if (!platform::installed()) return nullptr;
  platform::ImagePtr img = LoadPicture(gameDir + path, flags);
  if (!img) {
    logs::linef("Picture not found or damaged: %s", (gameDir + path).c_str());
    return nullptr;
  }
  img->midHandle();
  return img;
}
