// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound file export in every format, rendered by helper processes side by side.
#include "engine/EspeakSynth.h"
#include "soundfiles/Id3Tag.h"
#include "soundfiles/Mp3Frames.h"
#include "support/BesideTest.h"
#include "support/ChildProcess.h"
#include "support/SoundFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace sound_export_shared {

// About three and a half minutes of speech in many sentences: several ranges for the helpers.
inline QString LongChineseText() {
    const QStringList sentences = {
        QStringLiteral("今天天气很好，我们一起去公园散步吧。"),
        QStringLiteral("他说：“明天再来，我还有很多话要讲。”"),
        QStringLiteral("这本书讲的是一个很长的故事，主人公走遍了全国的山山水水。"),
        QStringLiteral("你好吗？"),
        QStringLiteral("银行的行长在会上发言，大家都认真地听着。"),
        QStringLiteral("最后一句话在这里结束！"),
    };
    QString text = QStringLiteral("第一章　出发\n");
    for (int round = 0; round < 8; ++round)
        text += sentences.join(QString()) + u'\n';
    return text;
}

// What `soxi` says about a file, with -a its tags as "Name=value" lines.
inline QString Soxi(const QString &option, const QString &path) {
    const ProcessRun soxi = RunProcess(QStringLiteral("soxi"), {option, path});
    if (!soxi.Succeeded())
        return QStringLiteral("soxi failed: ") + soxi.Errors();
    return soxi.Output().trimmed();
}

// Lengths in samples of the stretches of speech between pauses of at least 60 ms.
inline QList<qsizetype> SpeechStretches(const QList<qint16> &samples, int rate) {
    const qsizetype pause = rate * 60 / 1000;
    QList<qsizetype> stretches;
    qsizetype start = -1;
    qsizetype quietSince = -1;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const bool loud = std::abs(samples[i]) > 400;
        if (loud) {
            if (start < 0)
                start = i;
            quietSince = -1;
        } else if (start >= 0) {
            if (quietSince < 0)
                quietSince = i;
            if (i - quietSince >= pause) {
                stretches.append(quietSince - start);
                start = -1;
            }
        }
    }
    if (start >= 0)
        stretches.append(samples.size() - start);
    return stretches;
}

inline int LargestStep(const QList<qint16> &samples) {
    int largest = 0;
    for (qsizetype i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 1])));
    return largest;
}

// True when this process has no child left, running or unreaped.
inline bool NoChildLeft() {
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// This process's render helpers that are running now.
inline QList<pid_t> RunningHelpers() {
    QList<pid_t> helpers;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        const QByteArray stat = ReadBytes(proc.filePath(entry + QStringLiteral("/stat")));
        // pid (name) state ppid …: the name may hold blanks, the last ')' ends it.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (stat.contains("(tovik-render)") && fields.size() > 1 && fields[1].toInt() == ::getpid())
            helpers.append(pid);
    }
    return helpers;
}

inline RenderHelpers HelpersBesideTest(int count) {
    RenderHelpers helpers = RenderHelpersBesideTest();
    helpers.count = count;
    return helpers;
}

inline FileRenderJob::Outcome Render(EspeakSynth &engine, const QString &text,
                                     const SoundFileRequest &file) {
    auto job = engine.StartSpeakToFile(0, text, file);
    job->WaitFinished();
    return job->Result();
}

} // namespace sound_export_shared

using namespace sound_export_shared;

class SoundExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formatsOpenInOtherTools_data();
    void formatsOpenInOtherTools();
    void helpersJoinTheirRangesInOrderWithoutClicks_data();
    void helpersJoinTheirRangesInOrderWithoutClicks();
    void mp3PiecesJoinIntoOneStream();
    void informationFrameIsDropped_data();
    void informationFrameIsDropped();
    void cancelEndsEveryHelperAndLeavesNoFile();
    void brokenHelperFailsTheExport_data();
    void brokenHelperFailsTheExport();
    void helperKilledMidExportLeavesTheEarlierFile_data();
    void helperKilledMidExportLeavesTheEarlierFile();
    void missingHelperLeavesTheWorkToTheProgram();

private:
    QTemporaryDir dir_;
    QString text_;
    SoundTags tags_;
    SoundFile wav_;
};
