// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of text files (按钮1, 按钮9), clear and restore (按钮6, 按钮7), on
// the real main window with real files.
#include "app/MainWindow.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"
#include "text/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The fixed frame of every exported file, in GB18030, spelled out byte for byte.
const QByteArray Header =
    QByteArray::fromHex("d0bbd0bbc4facab9d3c3205175656e7261c0cab6c1d6facad62056312e32a3a10d0a0d0a");
// The footer is a fixed byte run followed by a plain ASCII tail; the export test checks that the
// two parts are 42 and 17 bytes long.
const QByteArray Footer =
    QByteArray::fromHex("0d0a0d0abbb6d3adc4faceaab1beb3ccd0f2cce1b3f6d2e2bcfba3a10d0ad7f7d5df452d6d"
                        "61696ca3ba") +
    "tovik@example.org";

// "朗读" in GBK, and one character that GB18030 writes in four bytes (U+20000).
const QByteArray GbkLangDu = QByteArray::fromHex("c0cab6c1");
const QByteArray FourByteChar = QByteArray::fromHex("95328236");
// The same character as a QString. It lies outside the Basic Multilingual Plane, so the QString
// holds it as a surrogate pair of two UTF-16 units.
const QString FourByteText = QString::fromUcs4(U"\U00020000");

// Encodes each UTF-16 code unit as two bytes in the chosen order and adds no byte-order mark, so
// callers prepend FF FE or FE FF themselves. For example, 'a' (0x0061) becomes 61 00 little-endian
// and 00 61 big-endian. A surrogate pair is written as two units, so the output is true UTF-16.
QByteArray Utf16(const QString &text, bool bigEndian) {
    QByteArray bytes;
    for (QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        // Each one-byte array is built with an explicit length, so a zero byte such as the high
        // half of 'a' is kept rather than taken as a terminator.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// How many of this process's open file descriptors refer to the file.
int OpenDescriptorsOf(const QString &path) {
    // Each entry under /proc/self/fd is a link to the resolved path of an open file. Comparing
    // against the canonical form lets a path written through symlinks still match.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int count = 0;
    // QDir::System is added to AllEntries so that entries QDir classes as system files are listed
    // as well.
    for (const QString &fd : descriptors.entryList(QDir::AllEntries | QDir::System))
        count += QFile::symLinkTarget(descriptors.filePath(fd)) == target;
    return count;
}

// The real main window, shown, over a fresh program directory, its buttons named by unit.
struct Workspace : TestWindow {
    // The clear-without-backup test passes false for its case with no encounter folder; every
    // other test takes the default.
    explicit Workspace(bool withEncounter = true)
        : TestWindow({.show = true, .withEncounter = withEncounter}) {}

    // A new window reading the same program directory, as after a restart.
    void Restart() { Open(); }

    QPlainTextEdit *Text() const { return window->Controls().文本; }
    void Click(const char *unit) const { TestWindow::Click(Button(unit)); }
    // The panel's buttons are clicked the way a user reaches them: with the panel open.
    void ClickOnPanel(const char *unit) const { TestWindow::ClickOnPanel(Button(unit)); }
    // The answer is queued before the click, so the file dialog opened by 按钮1 takes it. Import is
    // clicked directly, while export is reached on the panel.
    void Import(const QString &path) {
        dialogs.fileAnswers.enqueue(path);
        Click("按钮1");
    }
    void Export(const QString &path) {
        dialogs.fileAnswers.enqueue(path);
        ClickOnPanel("按钮9");
    }
    // Replaces the whole content the way a user does: select all, delete, then type
    // through the input method, as Chinese is typed.
    void Type(const QString &text) const {
        // Ctrl+A selects everything and Delete removes it, so the commit that follows replaces the
        // whole content rather than adding to it.
        QTest::keyClick(Text(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Text(), Qt::Key_Delete);
        // An input-method event that carries only a commit string inserts that text at the cursor
        // in one step, the way a committed Chinese phrase arrives.
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(Text(), &typed);
    }
};

} // namespace

// Each private slot is one Qt Test case. A slot with a _data twin runs once for each row the twin
// adds, and reads that row's columns with QFETCH.
class TextFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogsHaveTheirTitlesFiltersAndExtensions_data();
    void dialogsHaveTheirTitlesFiltersAndExtensions();
    void importReplacesTheTextWithTheDecodedFile_data();
    void importReplacesTheTextWithTheDecodedFile();
    void everyTwoByteCodeReadsAsTheCodePageHasIt();
    void otherSequencesReadAsTheCodePageHasThem_data();
    void otherSequencesReadAsTheCodePageHasThem();
    void importReadsA50MegabyteFile_data();
    void importReadsA50MegabyteFile();
    void failedImportKeepsTheTextAndNamesTheFile_data();
    void failedImportKeepsTheTextAndNamesTheFile();
    void cancelledImportChangesNothing();
    void importKeepsOnlyTheLatestFileOpen();
    void exportWritesHeaderTextAndFooter_data();
    void exportWritesHeaderTextAndFooter();
    void exportOfAnImportedExportFramesItAgain();
    void failedExportKeepsTheFileAndSaysSo_data();
    void failedExportKeepsTheFileAndSaysSo();
    void cancelledExportWritesNothing();
    void clearAndRestore_data();
    void clearAndRestore();
    void clearStoresTheBackupAndFocusesTheText();
    void clearOfALongTextKeepsTheWindowAnsweringAndLosesNothing();
    void clearWithoutABackupKeepsTheText_data();
    void clearWithoutABackupKeepsTheText();
};

void TextFilesTest::dialogsHaveTheirTitlesFiltersAndExtensions_data() {
    QTest::addColumn<QString>("button");
    // The dialog kind is stored as an int so the column needs no registered enum type.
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
    // The unit name is passed as const char*. The UTF-8 buffer lives until the end of the full
    // expression, which covers the call.
    work.ClickOnPanel(button.toUtf8().constData());
    // No file answer is queued, so the single dialog is cancelled and nothing else opens.
    QCOMPARE(work.dialogs.dialogs.size(), 1);
    const FileDialogUnit &shown = work.dialogs.dialogs.first();
    QCOMPARE(int(shown.kind), kind);
    QCOMPARE(shown.title, title);
    // The filter names and the suffixes below must stay in the same order, item for item.
    QCOMPARE(FileDialogs::NameFilters(shown.formats),
             QStringList({"Quenra朗读文本-TXT (*.txt)", "Quenra记录文本-log (*.log)",
                          "Quenra字典文本-dic (*.dic)", "Quenra批量处理-bat (*.bat)",
                          "Quenra配置文本-ini (*.ini)", "Quenra安装信息-inf (*.inf)",
                          "Quenra层叠样式表-css (*.css)"}));
    QStringList suffixes;
    for (const FileFormat &format : shown.formats)
        suffixes << format.suffix;
    QCOMPARE(suffixes, QStringList({"txt", "log", "dic", "bat", "ini", "inf", "css"}));
    // The dialog offers no preset file name.
    QCOMPARE(shown.fileName, QString());
}

void TextFilesTest::importReplacesTheTextWithTheDecodedFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    // One text that mixes ASCII, Chinese, a four-byte character and a line break, so each encoding
    // row checks all of these at once.
    const QString mixed = QStringLiteral("朗读 ok ") + FourByteText + QStringLiteral("\n第二行");
    // A megabyte of short ASCII lines (one long line would take the box minutes to wrap).
    const QByteArray chunk = (QByteArray(63, 'a') + '\n').repeated((1 << 20) / 64);

    QTest::newRow("empty file") << QByteArray() << QString();
    // The explicit length of 5 keeps the zero byte; the import stops at the first zero byte, so
    // only "ab" is left.
    QTest::newRow("zero byte ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    QTest::newRow("GBK") << GbkLangDu + "\r\nabc" << QStringLiteral("朗读\nabc");
    QTest::newRow("GB18030 four-byte") << FourByteChar + GbkLangDu << FourByteText + "朗读";
    QTest::newRow("GBK after a zero byte is cut")
        << GbkLangDu + QByteArray(1, '\0') + GbkLangDu << QStringLiteral("朗读");
    QTest::newRow("UTF-8 without a mark") << mixed.toUtf8() << mixed;
    QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + mixed.toUtf8() << mixed;
    // The literal is split so that the 'a' after \xBF is not read as part of the hex escape. The
    // length of 6 is the 3-byte mark plus 'a', zero and 'b'.
    QTest::newRow("UTF-8 with a mark, zero byte") << QByteArray("\xEF\xBB\xBF"
                                                                "a\0b",
                                                                6)
                                                  << QStringLiteral("a");
    // FF FE marks little-endian and FE FF marks big-endian.
    QTest::newRow("UTF-16 LE") << "\xFF\xFE" + Utf16(mixed, false) << mixed;
    QTest::newRow("UTF-16 BE") << "\xFE\xFF" + Utf16(mixed, true) << mixed;
    QTest::newRow("UTF-16 zero character ends the text")
        << "\xFF\xFE" + Utf16(QStringLiteral("朗") + QChar(0) + QStringLiteral("读"), false)
        << QStringLiteral("朗");
    // Without a mark, the bytes 61 00 62 00 are not read as UTF-16. 'a' comes out, and the zero
    // byte after it ends the text.
    QTest::newRow("UTF-16 without a mark is not guessed")
        << Utf16(QStringLiteral("ab"), false) << QStringLiteral("a");
    // CR LF, a lone CR and a lone LF each become one '\n', giving four lines.
    QTest::newRow("line ends CR LF, CR and LF") << QByteArray("a\r\nb\rc\nd") << "a\nb\nc\nd";
    // Long plain beginnings: the encoding is told by what comes after them.
    QTest::newRow("GBK after a megabyte of ASCII")
        << chunk + "x" + GbkLangDu << QString::fromLatin1(chunk + "x") + "朗读";
    // With the last '\n' dropped, the ASCII part is 1,048,575 bytes. The three UTF-8 bytes of "朗"
    // then sit at offsets 1,048,575 to 1,048,577 and straddle the megabyte boundary.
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
    // Seeding other content makes the replacement visible, even for the empty-file row.
    work.Text()->setPlainText(QStringLiteral("原来的内容"));

    work.Import(path);
    QCOMPARE(work.Content(), expected);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // After a successful import the file stays open through the handle, and the tests below count
    // its descriptors.
    QVERIFY(ImportFileHandle());
    QCOMPARE(ImportFileHandle()->fileName(), path);
    QVERIFY(ImportFileHandle()->isOpen());
}

// The import reads GBK's two-byte codes through a table of its own: every code must come
// out as the code page decodes it, valid or not. Each stands behind a code that no UTF-8
// text begins with, so none is taken for UTF-8.
void TextFilesTest::everyTwoByteCodeReadsAsTheCodePageHasIt() {
    // Counts the codes whose pair decodes to exactly one clean character.
    int valid = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x30; trail <= 0xFF; ++trail) {
            // Each sample is "朗读", then the lead and trail bytes under test, then 'x'.
            const QByteArray bytes = GbkLangDu + char(lead) + char(trail) + "x";
            const QString expected = CodePage::Decode(bytes);
            // On a mismatch, the failing lead and trail bytes are reported in hex.
            if (DecodeTextFile(bytes) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 %2").arg(lead, 0, 16).arg(trail, 0, 16)));
            // With "朗读" in front and 'x' behind, a pair that forms one character gives exactly
            // four characters. An invalid pair gives a different count or a replacement character.
            valid += expected.size() == 4 && !expected.contains(QChar::ReplacementCharacter);
        }
    }
    // GBK's 21,886 characters and the user-defined areas: most codes are characters.
    QVERIFY2(valid > 21'886, qPrintable(QString::number(valid)));
}

void TextFilesTest::otherSequencesReadAsTheCodePageHasThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Every row puts its odd sequence after "朗读", which the check below requires the code page
    // reading to keep.
    QTest::newRow("four-byte between two-byte") << GbkLangDu + FourByteChar + GbkLangDu;
    QTest::newRow("byte 0x80") << GbkLangDu + "\x80" + GbkLangDu;
    QTest::newRow("byte 0xFF") << GbkLangDu + "\xFF" + GbkLangDu;
    QTest::newRow("lead at the end") << GbkLangDu + "\xC0";
    QTest::newRow("lead before a line break") << GbkLangDu + "\xC0\nab";
    // Only the first three of the four bytes are left at the end of the data.
    QTest::newRow("four-byte cut short") << GbkLangDu + FourByteChar.first(3);
}

void TextFilesTest::otherSequencesReadAsTheCodePageHasThem() {
    QFETCH(QByteArray, bytes);
    const QString expected = CodePage::Decode(bytes);
    QVERIFY(expected.startsWith(QStringLiteral("朗读")));
    QCOMPARE(DecodeTextFile(bytes), expected);
}

void TextFilesTest::importReadsA50MegabyteFile_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚 Tovik 1.2\n");
    QTest::newRow("UTF-8") << line.toUtf8() << line;
    // These bytes are the same line in GB18030, so both rows must decode to the same text.
    QTest::newRow("GB18030")
        << QByteArray::fromHex("b4d3c7b0d3d0d7f9c9bda3acc9bdc0efd3d0d7f9c3eda3acc3edc0efd3d0b8f6"
                               "c0cfbacdc9d020546f76696b20312e320a")
        << line;
}

void TextFilesTest::importReadsA50MegabyteFile() {
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    // Integer division rounds down, so one extra line pushes the file to at least 50,000,000
    // bytes.
    const int lines = 50'000'000 / int(line.size()) + 1;
    Workspace work;
    const QString path = work.dir.file(QStringLiteral("长篇.txt"));
    WriteBytes(path, line.repeated(lines));
    QVERIFY(QFileInfo(path).size() >= 50'000'000);

    work.Import(path);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Every line ends in '\n', so an empty block follows the last one: lines + 1 blocks.
    QCOMPARE(work.Text()->blockCount(), lines + 1);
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
    // These create the obstacles for the folder row and the path-under-a-file row.
    QDir(work.dir.path()).mkdir(QStringLiteral("文件夹"));
    WriteBytes(work.dir.file(QStringLiteral("普通文件.txt")), "abc");
    const QString path = QDir(work.dir.path()).filePath(relativePath);
    work.Text()->setPlainText(QStringLiteral("原来的内容"));

    work.Import(path);
    // A failed import leaves the earlier text untouched.
    QCOMPARE(work.Content(), QStringLiteral("原来的内容"));
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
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
    // The pointer is kept to check that the cancelled dialog leaves the very same QFile in place.
    const QFile *before = ImportFileHandle();
    work.Text()->setPlainText(QStringLiteral("edited"));

    work.Click("按钮1"); // no answer scripted: the dialog is cancelled
    // Two dialogs are recorded: the first import and the cancelled one.
    QCOMPARE(work.dialogs.dialogs.size(), 2);
    QCOMPARE(work.Content(), QStringLiteral("edited"));
    QCOMPARE(ImportFileHandle(), before);
    QVERIFY(ImportFileHandle()->isOpen());
    // The earlier file is neither closed nor opened a second time.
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
    // Importing the same file again still leaves one descriptor, so the earlier handle is closed
    // before the file is reopened.
    work.Import(first);
    QCOMPARE(OpenDescriptorsOf(first), 1);
    work.Import(second);
    QCOMPARE(OpenDescriptorsOf(first), 0);
    QCOMPARE(OpenDescriptorsOf(second), 1);
    QCOMPARE(work.Content(), QStringLiteral("2"));
    // A failed open leaves nothing open.
    work.Import(work.dir.file(QStringLiteral("missing.txt")));
    QCOMPARE(OpenDescriptorsOf(second), 0);
    // After the failed open, no import handle is kept.
    QCOMPARE(ImportFileHandle(), nullptr);
}

void TextFilesTest::exportWritesHeaderTextAndFooter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    // "existing" holds bytes already in the file before export; an empty value means no file is
    // created first.
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("empty text") << QString() << QByteArray() << QByteArray();
    QTest::newRow("Chinese, line breaks")
        << QStringLiteral("朗读\nabc\n") << GbkLangDu + "\r\nabc\r\n"
        << QByteArray();
    QTest::newRow("soft line break (Shift+Enter)")
        << QStringLiteral("a") + QChar::LineSeparator + "b" << QByteArray("a\r\nb") << QByteArray();
    QTest::newRow("GB18030 four-byte") << FourByteText << FourByteChar << QByteArray();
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
    // The constants' own sizes are checked, so an edit to the frame bytes shows up here first.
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
    // Importing the export takes the framed text, header and footer included, as the new content.
    work.Import(first);
    work.Export(second);
    // The import decodes and the export encodes the same way, so the first file's bytes come back
    // whole, wrapped in one more frame.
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
    root.mkdir(QStringLiteral("文件夹"));
    WriteBytes(root.filePath(QStringLiteral("普通文件.txt")), "abc");
    // The mount is held here so that it lasts until the export has been checked.
    std::unique_ptr<TmpfsMount> disk;
    if (fullDisk) {
        // A tiny tmpfs, so that a write fails for want of room.
        disk = std::make_unique<TmpfsMount>(root.filePath(QStringLiteral("小盘")),
                                            QStringLiteral("64k"));
        // Mounting needs privileges that a test machine may lack, so the test is skipped rather
        // than failed.
        if (!disk->mounted())
            QSKIP("mounting a tmpfs is not permitted here");
    }
    const QString path = root.filePath(relativePath);
    // For the full-disk row, the earlier export is written inside the small tmpfs before the
    // failing export.
    if (!existing.isEmpty())
        WriteBytes(path, existing);
    const QDir folder = QFileInfo(path).dir();
    // The folder listing is taken before the export and compared afterwards.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Far more than the 64 KiB the small disk holds.
    work.Text()->setPlainText(QStringLiteral("朗读").repeated(100'000));

    // The text is 200,000 Chinese characters, which is hundreds of kilobytes in GBK.
    work.Export(path);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(QStringLiteral("无法保存文件")), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);
    // The earlier export must survive byte for byte.
    if (!existing.isEmpty())
        QCOMPARE(ReadBytes(path), existing);
    // In the folder row, the folder where the file would go is not replaced.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("文件夹"))).isDir());
    // No temporary file is left behind.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(work.Content(), QStringLiteral("朗读").repeated(100'000));
}

void TextFilesTest::cancelledExportWritesNothing() {
    Workspace work;
    work.ClickOnPanel("按钮9");
    QCOMPARE(work.dialogs.dialogs.size(), 1);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // QDir::Files lists only files, so the folders in the program directory don't count; the list
    // must be empty.
    QCOMPARE(QDir(work.dir.path()).entryList(QDir::Files), QStringList());
}

// Steps: "type:TEXT" replaces the content as the user would, "clear" and "restore"
// click the panel buttons, "read" starts a reading, "restart" opens a new window over the
// same program directory.
void TextFilesTest::clearAndRestore_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("restore brings the cleared text back")
        << QStringList{"type:abc\n朗读", "clear", "restore"} << QStringLiteral("abc\n朗读");
    // Restoring does not use up the backup, so a second restore after typing "x" brings back "abc"
    // again.
    QTest::newRow("restoring twice gives the same text")
        << QStringList{"type:abc", "clear", "restore", "type:x", "restore"} << "abc";
    // The backup is kept on disk, so a new window over the same directory can still restore it.
    QTest::newRow("across a restart")
        << QStringList{"type:重新启动后还在", "clear", "restart", "restore"} << "重新启动后还在";
    // With no backup ever stored, restoring leaves the box empty.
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
            // mid(5) drops the five characters of "type:".
            work.Type(step.mid(5));
        } else if (step == QStringLiteral("clear")) {
            work.ClickOnPanel("按钮6");
            // Every clear must empty the box at once.
            QCOMPARE(work.Content(), QString());
        } else if (step == QStringLiteral("restore")) {
            work.ClickOnPanel("按钮7");
        } else if (step == QStringLiteral("read")) {
            work.Click("朗读");
            // A non-empty last spoken text shows that the reading reached speech.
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
    // The window is made active so that focus can land on the text box.
    QVERIFY(QTest::qWaitForWindowActive(work.window));
    work.Text()->setPlainText(QStringLiteral("abc"));
    work.ClickOnPanel("按钮6");
    QCOMPARE(work.Content(), QString());
    QCOMPARE(QApplication::focusWidget(), work.Text());
    // The stored value for "abc" is 97,98,99, the decimal codes of its characters joined by
    // commas.
    QCOMPARE(IniFile::Read(work.dir.file(QStringLiteral("encounter/qvt.ini")),
                           QStringLiteral("LOVE"), QStringLiteral("qvt")),
             QStringLiteral("97,98,99"));

    // Restoring leaves the focus where the click put it.
    work.ClickOnPanel("按钮7");
    QCOMPARE(work.Content(), QStringLiteral("abc"));
    // The focus stays on the restore button that was clicked.
    QCOMPARE(QApplication::focusWidget(), work.Button("按钮7"));
}

void TextFilesTest::clearOfALongTextKeepsTheWindowAnsweringAndLosesNothing() {
    Workspace work;
    // The novel is 300,000 lines long, so writing its backup takes long enough to watch events
    // during it.
    const QString novel = QStringLiteral("第一章 很长的小说，读了又读。\n").repeated(300000);
    work.Text()->setPlainText(novel);
    work.Click("按钮2"); // open the panel first: only the clear's own wait is watched
    // While the backup is written, events go on; a text put in then is not thrown away.
    int ticks = 0;
    // The ticker counts timer events during the clear; any tick shows that the event loop kept
    // running.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    // Fifty milliseconds in, while the backup is still being written, new text is put into the
    // box.
    QTimer::singleShot(50, [&] { work.Text()->setPlainText(QStringLiteral("导入的新文字")); });
    work.ClickOnPanel("按钮6");
    QVERIFY2(ticks > 0, "the window did not answer while the backup was written");
    // The clear does not blank the text that arrived during its wait.
    QCOMPARE(work.Content(), QStringLiteral("导入的新文字"));
    // The box is not left read-only after the wait.
    QVERIFY(!work.Text()->isReadOnly());
    // The backup holds the text as it was when the clear was clicked, not the text that arrived
    // later.
    QCOMPARE(LoadTextBackupAndWait(), novel);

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
        // A short clear first succeeds, which leaves an earlier backup on the small disk.
        work.ClickOnPanel("按钮6");
        QCOMPARE(work.Content(), QString());
    }
    // Its backup value, four characters a byte, is far more than the small disk holds.
    const QString text = QStringLiteral("不能丢的文字\n").repeated(10'000);
    work.Text()->setPlainText(text);

    work.ClickOnPanel("按钮6");
    // When the backup fails, the clear keeps the text.
    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.contains(QStringLiteral("内容未清空")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("qvt.ini")), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);

    work.ClickOnPanel("按钮7");
    // The restore gives the earlier backup. In the two rows without one, the earlier value stays
    // empty, so restoring empties the box.
    QCOMPARE(work.Content(), earlier);
}

// Creates the application object and runs every test slot of TextFilesTest.
QTEST_MAIN(TextFilesTest)
#include "test_text_files.moc"
