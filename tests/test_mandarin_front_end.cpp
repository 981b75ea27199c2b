// SPDX-License-Identifier: GPL-3.0-or-later
// The Mandarin front end with its real reading table: what the engine is given, where each
// part of it came from, the user's own list (parsed, overriding, followed on disk during a
// run), the reading tool, and the sound of an export.
#include "engine/EspeakSynth.h"
#include "pinyin/HanText.h"
#include "pinyin/MandarinData.h"
#include "pinyin/MandarinFrontEnd.h"
#include "pinyin/Syllable.h"
#include "reading/UserReadingsWatch.h"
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
constexpr qsizetype HeaderBytes = 48, SyllableBytes = 8, CharacterBytes = 12, WordBytes = 16;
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
    // Digits are said in Chinese (一百 is yi4 bai3), Latin words by the English voice.
    QTest::newRow("mixed scripts and digits")
        << u"Hello 世界 123，我在银行存了3000元，OK？"_qs
        << u"<voice name=\"en-us\">Hello</voice><voice name=\"cmn-latn-pinyin\"> 世界 yi4 "
           u"百二十三，我在 yin2 hang2 存了三千元，</voice><voice name=\"en-us\">OK</voice>"
           u"<voice name=\"cmn-latn-pinyin\">？</voice>"_qs;
    QTest::newRow("traditional") << u"我去銀行。"_qs << u"我去 yin2 hang2。"_qs;
    QTest::newRow("no Chinese") << u"Tovik reads 42 texts."_qs
                                << u"<voice name=\"en-us\">Tovik reads 42 texts</voice>"
                                   u"<voice name=\"cmn-latn-pinyin\">.</voice>"_qs;
    QTest::newRow("pinyin written out") << u"我去yin2hang2。"_qs << u"我去yin2hang2。"_qs;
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
        int units = 1;
        if (piece == u" " || piece.startsWith(u'<') ||
            !HanText::IsHan(HanText::CodePointAt(text, stretch.sourceStart, units)))
            continue; // a blank, the markup of a voice, or Latin letters said in English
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

void MandarinFrontEndTest::textIsSaidAsPeopleSayIt_data() {
    // What a listener hears for a text (tovik-reading --heard): one row per way of saying,
    // with its counter-case where there is one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");
    const struct {
        const char *name;
        const char16_t *text;
        const char *heard;
    } rows[] = {
        {"grouped thousands", u"共12,345人",
         "gong4 yi2 wan4 liang3 qian1 san1 bai3 si4 shi2 wu3 ren2"},
        {"zeros inside", u"1005和100010", "yi4 qian1 ling2 wu3 he2 shi2 wan4 ling2 yi1 shi2"},
        {"decimals", u"约3.14", "yue1 san1 dian3 yi1 si4"},
        {"negative", u"净胜球-5", "jing4 sheng4 qiu2 fu4 wu3"},
        {"below zero", u"气温-5℃", "qi4 wen1 ling2 xia4 wu3 she4 shi4 du4"},
        {"percent", u"增长5.2%", "zeng1 zhang3 bai3 fen1 zhi1 wu3 dian3 er4"},
        {"per mille", u"增长3‰", "zeng1 zhang3 qian1 fen1 zhi1 san1"},
        {"fraction", u"1/2的人", "er4 fen1 zhi1 yi1 de5 ren2"},
        {"range", u"3-5天", "san1 dao4 wu3 tian1"},
        {"range with a tilde", u"3~5人", "san1 dao4 wu3 ren2"},
        {"score", u"比分3:2", "bi3 fen1 san1 bi3 er4"},
        {"score after it", u"以108:102获胜",
         "yi3 yi4 bai3 ling2 ba1 bi3 yi4 bai3 ling2 er4 huo4 sheng4"},
        {"year", u"1998年", "yi1 jiu3 jiu3 ba1 nian2"},
        {"years counted", u"历时1000年", "li4 shi2 yi4 qian1 nian2"},
        {"date with dashes", u"2026-12-14", "er4 ling2 er4 liu4 nian2 shi2 er4 yue4 shi2 si4 ri4"},
        {"date with slashes", u"2026/1/5", "er4 ling2 er4 liu4 nian2 yi1 yue4 wu3 ri4"},
        {"date with dots", u"2026.12.14", "er4 ling2 er4 liu4 nian2 shi2 er4 yue4 shi2 si4 ri4"},
        {"no such date", u"2026-13-45",
         "liang3 qian1 ling2 er4 shi2 liu4 dao4 shi2 san1 - si4 shi2 wu3"},
        {"month and day", u"1月1日", "yi1 yue4 yi1 ri4"},
        {"time", u"14:30", "shi2 si4 dian3 san1 shi2"},
        {"time on the hour", u"9:00-18:00", "jiu3 dian3 dao4 shi2 ba1 dian3"},
        {"a dash in a telephone number", u"电话010-8888",
         "dian4 hua4 ling2 yao1 ling2 ba1 ba1 ba1 ba1"},
        {"minutes under ten", u"下午3:05", "xia4 wu3 san1 dian3 ling2 wu3"},
        {"seconds", u"14:30:05", "shi2 si4 dian3 san1 shi2 fen1 wu3 miao3"},
        {"ordinal", u"第1名和第2名", "di4 yi1 ming2 he2 di4 er4 ming2"},
        {"two of something", u"2个", "liang3 ge4"},
        {"number two", u"2号", "er4 hao4"},
        {"two at the end", u"12个", "shi2 er4 ge4"},
        {"mobile number", u"13800138000",
         "yao1 san1 ba1 ling2 ling2 yao1 san1 ba1 ling2 ling2 ling2"},
        {"after a word that names", u"验证码是6514", "yan4 zheng4 ma3 shi4 liu4 wu3 yao1 si4"},
        {"room", u"303房间", "san1 ling2 san1 fang2 jian1"},
        {"flight", u"CA1234", "{C} {A} yao1 er4 san1 si4"},
        {"yuan", u"¥100", "yi4 bai3 yuan2"},
        {"dollars", u"$20", "er4 shi2 mei3 yuan2"},
        {"euros", u"€50", "wu3 shi2 ou1 yuan2"},
        {"Hong Kong dollars", u"HK$30", "san1 shi2 gang3 yuan2"},
        {"full width", u"１２３个", "yi4 bai3 er4 shi2 san1 ge4"},
        {"kilograms", u"5kg", "wu3 qian1 ke4"},
        {"speed", u"60km/h", "liu4 shi2 gong1 li3 mei3 xiao3 shi2"},
        {"area", u"120㎡", "yi4 bai3 er4 shi2 ping2 fang1 mi3"},
        {"storage", u"128GB", "yi4 bai3 er4 shi2 ba1 {G} {B}"},
        {"sum", u"1+1=2", "yi1 jia1 yi1 deng3 yu2 er4"},
        {"list item", u"①报名", "yi1 bao4 ming2"},
        {"e-mail", u"support@example.com", "{support} {at} {example} dian3 {com}"},
        {"web address", u"www.example.cn", "{W} {W} {W} dian3 {example} dian3 {C} {N}"},
        {"English word", u"我用Windows", "wo3 yong4 {Windows}"},
        {"acronym", u"GDP增长", "{G} {D} {P} zeng1 zhang3"},
        {"mixed form", u"5G和4K", "wu3 {G} he2 si4 {K}"},
        {"name and number", u"COVID-19", "{COVID} shi2 jiu3"},
        {"model", u"iPhone 15", "{iPhone} shi2 wu3"},
        {"不 before a fourth tone", u"不是", "bu2 shi4"},
        {"不 before another", u"不好", "bu4 hao3"},
        {"一 before a fourth tone", u"一个", "yi2 ge4"},
        {"一 before another", u"一起", "yi4 qi3"},
        {"一 ending a word", u"统一", "tong3 yi1"},
        {"一 between a doubled verb", u"看一看", "kan4 yi5 kan4"},
        {"不 in a question", u"是不是", "shi4 bu5 shi4"},
        {"不 neutral in the word", u"对不起", "dui4 bu5 qi3"},
        {"一 counting after 唯一", u"唯一一个", "wei2 yi1 yi2 ge4"},
        {"一 inside a number", u"十一个", "shi2 yi1 ge4"},
        {"一 before hundreds", u"一百", "yi4 bai3"},
        {"一 between a doubled verb and 了", u"愣了一愣", "leng4 le5 yi5 leng4"},
        {"all of it", u"100%", "bai3 fen1 zhi1 yi4 bai3"},
        {"one in the decimals", u"4.1%", "bai3 fen1 zhi1 si4 dian3 yi1"},
        {"a year of the era", u"公元前221年", "gong1 yuan2 qian2 er4 er4 yi1 nian2"},
        {"a service number", u"打10086", "da3 yao1 ling2 ling2 ba1 liu4"},
        {"a count after 打", u"打100分", "da3 yi4 bai3 fen1"},
        {"after a code word", u"取件码6218", "qu3 jian4 ma3 liu4 er4 yao1 ba1"},
        {"two nights", u"3天2晚", "san1 tian1 liang3 wan3"},
        {"a letter equals a negative number", u"x=-2", "{X} deng3 yu2 fu4 er4"},
        {"a letter and a digit", u"A4纸", "{A} si4 zhi3"},
        {"step by step", u"一步一步", "yi2 bu4 yi2 bu4"},
        {"can't tell apart", u"分不清", "fen1 bu5 qing1"},
        {"not at work", u"今天不上班", "jin1 tian1 bu2 shang4 ban1"},
        {"less than", u"不到一个月", "bu2 dao4 yi2 ge4 yue4"},
        {"day after day", u"一天比一天好", "yi4 tian1 bi3 yi4 tian1 hao3"},
        {"a range of percentages", u"10%-15%", "bai3 fen1 zhi1 shi2 dao4 bai3 fen1 zhi1 shi2 wu3"},
        {"from one month to another", u"1至10月", "yi1 zhi4 shi2 yue4"},
        {"two pens", u"2支笔", "liang3 zhi1 bi3"},
        {"two numbers to call", u"拨打110或120", "bo1 da3 yao1 yao1 ling2 huo4 yao1 er4 ling2"},
        {"a formula", u"价格=原价×0.8", "jia4 ge2 deng3 yu2 yuan2 jia4 cheng2 ling2 dian3 ba1"},
        {"motionless", u"一动不动", "yi2 dong4 bu2 dong4"},
        {"Monday", u"下周一再说", "xia4 zhou1 yi1 zai4 shuo1"},
        {"once a week", u"每周一次", "mei3 zhou1 yi2 ci4"},
        {"one o'clock", u"凌晨一点", "ling2 chen2 yi1 dian3"},
        {"a little", u"快一点", "kuai4 yi4 dian3"},
        {"page 112", u"第112页", "di4 yi4 bai3 yi1 shi2 er4 ye4"},
        {"months from one to ten", u"1-10月", "yi1 dao4 shi2 yue4"},
        {"a scale", u"比例尺1:50000", "bi3 li4 chi3 yi1 bi3 wu3 wan4"},
        {"a decade", u"90年代", "jiu3 ling2 nian2 dai4"},
        {"a number in groups", u"手机号是186 0021 7753",
         "shou3 ji1 hao4 shi4 yao1 ba1 liu4 ling2 ling2 er4 yao1 qi1 qi1 wu3 san1"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.text) << QString::fromLatin1(row.heard);
}

void MandarinFrontEndTest::textIsSaidAsPeopleSayIt() {
    QFETCH(QString, text);
    QFETCH(QString, heard);
    QCOMPARE(FrontEnd().Heard(text), heard);
}

void MandarinFrontEndTest::saidStretchesMapBackWhole() {
    // A number, a date, a time or an English word said as several syllables stands, all of
    // it, for the start of what was written: the highlight marks it whole.
    const QString text = u"我于2026-12-14下午3:30用Windows付了¥100。"_qs;
    const EngineText given = FrontEnd().ForEngine(text);
    QVERIFY(given.markup);
    const struct {
        const char16_t *said;
        const char16_t *written;
    } pairs[] = {{u"二零二六年十二月十四日", u"2026"},
                 {u"三点三十", u"3:30"},
                 {u"Windows", u"Windows"},
                 {u"百元", u"¥100"}};
    for (const auto &pair : pairs) {
        const qsizetype said = given.text.indexOf(QStringView(pair.said));
        const qsizetype written = text.indexOf(QStringView(pair.written));
        QVERIFY2(said >= 0, qPrintable(given.text));
        for (qsizetype k = 0; k < QStringView(pair.said).size(); ++k)
            QCOMPARE(given.SourcePosition(said + k), written);
    }
    qsizetype previous = 0;
    for (qsizetype position = 0; position <= given.text.size(); ++position) {
        const qsizetype source = given.SourcePosition(position);
        QVERIFY(source >= previous && source <= text.size());
        previous = source;
    }
    // Verbatim stretches are the same characters.
    for (const EngineText::Stretch &stretch : given.stretches) {
        if (stretch.verbatim)
            QCOMPARE(given.text.mid(stretch.start, stretch.length),
                     text.mid(stretch.sourceStart, stretch.length));
    }
}

void MandarinFrontEndTest::badInputIsSaidWithoutHarm() {
    // Nothing a user pastes makes the front end fail, hang or lose its place.
    QString groups = u"1"_qs;
    for (int k = 0; k < 1000; ++k)
        groups += u",000"_qs;
    const QString texts[] = {
        QString(1'000'000, u'7'),
        groups + u"元"_qs,
        u"2026-13-45和2026/02/31"_qs,
        u"kg℃%‰㎡km/h和GB"_qs,
        u"abc中文123ΑΒΓабв😀１２３ＡＢＣ<b>&amp;</b>"_qs,
        u"-.-:%/~@@..//$¥€"_qs,
        u"𠀀1𠀁2𠀂3"_qs,
    };
    const MandarinFrontEnd frontEnd = FrontEnd();
    for (const QString &text : texts) {
        const EngineText given = frontEnd.ForEngine(text);
        QVERIFY(!given.text.isEmpty());
        QCOMPARE(given.SourcePosition(given.text.size()), text.size());
        qsizetype previous = 0;
        for (qsizetype position = 0; position < given.text.size(); position += 97) {
            const qsizetype source = given.SourcePosition(position);
            QVERIFY(source >= previous && source <= text.size());
            previous = source;
        }
        // Markup the engine reads as SSML stays well formed: the text's own signs escaped.
        if (given.markup)
            QVERIFY(!given.text.contains(u"<b>"));
        QVERIFY(!frontEnd.Heard(text).isEmpty());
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
        {"有只, a measure word", u"窗外有只鸟在叫。", u"只", "zhi1"},
        {"只有, only", u"他只有一本书。", u"只", "zhi3"},
        {"差, the difference", u"两数的差是五。", u"差", "cha1"},
        {"差, poor", u"这家店的服务很差。", u"差", "cha4"},
        {"干, dry", u"衣服已经干了。", u"干", "gan1"},
        {"太干", u"天气太干，嘴唇都裂了。", u"干", "gan1"},
        {"干, do", u"他没日没夜地干。", u"干", "gan4"},
        {"我来干", u"这活我来干了。", u"干", "gan4"},
        {"为 before a number", u"失业率为百分之五。", u"为", "wei2"},
        {"得了, got", u"他又得了第一。", u"得", "de2"},
        {"吃得了吗, can manage", u"这么多菜，吃得了吗？", u"得", "de5"},
        {"读过, having done", u"这本书我读过。", u"过", "guo5"},
        {"过来, over", u"你快过来。", u"过", "guo4"},
        {"调一下", u"记得调一下手表。", u"调", "tiao2"},
        {"弹得, play", u"他弹得一手好吉他。", u"弹", "tan2"},
        {"待 before a count", u"这次要待两周。", u"待", "dai1"},
        {"请过假", u"他从没请过假。", u"假", "jia4"},
        {"错过, pass", u"末班车别错过了。", u"过", "guo4"},
        {"长了, grew", u"她比上月长了一公斤。", u"长", "zhang3"},
        {"谁", u"这是谁的书？", u"谁", "shei2"},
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
    // Its checksum tells (the program then uses none of it); looked up all the same, it stays
    // within the file.
    QVERIFY(!table->BodyIntact());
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

void MandarinFrontEndTest::badListsAreNamedBriefly() {
    // A word list pasted without its line breaks, and a list of nothing but bad lines: the
    // good entries are kept, and the message names a few bad lines, cut short, and counts
    // the rest.
    const QByteArray pasted =
        "银行=yin2 xing2\n" + QByteArray("银").repeated(7'000'000) + "\n错行\n";
    QByteArray manyBad;
    for (int line = 0; line < 200'000; ++line)
        manyBad += "错行" + QByteArray::number(line) + '\n';
    const struct {
        QByteArray contents;
        qsizetype malformed;
        QStringList said;
    } cases[] = {
        {pasted, 2, {u"第 2 行：银银银"_qs, u"7000000 个字，太长"_qs, u"第 3 行：错行"_qs}},
        {manyBad, 200'000, {u"第 5 行：错行4\n"_qs, u"另有 199995 行格式不对"_qs}},
    };
    for (const auto &each : cases) {
        const UserReadings list = UserReadings::Parse(each.contents);
        QCOMPARE(list.MalformedCount(), each.malformed);
        QVERIFY(list.Malformed().size() <= UserReadings::NamedLines);
        const QString message =
            MandarinData::MalformedLinesText(list.Malformed(), list.MalformedCount());
        QVERIFY2(message.size() < 500, qPrintable(message.left(1000)));
        for (const QString &part : each.said)
            QVERIFY2(message.contains(part), qPrintable(message));
    }
    QCOMPARE(UserReadings::Parse(pasted).Reading(u"银行"), (QStringList{"yin2", "xing2"}));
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

void MandarinFrontEndTest::userListSaysLatinWords() {
    // A Latin word or abbreviation of the list: pinyin is said by the Mandarin voice, words
    // by the English one; anything else is named as a bad line.
    const auto list = ListOf("Tovik=tuo1 wei2 ke4\nSQL=sequel\nWi-Fi=wai4 fai4\nGDP=G D P 2\n");
    QCOMPARE(list->Malformed().size(), 1);
    QCOMPARE(list->Malformed().front().number, 4);
    const MandarinFrontEnd frontEnd = FrontEnd(list);
    QCOMPARE(frontEnd.Heard(u"用Tovik查SQL和Wi-Fi"),
             u"yong4 tuo1 wei2 ke4 cha2 {sequel} he2 wai4 fai4"_qs);
    const EngineText given = frontEnd.ForEngine(u"用Tovik查SQL"_qs);
    QVERIFY2(given.text.contains(u" tuo1 wei2 ke4 ") &&
                 given.text.contains(u"<voice name=\"en-us\">sequel</voice>"),
             qPrintable(given.text));
    // Without the list: an English word, and an acronym spelled.
    QCOMPARE(FrontEnd().Heard(u"用Tovik查SQL"), u"yong4 {Tovik} cha2 {S} {Q} {L}"_qs);
}

void MandarinFrontEndTest::userListIsFollowedOnDiskDuringARun() {
    TempProgramDir dir;
    ScriptedDialogs dialogs;
    RecordingSpeech speech;
    QWidget window;
    const QString path = dir.file(UserReadings::FileName());
    Facilities facilities = dialogs.MakeFacilities(dir.mixers);
    UserReadingsWatch watch(speech, *facilities.messageBoxes, &window);
    QTRY_VERIFY(speech.userReadings && speech.userReadings->IsEmpty());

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
