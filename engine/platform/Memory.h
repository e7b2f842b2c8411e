// How the process holds the memory that the game frees.
#pragma once

#include <chrono>

namespace engine {

/// From here on, a large block (a decoded picture, a file read whole) goes back to the system when it is
/// freed. Left to itself, the C library raises that threshold to the largest block freed so far, and then
/// keeps every block below it in its heap, where a picture freed among smaller blocks that live on is
/// never given back: after one visit to every window the heap held more free space than used.
void giveBackLargeBlocks();

/// Asks for the heap's free pages to go back to the system. Small blocks freed among blocks that live on
/// go back only so, and that takes some milliseconds, so it is put off to a frame that has them to spare.
void trimHeapSoon();
/// At the end of each frame, with the time its work took: trims the heap if a trim was asked for before
/// the frame and the frame left most of its time unused.
void trimHeapIfQuiet(std::chrono::steady_clock::duration frameWork);

}  // namespace engine
