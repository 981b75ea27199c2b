// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps every block of a megabyte or more in memory mappings of its own, from now on for the
// whole process. glibc's malloc otherwise raises that limit after the first large block is
// freed, up to 32 MB, and a buffer below it that grows (the text box's document taking in
// hundreds of megabytes) is then copied at every doubling, page faults and all, holding its
// thread for a tenth of a second and more each time; a mapped block grows by moving its
// pages, which costs next to nothing. Harmless when repeated.
void KeepLargeBlocksMapped();
