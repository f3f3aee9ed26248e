/*
 * Asks for large pages over only the whole 2 MiB pages that lie inside a large block.
 */
#include "base/LargePages.h"

#include <cstdint>

#include <sys/mman.h>

void AdviseLargePages(void* data, qsizetype bytes)
{
#ifdef MADV_HUGEPAGE
    if (bytes < kLargeBlockBytes)
        return;
    constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down: a block at 1 MiB holding 8 MiB is advised from 2
    // MiB to 8 MiB.
    const std::uintptr_t begin = (first + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (first + static_cast<std::uintptr_t>(bytes)) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
