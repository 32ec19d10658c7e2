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
// Null when the file is missing or cannot be decoded.
platform::ImagePtr LoadPicture(const std::string& path, int flags);
