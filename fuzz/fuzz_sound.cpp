// Sound files (WAV and Ogg Vorbis): the header, the decoded samples, and a
// stream over a long file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "platform/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  const std::string path = fuzz::scratchFile("s.snd", data, size);
  platform::SoundFileInfo info;
  std::string error;
  platform::readSoundInfo(path, info, error);
  platform::SoundFileData sound;
  if (platform::readSoundFile(path, sound, error) && sound.streamed()) {
    if (auto stream = platform::OggStream::open(sound.ogg)) {
      std::vector<float> buffer(4096 * 8);
      for (int i = 0; i < 16; ++i)
        if (stream->read(buffer.data(), 4096) == 0) break;
    }
  }
  return 0;
}
