#pragma once
// Giving memory back to the system, and taking it in quickly. What the
// system offers for this is asked for here only: where it offers nothing
// (another system than Linux with the GNU C library) each call still does
// what the standard library can, and the rest is left undone.

#include <cstddef>

namespace platform {

// One heap for every thread; called first thing, before any thread exists.
// Pictures read ahead on a second thread are freed by the first, and in a
// heap of that thread's own their freed pixels would stay mapped for the
// whole game.
void shareOneHeap();

// Hands the heap's free pages back to the system. Called when the screens
// change and large sets of pictures go, so that the memory a later screen
// does not reuse stops counting against the game; never per frame. A
// prepared block nobody took goes with them.
void returnFreedMemory();

// Makes ready, on a thread with time to spare, the block a large request of
// size bytes (or up to a page more) is about to make on another thread: taken
// from malloc, mapped and written once in full, so that the pages are set up
// when the other thread fills them. One block at a time; any thread.
void prepareBlock(std::size_t size);

// The prepared block when it was made for a request of this size, zeroed and
// to be freed with free(); otherwise nullptr, and the request takes its own.
void* takePreparedBlock(std::size_t size);

// Has the kernel map, in one request, the whole pages inside [start,
// start + size) that are not mapped yet, ready to be written. Memory fresh
// from the kernel is otherwise mapped a page at a time as it is first
// touched, each page a trip into the kernel, several times slower in all on
// a virtual machine. Only for memory that is about to be written in full:
// a page mapped here counts as used. Where the kernel does not know the
// request, nothing happens and the pages map as they are touched.
void mapPagesAtOnce(void* start, std::size_t size);

}  // namespace platform
