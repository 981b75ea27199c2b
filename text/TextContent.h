// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

// The content of the main text box, as the user typed it. Unlike toPlainText(), no-break
// spaces stay no-break spaces.
QString ContentOf(const QPlainTextEdit &box);

// Whether the box holds no character at all (blanks and line breaks count as content).
// Asks the document, so it costs nothing even for a text of many megabytes.
bool IsContentEmpty(const QPlainTextEdit &box);
