// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_speech_engine/SpeechEngineTest.h"

// Runs every SpeechEngineTest slot as a test program without a GUI.
QTEST_GUILESS_MAIN(SpeechEngineTest)
