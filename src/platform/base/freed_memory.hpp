#pragma once
// Handing memory the program has freed back to the system. The allocator keeps freed pages for
// later use; start-up frees a good deal it will never need again (the level table's workings,
// the scene file, the loader threads' arenas), which would otherwise stay resident for the run.
namespace vt {

/// Returns the freed memory of every allocator arena to the system; true when any was returned.
bool returnFreedMemory();

}  // namespace vt
