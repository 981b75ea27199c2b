# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_speech_engine test_speech_engine.cpp SOUND TIMEOUT 120)
