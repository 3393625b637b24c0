#pragma once
// Giving freed memory back to the system. The allocator keeps what a
// program's lines were freed into for its own later use; after a long
// program is replaced by a short one that is hundreds of megabytes the
// process holds for nothing.
namespace trunovo::platform {

// Returns the allocator's free memory to the system where it can (a few
// milliseconds for a large heap): called after a long program is replaced.
void ReturnFreedMemory();

}  // namespace trunovo::platform
