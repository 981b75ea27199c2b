// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_reading/ReadingTest.h"

// Exercises the export button on the real main window, with scripted dialogs and a recording
// speech engine. Each test queues answers on f.dialogs (box answers, file paths, filter indices)
// and sets the engine's next outcome, then clicks 导出 and inspects what the dialogs and SpeakToFile
// recorded. Fixture::click waits for the started work, so results can be checked right after the
// click. The flow the tests rely on is a yes/no question first, the save dialog only after a yes,
// rendering only with a path, and then a warning box for some failed outcomes.
void ReadingTest::exportAskedAndCancelledWritesNothing_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("answer no") << false;
    QTest::newRow("cancel the dialog") << true;
}

void ReadingTest::exportAskedAndCancelledWritesNothing() {
    QFETCH(bool, confirm);
    Fixture f;
    // The queued answer is taken by the confirmation question; no file path is queued, so even
    // after a yes no path comes back from the save dialog.
    f.dialogs.boxAnswers << confirm;
    f.click(f.window->Controls().导出);

    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(
        f.dialogs.boxes[0].text,
        QStringLiteral("如果您朗读的文字较多，可能会造成程序因生成文件较大而产生假死的正常现象，"
                       "所以将需要更长生成的时间，是否继续？"));
    QCOMPARE(f.dialogs.boxes[0].title, QStringLiteral("Quenra提示您："));
    QCOMPARE(f.dialogs.boxes[0].icon, MessageBoxes::Icon::Question);
    QVERIFY(f.dialogs.boxes[0].yesNo);
    // The save dialog opens only after a yes, and in neither row does SpeakToFile reach the
    // engine.
    QCOMPARE(f.dialogs.dialogs.size(), confirm ? 1 : 0);
    QVERIFY(!f.speech.calls.contains(QStringLiteral("SpeakToFile")));
}

void ReadingTest::exportRendersTheBareContent() {
    Fixture f;
    const QString path = f.dir.file(QStringLiteral("声音.wav"));
    f.dialogs.fileAnswers << path;
    // The emoji lies outside the Basic Multilingual Plane, so this checks the text reaches the
    // engine unchanged.
    f.window->Controls().文本->setPlainText(QStringLiteral("导出😀的文字"));
    // A known backup is stored first so the later load can show that exporting does not rewrite
    // it.
    QVERIFY(SaveTextBackupAndWait(f.dir.paths, QStringLiteral("备份")));
    // The status is captured to show the export leaves it as it was.
    const QString statusBefore = f.Status();
    f.click(f.window->Controls().导出);

    QCOMPARE(f.dialogs.dialogs.size(), 1);
    const FileDialogUnit &dialog = f.dialogs.dialogs[0];
    QCOMPARE(dialog.kind, FileDialogUnit::Kind::Save);
    QCOMPARE(dialog.title, QStringLiteral("请选择 Quenra朗读声音文件 保存目录："));
    // WAV first, then the formats people keep on a phone.
    QCOMPARE(FileDialogs::NameFilters(dialog.formats),
             QStringList({"Quenra朗读声音文件 (*.wav)", "MP3 声音文件 (*.mp3)",
                          "Ogg Vorbis 声音文件 (*.ogg)", "FLAC 无损声音文件 (*.flac)"}));
    QStringList suffixes;
    for (const FileFormat &format : dialog.formats)
        suffixes << format.suffix;
    QCOMPARE(suffixes, QStringList({"wav", "mp3", "ogg", "flac"}));
    // No filter answer is queued and the path ends in .wav, so the WAV format is expected.
    QCOMPARE(f.speech.lastRenderedFile.format, SoundFormat::Wav);
    QCOMPARE(f.speech.lastRenderedText, QStringLiteral("导出😀的文字"));
    QCOMPARE(f.speech.lastRenderedPath, path);
    QVERIFY(QFile::exists(path));
    // Nothing else: no message, no status, no backup.
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.Status(), statusBefore);
    QCOMPARE(LoadTextBackupAndWait(f.dir.paths), QStringLiteral("备份"));

    // The empty text is rendered too.
    f.window->Controls().文本->clear();
    // Each export takes one file answer, so another is queued for the second click.
    f.dialogs.fileAnswers << path;
    f.click(f.window->Controls().导出);
    // A count of 2 shows the empty text is rendered, not refused as an empty reading is.
    QCOMPARE(f.speech.calls.count(QStringLiteral("SpeakToFile")), 2);
    QCOMPARE(f.speech.lastRenderedText, QString());
}

void ReadingTest::exportDuringAReadingStopsItAndKeepsTheButtons() {
    Fixture f;
    f.window->Controls().文本->setPlainText(QStringLiteral("一段文字"));
    f.click(f.window->Controls().朗读);
    // Cleared so the comparison sees only the calls the export makes.
    f.speech.calls.clear();
    f.dialogs.fileAnswers << f.dir.file(QStringLiteral("a.wav"));
    f.click(f.window->Controls().导出);
    // The reading is stopped before rendering, yet the buttons and status below stay as they were
    // during the reading.
    QCOMPARE(f.speech.calls, QStringList({"Stop", "SpeakToFile"}));
    QVERIFY(!f.window->Controls().朗读->isEnabled());
    QVERIFY(f.window->Controls().停止->isEnabled());
    QCOMPARE(f.Status(), Reading);
}

// Rows give the typed name, the chosen filter index, the path written and its format. For example
// "书" with filter 1 gets ".mp3" appended and is written as MP3, "书.MP3" with filter 0 keeps its
// name and is MP3 despite the capitals, and "书.第一章" with filter 2 keeps its unlisted suffix and
// takes the filter's Ogg Vorbis format.
void ReadingTest::exportFormatFollowsSuffixThenFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<SoundFormat>("format");
    QTest::newRow("WAV filter") << "书" << 0 << "书.wav" << SoundFormat::Wav;
    QTest::newRow("MP3 filter, no suffix") << "书" << 1 << "书.mp3" << SoundFormat::Mp3;
    QTest::newRow("Vorbis filter, no suffix") << "书" << 2 << "书.ogg" << SoundFormat::OggVorbis;
    QTest::newRow("FLAC filter, no suffix") << "书" << 3 << "书.flac" << SoundFormat::Flac;
    QTest::newRow("typed suffix wins") << "书.flac" << 1 << "书.flac" << SoundFormat::Flac;
    QTest::newRow("typed suffix in capitals") << "书.MP3" << 0 << "书.MP3" << SoundFormat::Mp3;
    QTest::newRow("unlisted suffix kept")
        << "书.第一章" << 2 << "书.第一章" << SoundFormat::OggVorbis;
}

void ReadingTest::exportFormatFollowsSuffixThenFilter() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(SoundFormat, format);
    Fixture f;
    f.dialogs.fileAnswers << f.dir.file(typed);
    // The index picks a filter in the order wav, mp3, ogg, flac that exportRendersTheBareContent
    // asserts.
    f.dialogs.filterAnswers << filter;
    f.click(f.window->Controls().导出);
    QCOMPARE(f.speech.lastRenderedFile.path, f.dir.file(written));
    QCOMPARE(f.speech.lastRenderedFile.format, format);
}

void ReadingTest::exportTagsTheFile() {
    Fixture f;
    // Index 1 is the Cantonese voice of TwoVoices; its shown name is what the comment tag must
    // carry.
    f.window->Controls().助手->setCurrentIndex(1);
    const QString voice = f.window->Controls().助手->currentText();
    // The line is 4 + 6 × 10 = 64 characters, so the title is cut to 4 + 6 × 9 + 2 = 60
    // characters.
    const QString firstLine =
        QStringLiteral("第一章　") + QStringLiteral("很长的标题😀").repeated(10);
    // The leading blank lines and the text after the first line must not appear in the title.
    f.window->Controls().文本->setPlainText(QStringLiteral("  \n\n ") + firstLine +
                                            QStringLiteral("\n正文。"));
    f.dialogs.fileAnswers << f.dir.file(QStringLiteral("书.mp3"));
    f.click(f.window->Controls().导出);
    const SoundTags &tags = f.speech.lastRenderedFile.tags;
    // Sixty characters, the emoji counting as one each.
    QCOMPARE(tags.title, QStringLiteral("第一章　") + QStringLiteral("很长的标题😀").repeated(9) +
                             QStringLiteral("很长"));
    QCOMPARE(tags.artist, QStringLiteral("Tovik朗读助手"));
    QCOMPARE(tags.comment, voice);
    // The date tag is today's date in ISO form.
    QCOMPARE(tags.date, QDate::currentDate().toString(Qt::ISODate));
}

void ReadingTest::failedExportSaysWhy_data() {
    QTest::addColumn<FileRenderJob::Outcome>("outcome");
    QTest::addColumn<QString>("said"); // empty: nothing after the confirmation
    QTest::newRow("write failed") << FileRenderJob::Outcome::WriteFailed
                                  << QStringLiteral("磁盘空间是否足够");
    // NoVoiceDataText is the shared message for this outcome.
    QTest::newRow("no voice data") << FileRenderJob::Outcome::NoVoiceData << NoVoiceDataText;
    QTest::newRow("render helper ended")
        << FileRenderJob::Outcome::HelperEnded << QStringLiteral("辅助程序意外退出，文件未写入");
    // A cancelled render shows nothing beyond the confirmation question.
    QTest::newRow("cancelled") << FileRenderJob::Outcome::Cancelled << QString();
}

void ReadingTest::failedExportSaysWhy() {
    QFETCH(FileRenderJob::Outcome, outcome);
    QFETCH(QString, said);
    Fixture f;
    // The engine returns this outcome instead of writing the file.
    f.speech.nextRenderOutcome = outcome;
    const QString path = f.dir.file(QStringLiteral("没有的文件夹/声音.wav"));
    f.dialogs.fileAnswers << path;
    f.click(f.window->Controls().导出);
    // The confirmation question, plus one message unless nothing is expected.
    QCOMPARE(f.dialogs.boxes.size(), said.isEmpty() ? 1 : 2);
    if (said.isEmpty())
        return;
    QVERIFY(f.dialogs.boxes[1].text.contains(said));
    // Only a failed write is about the disk; a file that was started and not written is named.
    const bool aboutTheDisk = outcome == FileRenderJob::Outcome::WriteFailed;
    const bool namesTheFile = aboutTheDisk || outcome == FileRenderJob::Outcome::HelperEnded;
    QCOMPARE(f.dialogs.boxes[1].text.contains(path), namesTheFile);
    QCOMPARE(f.dialogs.boxes[1].text.contains(QStringLiteral("磁盘")), aboutTheDisk);
    // A warning with only an OK button.
    QCOMPARE(f.dialogs.boxes[1].icon, MessageBoxes::Icon::Warning);
    QVERIFY(!f.dialogs.boxes[1].yesNo);
}
