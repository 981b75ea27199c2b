// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_text_files/TextFilesTest.h"

// Exports the text through button 按钮9, with the save dialog's answer scripted, and reads back the
// written bytes. A good export is the fixed GB18030 Header, the text encoded with CR LF line ends,
// and the Footer. A failing export shows a single warning box naming the path, leaves any earlier
// file and the folder's listing as they were, and keeps the text. With no answer queued, the save
// dialog is cancelled and no file appears.
void TextFilesTest::exportWritesHeaderTextAndFooter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("empty text") << QString() << QByteArray() << QByteArray();
    // Each LF becomes CR LF on disk: "朗读\nabc\n" is written as the four GBK bytes, CR LF, "abc",
    // CR LF.
    QTest::newRow("Chinese, line breaks")
        << QStringLiteral("朗读\nabc\n") << GbkLangDu + "\r\nabc\r\n"
        << QByteArray();
    // A Unicode line separator is written as CR LF as well, the same as an ordinary line break.
    QTest::newRow("soft line break (Shift+Enter)")
        << QStringLiteral("a") + QChar::LineSeparator + "b" << QByteArray("a\r\nb") << QByteArray();
    QTest::newRow("GB18030 four-byte") << FourByteText << FourByteChar << QByteArray();
    // The 100,000-byte file is truncated: afterwards it holds only the 3-byte body inside the
    // frame.
    QTest::newRow("over an existing longer file")
        << QStringLiteral("abc") << QByteArray("abc") << QByteArray(100'000, 'x');
}

void TextFilesTest::exportWritesHeaderTextAndFooter() {
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, existing);
    Workspace work;
    const QString path = work.dir.file(QStringLiteral("导出.txt"));
    if (!existing.isEmpty())
        WriteBytes(path, existing);
    work.Text()->setPlainText(text);

    work.Export(path);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // The sizes pin the frame: 36 bytes before the text and 59 after it, the last 17 being the
    // ASCII tail appended to Footer's hex bytes.
    QCOMPARE(Header.size(), 36);
    QCOMPARE(Footer.size(), 42 + 17);
    QCOMPARE(ReadBytes(path), Header + body + Footer);
}

void TextFilesTest::exportOfAnImportedExportFramesItAgain() {
    Workspace work;
    const QString first = work.dir.file(QStringLiteral("first.txt"));
    const QString second = work.dir.file(QStringLiteral("second.txt"));
    work.Text()->setPlainText(QStringLiteral("正文\n第二行"));
    work.Export(first);
    work.Import(first);
    work.Export(second);
    // The import keeps the header and footer as ordinary text, so the second export wraps the
    // whole first file in another frame.
    QCOMPARE(ReadBytes(second), Header + ReadBytes(first) + Footer);
    // "正文", CR LF, "第二行"
    QCOMPARE(ReadBytes(first), Header + QByteArray::fromHex("d5fdcec40d0ab5dab6fed0d0") + Footer);
}

void TextFilesTest::failedExportKeepsTheFileAndSaysSo_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a folder where the file should be") << "文件夹" << QByteArray() << false;
    QTest::newRow("missing folder") << "无此文件夹/导出.txt" << QByteArray() << false;
    QTest::newRow("path under a regular file") << "普通文件.txt/导出.txt" << QByteArray() << false;
    QTest::newRow("full disk keeps the earlier file")
        << "小盘/导出.txt" << QByteArray("earlier export") << true;
}

void TextFilesTest::failedExportKeepsTheFileAndSaysSo() {
    QFETCH(QString, relativePath);
    QFETCH(QByteArray, existing);
    QFETCH(bool, fullDisk);
    Workspace work;
    const QDir root(work.dir.path());
    // Both fixtures exist in every row, so the folder row and the path under a regular file each
    // fail for the reason the row names.
    root.mkdir(QStringLiteral("文件夹"));
    WriteBytes(root.filePath(QStringLiteral("普通文件.txt")), "abc");
    std::unique_ptr<TmpfsMount> disk;
    if (fullDisk) {
        // A tiny tmpfs, so that a write fails for want of room.
        disk = std::make_unique<TmpfsMount>(root.filePath(QStringLiteral("小盘")),
                                            QStringLiteral("64k"));
        if (!disk->mounted())
            QSKIP("mounting a tmpfs is not permitted here");
    }
    const QString path = root.filePath(relativePath);
    if (!existing.isEmpty())
        WriteBytes(path, existing);
    // The listing taken before the export is compared afterwards, which catches any leftover
    // temporary file beside the target.
    const QDir folder = QFileInfo(path).dir();
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Far more than the 64 KiB the small disk holds.
    work.Text()->setPlainText(QStringLiteral("朗读").repeated(100'000));

    work.Export(path);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(QStringLiteral("无法保存文件")), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);
    if (!existing.isEmpty())
        QCOMPARE(ReadBytes(path), existing);
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("文件夹"))).isDir());
    // No temporary file is left behind.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(work.Content(), QStringLiteral("朗读").repeated(100'000));
}

void TextFilesTest::cancelledExportWritesNothing() {
    Workspace work;
    // No file answer is queued, so the save dialog is cancelled; exactly one dialog is shown and
    // the program directory gains no file.
    work.ClickOnPanel("按钮9");
    QCOMPARE(work.dialogs.dialogs.size(), 1);
    QVERIFY(work.dialogs.boxes.isEmpty());
    QCOMPARE(QDir(work.dir.path()).entryList(QDir::Files), QStringList());
}
