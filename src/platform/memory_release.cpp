/*
 * Trims the glibc heap on request; does nothing under other C libraries.
 */
#include "platform/memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace trunovo::platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace trunovo::platform
