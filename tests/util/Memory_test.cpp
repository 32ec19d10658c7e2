#include "util/Memory.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)

// Which pages of [start, start + pages * page size) are resident.
std::vector<bool> residentPages(void* start, std::size_t pages) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in(pages);
  EXPECT_EQ(::mincore(start, pages * page, in.data()), 0);
  std::vector<bool> resident(pages);
  for (std::size_t i = 0; i < pages; ++i) resident[i] = (in[i] & 1) != 0;
  return resident;
}

TEST(MapPagesAtOnce, MapsTheWholePagesInsideTheBlockAndNothingAround) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  constexpr std::size_t kPages = 16;
  void* area = ::mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(area);
  if (::madvise(bytes + page, page, MADV_POPULATE_WRITE) != 0) {
    ::munmap(area, kPages * page);
    GTEST_SKIP() << "this kernel maps pages only as they are touched";
  }
  // The block starts inside page 2 and ends inside page 12: pages 3 to 11
  // are wholly its own, 2 and 12 are shared with neighbours.
  mapPagesAtOnce(bytes + 2 * page + 100, 10 * page);
  // Blocks smaller than a page, and none at all, ask for nothing.
  mapPagesAtOnce(bytes + 13 * page + 1, page - 2);
  mapPagesAtOnce(nullptr, kPages * page);
  const auto resident = residentPages(area, kPages);
  for (std::size_t i = 0; i < kPages; ++i) {
    const bool expected = i == 1 || (i >= 3 && i <= 11);
    EXPECT_EQ(resident[i], expected) << "page " << i;
  }

  // What was written stays; the request only maps.
  std::memset(bytes + 5 * page, 0x5a, page);
  mapPagesAtOnce(bytes, kPages * page);
  EXPECT_EQ(bytes[5 * page], 0x5a);
  EXPECT_EQ(bytes[5 * page + page - 1], 0x5a);
  EXPECT_EQ(bytes[4 * page], 0);
  EXPECT_EQ(bytes[6 * page], 0);
  ::munmap(area, kPages * page);
}

#endif

}  // namespace
