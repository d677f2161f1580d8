#include "platform/memory/startup_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The share of the pages of [p, p + size) that are in memory.
double residentShare(void* p, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(p) + size;
  std::vector<unsigned char> resident((end - begin + page - 1) / page);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) return -1;
  std::size_t in = 0;
  for (unsigned char r : resident) in += r & 1;
  return static_cast<double>(in) / static_cast<double>(resident.size());
}

}  // namespace

// A window's backing store allocated after the reserve lies in pages that
// are there before anything writes to it (without the reserve it would be a
// fresh mapping, none of it in memory yet).
TEST(StartupMemory, ABackingStoreAllocatedAfterTheReserveNeedsNoPageFaults) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer has its own allocator: the C library's heap settings do not reach it";
#endif
  const int width = 800, height = 600;
  std::thread faulting = plat::reserveStartupMemory(plat::startupMemoryFor(width, height));
  ASSERT_TRUE(faulting.joinable());
  faulting.join();
  const std::size_t store = static_cast<std::size_t>(width) * height * 4;
  void* backingStore = std::malloc(store);
  ASSERT_NE(backingStore, nullptr);
  EXPECT_GT(residentShare(backingStore, store), 0.99);
  std::free(backingStore);
}
