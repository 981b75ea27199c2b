// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pinyin/MandarinData.h"
#include "platform/Paths.h"
#include "soundfiles/ParallelRender.h"

#include <QString>

// What the build links beside every test program, as an install puts it beside the program:
// the reading table and the render helper.
inline QString ReadingTableBesideTest() {
    return MandarinData::TablePath(ExecutableFolder());
}

inline RenderHelpers RenderHelpersBesideTest() {
    return RenderHelpers::BesideProgram(ExecutableFolder());
}
