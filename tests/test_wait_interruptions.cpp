// SPDX-License-Identifier: GPL-3.0-or-later
// What the user can do while the window waits for long work (an export, the backup of a
// clear, the reading of a restore, an import) before its progress dialog shows: close the
// window, or click another button. Real engine, real files.
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <thread>

namespace {

const QString Sentence =
    QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");
// Long enough that every wait lasts well past the moment a request comes in: hours of
// speech to render, megabytes to back up.
const QString LongSpeech = Sentence.repeated(3000);
const QString LongText = (Sentence + QLatin1Char('\n')).repeated(400000);

// Every file under the folder, relative to it.
QStringList FilesUnder(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The program's window over the real engine, active.
struct Fixture : RealEngineWindow {
    Fixture() : RealEngineWindow({.show = true, .deleteOnClose = true}) {
        // Esc reaches the window's shortcut only while the window is the active one.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Clicks the button that starts the wait; `during` runs shortly after, while it goes on.
    // True when the wait was still on at that moment.
    bool clickAndInterrupt(QPushButton *button, const std::function<void()> &during) {
        std::optional<bool> waiting;
        QTimer::singleShot(40, window, [&] {
            waiting = window->findChild<QProgressDialog *>() != nullptr;
            during();
        });
        // Clicked from within the event loop, as in the running program, where deferred
        // deletions behave as they do there.
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        return QTest::qWaitFor([&] { return waiting.has_value(); }, 10000) && *waiting;
    }
};

} // namespace

class WaitInterruptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeDuringAWaitFinishesCleanlyThenCloses_data();
    void closeDuringAWaitFinishesCleanlyThenCloses();
    void readingClickedDuringAnExportIsNotTaken();
    void exportEndsWhenItsJobSignalsTheEnd_data();
    void exportEndsWhenItsJobSignalsTheEnd();
};

void WaitInterruptionsTest::closeDuringAWaitFinishesCleanlyThenCloses_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<bool>("escape"); // Esc, or the close box / Alt+F4
    for (const char *wait : {"export", "clear", "restore", "import"}) {
        QTest::addRow("%s, close box", wait) << QString::fromLatin1(wait) << false;
        QTest::addRow("%s, Esc", wait) << QString::fromLatin1(wait) << true;
    }
}

void WaitInterruptionsTest::closeDuringAWaitFinishesCleanlyThenCloses() {
    QFETCH(QString, wait);
    QFETCH(bool, escape);
    Fixture f;
    const QString wav = f.dir.file(QStringLiteral("朗读.wav"));
    QPushButton *button = nullptr;
    if (wait == "export") {
        f.window->Controls().文本->setPlainText(LongSpeech);
        f.dialogs.fileAnswers << wav;
        button = f.window->Controls().导出;
    } else if (wait == "clear") {
        f.window->Controls().文本->setPlainText(LongText);
        button = f.window->Controls().按钮6;
    } else if (wait == "restore") {
        QVERIFY(SaveTextBackupAndWait(f.dir.paths, LongText));
        button = f.window->Controls().按钮7;
    } else {
        const QString file = f.dir.file(QStringLiteral("长篇.txt"));
        WriteBytes(file, LongText.toUtf8());
        f.dialogs.fileAnswers << file;
        button = f.window->Controls().按钮1;
    }
    const QStringList filesBefore = FilesUnder(f.dir.path());

    const bool interrupted = f.clickAndInterrupt(button, [&] {
        if (escape)
            QTest::keyClick(f.window, Qt::Key_Escape);
        else
            f.window->close();
    });
    QVERIFY2(interrupted, "the request came after the wait");
    // The wait ended on its own terms; the close sequence follows, and the window goes.
    QVERIFY(f.window);
    // How soon is for make bench: on a busy machine the backup alone can take seconds.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 30000);
    WaitForTextBackups();

    if (wait == "export") {
        // The close cancelled the export: nothing of it is left.
        QCOMPARE(FilesUnder(f.dir.path()), filesBefore);
        QCOMPARE(f.dialogs.boxes.size(), 1); // the confirmation only
    } else if (wait == "clear") {
        // The backup being written is whole.
        QCOMPARE(LoadTextBackupAndWait(f.dir.paths), LongText);
        QCOMPARE(FilesUnder(f.dir.path()), QStringList{"encounter/qvt.ini"});
    } else if (wait == "restore") {
        QCOMPARE(LoadTextBackupAndWait(f.dir.paths), LongText);
        QCOMPARE(FilesUnder(f.dir.path()), filesBefore);
    } else {
        // The import stopped without a word, and wrote nothing.
        QCOMPARE(f.dialogs.boxes.size(), 0);
        QCOMPARE(FilesUnder(f.dir.path()), filesBefore);
    }
}

void WaitInterruptionsTest::readingClickedDuringAnExportIsNotTaken() {
    Fixture f;
    f.window->Controls().文本->setPlainText(LongSpeech);
    const QString wav = f.dir.file(QStringLiteral("朗读.wav"));
    f.dialogs.fileAnswers << wav;
    const bool interrupted = f.clickAndInterrupt(f.window->Controls().导出, [&] {
        QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    });
    QVERIFY2(interrupted, "the click came after the wait");
    f.WaitForTheWork(300000);
    // The export went on to the end and the reading never started.
    QCOMPARE(f.dialogs.boxes.size(), 1); // the confirmation, and no failure
    QVERIFY(QFileInfo(wav).size() > 1000000);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
}

void WaitInterruptionsTest::exportEndsWhenItsJobSignalsTheEnd_data() {
    QTest::addColumn<FileRenderJob::Outcome>("outcome");
    QTest::addColumn<bool>("closed"); // the window is asked to close during the export
    QTest::newRow("written") << FileRenderJob::Outcome::Written << false;
    QTest::newRow("write failed") << FileRenderJob::Outcome::WriteFailed << false;
    QTest::newRow("closed, then cancelled") << FileRenderJob::Outcome::Cancelled << true;
}

// The engine's side played by the test, from threads of its own as the engine does: nothing
// but the job's signals moves the wait on.
void WaitInterruptionsTest::exportEndsWhenItsJobSignalsTheEnd() {
    QFETCH(FileRenderJob::Outcome, outcome);
    QFETCH(bool, closed);
    TestWindow f({.show = true, .deleteOnClose = true});
    f.speech.holdRenders = true;
    f.window->Controls().文本->setPlainText(Sentence);
    const QString wav = f.dir.file(QStringLiteral("朗读.wav"));
    f.dialogs.fileAnswers << wav;
    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mouseClick(f.window->Controls().导出, Qt::LeftButton);

    // The handler has returned, the rendering under way and the window waiting for it.
    const std::shared_ptr<FileRenderJob> job = f.speech.heldRender;
    QVERIFY(job);
    const QPointer<QProgressDialog> dialog = f.window->findChild<QProgressDialog *>();
    QVERIFY(dialog);
    QTest::qWait(100);
    if (sinceClick.elapsed() < 280)
        QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("导出声音文件"));
    QCOMPARE(dialog->labelText(), QStringLiteral("正在生成声音文件……"));
    QCOMPARE(dialog->findChild<QPushButton *>()->text(), QStringLiteral("取消"));
    std::thread([job] { job->SetProgress(0.42); }).join();
    QTRY_COMPARE(dialog->findChild<QProgressBar *>()->value(), 42);

    if (closed) {
        f.window->close();
        QVERIFY(job->CancelRequested());
        // The window stays until the rendering says it has stopped.
        QTest::qWait(300);
        QVERIFY(f.window);
        QVERIFY(dialog && dialog->isVisible());
    }
    std::thread([job, outcome] { job->Finish(outcome); }).join();
    if (closed) {
        // How soon is for make bench: on a busy machine the backup alone can take seconds.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 30000);
        QCOMPARE(f.dialogs.boxes.size(), 1); // the confirmation only
        return;
    }
    f.WaitForTheWork();
    QVERIFY(dialog.isNull());
    const bool failed = outcome == FileRenderJob::Outcome::WriteFailed;
    QCOMPARE(f.dialogs.boxes.size(), failed ? 2 : 1);
    if (failed)
        QVERIFY(f.dialogs.boxes[1].text.contains(wav));
    // The window takes input again.
    QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    QVERIFY(f.speech.calls.contains(QStringLiteral("Speak")));
}

QTEST_MAIN(WaitInterruptionsTest)
#include "test_wait_interruptions.moc"
