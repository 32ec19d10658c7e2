#include "platform/Memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// A request may ask for up to this much more than the block was made for
// (SDL pads its pixels for alignment).
constexpr std::size_t kPreparedSlack = 4096;

struct PreparedBlock {
  std::mutex lock;
  void* block = nullptr;
  std::size_t size = 0;
};

PreparedBlock& prepared() {
  static PreparedBlock p;
  return p;
}

// The heap's free pages back to the system: the GNU C library trims on
// request; other allocators keep them until they see fit.
void trimHeap() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace

void prepareBlock(std::size_t size) {
  auto& p = prepared();
  {
    const std::lock_guard<std::mutex> hold(p.lock);
    if (p.block) return;
  }
  const std::size_t bytes = size + kPreparedSlack;
  void* block = std::malloc(bytes);
  if (!block) return;
  mapPagesAtOnce(block, bytes);
  // Mapped is not yet set up: on a virtual machine the first write to each
  // page is what costs, so it is made here, on this thread's time.
  std::memset(block, 0, bytes);
  const std::lock_guard<std::mutex> hold(p.lock);
  if (p.block) {
    std::free(block);
    return;
  }
  p.block = block;
  p.size = size;
}

void* takePreparedBlock(std::size_t size) {
  auto& p = prepared();
  const std::lock_guard<std::mutex> hold(p.lock);
  if (!p.block || size < p.size || size > p.size + kPreparedSlack) return nullptr;
  return std::exchange(p.block, nullptr);
}

void shareOneHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreedMemory() {
  {
    auto& p = prepared();
    const std::lock_guard<std::mutex> hold(p.lock);
    std::free(std::exchange(p.block, nullptr));
  }
  trimHeap();
}

void mapPagesAtOnce(void* start, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  static const long page = ::sysconf(_SC_PAGESIZE);
  if (!start || page <= 0) return;
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const auto step = static_cast<std::uintptr_t>(page);
  // Only whole pages: the neighbours of the block are not ours to map.
  const std::uintptr_t from = (first + step - 1) / step * step;
  const std::uintptr_t to = (first + size) / step * step;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  // Elsewhere the pages map as they are first written.
  (void)start;
  (void)size;
#endif
}

}  // namespace platform
