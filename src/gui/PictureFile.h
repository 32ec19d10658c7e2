#pragma once
// Decoding the game's PNG and JPEG pictures into pixels and pictures of
// the drawing layer.

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// PNG or JPEG, told apart by their first bytes; nullopt when the bytes are
// neither or are damaged.
std::optional<platform::PixelBuffer> DecodePicture(const std::vector<unsigned char>& bytes);
std::optional<platform::PixelBuffer> ReadPicture(const std::string& path);
// Starts decoding a picture that will be wanted soon on a thread of its own,
// so that the work overlaps whatever comes first (opening the display at
// start-up). The next ReadPicture of that path takes the result, unless the
// file changed in between. Only one picture is read ahead at a time; a file
// that is missing or not a plain file is left to ReadPicture, which reports it.
void ReadPictureAhead(const std::string& path);
// Null when the file is missing or cannot be decoded.
platform::ImagePtr LoadPicture(const std::string& path, int flags);
