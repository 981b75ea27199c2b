// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

void WarmUpFonts() {
    // FcInit is safe to call from any thread, and Qt's own later call finds it done.
    FcInit();
}
