// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/MainLayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <array>

namespace {

// Up to this outer width the voice chooser stretches from a fixed left instead of
// keeping its width at a fixed distance from the right edge.
constexpr int NarrowWindowWidth = 550;
constexpr int PauseButtonLeft = 323;

bool IsCollapsed(const MainLayoutControls &c) {
    return !c.panel->open;
}

std::array<QWidget *, 7> PanelControls(const MainLayoutControls &c) {
    return {c.按钮3, c.按钮5, c.按钮6, c.按钮7, c.按钮8, c.按钮9, c.分组框1};
}

void PlaceText(const MainLayoutControls &c, int cw, int ch) {
    if (IsCollapsed(c))
        c.文本->setGeometry(3, 34, cw - 6, ch - 150);
    else
        c.文本->setGeometry(3, 34, cw - 91, ch - 150);
}

void PlacePanel(const MainLayoutControls &c, int cw, int ch) {
    if (IsCollapsed(c)) {
        // Hidden where they stand: the next expansion places them anew.
        for (QWidget *control : PanelControls(c))
            control->hide();
        return;
    }
    for (QWidget *control : PanelControls(c))
        control->show();
    c.分组框1->setGeometry(cw - 83, ch - 382, 80, 260);
    const std::array<QPushButton *, 6> column = {c.按钮3, c.按钮5, c.按钮7,
                                                 c.按钮6, c.按钮9, c.按钮8};
    for (int row = 0; row < int(column.size()); ++row)
        column[row]->setGeometry(cw - 76, ch - 363 + 40 * row, 66, 25);
}

void PlaceBottomRows(const MainLayoutControls &c, int cw, int ch) {
    c.朗读->setGeometry(11, ch - 40, 145, 29);
    c.停止->setGeometry(170, ch - 40, 145, 29);
    c.按钮4->setGeometry(cw - 105, ch - 40, 92, 29);
    c.导出->setGeometry(cw - 105, ch - 70, 92, 20);
    c.标签3->setGeometry(10, ch - 70, 92, 20);
    c.速度->setGeometry(69, ch - 71, cw - 175, 25);
    c.分组框2->setGeometry(4, ch - 48, 318, 43);
    // In the free space between the frame of the reading buttons (its right edge at 322) and
    // 设置, one pixel clear of each; at the narrowest window that is under twenty pixels, where
    // the button shows only its icon.
    c.暂停->setGeometry(PauseButtonLeft, ch - 40, std::min(145, cw - 105 - 1 - PauseButtonLeft),
                        29);
}

} // namespace

void ApplyMainLayout(const MainLayoutControls &c) {
    QWidget &window = *c.window;
    // A minimised window keeps the size it had: nothing to place, no minimum to keep.
    if (window.isMinimized())
        return;
    const int cw = window.width();
    const int ch = window.height();

    PlaceText(c, cw, ch);
    // The status line is centred on the outer width, frame included.
    c.标签1->move((window.frameGeometry().width() - c.标签1->width()) / 2, c.标签1->y());
    c.助手->setGeometry(cw - 275, ch - 102, 266, 20);
    c.标签2->setGeometry(cw - 372, ch - 100, 94, 16);
    c.按钮1->setGeometry(11, ch - 107, 142, 29);
    c.按钮2->setGeometry(cw - 75, 2, 66, 30);
    PlacePanel(c, cw, ch);
    PlaceBottomRows(c, cw, ch);

    // Each change of size lays the whole window out again before this run goes on, so
    // every size below is read afresh.
    if (window.frameGeometry().height() <= MinimumWindowHeight)
        SetOuterSize(c, window.frameGeometry().width(), MinimumWindowHeight);
    if (window.frameGeometry().width() <= MinimumWindowWidth)
        SetOuterSize(c, MinimumWindowWidth, window.frameGeometry().height());

    if (window.frameGeometry().width() <= NarrowWindowWidth) {
        c.标签2->setGeometry(165, window.height() - 100, 94, 16);
        c.助手->setGeometry(261, window.height() - 102, window.width() - 270, 20);
    }
}

void SetOuterSize(const MainLayoutControls &c, int width, int height) {
    QWidget &window = *c.window;
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize client(width - frame.width(), height - frame.height());
    if (client == window.size())
        return;
    window.resize(client);
    // A shown window has just been laid out by the resize event this sent; a window not
    // shown yet gets that event only when it is shown, and its controls follow now.
    if (!window.isVisible())
        ApplyMainLayout(c);
}
