// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_text_files/TextFilesTest.h"

// Drives the import button 按钮1 with scripted file answers and checks what lands in the text box,
// and also calls DecodeTextFile directly against CodePage::Decode. The cases cover the dialogs'
// kind, title and seven formats, byte-order marks, UTF-8 without a mark, GBK and GB18030 codes,
// zero bytes that end the text, line ends, 50-megabyte files, and failures that show one warning
// naming the path. The window keeps the last imported file open through ImportFileHandle; a new
// import closes the previous handle, while a cancelled dialog leaves it as it was.
void TextFilesTest::dialogsHaveTheirTitlesFiltersAndExtensions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("import") << QStringLiteral("按钮1") << int(FileDialogUnit::Kind::Open)
                            << QStringLiteral("请选择 Quenra朗读助手 TXT文件位置：");
    QTest::newRow("export") << QStringLiteral("按钮9") << int(FileDialogUnit::Kind::Save)
                            << QStringLiteral("请选择 Quenra朗读助手 文本保存位置：");
}

void TextFilesTest::dialogsHaveTheirTitlesFiltersAndExtensions() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, title);
    Workspace work;
    // The row's button name is turned into a UTF-8 char pointer because ClickOnPanel takes the
    // unit as a const char *.
    work.ClickOnPanel(button.toUtf8().constData());
    QCOMPARE(work.dialogs.dialogs.size(), 1);
    const FileDialogUnit &shown = work.dialogs.dialogs.first();
    QCOMPARE(int(shown.kind), kind);
    QCOMPARE(shown.title, title);
    // Filters and suffixes are checked in order: the seven formats appear with TXT first, and the
    // suffix list follows the same order.
    QCOMPARE(FileDialogs::NameFilters(shown.formats),
             QStringList({"Quenra朗读文本-TXT (*.txt)", "Quenra记录文本-log (*.log)",
                          "Quenra字典文本-dic (*.dic)", "Quenra批量处理-bat (*.bat)",
                          "Quenra配置文本-ini (*.ini)", "Quenra安装信息-inf (*.inf)",
                          "Quenra层叠样式表-css (*.css)"}));
    QStringList suffixes;
    for (const FileFormat &format : shown.formats)
        suffixes << format.suffix;
    QCOMPARE(suffixes, QStringList({"txt", "log", "dic", "bat", "ini", "inf", "css"}));
    // Neither dialog proposes a file name.
    QCOMPARE(shown.fileName, QString());
}

void TextFilesTest::importReplacesTheTextWithTheDecodedFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    const QString mixed = QStringLiteral("朗读 ok ") + FourByteText + QStringLiteral("\n第二行");
    // A megabyte of short ASCII lines (one long line would take the box minutes to wrap).
    const QByteArray chunk = (QByteArray(63, 'a') + '\n').repeated((1 << 20) / 64);

    QTest::newRow("empty file") << QByteArray() << QString();
    // The length is given because the literal holds a zero byte; decoding stops there, so "cd" is
    // dropped.
    QTest::newRow("zero byte ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    QTest::newRow("GBK") << GbkLangDu + "\r\nabc" << QStringLiteral("朗读\nabc");
    QTest::newRow("GB18030 four-byte") << FourByteChar + GbkLangDu << FourByteText + "朗读";
    QTest::newRow("GBK after a zero byte is cut")
        << GbkLangDu + QByteArray(1, '\0') + GbkLangDu << QStringLiteral("朗读");
    QTest::newRow("UTF-8 without a mark") << mixed.toUtf8() << mixed;
    // The UTF-8 mark's three bytes are dropped, not shown as a character.
    QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + mixed.toUtf8() << mixed;
    QTest::newRow("UTF-8 with a mark, zero byte") << QByteArray("\xEF\xBB\xBF"
                                                                "a\0b",
                                                                6)
                                                  << QStringLiteral("a");
    QTest::newRow("UTF-16 LE") << "\xFF\xFE" + Utf16(mixed, false) << mixed;
    QTest::newRow("UTF-16 BE") << "\xFE\xFF" + Utf16(mixed, true) << mixed;
    QTest::newRow("UTF-16 zero character ends the text")
        << "\xFF\xFE" + Utf16(QStringLiteral("朗") + QChar(0) + QStringLiteral("读"), false)
        << QStringLiteral("朗");
    // Without a mark, "ab" is the bytes 61 00 62 00, read as single bytes: 'a', then the zero byte
    // ends the text, giving "a".
    QTest::newRow("UTF-16 without a mark is not guessed")
        << Utf16(QStringLiteral("ab"), false) << QStringLiteral("a");
    // CR LF and a lone CR both become LF, so "a\r\nb\rc\nd" reads as four lines.
    QTest::newRow("line ends CR LF, CR and LF") << QByteArray("a\r\nb\rc\nd") << "a\nb\nc\nd";
    // Long plain beginnings: the encoding is told by what comes after them.
    QTest::newRow("GBK after a megabyte of ASCII")
        << chunk + "x" + GbkLangDu << QString::fromLatin1(chunk + "x") + "朗读";
    // Dropping the chunk's final LF leaves 1,048,575 bytes, so the three-byte UTF-8 "朗" spans
    // bytes 1,048,575 to 1,048,577, across the megabyte boundary.
    QTest::newRow("UTF-8 character across the first megabyte")
        << chunk.first(chunk.size() - 1) + QStringLiteral("朗读").toUtf8()
        << QString::fromLatin1(chunk.first(chunk.size() - 1)) + "朗读";
}

void TextFilesTest::importReplacesTheTextWithTheDecodedFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    Workspace work;
    const QString path = work.dir.file(QStringLiteral("导入.txt"));
    WriteBytes(path, file);
    // Existing text is set first, so the comparison shows that the import replaces it rather than
    // appending to it.
    work.Text()->setPlainText(QStringLiteral("原来的内容"));

    work.Import(path);
    QCOMPARE(work.Content(), expected);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // After a good import the window holds the file open through ImportFileHandle, named by the
    // chosen path.
    QVERIFY(work.window->ImportFileHandle());
    QCOMPARE(work.window->ImportFileHandle()->fileName(), path);
    QVERIFY(work.window->ImportFileHandle()->isOpen());
}

// The import reads GBK's two-byte codes through a table of its own: every code must come
// out as the code page decodes it, valid or not. Each stands behind a code that no UTF-8
// text begins with, so none is taken for UTF-8.
void TextFilesTest::everyTwoByteCodeReadsAsTheCodePageHasIt() {
    int valid = 0;
    // 128 lead bytes by 208 trail bytes give 26,624 pairs, each behind the GBK prefix.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x30; trail <= 0xFF; ++trail) {
            // The trailing "x" means the pair is never at the end of the input; the
            // lead-at-the-end case is tested separately.
            const QByteArray bytes = GbkLangDu + char(lead) + char(trail) + "x";
            const QString expected = CodePage::Decode(bytes);
            if (DecodeTextFile(bytes) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 %2").arg(lead, 0, 16).arg(trail, 0, 16)));
            // A pair counts as valid when the whole decodes to four characters, the prefix's two
            // plus one plus "x", with no replacement character.
            valid += expected.size() == 4 && !expected.contains(QChar::ReplacementCharacter);
        }
    }
    // GBK's 21,886 characters and the user-defined areas: most codes are characters.
    QVERIFY2(valid > 21'886, qPrintable(QString::number(valid)));
}

void TextFilesTest::otherSequencesReadAsTheCodePageHasThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("four-byte between two-byte") << GbkLangDu + FourByteChar + GbkLangDu;
    QTest::newRow("byte 0x80") << GbkLangDu + "\x80" + GbkLangDu;
    QTest::newRow("byte 0xFF") << GbkLangDu + "\xFF" + GbkLangDu;
    QTest::newRow("lead at the end") << GbkLangDu + "\xC0";
    QTest::newRow("lead before a line break") << GbkLangDu + "\xC0\nab";
    QTest::newRow("four-byte cut short") << GbkLangDu + FourByteChar.first(3);
}

void TextFilesTest::otherSequencesReadAsTheCodePageHasThem() {
    QFETCH(QByteArray, bytes);
    const QString expected = CodePage::Decode(bytes);
    // The prefix must decode as the two characters, so the reference reading itself took the bytes
    // as GBK.
    QVERIFY(expected.startsWith(QStringLiteral("朗读")));
    QCOMPARE(DecodeTextFile(bytes), expected);
}

void TextFilesTest::importReadsA50MegabyteFile_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚 Tovik 1.2\n");
    QTest::newRow("UTF-8") << line.toUtf8() << line;
    QTest::newRow("GB18030")
        << QByteArray::fromHex("b4d3c7b0d3d0d7f9c9bda3acc9bdc0efd3d0d7f9c3eda3acc3edc0efd3d0b8f6"
                               "c0cfbacdc9d020546f76696b20312e320a")
        << line;
}

void TextFilesTest::importReadsA50MegabyteFile() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    // Integer division rounds down, so one line more makes the file at least 50,000,000 bytes.
    const int lines = 50'000'000 / int(line.size()) + 1;
    Workspace work;
    const QString path = work.WriteLongFile(line, lines);
    QVERIFY(QFileInfo(path).size() >= 50'000'000);

    work.Import(path);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Every line ends in LF, so the last one opens an empty block: lines plus one blocks.
    QCOMPARE(work.Text()->blockCount(), lines + 1);
    // QVERIFY with == keeps a mismatch from printing both multi-megabyte strings, as QCOMPARE
    // would.
    QVERIFY(work.Content() == text.repeated(lines));
}

void TextFilesTest::failedImportKeepsTheTextAndNamesTheFile_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "无此文件.txt"
                                  << "无法打开文件";
    QTest::newRow("a folder") << "文件夹"
                              << "无法打开文件";
    QTest::newRow("path under a regular file") << "普通文件.txt/内容.txt"
                                               << "无法打开文件";
    // Opens, but every read fails with an I/O error.
    QTest::newRow("unreadable content") << "/proc/self/mem"
                                        << "无法读取文件";
}

void TextFilesTest::failedImportKeepsTheTextAndNamesTheFile() {
    QFETCH(QString, relativePath);
    QFETCH(QString, message);
    Workspace work;
    QDir(work.dir.path()).mkdir(QStringLiteral("文件夹"));
    WriteBytes(work.dir.file(QStringLiteral("普通文件.txt")), "abc");
    // QDir::filePath returns an absolute path unchanged, so the /proc/self/mem row is used as
    // given.
    const QString path = QDir(work.dir.path()).filePath(relativePath);
    work.Text()->setPlainText(QStringLiteral("原来的内容"));

    work.Import(path);
    QCOMPARE(work.Content(), QStringLiteral("原来的内容"));
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    // The start of the message tells an open failure from a read failure, and the path must appear
    // in it too.
    QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);
}

void TextFilesTest::cancelledImportChangesNothing() {
    Workspace work;
    const QString path = work.dir.file(QStringLiteral("a.txt"));
    WriteBytes(path, "first");
    work.Import(path);
    // The handle's address is kept to show that the cancelled import leaves the very same QFile
    // open.
    const QFile *before = work.window->ImportFileHandle();
    work.Text()->setPlainText(QStringLiteral("edited"));

    work.Click("按钮1"); // no answer scripted: the dialog is cancelled
    // Two dialogs are shown: the first import's and the cancelled one.
    QCOMPARE(work.dialogs.dialogs.size(), 2);
    QCOMPARE(work.Content(), QStringLiteral("edited"));
    QCOMPARE(work.window->ImportFileHandle(), before);
    QVERIFY(work.window->ImportFileHandle()->isOpen());
    // Exactly one descriptor remains: the kept handle, with none left from the cancelled attempt.
    QCOMPARE(OpenDescriptorsOf(path), 1);
}

void TextFilesTest::importKeepsOnlyTheLatestFileOpen() {
    Workspace work;
    const QString first = work.dir.file(QStringLiteral("first.txt"));
    const QString second = work.dir.file(QStringLiteral("second.txt"));
    WriteBytes(first, "1");
    WriteBytes(second, "2");

    work.Import(first);
    QCOMPARE(OpenDescriptorsOf(first), 1);
    // Importing the same file again replaces the handle rather than adding a second descriptor.
    work.Import(first);
    QCOMPARE(OpenDescriptorsOf(first), 1);
    work.Import(second);
    // Importing another file closes the earlier one.
    QCOMPARE(OpenDescriptorsOf(first), 0);
    QCOMPARE(OpenDescriptorsOf(second), 1);
    QCOMPARE(work.Content(), QStringLiteral("2"));
    // A failed open leaves nothing open.
    work.Import(work.dir.file(QStringLiteral("missing.txt")));
    // The missing file also closes the previous handle and leaves none.
    QCOMPARE(OpenDescriptorsOf(second), 0);
    QCOMPARE(work.window->ImportFileHandle(), nullptr);
}
