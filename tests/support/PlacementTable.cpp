/*
 * Builds the expected geometry of each named control of the main window from its frame width and
 * client size, then checks the live window against it. PlacementTable maps object names to
 * rectangles and adds the side panel's rows only when expanded. VerifyPlacement finds each name
 * with findChild and compares geometry exactly, then checks the panel's visibility, that 暂停
 * overlaps nothing shown, and 按钮2's caption.
 */
#include "support/PlacementTable.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {
// The panel's controls must exist in both states and be hidden exactly when the window is not
// expanded.
const char *const PanelUnits[] = {"按钮3", "按钮5", "按钮6", "按钮7", "按钮8", "按钮9", "分组框1"};
} // namespace

std::map<QString, QRect> PlacementTable(int w, int cw, int ch, bool expanded) {
    // The frame width picks the layout of 助手 and 标签2: up to 550 they sit at fixed x, above it at
    // the right edge, so cw = 700 puts 助手 at x 425.
    const bool narrow = w <= 550;
    std::map<QString, QRect> rows = {
        {"文本", {3, 34, cw - (expanded ? 91 : 6), ch - 150}},
        {"标签1", {(w - 253) / 2, 5, 253, 24}},
        {"助手", narrow ? QRect(261, ch - 102, cw - 270, 20) : QRect(cw - 275, ch - 102, 266, 20)},
        {"标签2", narrow ? QRect(165, ch - 100, 94, 16) : QRect(cw - 372, ch - 100, 94, 16)},
        {"按钮1", {11, ch - 107, 142, 29}},
        {"按钮2", {cw - 75, 2, 66, 30}},
        {"朗读", {11, ch - 40, 145, 29}},
        {"停止", {170, ch - 40, 145, 29}},
        {"暂停", {323, ch - 40, std::min(145, cw - 429), 29}},
        {"按钮4", {cw - 105, ch - 40, 92, 29}},
        {"导出", {cw - 105, ch - 70, 92, 20}},
        {"标签3", {10, ch - 70, 92, 20}},
        {"速度", {69, ch - 71, cw - 175, 25}},
        {"分组框2", {4, ch - 48, 318, 43}},
    };
    if (expanded) {
        rows["分组框1"] = {cw - 83, ch - 382, 80, 260};
        rows["按钮3"] = {cw - 76, ch - 363, 66, 25};
        rows["按钮5"] = {cw - 76, ch - 323, 66, 25};
        rows["按钮7"] = {cw - 76, ch - 283, 66, 25};
        rows["按钮6"] = {cw - 76, ch - 243, 66, 25};
        rows["按钮9"] = {cw - 76, ch - 203, 66, 25};
        rows["按钮8"] = {cw - 76, ch - 163, 66, 25};
    }
    return rows;
}

void VerifyPlacement(const QWidget &window, bool expanded) {
    const auto rows =
        PlacementTable(window.frameGeometry().width(), window.width(), window.height(), expanded);
    // std::map yields the rows in name order, and the first failed check returns from this
    // function, so later rows go unchecked.
    for (const auto &[unit, place] : rows) {
        const QWidget *control = window.findChild<QWidget *>(unit);
        QVERIFY2(control, qPrintable(unit));
        QVERIFY2(control->geometry() == place,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, the table says %6,%7 %8x%9")
                                .arg(unit)
                                .arg(control->x())
                                .arg(control->y())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    }
    for (const char *unit : PanelUnits) {
        const QWidget *control = window.findChild<QWidget *>(QString::fromUtf8(unit));
        QVERIFY2(control && control->isHidden() == !expanded, unit);
    }
    // The pause button was added to a row that had no room set aside for it.
    const QWidget *pause = window.findChild<QWidget *>(QStringLiteral("暂停"));
    // The table caps 暂停's width at cw - 429, so cw = 500 gives 71, and a cw of 429 or less would
    // give no positive width.
    QVERIFY(pause && pause->width() > 0);
    // Only direct children that are shown and are not windows of their own are compared against
    // 暂停.
    for (const QObject *child : window.children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        if (!control || control == pause || control->isHidden() || control->isWindow())
            continue;
        QVERIFY2(!control->geometry().intersects(pause->geometry()),
                 qPrintable(QStringLiteral("暂停 overlaps %1").arg(control->objectName())));
    }
    const QString caption = window.findChild<QPushButton *>(QStringLiteral("按钮2"))->text();
    QCOMPARE(caption,
             expanded ? QStringLiteral("附加功能\r\n←←←←") : QStringLiteral("附加功能\r\n→→→→"));
}
