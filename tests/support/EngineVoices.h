// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/VoiceCatalogue.h"

#include <QList>

// The voice list an engine offers on this machine, with the eSpeak voice behind each name,
// made from eSpeak's list the way the engine makes it. It borrows eSpeak for a moment, so it
// must be called while no engine holds it; empty when eSpeak has no data.
QList<VoiceChoice> VoiceChoicesOfThisMachine();
