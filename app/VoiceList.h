// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class SpeechSynth;

// Fills the voice chooser once, from the engine's list, and selects the first voice.
void FillVoiceList(SpeechSynth &speech, QComboBox &助手);
