// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Mandarin front end with its real reading table: what the engine is given, where each
// part of it came from, the user's own list (parsed, overriding, followed on disk during a
// run), the reading tool, and the sound of an export.
#include "engine/EspeakSynth.h"
#include "pinyin/HanText.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "pinyin/Syllable.h"
#include "reading/UserReadingsWatch.h"
#include "support/BesideTest.h"
#include "support/ChildProcess.h"
#include "support/ReadingAccuracy.h"
#include "support/RecordingSpeech.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundFile.h"
#include "support/TempProgramDir.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <vector>

namespace mandarin_front_end_shared {

inline std::shared_ptr<const UserReadings> ListOf(const char *contents) {
    return std::make_shared<UserReadings>(UserReadings::Parse(QByteArray(contents)));
}

inline MandarinFrontEnd FrontEnd(std::shared_ptr<const UserReadings> user = nullptr) {
    return MandarinFrontEnd(MandarinData::OpenTable(ReadingTableBesideTest()), std::move(user));
}

// eSpeak NG carries some state from one synthesis to the next (the phase of its pitch
// flutter), so renderings are compared sample for sample only when each is the first of a
// fresh process: this test program started again with these set.
constexpr char RenderChildText[] = "TOVIK_RENDER_CHILD_TEXT";
constexpr char RenderChildPath[] = "TOVIK_RENDER_CHILD_PATH";
constexpr char RenderChildList[] = "TOVIK_RENDER_CHILD_LIST";
constexpr char RenderChildVoice[] = "TOVIK_RENDER_CHILD_VOICE";

inline int RenderAsChild() {
    EspeakSynth engine(RenderHelpersBesideTest(), ReadingTableBesideTest());
    if (!engine.Prepare())
        return 1;
    engine.SelectVoice(qEnvironmentVariable(RenderChildVoice));
    if (const QString list = qEnvironmentVariable(RenderChildList); !list.isEmpty())
        engine.SetUserReadings(std::make_shared<UserReadings>(UserReadings::Parse(list.toUtf8())));
    return engine.SpeakToFile(0, qEnvironmentVariable(RenderChildText),
                              qEnvironmentVariable(RenderChildPath))
               ? 0
               : 1;
}

// The samples of `text` rendered first thing by a fresh engine, with `list` as the user's.
inline QList<qint16> FreshRendering(const QString &text, const QString &path,
                                    const QString &list = {},
                                    const QString &voice = QStringLiteral("普通话（男声）")) {
    ProcessOptions child;
    child.environment.insert(QLatin1StringView(RenderChildText), text);
    child.environment.insert(QLatin1StringView(RenderChildPath), path);
    child.environment.insert(QLatin1StringView(RenderChildList), list);
    child.environment.insert(QLatin1StringView(RenderChildVoice), voice);
    child.timeoutMs = 60000;
    if (!RunProcess(QCoreApplication::applicationFilePath(), {}, child).Succeeded())
        return {};
    return ReadSoundSamples(path).samples;
}

// A table of three characters and two words, 行人 (xing2 ren2) before 银行 (yin2 hang2) in
// the file, as their keys sort; the offsets below are those of its layout.
inline QByteArray SmallTable(const QString &path) {
    ReadingTableWriter writer;
    const std::uint16_t yin = writer.Syllable(u"yin2"_qs), hang = writer.Syllable(u"hang2"_qs),
                        xing = writer.Syllable(u"xing2"_qs), ren = writer.Syllable(u"ren2"_qs);
    writer.SetCharacter(U'银', yin, yin, 10);
    writer.SetCharacter(U'行', xing, xing, 10);
    writer.SetCharacter(U'人', ren, ren, 10);
    writer.SetWord(u"银行"_qs, {yin, hang}, 100);
    writer.SetWord(u"行人"_qs, {xing, ren}, 100);
    return writer.Write(path) ? ReadBytes(path) : QByteArray();
}
constexpr qsizetype HeaderBytes = 48, SyllableBytes = 8, CharacterBytes = 12, WordBytes = 16;
constexpr qsizetype FirstWord = HeaderBytes + 4 * SyllableBytes + 3 * CharacterBytes;
constexpr qsizetype FirstCharacter = HeaderBytes + 4 * SyllableBytes;

template <typename Number> void Poke(QByteArray &bytes, qsizetype at, Number value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

inline QString ToolPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../tovik-reading"));
}

} // namespace mandarin_front_end_shared

using namespace mandarin_front_end_shared;

class MandarinFrontEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void engineIsGivenPinyinOnlyForWhatItWouldMisread_data();
    void engineIsGivenPinyinOnlyForWhatItWouldMisread();
    void positionsMapBackToTheSentence_data();
    void positionsMapBackToTheSentence();
    void textIsSaidAsPeopleSayIt_data();
    void textIsSaidAsPeopleSayIt();
    void saidStretchesMapBackWhole();
    void badInputIsSaidWithoutHarm();
    void wordsReadAsTheMainlandReadsThem_data();
    void wordsReadAsTheMainlandReadsThem();
    void sentenceSettlesTheReading_data();
    void sentenceSettlesTheReading();
    void damagedTableNeverReadsOutsideIt_data();
    void damagedTableNeverReadsOutsideIt();
    void userListLinesAreReadOrNamed();
    void badListsAreNamedBriefly();
    void userListOverridesTheTable();
    void userListSaysLatinWords();
    void userListIsFollowedOnDiskDuringARun();
    void readingToolPrintsWhatTheEngineIsGiven();
    void exportOfAWordSoundsLikeItsPinyin();
    void otherVoicesReadTheCharactersAsTheyAre();
};
