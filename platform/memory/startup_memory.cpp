#include "platform/memory/startup_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/threads/helper_thread.h"

namespace plat {

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kHeapGrowth = 2 * kMiB;  // a large form's controls take about half of it
constexpr std::size_t kLargest = 16 * kMiB;
// Blocks up to this size come from the heap rather than a mapping of their own.
constexpr int kMapThreshold = 32 << 20;
constexpr int kTrimThreshold = 64 << 20;
// The block is faulted in and given back piece by piece.
constexpr std::size_t kPiece = 256 * 1024;

void faultIn(char* from, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(from);
  const auto first = (begin + page - 1) & ~(page - 1);
  const auto end = (begin + size) & ~(page - 1);
  if (first >= end) return;
#ifdef MADV_POPULATE_WRITE
  // Maps the pages without writing to them; the reads that follow have a
  // hypervisor back them as well (on a kernel without it, the reads map
  // the shared zero page only, and the main thread's writes do the rest).
  madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
  for (auto at = first; at < end; at += page) static_cast<void>(*reinterpret_cast<volatile char*>(at));
}

}  // namespace

std::size_t startupMemoryFor(int screenWidth, int screenHeight) {
  const std::size_t backingStore = static_cast<std::size_t>(std::max(screenWidth, 0)) *
                                   static_cast<std::size_t>(std::max(screenHeight, 0)) * 4;
  return std::min(backingStore + kHeapGrowth, kLargest);
}

std::thread reserveStartupMemory(std::size_t bytes) {
  if (std::getenv("VEMTRA_NO_STARTUP_MEMORY") || bytes == 0) return {};
  // A backing store is a few megabytes: without this it would get a fresh
  // mapping of its own, and give it back when freed.
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  auto* block = static_cast<char*>(std::malloc(bytes));
  if (!block) return {};
  // The block is the thread's until it gives it back. It does so piece by
  // piece from its end, shrinking the block in place, so that the main
  // thread's allocations use the first pieces while the rest are still
  // being faulted in; the pieces join into one free block again.
  return std::thread(offThisCpu([block, bytes]() mutable {
    std::size_t kept = bytes;
    while (kept > kPiece) {
      kept -= kPiece;
      faultIn(block + kept, kPiece);
      auto* shrunk = static_cast<char*>(std::realloc(block, kept));
      if (!shrunk) break;  // the block stays as it was, and is freed whole below
      block = shrunk;
    }
    faultIn(block, kept);
    std::free(block);
  }));
}

}  // namespace plat
