#include "platform/freed_memory.h"

#include <malloc.h>

namespace platform {

// The C runtime's heap keeps freed blocks for later allocations; compacting it gives the pages of
// those that are free whole back to the system.
void returnFreedMemory() {
    _heapmin();
}

} // namespace platform
