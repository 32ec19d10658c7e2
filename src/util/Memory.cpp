/*
 * Hands free heap pages back to the system through glibc's malloc_trim, and asks Linux to map a
 * block's whole pages up front with madvise. On other platforms both calls do nothing.
 */
#include "util/Memory.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void mapPagesAtOnce(void* start, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  static const long page = ::sysconf(_SC_PAGESIZE);
  if (!start || page <= 0) return;
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const auto step = static_cast<std::uintptr_t>(page);
  // Only whole pages: the neighbours of the block are not ours to map.
  const std::uintptr_t from = (first + step - 1) / step * step;
  // Example with 4096-byte pages: a block at 0x1010 of 0x3000 bytes gives from 0x2000 and to
  // 0x4000, so two pages are populated.
  const std::uintptr_t to = (first + size) / step * step;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)size;
#endif
}
