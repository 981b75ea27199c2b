#pragma once

#include <QRect>
#include <QString>

#include <map>

class QWidget;

// The placement table of the main window: where each control stands for an outer width W
// and a client area CW x CH, with the panel open or closed. Panel controls appear only when
// open.
std::map<QString, QRect> PlacementTable(int w, int cw, int ch, bool expanded);

// Checks every control of the main window against the table for its current sizes, the
// panel's controls shown or hidden and the caption of 按钮2; a difference fails the running
// test.
void VerifyPlacement(const QWidget &window, bool expanded);
