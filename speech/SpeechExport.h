#pragma once

struct FileDialogUnit;
struct ReadingControls;
class SpeechSynth;

// Renders the bare content of the text box into a WAV file the user names. The window
// stays responsive: the handler waits in a modal progress dialog with a Cancel button
// and returns once the file is complete or the export was cancelled.
void OnExportClicked(const ReadingControls &controls, FileDialogUnit &声音, SpeechSynth &speech);
