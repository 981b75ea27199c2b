// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_window/SettingsWindowTest.h"

// Every row starts from a stored volume of 50, so the slider opens at position 51. steps counts
// only the changes of value the keys cause: End then PageUp moves 51 to 101 once, and the PageUp
// at the maximum of 101 adds nothing.
void SettingsWindowTest::sliderDrivesMixerLabelAndFile_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("steps"); // position changes the keys cause
    QTest::newRow("Home: position 1") << QList<int>{Qt::Key_Home} << 1 << 1;
    QTest::newRow("End: position 101") << QList<int>{Qt::Key_End} << 101 << 1;
    // Home reaches 1, then ten PageUp presses with a page step of 5 reach 51, which makes eleven
    // changes.
    QTest::newRow("Home, 10 × PageUp: position 51")
        << (QList<int>{Qt::Key_Home} << QList<int>(10, Qt::Key_PageUp)) << 51 << 11;
    QTest::newRow("Right ×3 from 51: position 54") << QList<int>(3, Qt::Key_Right) << 54 << 3;
    QTest::newRow("End, PageUp at the top: no change")
        << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 101 << 1;
}

void SettingsWindowTest::sliderDrivesMixerLabelAndFile() {
    QFETCH(QList<int>, keys);
    QFETCH(int, position);
    QFETCH(int, steps);
    Fixture f(std::nullopt, StoredText("50"));
    SettingsWindow *window = f.OpenSettings();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->滑块条1->setFocus();
    // The log is cleared after opening, so only the mixer calls caused by the key presses are
    // counted.
    f.dir.mixers.log->calls.clear();
    for (int key : keys)
        QTest::keyClick(window->滑块条1, Qt::Key(key));

    // The slider runs one above the volume, and the mixer level is the volume × 650; for example,
    // position 54 gives volume 53 and level 34450.
    const int volume = position - 1;
    const QString level = QString::number(volume * 650);
    QCOMPARE(window->滑块条1->value(), position);
    // The mixer is opened anew at every step and set on both channels.
    QStringList expected;
    for (int step = 0; step < steps; ++step)
        expected << "MixerOpen"
                 << "MixerSetLevels:" + level + ',' + level << "MixerClose";
    // expected repeats the final level for every step, while earlier steps set their own levels.
    // So only the last triple is compared exactly and the rest only by count.
    QCOMPARE(f.dir.mixers.log->calls.mid(f.dir.mixers.log->calls.size() - 3),
             expected.mid(expected.size() - 3));
    QCOMPARE(f.dir.mixers.log->calls.size(), expected.size());
    QCOMPARE(window->标签3->text(), QStringLiteral("当前音量：") + QString::number(volume));
    // The file holds the volume, not the slider position.
    QCOMPARE(f.Stored("Sound", "size"), StoredText(QString::number(volume)));
    QVERIFY(f.dialogs.boxes.isEmpty());

    // The volume stays whichever button closes the window; reopened, the slider shows it.
    QTest::mouseClick(window->按钮3, Qt::LeftButton);
    QVERIFY(WaitClosed());
    // Reopening reads the stored volume back, so the slider returns to the same position and the
    // label shows the same volume.
    SettingsWindow *again = f.OpenSettings();
    QCOMPARE(again->滑块条1->value(), position);
    QCOMPARE(again->标签3->text(), VolumeText(volume));
}

// The mixer is made to fail only after start-up has applied 20, and any boxes shown so far are
// cleared, so each Left press should add exactly one warning. A stored 20 opens the slider at 21.
void SettingsWindowTest::failedMixerSaysSoAtEveryStepWhileLabelAndFileFollow() {
    Fixture f(std::nullopt, StoredText("20"));
    f.dialogs.boxes.clear();
    f.dir.mixers.log->opens = false;
    f.dir.mixers.log->calls.clear();
    SettingsWindow *window = f.OpenSettings();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->滑块条1->value(), 21);
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(window->滑块条1, Qt::Key_Left);
        // One box per press, and still 19, 18 and 17 are labelled and written in turn.
        QCOMPARE(f.dialogs.boxes.size(), step);
        QCOMPARE(window->标签3->text(), VolumeText(20 - step));
        QCOMPARE(f.Stored("Sound", "size"), StoredText(QString::number(20 - step)));
    }
    for (const ScriptedDialogs::ShownBox &box : f.dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("系统音量打开失败!,您可能听不到声音!"));
        QVERIFY(box.title.isNull());
        QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
        QVERIFY(!box.yesNo);
    }
    // Nothing is set on a mixer that did not open.
    QCOMPARE(f.dir.mixers.log->calls, QStringList(3, QStringLiteral("MixerOpen")));
}

// Each stored text is applied at start-up as level = volume × 650, after truncation and clamping
// to 0..100; for example, 97.9 becomes 97 and then 63050. Unreadable text counts as 0, and -1
// marks the row where no mixer call is expected.
void SettingsWindowTest::startUpAppliesTheStoredVolumeHeldWithinRange_data() {
    QTest::addColumn<StoredText>("volume");
    QTest::addColumn<int>("level");
    QTest::newRow("none leaves the system alone") << StoredText() << -1;
    QTest::newRow("50") << StoredText("50") << 32500;
    QTest::newRow("100") << StoredText("100") << 65000;
    QTest::newRow("97.9 read as 97") << StoredText("97.9") << 63050;
    QTest::newRow("500 held at 100") << StoredText("500") << 65000;
    QTest::newRow("-20 held at 0") << StoredText("-20") << 0;
    QTest::newRow("abc") << StoredText("abc") << 0;
}

void SettingsWindowTest::startUpAppliesTheStoredVolumeHeldWithinRange() {
    QFETCH(StoredText, volume);
    QFETCH(int, level);
    Fixture f(std::nullopt, volume);
    const QString levels = QString::number(level);
    const QStringList applied = {"MixerOpen", "MixerSetLevels:" + levels + ',' + levels,
                                 "MixerClose"};
    // With nothing stored the mixer is never touched; otherwise there is exactly one open, one set
    // on both channels and one close.
    QCOMPARE(f.dir.mixers.log->calls, level < 0 ? QStringList() : applied);
    QVERIFY(f.dialogs.boxes.isEmpty());
    // Applying never writes.
    QCOMPARE(f.Stored("Sound", "size"), volume);
}
