// SPDX-License-Identifier: GPL-3.0-or-later
// Large texts in the main text box, each figure measured side by side with the bare
// QPlainTextEdit work it cannot avoid:
//  - importing a 50 MB file (UTF-8, GB18030), from the click to the whole text in the box,
//    against setPlainText of the decoded text, as the median of alternating rounds;
//  - typing one character into a 20 MB text in the real main window, status refresh
//    connected, against a bare QPlainTextEdit holding the same text.
// Prints each figure, its ratio, the goal and PASS or FAIL; exits 1 when one fails.
#include "BenchReport.h"
#include "app/MainWindow.h"
#include "platform/CodePage.h"
#include "platform/FileDialogs.h"
#include "platform/WindowWait.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramDir.h"
#include "text/TextDecoding.h"
#include "text/TextImport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Each figure is the best of its rounds: other work on the machine only ever adds time,
// so the fastest round is the closest to what the code itself costs.
constexpr int Rounds = 7;

// A novel's lines, Chinese with punctuation, some Latin letters and digits, as many as
// make the given number of bytes in the given encoding.
QString NovelText(qsizetype bytes, const std::function<QByteArray(const QString &)> &encode) {
    const QString line = QStringLiteral("从前有座山，山里有座庙，庙里有个老和尚在给小和尚讲故事。"
                                        "Tovik 1.2 朗读助手，第%1章。\n");
    const qsizetype lineBytes = encode(line.arg(0, 3, 10, QChar(u'0'))).size();
    QString text;
    text.reserve((bytes / lineBytes + 1) * line.size());
    for (qsizetype row = 0; row < (bytes + lineBytes - 1) / lineBytes; ++row)
        text += line.arg(row % 1000, 3, 10, QChar(u'0'));
    return text;
}

double Best(const std::vector<double> &values) {
    return *std::min_element(values.begin(), values.end());
}

// Milliseconds of one run of work, with every event it caused (layout, painting) handled.
double Time(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// An import from the click to its end: the file is read and decoded on a worker, its text
// goes into the box across turns of the event loop, as in the program.
void ImportAndWait(Facilities &facilities, FileDialogUnit &unit, QPlainTextEdit &box,
                   ImportedFile &imported) {
    OnImportClicked(facilities, nullptr, unit, box, imported);
    if (auto *wait = box.findChild<WindowWait *>()) {
        QEventLoop loop;
        QObject::connect(wait, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

std::unique_ptr<QPlainTextEdit> ShownBox() {
    auto box = std::make_unique<QPlainTextEdit>();
    box->resize(538, 304);
    box->show();
    (void)QTest::qWaitForWindowExposed(box.get());
    return box;
}

bool Report(const char *name, double figure, double baseline, const char *unit, double goal) {
    const double ratio = figure / baseline;
    const bool pass = ratio <= goal;
    std::printf("%-44s %10.3f %s  baseline %10.3f %s  ratio %5.2f  goal <= %.1f  %s\n", name,
                figure, unit, baseline, unit, ratio, goal, pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    ReportFigure(name, figure, unit, "bare QPlainTextEdit", baseline,
                 qPrintable(QStringLiteral("ratio <= %1").arg(goal)), pass);
    return pass;
}

bool BenchImport(const char *name, const QByteArray &file, const QString &decoded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("novel.txt"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return false;
    out.close();
    ScriptedDialogs dialogs;
    dialogs.fileAnswerer = [&path](const FileDialogUnit &) { return path; };
    Facilities facilities =
        dialogs.MakeFacilities(Paths(ExecutableFolder(), dir.path()), RecordedMixers());
    FileDialogUnit unit;
    ImportedFile imported;

    AlternatingRounds imports;
    std::vector<double> decodes;
    for (int round = 0; round < Rounds; ++round) {
        // Taking turns at going first, so neither side always meets the memory the
        // other has just given back.
        double ours = 0, bare = 0;
        for (int side = 0; side < 2; ++side) {
            auto box = ShownBox();
            if ((round + side) % 2 == 0) {
                bare = Time([&] { box->setPlainText(decoded); });
                continue;
            }
            ours = Time([&] { ImportAndWait(facilities, unit, *box, imported); });
            if (box->document()->characterCount() != decoded.size() + 1) {
                std::printf("import of %s: the box does not hold the file's text\n", name);
                return false;
            }
        }
        imports.Add(ours, bare);
        decodes.push_back(Time([&] { (void)DecodeTextFile(file); }));
    }
    std::printf("%-44s %10.3f ms  (%.0f MB/s)\n",
                qPrintable(QStringLiteral("  decoding alone, %1").arg(QLatin1String(name))),
                Best(decodes), double(file.size()) / 1e3 / Best(decodes));
    const QString figure =
        QStringLiteral("import of %1 MB %2").arg(file.size() / 1'000'000).arg(QLatin1String(name));
    const bool pass = imports.Ratio() <= 1.5;
    std::printf("%-44s %10.3f ms  bare %10.3f ms  median ratio %5.2f (%.2f-%.2f, %d rounds)  "
                "goal <= 1.5  %s\n",
                qPrintable(figure), imports.Ours(), imports.Anchor(), imports.Ratio(),
                imports.Lowest(), imports.Highest(), imports.Rounds(), pass ? "PASS" : "FAIL");
    ReportRounds(qPrintable(figure), imports, "ms", "bare QPlainTextEdit", "median ratio <= 1.5",
                 pass);
    return pass;
}

// Milliseconds for typing a run of characters at the end of the box, painted each time.
double TypeInto(QPlainTextEdit &box, int keys) {
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    return Time([&] {
        for (int key = 0; key < keys; ++key) {
            QTest::keyClick(&box, Qt::Key_A);
            QApplication::processEvents();
        }
    });
}

bool BenchTyping() {
    constexpr int Keys = 100;
    const QString text = NovelText(20'000'000, &CodePage::Encode);
    TempProgramDir dir;
    RecordingSpeech speech;
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    MainWindow window(speech, facilities);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.Controls().文本->setPlainText(text);
    auto bare = ShownBox();
    bare->resize(window.Controls().文本->size());
    bare->setPlainText(text);
    QApplication::processEvents();

    std::vector<double> inWindow, alone;
    for (int round = 0; round < Rounds; ++round) {
        inWindow.push_back(TypeInto(*window.Controls().文本, Keys) / Keys);
        alone.push_back(TypeInto(*bare, Keys) / Keys);
    }
    return Report("one keystroke into 20 MB, status connected", Best(inWindow), Best(alone), "ms",
                  1.2);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const auto utf8 = [](const QString &text) { return text.toUtf8(); };
    const QString novel = NovelText(50'000'000, utf8);
    bool pass = BenchImport("UTF-8", utf8(novel), novel);
    const QString chinese = NovelText(50'000'000, &CodePage::Encode);
    pass = BenchImport("GB18030", CodePage::Encode(chinese), chinese) && pass;
    pass = BenchTyping() && pass;
    return pass ? 0 : 1;
}
