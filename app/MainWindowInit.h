#pragma once

class MainWindow;

// Prepares the main window once, after its controls exist and before it is first shown.
void OnMainWindowCreated(MainWindow &window);
