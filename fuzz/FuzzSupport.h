#pragma once
// Shared set-up of the fuzz targets: a headless platform, the game's
// globals in a scratch folder, and the reader's chatter kept off the
// terminal so that the fuzzer's own lines stay readable.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Installs the headless platform and the globals once per process; every
// call returns the scratch folder (with a trailing "/").
const std::string& setUp();
// Writes the bytes to a file in the scratch folder and returns its path.
std::string scratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Aborts (a finding for the fuzzer) with the message when the condition is false.
void require(bool condition, const char* what);

}  // namespace fuzz
