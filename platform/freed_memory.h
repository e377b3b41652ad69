#pragma once

namespace platform {

// Gives the pages of memory that the program has freed back to the system. The allocator keeps
// freed memory for later allocations, and a picture freed in the middle of its heap, or on a
// thread of Qt's pool, would otherwise stay with the process for the rest of the run.
void returnFreedMemory();

} // namespace platform
