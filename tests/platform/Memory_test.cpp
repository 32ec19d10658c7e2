#include "platform/Memory.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
  platform::mapPagesAtOnce(bytes + 2 * page + 100, 10 * page);
  // Blocks smaller than a page, and none at all, ask for nothing.
  platform::mapPagesAtOnce(bytes + 13 * page + 1, page - 2);
  platform::mapPagesAtOnce(nullptr, kPages * page);
  const auto resident = residentPages(area, kPages);
  for (std::size_t i = 0; i < kPages; ++i) {
    const bool expected = i == 1 || (i >= 3 && i <= 11);
    EXPECT_EQ(resident[i], expected) << "page " << i;
  }

  // What was written stays; the request only maps.
  std::memset(bytes + 5 * page, 0x5a, page);
  platform::mapPagesAtOnce(bytes, kPages * page);
  EXPECT_EQ(bytes[5 * page], 0x5a);
  EXPECT_EQ(bytes[5 * page + page - 1], 0x5a);
  EXPECT_EQ(bytes[4 * page], 0);
  EXPECT_EQ(bytes[6 * page], 0);
  ::munmap(area, kPages * page);
}

#endif

TEST(PreparedBlock, GoesOnlyToARequestOfItsSizeZeroedAndOnce) {
  platform::returnFreedMemory();
  constexpr std::size_t kSize = 300 * 1024;
  struct Case {
    std::size_t asked;
    bool taken;
  };
  // SDL pads a picture's pixels by a few bytes; a request a page larger, or
  // smaller than the picture, is another block's.
  for (const Case c : {Case{kSize, true}, Case{kSize + 72, true}, Case{kSize + 4096, true}, Case{kSize + 4097, false},
                       Case{kSize - 1, false}, Case{1024, false}}) {
    platform::prepareBlock(kSize);
    void* block = platform::takePreparedBlock(c.asked);
    EXPECT_EQ(block != nullptr, c.taken) << c.asked << " bytes";
    if (block) {
      const auto* bytes = static_cast<const unsigned char*>(block);
      EXPECT_EQ(std::count(bytes, bytes + c.asked, 0), static_cast<std::ptrdiff_t>(c.asked));
      // Taken once: the next request of the same size makes its own.
      EXPECT_EQ(platform::takePreparedBlock(c.asked), nullptr);
      std::free(block);
    }
    platform::returnFreedMemory();
  }
}

TEST(PreparedBlock, OneAtATimeAndGoneWithTheFreedMemory) {
  platform::returnFreedMemory();
  platform::prepareBlock(256 * 1024);
  // A second one is not made while the first waits.
  platform::prepareBlock(512 * 1024);
  EXPECT_EQ(platform::takePreparedBlock(512 * 1024), nullptr);
  // Nobody took it: handed back with the heap's free pages.
  platform::returnFreedMemory();
  EXPECT_EQ(platform::takePreparedBlock(256 * 1024), nullptr);
}

}  // namespace
