// What the game's sound set costs: the memory held once every effect and
// every music is loaded as the real mixer keeps them, and the time the mixer
// takes for a second of a busy moment (a music cross-fade plus six effects).
// Run from build/bin, beside the resource folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlAudio.h"

namespace {

long residentBytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * sysconf(_SC_PAGESIZE);
}

// A headless platform whose audio is the real mixer, opened but not started,
// so the benchmark drives the mixing itself.
struct MixerPlatform {
  platform::HeadlessPlatform hp;
  platform::SdlAudio* mixer = nullptr;
  bool ok = false;

  MixerPlatform() {
    std::string error;
    auto audio = platform::SdlAudio::open(error, false);
    if (!audio) return;
    mixer = audio.get();
    hp.setAudio(std::move(audio));
    platform::install(&hp);
    ok = true;
  }
  ~MixerPlatform() { platform::install(nullptr); }
};

void loadEverything(TGlobalSnd& snd) {
  snd.setup();
  for (int i = 1; i <= static_cast<int>(snd.musics->count()); ++i) snd._setupExactMusic(i);
}

void BM_LoadSoundSet(benchmark::State& state) {
  MixerPlatform p;
  if (!p.ok) {
    state.SkipWithError("no audio device");
    return;
  }
  long grown = 0;
  for (auto _ : state) {
    long before = residentBytes();
    auto snd = std::make_unique<TGlobalSnd>();
    loadEverything(*snd);
    grown = residentBytes() - before;
    benchmark::DoNotOptimize(snd.get());
  }
  state.counters["resident_MiB"] = static_cast<double>(grown) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadSoundSet)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MixBusySecond(benchmark::State& state) {
  MixerPlatform p;
  if (!p.ok) {
    state.SkipWithError("no audio device");
    return;
  }
  TGlobalSnd snd;
  loadEverything(snd);
  const int frames = p.mixer->deviceRate();
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    snd.playMyMusic("level-1");
    snd.playMyMusic("level-2");
    for (const char* id : {"match", "mark1", "mark2", "cash", "bomb", "shuffle"}) snd.playMySound(id);
    for (int done = 0; done < frames; done += 1024) p.mixer->mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixBusySecond)->Unit(benchmark::kMillisecond);

}  // namespace
