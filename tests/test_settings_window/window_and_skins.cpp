// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_window/SettingsWindowTest.h"

// Each row is tagged with a control's object name, and the test finds that child by the tag, so a
// renamed control fails its row. Geometry is relative to the window, and an empty caption is
// expected for controls that show none.
void SettingsWindowTest::controlsAreAsDeclared_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    auto row = [](const char *unit, const QString &caption, int l, int t, int w, int h) {
        QTest::newRow(unit) << caption << QRect(l, t, w, h);
    };
    row("标签1", "选择皮肤：", 8, 8, 57, 18);
    row("组合框1", "", 67, 9, 221, 20);
    row("选择框1", "Aero特效", 297, 10, 70, 18);
    row("标签2", "朗读音量：", 6, 46, 53, 18);
    row("滑块条1", "", 62, 48, 229, 19);
    row("标签3", "当前音量：0", 291, 44, 84, 24);
    row("分组框1", "", 9, 62, 177, 46);
    row("按钮1", "确 定", 18, 73, 69, 29);
    row("按钮2", "应 用", 108, 73, 69, 29);
    row("按钮3", "取 消", 282, 73, 69, 29);
    row("标签4", "当前Tovik朗读助手 版本为： V1.2", 3, 108, 200, 20);
    row("标签5", "此版本为最高版本", 64, 144, 256, 16);
    // The last caption joins the home page with the contact number reduced to its digits alone.
    row("标签6",
        "请大家多多支持：" + ProductInfo::HomePage() + " QQ" +
            QString(ProductInfo::ContactPhone()).remove(QRegularExpression("[^0-9]")),
        56, 160, 344, 32);
}

// Captions are read by kind of control: a label's text, a button's or check box's text, or a group
// box's title. The list and slider carry no caption, so they must carry an accessible name
// instead.
void SettingsWindowTest::controlsAreAsDeclared() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Fixture f;
    SettingsWindow *window = f.OpenSettings();
    QVERIFY(window);
    // findChild searches the whole widget tree, so the control need not be a direct child of the
    // window.
    auto *control = window->findChild<QWidget *>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        QCOMPARE(box->title(), caption);
    // Screen readers announce the list and the slider by their captions.
    if (qobject_cast<QComboBox *>(control) || qobject_cast<QSlider *>(control))
        QVERIFY(!control->accessibleName().isEmpty());
}

// A fixed size shows as the minimum and maximum sizes being equal. With no parent widget the
// window is its own top level, and its title bar asks for the close button but not the minimise or
// maximise buttons.
void SettingsWindowTest::windowIsFixedModelessAndOwnedByNobody() {
    Fixture f;
    SettingsWindow *window = f.OpenSettings();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("设置"));
    QCOMPARE(window->size(), QSize(380, 213));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Modeless: the main window stays usable beside it.
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // No modal widget is active, and the main window still accepts a button and text edits while
    // this window is open.
    QVERIFY(f.window->Controls().按钮4->isEnabled());
    f.window->Controls().文本->setPlainText(QStringLiteral("同时可用"));
    QCOMPARE(f.window->Controls().文本->toPlainText(), QStringLiteral("同时可用"));

    // The list mirrors the catalogue name for name and in order, so a list index equals a skin
    // number.
    QStringList names;
    for (int i = 0; i < window->组合框1->count(); ++i)
        names << window->组合框1->itemText(i);
    QStringList catalogue;
    for (const SkinEntry &entry : SkinCatalogue())
        catalogue << entry.name.toString();
    QCOMPARE(names, catalogue);
    QVERIFY(!window->组合框1->isEditable());

    QCOMPARE(window->滑块条1->orientation(), Qt::Horizontal);
    // Positions 1..101 stand for volumes 0..100, with one step per arrow key and five per page
    // key.
    QCOMPARE(window->滑块条1->minimum(), 1);
    QCOMPARE(window->滑块条1->maximum(), 101);
    QCOMPARE(window->滑块条1->pageStep(), 5);
    QCOMPARE(window->滑块条1->singleStep(), 1);
    QVERIFY(window->按钮1->isDefault());
    QVERIFY(window->按钮3->isDefault());
    QVERIFY(!window->按钮2->isDefault());

    // "Aero特效" cannot be ticked, neither by mouse nor by keyboard.
    QVERIFY(!window->选择框1->isEnabled());
    // Clicks and Space on a disabled check box are ignored, so it stays unchecked.
    QTest::mouseClick(window->选择框1, Qt::LeftButton);
    QTest::keyClick(window->选择框1, Qt::Key_Space);
    QVERIFY(!window->选择框1->isChecked());

    // Walks the focus chain from the list, skipping widgets whose focus policy lacks Tab focus, to
    // collect the first five that Tab would visit, in the order Tab visits them.
    QList<QWidget *> chain;
    QWidget *focus = window->组合框1;
    // The loop's step moves past the widget just collected before the inner loop skips the ones
    // Tab cannot reach.
    for (int i = 0; i < 5; ++i, focus = focus->nextInFocusChain()) {
        while (!(focus->focusPolicy() & Qt::TabFocus))
            focus = focus->nextInFocusChain();
        chain << focus;
    }
    QCOMPARE(chain, (QList<QWidget *>{window->组合框1, window->滑块条1, window->按钮1,
                                      window->按钮2, window->按钮3}));
}

// An unsaved choice is made and the main window is activated. Pressing the button again must
// return the same window, activate it and keep index 9, with exactly one visible settings window
// among the top-level widgets.
void SettingsWindowTest::secondClickOnTheButtonBringsTheOpenWindowForward() {
    Fixture f;
    SettingsWindow *first = f.OpenSettings();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->组合框1->setCurrentIndex(9);
    f.window->activateWindow();
    // QTRY_COMPARE retries until the window system has carried out the activation.
    QTRY_COMPARE(QApplication::activeWindow(), f.window.data());
    SettingsWindow *second = f.OpenSettings();
    QCOMPARE(second, first);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    // Not made anew: the unsaved choice is still there.
    QCOMPARE(first->组合框1->currentIndex(), 9);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(
                 windows.begin(), windows.end(),
                 [](QWidget *w) { return qobject_cast<SettingsWindow *>(w) && w->isVisible(); }),
             1);
}

// Rows give what is stored before start, the level the recording mixer reports, and the expected
// slider position, label and list index. A stored volume wins over the mixer, is clamped to
// 0..100, and unreadable text counts as 0. A stored skin selects its list entry, while text that
// names none (abc, 33, -1) leaves the list at -1.
void SettingsWindowTest::openingShowsStoredVolumeAndTheSkinInEffect_data() {
    QTest::addColumn<StoredText>("skin");
    QTest::addColumn<StoredText>("volume");
    QTest::addColumn<int>("systemLevel"); // what the mixer reads; -1 when it cannot tell
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("listIndex");
    // Never stored: the system's own volume, truncated like every conversion (70 % is
    // 45874 on the 0..65535 scale, 70.6 steps of 650).
    QTest::newRow("nothing stored, system at 70 %")
        << StoredText() << StoredText() << 45874 << 71 << "当前音量：70" << 0;
    // 65535 / 650 is 100.8, truncated to 100, which gives position 101.
    QTest::newRow("nothing stored, system at full")
        << StoredText() << StoredText() << 65535 << 101 << "当前音量：100" << 0;
    // An unknown level shows as volume 0 at position 1.
    QTest::newRow("nothing stored, mixer cannot tell")
        << StoredText() << StoredText() << -1 << 1 << "当前音量：0" << 0;
    QTest::newRow("50, 清爽白蓝") << StoredText("32") << StoredText("50") << 45874 << 51
                                  << "当前音量：50" << 32;
    QTest::newRow("500 held at the top")
        << StoredText("5") << StoredText("500") << -1 << 101 << "当前音量：100" << 5;
    QTest::newRow("-3 held at the bottom")
        << StoredText("0") << StoredText("-3") << -1 << 1 << "当前音量：0" << 0;
    QTest::newRow("abc, no skin") << StoredText("abc") << StoredText("abc") << 45874 << 1
                                  << "当前音量：0" << -1;
    // Volume 7 opens at position 8, and the level of -1 is never read because a volume is stored.
    QTest::newRow("33, no skin") << StoredText("33") << StoredText("7") << -1 << 8 << "当前音量：7"
                                 << -1;
    QTest::newRow("-1, no skin") << StoredText("-1") << StoredText("100") << -1 << 101
                                 << "当前音量：100" << -1;
}

// The mixer's level is set and the log cleared after start-up, so only the calls made by opening
// are seen. storedBefore records the file so that any write made by opening is caught.
void SettingsWindowTest::openingShowsStoredVolumeAndTheSkinInEffect() {
    QFETCH(StoredText, skin);
    QFETCH(StoredText, volume);
    QFETCH(int, systemLevel);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(int, listIndex);
    Fixture f(skin, volume);
    f.dir.mixers.log->level = systemLevel;
    f.dir.mixers.log->calls.clear();
    const StoredText storedBefore = f.Stored("Sound", "size");
    SettingsWindow *window = f.OpenSettings();
    QCOMPARE(window->滑块条1->value(), position);
    QCOMPARE(window->标签3->text(), label);
    QCOMPARE(window->组合框1->currentIndex(), listIndex);
    // Opening neither sets the mixer nor writes the file; the mixer is only asked for its
    // level when no volume was ever stored.
    const QStringList reading = {"MixerOpen", "MixerLevel", "MixerClose"};
    QCOMPARE(f.dir.mixers.log->calls, volume ? QStringList() : reading);
    QCOMPARE(f.Stored("Sound", "size"), storedBefore);
    QCOMPARE(f.Stored("Skin", "qvt"), skin);
}

// Rows run actions on an open window: "pick N" sets the list index (-1 clears the choice), 应用, 确定
// and 取消 press buttons, and Esc and the close box shut the window. The outcome is the skin in
// effect (-1 for none), the stored skin text, the skin after a restart, and how many skins the
// actions attached. 确定 stores the list index as it stands, so with no choice it stores -1 while
// the skin in effect stays until the restart.
void SettingsWindowTest::skinButtonSequences_data() {
    QTest::addColumn<StoredText>("stored");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("inEffect"); // -1: no skin
    QTest::addColumn<StoredText>("storedAfter");
    QTest::addColumn<int>("atRestart");
    QTest::addColumn<int>("attaches"); // skins handed to the engine by the actions
    auto row = [](const char *name, StoredText stored, QStringList actions, bool open, int effect,
                  StoredText after, int restart, int attaches) {
        QTest::newRow(name) << stored << actions << open << effect << after << restart << attaches;
    };
    row("应用 puts QQ2008 in effect, window stays, nothing written", StoredText("5"),
        {"pick 1", "应用"}, true, 1, StoredText("5"), 5, 1);
    row("应用 then 取消: the applied skin stays for the run", StoredText("5"),
        {"pick 1", "应用", "取消"}, false, 1, StoredText("5"), 5, 1);
    // The skin in effect is handed to the engine again at every press.
    row("应用 twice on the skin in effect", StoredText("3"), {"应用", "应用"}, true, 3,
        StoredText("3"), 3, 2);
    row("确定 on QQ2008 stores 1 and closes", StoredText(), {"pick 1", "确定"}, false, 1,
        StoredText("1"), 1, 1);
    row("确定 on 木头框 stores 5", StoredText("0"), {"pick 5", "确定"}, false, 5, StoredText("5"),
        5, 1);
    row("应用 one skin, 确定 another", StoredText("2"), {"pick 8", "应用", "pick 26", "确定"},
        false, 26, StoredText("26"), 26, 2);
    row("choice then 取消 changes nothing", StoredText("5"), {"pick 8", "取消"}, false, 5,
        StoredText("5"), 5, 0);
    row("choice then Esc changes nothing", StoredText("5"), {"pick 8", "Esc"}, false, 5,
        StoredText("5"), 5, 0);
    row("choice then the close box changes nothing", StoredText("5"), {"pick 8", "close box"},
        false, 5, StoredText("5"), 5, 0);
    // "05" selects no entry, so the list opens at -1 and 确定 writes that value.
    row("unrecognised stored skin: 确定 without a choice stores -1", StoredText("05"), {"确定"},
        false, -1, StoredText("-1"), -1, 1);
    row("no choice: 应用 attaches the unchanged skin", StoredText("7"), {"pick -1", "应用"}, true,
        7, StoredText("7"), 7, 1);
    row("no choice: 确定 keeps the skin and stores -1", StoredText("7"), {"pick -1", "确定"}, false,
        7, StoredText("-1"), -1, 1);
}

// The LayerCalls log starts only after opening, so only the attaches made by the actions count. An
// unknown action text fails the row.
void SettingsWindowTest::skinButtonSequences() {
    QFETCH(StoredText, stored);
    QFETCH(QStringList, actions);
    QFETCH(bool, stillOpen);
    QFETCH(int, inEffect);
    QFETCH(StoredText, storedAfter);
    QFETCH(int, atRestart);
    QFETCH(int, attaches);
    Fixture f(stored);
    SettingsWindow *window = f.OpenSettings();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    LayerCalls log(f.facilities);
    for (const QString &action : actions) {
        if (action.startsWith(QStringLiteral("pick ")))
            window->组合框1->setCurrentIndex(action.mid(5).toInt());
        else if (action == QStringLiteral("应用"))
            QTest::mouseClick(window->按钮2, Qt::LeftButton);
        else if (action == QStringLiteral("确定"))
            QTest::mouseClick(window->按钮1, Qt::LeftButton);
        else if (action == QStringLiteral("取消"))
            QTest::mouseClick(window->按钮3, Qt::LeftButton);
        else if (action == QStringLiteral("Esc"))
            QTest::keyClick(window, Qt::Key_Escape);
        else if (action == QStringLiteral("close box"))
            QVERIFY(window->close()); // what the title bar's close box asks for
        else
            QFAIL(qPrintable(action));
    }
    if (stillOpen) {
        // Time passes on purpose: a window on its way out would be gone by then.
        QTest::qWait(100);
        // After the wait the same window must still be the one registered as open.
        QCOMPARE(OpenSettingsWindow(), window);
        QVERIFY(window->isVisible());
    } else {
        QVERIFY(WaitClosed());
    }
    // The skin in effect is read from the engine and checked against the application's style
    // sheet.
    QCOMPARE(f.SkinInEffect(), inEffect);
    QCOMPARE(f.Stored("Skin", "qvt"), storedAfter);
    QCOMPARE(log.skins.size(), attaches);
    // The last skin handed over must be the one the engine now holds.
    if (!log.skins.isEmpty())
        QCOMPARE(log.skins.last(), f.facilities.skins->AttachedResource());

    // Opened again, the list shows the skin in effect, stored or not.
    if (!stillOpen) {
        SettingsWindow *again = f.OpenSettings();
        // Reopening selects by the skin in effect; for example, it shows 7 in the row where 确定 is
        // pressed with no choice, even though -1 is stored.
        QCOMPARE(again->组合框1->currentIndex(), inEffect);
        again->close();
        QVERIFY(WaitClosed());
    }
    // Restart resets the engine to the platform look and opens the main window again, so only the
    // stored text decides atRestart.
    f.Restart();
    QCOMPARE(f.SkinInEffect(), atRestart);
}
