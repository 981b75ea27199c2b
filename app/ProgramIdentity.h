// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names the program to Qt and the desktop: application name, organisation and version (the
// project's, from CMake), and the desktop entry the windows belong to. Call it once the
// application object exists.
void SetProgramIdentity();
