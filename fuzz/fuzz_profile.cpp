// Player profiles: any profile file loads; saved and loaded again it
// holds the same progress.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "progress/TProfile.h"

// The input is written as profile.dat inside the folder named by the same id that LoadProfile is
// then given, so each run loads the fuzz bytes as that profile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setUp();
  const std::string folder = dataPath + "/profiles/70-85-90-";
  platform::createFolders(folder);
  platform::writeBytes(folder + "/profile.dat", std::vector<unsigned char>(data, data + size));
  auto profile = LoadProfile("70-85-90-");
  // A null profile means the bytes were rejected, which is an accepted outcome here.
  if (!profile) return 0;
  profile->CanContinue();
  // The round trip is checked only when save reports success; the reload goes by GetMyId, and the
  // five progress fields must match the first load.
  if (profile->save()) {
    auto again = LoadProfile(profile->GetMyId());
    fuzz::require(again != nullptr, "a saved profile loads");
    fuzz::require(again->cash == profile->cash && again->questLevelId == profile->questLevelId &&
                      again->questStageId == profile->questStageId && again->highestLevel == profile->highestLevel &&
                      again->unlockedPowerUp == profile->unlockedPowerUp,
                  "a saved profile keeps its progress");
  }
  return 0;
}
