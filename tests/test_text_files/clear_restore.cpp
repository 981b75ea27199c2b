// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_text_files/TextFilesTest.h"

// Steps: "type:TEXT" replaces the content as the user would, "clear" and "restore"
// click the panel buttons, "read" starts a reading, "restart" opens a new window over the
// same program directory.
void TextFilesTest::clearAndRestore_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("restore brings the cleared text back")
        << QStringList{"type:abc\n朗读", "clear", "restore"} << QStringLiteral("abc\n朗读");
    QTest::newRow("restoring twice gives the same text")
        << QStringList{"type:abc", "clear", "restore", "type:x", "restore"} << "abc";
    QTest::newRow("across a restart")
        << QStringList{"type:重新启动后还在", "clear", "restart", "restore"} << "重新启动后还在";
    QTest::newRow("no backup yet empties the box") << QStringList{"type:abc", "restore"} << "";
    QTest::newRow("clearing an empty box loses the earlier backup")
        << QStringList{"type:abc", "clear", "clear", "type:x", "restore"} << "";
    QTest::newRow("only the second of two clears is kept")
        << QStringList{"type:first", "clear", "type:second", "clear", "restore"} << "second";
    QTest::newRow("a reading after the clear stores its own text")
        << QStringList{"type:cleared", "clear", "type:read aloud", "read", "restore"}
        << "read aloud";
}

void TextFilesTest::clearAndRestore() {
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    Workspace work;
    for (const QString &step : steps) {
        if (step.startsWith(QStringLiteral("type:"))) {
            work.Type(step.mid(5));
        } else if (step == QStringLiteral("clear")) {
            work.ClickOnPanel("按钮6");
            QCOMPARE(work.Content(), QString());
        } else if (step == QStringLiteral("restore")) {
            work.ClickOnPanel("按钮7");
        } else if (step == QStringLiteral("read")) {
            work.Click("朗读");
            QVERIFY(!work.speech.lastSpoken.isEmpty());
        } else if (step == QStringLiteral("restart")) {
            work.Restart();
        }
    }
    QCOMPARE(work.Content(), expected);
    QVERIFY(work.dialogs.boxes.isEmpty());
}

void TextFilesTest::clearStoresTheBackupAndFocusesTheText() {
    Workspace work;
    work.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(work.window));
    work.Text()->setPlainText(QStringLiteral("abc"));
    work.ClickOnPanel("按钮6");
    QCOMPARE(work.Content(), QString());
    QCOMPARE(QApplication::focusWidget(), work.Text());
    QCOMPARE(IniFile::Read(work.dir.file(QStringLiteral("encounter/qvt.ini")),
                           QStringLiteral("LOVE"), QStringLiteral("qvt")),
             QStringLiteral("97,98,99"));

    // Restoring leaves the focus where the click put it.
    work.ClickOnPanel("按钮7");
    QCOMPARE(work.Content(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), work.Button("按钮7"));
}

void TextFilesTest::clearOfALongTextKeepsTheWindowAnsweringAndLosesNothing() {
    Workspace work;
    const QString novel = QStringLiteral("第一章 很长的小说，读了又读。\n").repeated(300000);
    work.Text()->setPlainText(novel);
    work.Click("按钮2"); // open the panel first: only the clear's own wait is watched
    // While the backup is written, events go on; a text put in then is not thrown away.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTimer::singleShot(50, [&] { work.Text()->setPlainText(QStringLiteral("导入的新文字")); });
    work.ClickOnPanel("按钮6");
    QVERIFY2(ticks > 0, "the window did not answer while the backup was written");
    QCOMPARE(work.Content(), QStringLiteral("导入的新文字"));
    QVERIFY(!work.Text()->isReadOnly());
    QCOMPARE(LoadTextBackupAndWait(work.dir.paths), novel);

    // Without interference the long text is cleared and comes back whole.
    work.Text()->setPlainText(novel);
    work.ClickOnPanel("按钮6");
    QCOMPARE(work.Content(), QString());
    work.ClickOnPanel("按钮7");
    QCOMPARE(work.Content(), novel);
}

void TextFilesTest::clearWithoutABackupKeepsTheText_data() {
    QTest::addColumn<bool>("withEncounter");
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("missing encounter folder") << false << "";
    QTest::newRow("a folder where the backup file should be") << true << "folder";
    QTest::newRow("full disk keeps the earlier backup") << true << "full disk";
}

void TextFilesTest::clearWithoutABackupKeepsTheText() {
    QFETCH(bool, withEncounter);
    QFETCH(QString, obstacle);
    Workspace work(withEncounter);
    const QString encounter = work.dir.file(QStringLiteral("encounter"));
    if (obstacle == QStringLiteral("folder"))
        QVERIFY(QDir(encounter).mkdir(QStringLiteral("qvt.ini")));
    std::unique_ptr<TmpfsMount> disk;
    QString earlier;
    if (obstacle == QStringLiteral("full disk")) {
        // A tiny tmpfs, so that a write fails for want of room.
        disk = std::make_unique<TmpfsMount>(encounter, QStringLiteral("64k"));
        if (!disk->mounted())
            QSKIP("mounting a tmpfs is not permitted here");
        earlier = QStringLiteral("较早的备份");
        work.Text()->setPlainText(earlier);
        work.ClickOnPanel("按钮6");
        QCOMPARE(work.Content(), QString());
    }
    // Its backup value, four characters a byte, is far more than the small disk holds.
    const QString text = QStringLiteral("不能丢的文字\n").repeated(10'000);
    work.Text()->setPlainText(text);

    work.ClickOnPanel("按钮6");
    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.contains(QStringLiteral("内容未清空")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("qvt.ini")), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);

    work.ClickOnPanel("按钮7");
    QCOMPARE(work.Content(), earlier);
}
