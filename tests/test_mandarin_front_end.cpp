// SPDX-License-Identifier: GPL-3.0-or-later
// The Mandarin front end with its real reading table: what the engine is given, where each
// part of it came from, the user's own list (parsed, overriding, followed on disk during a
// run), the reading tool, and the sound of an export.
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "pinyin/Syllable.h"
#include "speech/EspeakSynth.h"
#include "speech/UserReadingsWatch.h"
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

namespace {

std::shared_ptr<const UserReadings> ListOf(const char *contents) {
    return std::make_shared<UserReadings>(UserReadings::Parse(QByteArray(contents)));
}

MandarinFrontEnd FrontEnd(std::shared_ptr<const UserReadings> user = nullptr) {
    return MandarinFrontEnd(MandarinData::OpenTable(), std::move(user));
}

// eSpeak NG carries some state from one synthesis to the next (the phase of its pitch
// flutter), so renderings are compared sample for sample only when each is the first of a
// fresh process: this test program started again with these set.
constexpr char RenderChildText[] = "TOVIK_RENDER_CHILD_TEXT";
constexpr char RenderChildPath[] = "TOVIK_RENDER_CHILD_PATH";
constexpr char RenderChildList[] = "TOVIK_RENDER_CHILD_LIST";
constexpr char RenderChildVoice[] = "TOVIK_RENDER_CHILD_VOICE";

int RenderAsChild() {
    EspeakSynth engine;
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
QList<qint16> FreshRendering(const QString &text, const QString &path, const QString &list = {},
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
QByteArray SmallTable(const QString &path) {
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
constexpr qsizetype HeaderBytes = 40, SyllableBytes = 8, CharacterBytes = 12, WordBytes = 16;
constexpr qsizetype FirstWord = HeaderBytes + 4 * SyllableBytes + 3 * CharacterBytes;
constexpr qsizetype FirstCharacter = HeaderBytes + 4 * SyllableBytes;

template <typename Number> void Poke(QByteArray &bytes, qsizetype at, Number value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

QString ToolPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../tovik-reading"));
}

} // namespace

class MandarinFrontEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void engineIsGivenPinyinOnlyForWhatItWouldMisread_data();
    void engineIsGivenPinyinOnlyForWhatItWouldMisread();
    void positionsMapBackToTheSentence_data();
    void positionsMapBackToTheSentence();
    void wordsReadAsTheMainlandReadsThem_data();
    void wordsReadAsTheMainlandReadsThem();
    void sentenceSettlesTheReading_data();
    void sentenceSettlesTheReading();
    void damagedTableNeverReadsOutsideIt_data();
    void damagedTableNeverReadsOutsideIt();
    void userListLinesAreReadOrNamed();
    void userListOverridesTheTable();
    void userListIsFollowedOnDiskDuringARun();
    void readingToolPrintsWhatTheEngineIsGiven();
    void exportOfAWordSoundsLikeItsPinyin();
    void otherVoicesReadTheCharactersAsTheyAre();
};

void MandarinFrontEndTest::initTestCase() {
    QVERIFY2(MandarinData::OpenTable()->IsOpen(), qPrintable(MandarinData::TablePath()));
}

void MandarinFrontEndTest::engineIsGivenPinyinOnlyForWhatItWouldMisread_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("given");
    // eSpeak NG reads 银行 yin2 xing2, 长大 chang2 da4, 还 hai2 on its own; a word it would
    // misread is given to it whole as pinyin.
    QTest::newRow("word") << u"我去银行取钱。"_qs << u"我去 yin2 hang2 取钱。"_qs;
    QTest::newRow("grammar") << u"孩子长大了，借的钱要还。"_qs
                             << u"孩子 zhang3 da4 了，借的钱要 huan2。"_qs;
    QTest::newRow("read right already") << u"今天天气很好。"_qs << u"今天天气很好。"_qs;
    QTest::newRow("mixed scripts and digits")
        << u"Hello 世界 123，我在银行存了3000元，OK？"_qs
        << u"Hello 世界 123，我在 yin2 hang2 存了3000元，OK？"_qs;
    QTest::newRow("traditional") << u"我去銀行。"_qs << u"我去 yin2 hang2。"_qs;
    QTest::newRow("no Chinese") << u"Tovik reads 42 texts."_qs << u"Tovik reads 42 texts."_qs;
}

void MandarinFrontEndTest::engineIsGivenPinyinOnlyForWhatItWouldMisread() {
    QFETCH(QString, text);
    QFETCH(QString, given);
    QCOMPARE(FrontEnd().ForEngine(text).text, given);
}

void MandarinFrontEndTest::positionsMapBackToTheSentence_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << u"我去银行取钱，孩子长大了。"_qs;
    QTest::newRow("at the start and the end") << u"银行"_qs;
    QTest::newRow("surrogate pair before") << u"𠀀𠀁银行𠀂重新开始"_qs;
    QTest::newRow("line breaks") << u"银行\r\n长大\n还钱"_qs;
    QTest::newRow("latin between") << u"ABC银行DEF重新"_qs;
}

void MandarinFrontEndTest::positionsMapBackToTheSentence() {
    QFETCH(QString, text);
    const MandarinFrontEnd frontEnd = FrontEnd();
    const EngineText given = frontEnd.ForEngine(text);
    QVERIFY(given.text != text); // something was substituted
    qsizetype previous = 0;
    for (qsizetype position = 0; position < given.text.size(); ++position) {
        const qsizetype source = given.SourcePosition(position);
        QVERIFY(source >= previous); // never backwards
        QVERIFY(source < text.size());
        previous = source;
    }
    QCOMPARE(given.SourcePosition(given.text.size()), text.size());
    // Verbatim parts are the same characters; each syllable stands for its own character,
    // which the word's reading gives it.
    const std::vector<WordReading> words = frontEnd.Words(text);
    for (const EngineText::Stretch &stretch : given.stretches) {
        if (stretch.verbatim) {
            QCOMPARE(given.text.mid(stretch.start, stretch.length),
                     text.mid(stretch.sourceStart, stretch.length));
            continue;
        }
        const QString piece = given.text.mid(stretch.start, stretch.length);
        if (piece == u" ")
            continue;
        QVERIFY2(Syllable::IsValid(piece), qPrintable(piece));
        bool found = false;
        for (const WordReading &word : words) {
            qsizetype at = word.start;
            for (const QString &syllable : word.syllables) {
                if (at == stretch.sourceStart) {
                    QCOMPARE(syllable, piece);
                    found = true;
                }
                at += text[at].isHighSurrogate() ? 2 : 1;
            }
        }
        QVERIFY2(found, qPrintable(piece));
    }
}

void MandarinFrontEndTest::wordsReadAsTheMainlandReadsThem_data() {
    // Words the dictionaries give a reading the mainland does not use, or none at all: the
    // table is built with the hand-written corrections.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pinyin");
    QTest::newRow("a Taiwanese tone chosen") << u"操场"_qs << u"cao1chang3"_qs;
    QTest::newRow("a rare reading chosen") << u"看看"_qs << u"kan4kan5"_qs;
    QTest::newRow("a variant only") << u"衡量"_qs << u"heng2liang2"_qs;
    QTest::newRow("an idiom no dictionary reads") << u"好吃懒做"_qs << u"hao4chi1lan3zuo4"_qs;
    QTest::newRow("left as it was") << u"相应"_qs << u"xiang1ying4"_qs;
    // The corpus hears 李 only in 行李 and 儿 mostly as a suffix; standing alone, or where
    // no dictionary reads the word, they have their own tones.
    QTest::newRow("a surname") << u"李白"_qs << u"li3bai2"_qs;
    QTest::newRow("no suffix") << u"儿童"_qs << u"er2tong2"_qs;
    // Unknown to the corpus, and the Taiwanese list's commonest reading is another one.
    QTest::newRow("a surname the corpus does not know") << u"吴"_qs << u"wu2"_qs;
}

void MandarinFrontEndTest::wordsReadAsTheMainlandReadsThem() {
    QFETCH(QString, word);
    QFETCH(QString, pinyin);
    QCOMPARE(FrontEnd().Pinyin(word), pinyin);
}

void MandarinFrontEndTest::sentenceSettlesTheReading_data() {
    // The one `character` of `text`, and how it is read there. Each row is one rule; the
    // accuracy sets only guard their sum.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("reading");
    const struct {
        const char *name;
        const char16_t *text;
        const char16_t *character;
        const char *reading;
    } rows[] = {
        {"地 after a doubled character", u"洞口被石头死死地堵着。", u"地", "de5"},
        {"地 after a repeated one", u"经验需要一点一滴地积累。", u"地", "de5"},
        {"地 after 手把手", u"爷爷手把手地教我写字。", u"地", "de5"},
        {"地 after an idiom", u"只有坚持不懈地积累，才能成功。", u"地", "de5"},
        {"地, the fields", u"农民天天下地干活。", u"地", "di4"},
        {"穿着 before what is worn", u"她穿着一件红色的外套。", u"着", "zhe5"},
        {"穿着, what one wears", u"她的穿着很讲究。", u"着", "zhuo2"},
        {"和面", u"奶奶正在和面。", u"和", "huo2"},
        {"和面粉", u"大米和面粉都涨价了。", u"和", "he2"},
        {"为难民", u"政府为难民提供食物。", u"为", "wei4"},
        {"就得多", u"感冒了就得多喝水。", u"得", "dei3"},
        {"晚得多", u"他比我晚得多。", u"得", "de5"},
        {"血 alone", u"他吐了一口血。", u"血", "xie3"},
        {"献血", u"他每年都去献血。", u"血", "xue4"},
        {"教 alone", u"她教邻居的孩子弹钢琴。", u"教", "jiao1"},
        {"藏 alone", u"小狗把骨头藏在沙发底下。", u"藏", "cang2"},
        {"入藏", u"他们明年要入藏旅行。", u"藏", "zang4"},
        {"无数只", u"湖面上飞着无数只白鹭。", u"只", "zhi1"},
        {"上了…的当", u"我们都上了骗子的当。", u"当", "dang4"},
        {"七天假", u"公司放了七天假。", u"假", "jia4"},
        {"有难", u"邻居有难，大家都来帮忙。", u"难", "nan4"},
        {"越长越", u"这棵小树越长越高。", u"长", "zhang3"},
        {"种着", u"院子里种着几棵枣树。", u"种", "zhong4"},
        {"数清楚", u"他把钱数清楚了才离开。", u"数", "shu3"},
        {"有点冲", u"这药的气味有点冲。", u"冲", "chong4"},
        {"睡不着", u"他兴奋得睡不着。", u"着", "zhao2"},
        {"似, like", u"归心似箭。", u"似", "si4"},
        {"似的", u"他像没听见似的。", u"似", "shi4"},
        {"呀 closing a clause", u"你快来呀！", u"呀", "ya5"},
        {"啊 as a cry", u"啊，下雪了！", u"啊", "a1"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.text) << QString::fromUtf16(row.character)
                                << QString::fromLatin1(row.reading);
}

void MandarinFrontEndTest::sentenceSettlesTheReading() {
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(QString, reading);
    const qsizetype at = text.indexOf(character);
    QVERIFY(at >= 0 && text.indexOf(character, at + 1) < 0);
    QString found;
    for (const WordReading &word : FrontEnd().Words(text)) {
        if (at >= word.start && at < word.start + word.length &&
            word.syllables.size() == word.length)
            found = word.syllables[at - word.start];
    }
    QCOMPARE(found, reading);
}

void MandarinFrontEndTest::damagedTableNeverReadsOutsideIt_data() {
    // What is done to the entry of 行人 (or of 人), and how 行人 is read then: by its
    // characters when its reading is lost, left to the engine where a syllable is unknown.
    // 银行 reads right throughout: the damage stays where it is.
    QTest::addColumn<std::function<void(QByteArray &)>>("damage");
    QTest::addColumn<QString>("pedestrian");
    const std::function<void(QByteArray &)> keyFarAway = [](QByteArray &bytes) {
        Poke<std::uint32_t>(bytes, FirstWord, 0x7FFFFFF0);
    };
    QTest::newRow("key outside the file") << keyFarAway << u"xing2 ren2"_qs;
    QTest::newRow("reading outside the file")
        << std::function<void(QByteArray &)>(
               [](QByteArray &bytes) { Poke<std::uint32_t>(bytes, FirstWord + 8, 0x7FFFFFF0); })
        << u"xing2ren2"_qs;
    QTest::newRow("reading longer than the word")
        << std::function<void(QByteArray &)>(
               [](QByteArray &bytes) { Poke<std::uint16_t>(bytes, FirstWord + 6, 60000); })
        << u"xing2ren2"_qs;
    QTest::newRow("syllable beyond the list")
        << std::function<void(QByteArray &)>([](QByteArray &bytes) {
               const auto readingStart =
                   qFromLittleEndian<std::uint32_t>(bytes.constData() + FirstWord + 8);
               const qsizetype pool = FirstWord + 2 * WordBytes;
               Poke<std::uint16_t>(bytes, pool + 2 * qsizetype(readingStart), 0x7777);
           })
        << u"行人"_qs;
    QTest::newRow("character's syllable beyond the list")
        << std::function<void(QByteArray &)>([](QByteArray &bytes) {
               // 人 is the first character, as code points sort.
               Poke<std::uint16_t>(bytes, FirstCharacter + 4, 0x7777);
               Poke<std::uint32_t>(bytes, FirstWord, 0x7FFFFFF0);
           })
        << u"xing2 人"_qs;
}

void MandarinFrontEndTest::damagedTableNeverReadsOutsideIt() {
    QFETCH(std::function<void(QByteArray &)>, damage);
    QFETCH(QString, pedestrian);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.bin"));
    QByteArray bytes = SmallTable(path);
    QVERIFY(!bytes.isEmpty());
    damage(bytes);
    WriteBytes(path, bytes);
    auto table = std::make_shared<ReadingTable>();
    QVERIFY(table->Open(path));
    const MandarinFrontEnd frontEnd(table, nullptr);
    QCOMPARE(frontEnd.Pinyin(u"银行"_qs), u"yin2hang2"_qs);
    QCOMPARE(frontEnd.Pinyin(u"行人"_qs), pedestrian);
    QCOMPARE(frontEnd.ForEngine(u"行人银行"_qs).SourcePosition(0), 0);

    // Not a table at all: cut short, or another file.
    WriteBytes(path, bytes.left(bytes.size() - 1));
    QVERIFY(!ReadingTable().Open(path));
    WriteBytes(path, QByteArray(bytes.size(), 'x'));
    QVERIFY(!ReadingTable().Open(path));
}

void MandarinFrontEndTest::userListLinesAreReadOrNamed() {
    const auto list = ListOf("\xEF\xBB\xBF# 我的读音\n"
                             "银行=yin2 xing2\n"
                             "\n"
                             "  长大 = zhǎng dà   # 带声调符号也行\n"
                             "乐=yue4\n"
                             "绿色=lü4 se4\n"
                             "没有等号\n"
                             "重新=chong2\n"
                             "ABC=a1 b1 c1\n"
                             "还钱=huan qian\n"
                             "好=hao9\n"
                             "=de5\n");
    QCOMPARE(list->Reading(u"银行"), (QStringList{"yin2", "xing2"}));
    QCOMPARE(list->Reading(u"长大"), (QStringList{"zhang3", "da4"}));
    QCOMPARE(list->Reading(u"乐"), QStringList{"yue4"});
    QCOMPARE(list->Reading(u"绿色"), (QStringList{"lv4", "se4"}));
    QList<int> malformed;
    for (const UserReadings::MalformedLine &line : list->Malformed())
        malformed.append(line.number);
    QCOMPARE(malformed, (QList<int>{7, 8, 9, 10, 11, 12}));
    QCOMPARE(list->Malformed().front().text, u"没有等号"_qs);
    QVERIFY(list->Reading(u"重新").isEmpty());
}

void MandarinFrontEndTest::userListOverridesTheTable() {
    const auto list = ListOf("银行=yin2 xing2\n行=hang2\n长大成人=chang2 da4 cheng2 ren2\n");
    const MandarinFrontEnd frontEnd = FrontEnd(list);
    QCOMPARE(frontEnd.Pinyin(u"银行"), u"yin2xing2"_qs);
    // A character alone, and a longer word of the list over the table's shorter ones.
    QCOMPARE(frontEnd.Pinyin(u"行"), u"hang2"_qs);
    QCOMPARE(frontEnd.Pinyin(u"他长大成人了"), u"ta1 chang2da4cheng2ren2 le5"_qs);
    // Without the list the table's readings stand.
    QCOMPARE(FrontEnd().Pinyin(u"银行"), u"yin2hang2"_qs);
}

void MandarinFrontEndTest::userListIsFollowedOnDiskDuringARun() {
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    RecordingSpeech speech;
    QWidget window;
    const QString path = dir.file(UserReadings::FileName());
    Facilities facilities = dialogs.MakeFacilities(dir.mixers);
    UserReadingsWatch watch(speech, *facilities.messageBoxes, &window);
    QVERIFY(speech.userReadings && speech.userReadings->IsEmpty());

    // Made while the program runs.
    WriteBytes(path, "银行=yin2 xing2\n");
    QTRY_COMPARE(speech.userReadings->Reading(u"银行"), (QStringList{"yin2", "xing2"}));
    // Replaced the way editors save: a new file renamed over the old one.
    const QString saved = path + QStringLiteral(".new");
    WriteBytes(saved, "银行=yin2 hang2\n错行\n");
    QVERIFY(QFile::remove(path) && QFile::rename(saved, path));
    QTRY_COMPARE(speech.userReadings->Reading(u"银行"), (QStringList{"yin2", "hang2"}));
    QTRY_COMPARE(dialogs.boxes.size(), 1);
    QVERIFY(dialogs.boxes[0].text.contains(u"第 2 行：错行"));
    // Changed in place: a malformed line already named is not named again; a new one is.
    WriteBytes(path, "错行\n银行=yin2 xing2\n又错了=you4\n");
    QTRY_COMPARE(speech.userReadings->Reading(u"银行"), (QStringList{"yin2", "xing2"}));
    QTRY_COMPARE(dialogs.boxes.size(), 2);
    QVERIFY(!dialogs.boxes[1].text.contains(u"错行"));
    QVERIFY(dialogs.boxes[1].text.contains(u"第 3 行：又错了=you4"));
    // Gone: the table's readings again. The program never wrote the file.
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(speech.userReadings->IsEmpty());
    QCOMPARE(dialogs.boxes.size(), 2);
}

void MandarinFrontEndTest::readingToolPrintsWhatTheEngineIsGiven() {
    // A folder of its own holding the tool and the table, as an install has them.
    QTemporaryDir folder;
    const QString tool = folder.filePath(QStringLiteral("tovik-reading"));
    QVERIFY(QFile::copy(ToolPath(), tool));
    QVERIFY(QFile::copy(MandarinData::TablePath(),
                        folder.filePath(QLatin1StringView(ReadingTable::FileName))));
    auto run = [&](const QStringList &arguments, const QByteArray &input = {}) {
        ProcessOptions options;
        options.input = input;
        options.timeoutMs = 20000;
        return RunProcess(tool, arguments, options).Output();
    };
    // One sentence a line; blank pieces are never given to the engine.
    QCOMPARE(run({u"我去银行。今天天气很好！\n\n孩子长大了"_qs}),
             u"我去 yin2 hang2。\n今天天气很好！\n孩子 zhang3 da4 了\n"_qs);
    QCOMPARE(run({}, "银行\n"), u"yin2 hang2\n"_qs);
    // Every character as its pinyin (how words are grouped aside).
    QCOMPARE(run({u"--pinyin"_qs, u"他得了第一名，你得去银行。"_qs}).remove(u' '),
             u"ta1de2le5di4yi1ming2，ni3dei3qu4yin2hang2。\n"_qs);
    // The same list as the program beside it.
    WriteBytes(folder.filePath(UserReadings::FileName()), "银行=yin2 xing2\n坏行\n");
    const ProcessRun listed = RunProcess(tool, {u"--pinyin"_qs, u"银行"_qs});
    QVERIFY(listed.finished);
    QCOMPARE(listed.Output(), u"yin2xing2\n"_qs);
    QVERIFY(listed.Errors().contains(u"第 2 行：坏行"));
}

void MandarinFrontEndTest::exportOfAWordSoundsLikeItsPinyin() {
    QTemporaryDir folder;
    auto file = [&](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    const auto word = FreshRendering(u"银行"_qs, file("word.wav"));
    QVERIFY(word.size() > 4000);
    QVERIFY(word == FreshRendering(u"yin2 hang2"_qs, file("pinyin.wav")));
    QVERIFY(word != FreshRendering(u"yin2 xing2"_qs, file("engine.wav")));
    // The user's list decides, in an export too.
    QVERIFY(FreshRendering(u"银行"_qs, file("listed.wav"), u"银行=yin2 xing2"_qs) ==
            FreshRendering(u"yin2 xing2"_qs, file("engine2.wav")));
}

void MandarinFrontEndTest::otherVoicesReadTheCharactersAsTheyAre() {
    // Were the front end at work, the two would be the same samples.
    QTemporaryDir folder;
    const QString cantonese = QStringLiteral("粤语（男声）");
    const auto characters =
        FreshRendering(u"银行"_qs, folder.filePath(u"1.wav"_qs), QString(), cantonese);
    QVERIFY(!characters.empty());
    QVERIFY(characters !=
            FreshRendering(u"yin2 hang2"_qs, folder.filePath(u"2.wav"_qs), QString(), cantonese));
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsSet(RenderChildText)) {
        QCoreApplication application(argc, argv);
        return RenderAsChild();
    }
    QApplication application(argc, argv);
    MandarinFrontEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mandarin_front_end.moc"
