// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_text_files/TextFilesTest.h"

void TextFilesTest::largeImportKeepsTheWindowAnsweringAndEndsWhole_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    // CR LF line ends and characters beyond the BMP, a pair of UTF-16 units each: the text
    // goes into the box in slices, and no cut may part them.
    const QString line = QStringLiteral("从前有座山😀，山里有座庙 Tovik 1.2 ") + FourByteText;
    QTest::newRow("UTF-8, CR LF") << (line + "\r\n").toUtf8() << line + "\n";
    QTest::newRow("GB18030, CR LF") << CodePage::Encode(line + "\r\n") << line + "\n";
}

// Tens of megabytes: while they come in, the window's event loop keeps turning, nothing typed
// gets into the box, and the box ends with exactly the file's text.
void TextFilesTest::largeImportKeepsTheWindowAnsweringAndEndsWhole() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    const int lines = 30'000'000 / int(line.size()) + 1;
    Workspace work;
    const QString path = work.WriteLongFile(line, lines);
    QPlainTextEdit *box = work.Text();

    // A clock on the window's thread: how often it had its turn, and the longest it waited.
    QElapsedTimer sinceTick;
    int ticks = 0;
    qint64 longestGap = 0;
    QTimer clock;
    clock.setInterval(10);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        ++ticks;
    });
    // Once the text has begun to come in, the user types, by keys and through an input method.
    bool typed = false;
    bool readOnlyMeanwhile = false;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (typed || !work.window->findChild<WindowWait *>() ||
            box->document()->characterCount() < 1000)
            return;
        typed = true;
        readOnlyMeanwhile = box->isReadOnly();
        QTest::keyClicks(box, QStringLiteral("typed"));
        QInputMethodEvent input;
        input.setCommitString(QStringLiteral("输入法"));
        QApplication::sendEvent(box, &input);
    });

    work.dialogs.fileAnswers << path;
    sinceTick.start();
    clock.start();
    QTest::mouseClick(work.Button("按钮1"), Qt::LeftButton);
    work.WaitForTheWork(120000);
    clock.stop();

    QVERIFY2(ticks > 20, qPrintable(QString::number(ticks)));
    QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
    QVERIFY(typed);
    QVERIFY(readOnlyMeanwhile);
    QVERIFY(!box->isReadOnly());
    QVERIFY(work.dialogs.boxes.isEmpty());
    QCOMPARE(box->blockCount(), lines + 1);
    QVERIFY(work.Content() == text.repeated(lines));
    // As if put in at once: nothing to undo, the cursor at the start.
    QVERIFY(!box->document()->isUndoAvailable());
    QCOMPARE(box->textCursor().position(), 0);
}
