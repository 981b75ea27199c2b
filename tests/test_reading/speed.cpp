// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading/ReadingTest.h"

// Checks the speed slider: each position's engine rate and status caption, the stored setting, a
// change made during a reading, and the value restored at start-up. RateForPosition is checked
// directly and through the slider, where one move sends a single SetRate call, shows the caption
// and stores the position under QVT/QVT. At start-up the stored value reaches the engine without a
// speed caption and without the settings file being written.
void ReadingTest::speedPositionsGiveTheirRatesCaptionsAndStoredValue_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("caption");
    const struct {
        int position, rate;
        const char *caption;
    } rows[] = {
        {1, -12, "朗读速度：-24"}, {2, -11, "朗读速度：-23"},     {3, -11, "朗读速度：-22"},
        {4, -10, "朗读速度：-21"}, {22, -1, "朗读速度：-3"},      {23, -1, "朗读速度：-2"},
        {24, 0, "朗读速度：-1"},   {25, 0, "朗读速度：正常速度"}, {26, 0, "朗读速度：1"},
        {27, 0, "朗读速度：2"},    {28, 1, "朗读速度：3"},        {30, 1, "朗读速度：5"},
        {31, 2, "朗读速度：6"},    {46, 7, "朗读速度：21"},       {48, 7, "朗读速度：23"},
        {49, 8, "朗读速度：24"},   {50, 8, "朗读速度：25"},
    };
    // The caption number is the position minus 25, with 25 itself shown as normal speed: position
    // 1 shows -24 and position 26 shows 1.
    for (const auto &row : rows)
        QTest::addRow("%d", row.position)
            << row.position << row.rate << QString::fromUtf8(row.caption);
}

void ReadingTest::speedPositionsGiveTheirRatesCaptionsAndStoredValue() {
    QFETCH(int, position);
    QFETCH(int, rate);
    QFETCH(QString, caption);
    QCOMPARE(RateForPosition(position), rate);

    Fixture f;
    // Come from another position so the slider reports a change.
    f.window->Controls().速度->setValue(position == 10 ? 11 : 10);
    f.speech.calls.clear();
    f.window->Controls().速度->setValue(position);
    QCOMPARE(f.speech.calls, QStringList{QStringLiteral("SetRate:%1").arg(rate)});
    QCOMPARE(f.Status(), caption);
    QCOMPARE(StoredSpeed(f), QString::number(position));
}

void ReadingTest::speedMovesDuringAReading() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.window->Controls().速度->setValue(30);
    f.click(f.window->Controls().朗读);
    QCOMPARE(f.Status(), Reading);
    // One page step down by the keyboard, as a user would.
    f.window->Controls().速度->setFocus();
    // A page step from 30 lands on 25, whose rate is 0.
    QTest::keyClick(f.window->Controls().速度, Qt::Key_PageDown);
    QCOMPARE(f.window->Controls().速度->value(), 25);
    QCOMPARE(f.speech.rate, 0);
    QCOMPARE(f.Status(), NormalSpeedText);
    QCOMPARE(StoredSpeed(f), QStringLiteral("25"));
    // A mouse move replaces the speed caption with the reading status again.
    RefreshReadingStatus(f.window->Reading(), StatusTrigger::MouseMoved);
    QCOMPARE(f.Status(), Reading);
}

void ReadingTest::storedSpeedReachesTheEngineQuietlyAtStartUp_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    QTest::newRow("50") << "50" << 50;
    QTest::newRow("13") << "13" << 13;
    // Values out of range or unreadable land at an end: 0 and "abc" give 1, 99 gives 50.
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("abc") << "abc" << 1;
    QTest::newRow("99") << "99" << 50;
    QTest::newRow("missing: the normal speed") << QString() << 25;
}

void ReadingTest::storedSpeedReachesTheEngineQuietlyAtStartUp() {
    QFETCH(QString, stored);
    QFETCH(int, position);
    // The window is not opened yet, so the setting can be written before start-up reads it.
    TestWindow f({.open = false});
    if (!stored.isNull())
        QVERIFY(IniFile::Write(f.dir.paths.SettingsFile(), "QVT", "QVT", stored));
    QByteArray fileBefore;
    if (QFile file(f.dir.paths.SettingsFile()); file.open(QIODevice::ReadOnly))
        fileBefore = file.readAll();

    MainWindow &window = f.Open();
    QCOMPARE(window.Controls().速度->value(), position);
    QCOMPARE(f.speech.rate, RateForPosition(position));
    QVERIFY(f.speech.calls.contains(QStringLiteral("SetRate:%1").arg(RateForPosition(position))));
    QVERIFY(!f.Status().startsWith(QStringLiteral("朗读速度")));
    QByteArray fileAfter;
    if (QFile file(f.dir.paths.SettingsFile()); file.open(QIODevice::ReadOnly))
        fileAfter = file.readAll();
    // Start-up does not write the setting back.
    QCOMPARE(fileAfter, fileBefore);
}
