// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LargeBlocks.h"

#include <malloc.h>

void KeepLargeBlocksMapped() {
    // The static initializer calls mallopt once per process; later calls do nothing.
    static const bool kept = [] { return mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1; }();
    (void)kept;
}
