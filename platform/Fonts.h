// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// "微软雅黑" at a pixel height, falling back to the CJK fonts a Linux desktop has,
// so Chinese captions never render as boxes.
QFont YaHeiFont(int pixelHeight);
