#pragma once

namespace peach {

/// Large blocks (textures, decoded pictures) come and go with the screens. Each gets memory of its own from the system
/// and gives it back when freed, so that the heap is not left with holes of their size.
void keepLargeBlocksApart();

/// Hands the memory that the heap holds free back to the system, so that what a screen used is not kept after it.
void giveBackFreedMemory();

}  // namespace peach
