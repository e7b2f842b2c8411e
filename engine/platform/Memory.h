// How the process holds the memory that the game frees.
#pragma once

namespace engine {

/// From here on, a large block (a decoded picture, a file read whole) goes back to the system when it is
/// freed. Left to itself, the C library raises that threshold to the largest block freed so far, and then
/// keeps every block below it in its heap, where a picture freed among smaller blocks that live on is
/// never given back: after one visit to every window the heap held more free space than used.
void giveBackLargeBlocks();

}  // namespace engine
