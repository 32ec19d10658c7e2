#pragma once
// Decoding the game's PNG and JPEG pictures into pixels and pictures of
// the drawing layer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// PNG or JPEG, told apart by their first bytes, with the header read: the
// picture's size is known, its pixels are decoded when written. Null when
// the bytes are neither, or the header is damaged or declares a size no
// picture of the game has. It reads from the bytes, which must outlive it.
std::unique_ptr<platform::PixelSource> OpenPicture(const std::vector<unsigned char>& bytes);
// The whole picture decoded; nullopt when the bytes are neither PNG nor
// JPEG, or are damaged.
std::optional<platform::PixelBuffer> DecodePicture(const std::vector<unsigned char>& bytes);
std::optional<platform::PixelBuffer> ReadPicture(const std::string& path);
// Starts decoding pictures that will be wanted soon, one after another on a
// thread of their own, so that the work overlaps whatever comes first
// (opening the display at start-up, the frames of a screen that mostly
// waits). The next ReadPicture of each path takes its result, waiting for it
// if need be, unless the file changed in between. Only one group is read
// ahead at a time: a group asked for while pictures of the last one wait to
// be taken is not read ahead. A file that is missing or not a plain file is
// left to ReadPicture, which reports it.
void ReadPicturesAhead(const std::vector<std::string>& paths);
// One picture read ahead, the first of the game: its thread then also makes
// the memory ready that the picture's pixels are about to be copied into
// (see prepareBlock in platform/Memory.h), while the display opens.
void ReadPictureAhead(const std::string& path);
// Null when the file is missing or cannot be decoded.
platform::ImagePtr LoadPicture(const std::string& path, int flags);
