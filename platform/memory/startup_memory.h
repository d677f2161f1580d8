#pragma once
// Memory made ready for a window's start-up on a thread of its own.
//
// A window's first paint writes to a few megabytes the process has not used
// yet: its backing store, and the heap that grows as the form's controls are
// made. The first write to each page is a page fault, and on a virtual
// machine a costly one (ten microseconds and more), each taken by the thread
// that builds and paints the window. reserveStartupMemory() takes a block
// from the heap, faults its pages in on a thread of its own and then frees
// it, so that the allocations that follow on the main thread (the backing
// store among them) are served from pages already there.

#include <cstddef>
#include <thread>

namespace plat {

// The block for a window on a screen of the given size (pixels): room for a
// backing store as large as the screen and for the heap's growth.
std::size_t startupMemoryFor(int screenWidth, int screenHeight);

// Large blocks are taken from the heap from now on and freed memory stays
// with the process; then `bytes` are taken and handed to the returned thread,
// which faults them in and frees them. Call it once, before the window is
// built; the caller detaches the thread (or joins it). Returns an empty
// thread when VEMTRA_NO_STARTUP_MEMORY is set or the heap has no such block.
std::thread reserveStartupMemory(std::size_t bytes);

}  // namespace plat
