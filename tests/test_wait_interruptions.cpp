// SPDX-License-Identifier: GPL-3.0-or-later
// What the user can do while the window waits for long work (an export, the backup of a
// clear, the reading of a restore) before its progress dialog shows: close the window,
// or click another button. Real engine, real files.
#include "app/MainWindow.h"
#include "engine/SpeechSynth.h"
#include "support/TestWindow.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

    // Clicks the button that starts the wait; `during` runs shortly after, inside it.
    // True when the wait was still on at that moment.
    bool clickAndInterrupt(QPushButton *button, const std::function<void()> &during) {
        bool waiting = false;
        QTimer::singleShot(40, window, [&] {
            waiting = window->findChild<QProgressDialog *>() != nullptr;
            during();
        });
        // Clicked from within an event loop, as in the running program, where deferred
        // deletions behave as they do there.
        QEventLoop loop;
        QTimer::singleShot(0, button, [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            loop.quit();
        });
        loop.exec();
        return waiting;
    }
};

} // namespace

class WaitInterruptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeDuringAWaitFinishesCleanlyThenCloses_data();
    void closeDuringAWaitFinishesCleanlyThenCloses();
    void readingClickedDuringAnExportIsNotTaken();
};

void WaitInterruptionsTest::closeDuringAWaitFinishesCleanlyThenCloses_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<bool>("escape"); // Esc, or the close box / Alt+F4
    for (const char *wait : {"export", "clear", "restore"}) {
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
    } else {
        QVERIFY(SaveTextBackupAndWait(f.dir.paths, LongText));
        button = f.window->Controls().按钮7;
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
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull(), 8000);
    WaitForTextBackups();

    if (wait == "export") {
        // The close cancelled the export: nothing of it is left.
        QCOMPARE(FilesUnder(f.dir.path()), filesBefore);
        QCOMPARE(f.dialogs.boxes.size(), 1); // the confirmation only
    } else if (wait == "clear") {
        // The backup being written is whole.
        QCOMPARE(LoadTextBackupAndWait(f.dir.paths), LongText);
        QCOMPARE(FilesUnder(f.dir.path()), QStringList{"encounter/qvt.ini"});
    } else {
        QCOMPARE(LoadTextBackupAndWait(f.dir.paths), LongText);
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
    // The export went on to the end and the reading never started.
    QCOMPARE(f.dialogs.boxes.size(), 1); // the confirmation, and no failure
    QVERIFY(QFileInfo(wav).size() > 1000000);
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
}

QTEST_MAIN(WaitInterruptionsTest)
#include "test_wait_interruptions.moc"
