// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_faults/FaultsTest.h"

// ---- imports ----

void FaultsTest::importOfABinaryFile_data() {
    QTest::addColumn<QString>("kind");
    // The executable holds zero bytes; the random row draws each byte from 1 to 255, with seed 11,
    // so no zero cuts its 4 MB short.
    QTest::newRow("this test's executable") << QStringLiteral("executable");
    QTest::newRow("random bytes without a zero byte") << QStringLiteral("random");
}

void FaultsTest::importOfABinaryFile() {
    QFETCH(QString, kind);
    TestWindow work(ShownLater);
    const QString path = work.dir.file(QStringLiteral("二进制.txt"));
    if (kind == QStringLiteral("executable"))
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), path));
    else
        WriteBytes(path, RandomBytes(4 * 1024 * 1024, 11, false));
    const QByteArray bytes = ReadBytes(path);
    // Both rows must give more than 1 MB to import.
    QVERIFY(bytes.size() > 1024 * 1024);

    work.Open();
    // The next file dialog is answered with this path.
    work.dialogs.fileAnswers << path;
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);
    work.WaitForTheWork();
    // Read as any text file is read: up to a zero byte, in the code page where not UTF-8.
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Line ends as any text box keeps them (a lone CR becomes a line break).
    QPlainTextEdit reference;
    reference.setPlainText(DecodeTextFile(bytes));
    QCOMPARE(work.Content(), reference.toPlainText());
    // Not empty, so that the comparison above cannot pass on two empty texts.
    QVERIFY(!work.Content().isEmpty());
    // The window goes on working with what came in.
    QTest::mouseClick(work.window->Controls().朗读, Qt::LeftButton);
    // work.speech keeps the last text handed to the voice; it must contain the whole imported
    // content.
    QVERIFY(work.speech.lastSpoken.contains(work.Content()));
}

void FaultsTest::importOfAFileThatVanishesAfterTheDialog_data() {
    QTest::addColumn<QString>("replacement");
    // Three ways for the picked path to stop being a readable file between the dialog and the
    // opening.
    QTest::newRow("deleted") << QString();
    QTest::newRow("replaced by a folder") << QStringLiteral("folder");
    QTest::newRow("replaced by a path under a regular file") << QStringLiteral("file");
}

void FaultsTest::importOfAFileThatVanishesAfterTheDialog() {
    QFETCH(QString, replacement);
    TestWindow work(ShownLater);
    const TempProgramDir &dir = work.dir;
    QString path = dir.file(QStringLiteral("会消失的.txt"));
    WriteBytes(path, QStringLiteral("文件里的文字").toUtf8());
    if (replacement == QStringLiteral("file"))
        path = dir.file(QStringLiteral("会消失的.txt/里面.txt"));

    work.Open();
    const QString text = QStringLiteral("框里原来的文字");
    work.window->Controls().文本->setPlainText(text);
    // The user picks the file; it is gone by the time the dialog returns.
    work.dialogs.fileAnswerer = [&](const FileDialogUnit &) -> std::optional<QString> {
        const QString picked = dir.file(QStringLiteral("会消失的.txt"));
        if (!QFile::remove(picked))
            return std::nullopt;
        if (replacement == QStringLiteral("folder"))
            QDir().mkdir(picked);
        else if (replacement == QStringLiteral("file"))
            WriteBytes(picked, "now a plain file");
        // The returned path is the one the window will try to open; for the "file" row it is the
        // path under the plain file.
        return path;
    };
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);
    work.WaitForTheWork();

    // The failed import leaves the box's earlier text as it was.
    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(QStringLiteral("无法打开文件，内容未导入")), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);
    // No handle to the import file is kept after the failure.
    QCOMPARE(work.window->ImportFileHandle(), nullptr);
}

void FaultsTest::importOfA200MegabyteFile() {
    if (!InChild()) {
        // In a child of its own, so that its peak memory is its own.
        VerifyInChild(QProcessEnvironment::systemEnvironment(), 600000);
        return;
    }
    TestWindow work(ShownLater);
    const QString path = work.dir.file(QStringLiteral("两亿字节.txt"));
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚 Tovik 1.2\n");
    const QByteArray lineBytes = line.toUtf8();
    // The line is 68 bytes in UTF-8, so 200,000,000 / 68 = 2,941,176, plus one gives 2,941,177
    // lines, that is 200,000,036 bytes: at least 200 MB.
    const int lines = int(200'000'000 / lineBytes.size()) + 1;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written in blocks of 10,000 lines; the last block takes only the lines that are left,
        // through first(), and every write must report all of its bytes.
        const QByteArray block = lineBytes.repeated(10'000);
        for (int written = 0; written < lines; written += 10'000)
            QCOMPARE(file.write(block.first(qsizetype(std::min(10'000, lines - written)) *
                                            lineBytes.size())),
                     qint64(std::min(10'000, lines - written)) * lineBytes.size());
    }
    QVERIFY(QFileInfo(path).size() >= 200'000'000);

    work.Open();
    // VmHWM is the peak resident size so far, so the values before and after the import show how
    // far the import raised the peak.
    const qint64 peakBefore = PeakResidentKilobytes();
    work.dialogs.fileAnswers << path;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(work.window->Controls().按钮1, Qt::LeftButton);
    work.WaitForTheWork(300'000);
    const qint64 importMs = timer.elapsed();
    const qint64 peakAfter = PeakResidentKilobytes();
    QVERIFY2(importMs < 300'000, qPrintable(QString::number(importMs)));
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Each line ends in a line break, so the box holds one empty block after the last line.
    QCOMPARE(work.window->Controls().文本->blockCount(), lines + 1);
    // QVERIFY, not QCOMPARE, so that a mismatch does not print two 200 MB strings.
    QVERIFY(work.Content() == line.repeated(lines));
    qInfo("figure: 200 MB import: %lld ms, peak resident memory %lld MB (%lld MB before)", importMs,
          peakAfter / 1024, peakBefore / 1024);
}
