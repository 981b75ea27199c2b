// SPDX-License-Identifier: GPL-3.0-or-later
// A 200 MB text imported into the real main window: the longest the window goes without
// painting, from the click until the whole text is in the box. The box is asked to paint
// every few milliseconds meanwhile, as a blinking cursor or a moving bar asks it; a paint that
// comes late is time in which the window answered nothing either.
// Prints the figure of each round, the best against the goal, PASS or FAIL; exits 1 on FAIL.
#include "BenchReport.h"
#include "app/MainWindow.h"
#include "platform/WindowWait.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype FileBytes = 200'000'000;
constexpr double GoalMs = 100;
// Each round is its own figure: other work on the machine only ever adds to a gap, so the
// best round is the closest to what the import itself costs.
constexpr int Rounds = 3;

// A novel's lines, Chinese with punctuation, some Latin letters and digits, in UTF-8.
QByteArray Novel(qsizetype bytes) {
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚在给小和尚讲故事。"
                                        "Tovik 1.2 朗读助手，第%1章。\n");
    QByteArray novel;
    novel.reserve(bytes + 256);
    for (int row = 0; novel.size() < bytes; ++row)
        novel += line.arg(row % 1000, 3, 10, QChar(u'0')).toUtf8();
    return novel;
}

// When each widget of the window painted.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget &window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintClock() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget *>(receiver)->window() == &window_)
            paints.push_back(clock.nsecsElapsed());
        return false;
    }

    QElapsedTimer clock;
    std::vector<qint64> paints;

private:
    QWidget &window_;
};

struct Round {
    double longestGapMs = 0;
    double importMs = 0;
    size_t paints = 0;
    bool whole = false;
};

Round ImportOnce(MainWindow &window, qsizetype characters) {
    QPlainTextEdit &box = *window.Controls().文本;
    // Each round starts from a short text, as the program does.
    box.setPlainText(QStringLiteral("欢迎使用"));
    QApplication::processEvents();

    PaintClock paints(window);
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &box, [&box] { box.viewport()->update(); });
    ask.start(10);
    paints.clock.start();
    QTest::mouseClick(window.Controls().按钮1, Qt::LeftButton);
    if (auto *wait = window.findChild<WindowWait *>()) {
        QEventLoop loop;
        QObject::connect(wait, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const qint64 end = paints.clock.nsecsElapsed();
    ask.stop();

    Round round;
    qint64 last = 0;
    for (const qint64 at : paints.paints) {
        round.longestGapMs = std::max(round.longestGapMs, double(at - last) / 1e6);
        last = at;
    }
    round.longestGapMs = std::max(round.longestGapMs, double(end - last) / 1e6);
    round.importMs = double(end) / 1e6;
    round.paints = paints.paints.size();
    round.whole = box.document()->characterCount() == characters + 1;
    return round;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("novel.txt"));
    qsizetype characters = 0;
    {
        const QByteArray novel = Novel(FileBytes);
        characters = QString::fromUtf8(novel).size();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(novel) != novel.size()) {
            std::printf("could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    RecordingSpeech speech;
    ScriptedDialogs dialogs;
    dialogs.fileAnswerer = [&path](const FileDialogUnit &) { return path; };
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    MainWindow window(speech, facilities);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);

    double best = 0;
    for (int round = 0; round < Rounds; ++round) {
        const Round figures = ImportOnce(window, characters);
        if (!figures.whole) {
            std::printf("200 MB import: the box does not hold the file's text\n");
            return 1;
        }
        std::printf("  round %d: longest gap %8.1f ms, %zu paints, import %8.0f ms\n", round + 1,
                    figures.longestGapMs, figures.paints, figures.importMs);
        best = round == 0 ? figures.longestGapMs : std::min(best, figures.longestGapMs);
    }
    const bool pass = best <= GoalMs;
    std::printf("%-44s %10.1f ms  goal <= %.0f ms  %s\n",
                "200 MB import: longest gap between paints", best, GoalMs, pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    ReportFigure("200 MB import: longest gap between paints", best, "ms", "-", 0, "<= 100 ms",
                 pass);
    return pass ? 0 : 1;
}
