# SPDX-License-Identifier: GPL-3.0-or-later
tovik_add_test(test_speech_engine test_speech_engine.cpp test_speech_engine/SpeechEngineTest.h
               test_speech_engine/engine_lifetime.cpp test_speech_engine/pure_parts.cpp
               test_speech_engine/rendering.cpp test_speech_engine/sound_output.cpp
               test_speech_engine/voices.cpp SOUND TIMEOUT 120)
