// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mandarin_front_end/MandarinFrontEndTest.h"

// Rows cover numbers, dates, times, units, currencies, Latin words and the tone changes of 一 and
// 不. A counter-case pins down the rule it tests: 不是 gives bu2 shi4 but 不好 gives bu4 hao3, so the
// change to bu2 happens only before a fourth tone.
void MandarinFrontEndTest::textIsSaidAsPeopleSayIt_data() {
    // What a listener hears for a text (tovik-reading --heard): one row per way of saying,
    // with its counter-case where there is one.
    QTest::addColumn<QString>("text");
    // In heard, syllables carry tone digits and are separated by single spaces. Words left to the
    // English voice appear in braces, as {Windows}, and acronyms are spelled one letter per brace,
    // as {G} {D} {P}.
    QTest::addColumn<QString>("heard");
    // A plain array of literals keeps each input beside its expected output on one line, and each
    // name becomes the row tag QTest prints when that row fails.
    const struct {
        const char *name;
        // The input is UTF-16 because it mixes Han characters, full-width digits and signs such as
        // ℃, ‰ and ㎡.
        const char16_t *text;
        // The expected output is plain ASCII, with tone numbers rather than tone marks, which is
        // why it can be read with fromLatin1 below.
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
    // fromLatin1 only suits heard while every expected string stays ASCII; a non-ASCII character
    // there would be decoded wrongly rather than rejected.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.text) << QString::fromLatin1(row.heard);
}

void MandarinFrontEndTest::textIsSaidAsPeopleSayIt() {
    QFETCH(QString, text);
    QFETCH(QString, heard);
    // The whole string is compared, so a stray or missing space between syllables fails a row just
    // as a wrong tone does.
    QCOMPARE(FrontEnd().Heard(text), heard);
}

// Several spoken syllables can map back to one written position. Every character of an expansion
// must report where its written form starts, so the highlight does not step through 2026 one digit
// per syllable.
void MandarinFrontEndTest::saidStretchesMapBackWhole() {
    // A number, a date, a time or an English word said as several syllables stands, all of
    // it, for the start of what was written: the highlight marks it whole.
    const QString text = u"我于2026-12-14下午3:30用Windows付了¥100。"_qs;
    // The English word forces a switch of voice, so the engine text has to carry markup.
    const EngineText given = FrontEnd().ForEngine(text);
    QVERIFY(given.markup);
    // Each pair gives an expansion as it appears in the engine text and the written form it comes
    // from. For example, the eleven characters of 二零二六年十二月十四日 must all map to index 2, where 2026
    // starts after 我于. ¥100 is matched by 百元 alone because the leading 一 is given to the engine as
    // the pinyin yi4.
    const struct {
        const char16_t *said;
        const char16_t *written;
    } pairs[] = {{u"二零二六年十二月十四日", u"2026"},
                 {u"三点三十", u"3:30"},
                 {u"Windows", u"Windows"},
                 {u"百元", u"¥100"}};
    for (const auto &pair : pairs) {
        // indexOf takes the first match, so the test relies on each expansion occurring only once
        // in this sentence.
        const qsizetype said = given.text.indexOf(QStringView(pair.said));
        const qsizetype written = text.indexOf(QStringView(pair.written));
        QVERIFY2(said >= 0, qPrintable(given.text));
        // Every unit of the expansion is checked, not just its first one.
        for (qsizetype k = 0; k < QStringView(pair.said).size(); ++k)
            QCOMPARE(given.SourcePosition(said + k), written);
    }
    qsizetype previous = 0;
    // Unlike the character-by-character check in the readings tests, this loop includes the end
    // position, where source may equal text.size(). Across the whole range, positions must never
    // move backwards.
    for (qsizetype position = 0; position <= given.text.size(); ++position) {
        const qsizetype source = given.SourcePosition(position);
        QVERIFY(source >= previous && source <= text.size());
        previous = source;
    }
    // Verbatim stretches are the same characters.
    for (const EngineText::Stretch &stretch : given.stretches) {
        // Substituted stretches are skipped here because their text differs from the source on
        // purpose; only the mapping checks above constrain them.
        if (stretch.verbatim)
            QCOMPARE(given.text.mid(stretch.start, stretch.length),
                     text.mid(stretch.sourceStart, stretch.length));
    }
}

// Each input stresses a different path: a million digits, a thousand comma groups, impossible
// dates, bare units, mixed scripts with HTML, nothing but punctuation, and astral characters
// between digits.
void MandarinFrontEndTest::badInputIsSaidWithoutHarm() {
    // Nothing a user pastes makes the front end fail, hang or lose its place.
    QString groups = u"1"_qs;
    // This builds 1 followed by 1000 groups of ,000, a grouped number of 3001 digits, far beyond
    // any Chinese unit name.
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
    // One front end serves every text, so each input also runs after the previous ones on the same
    // object.
    const MandarinFrontEnd frontEnd = FrontEnd();
    for (const QString &text : texts) {
        const EngineText given = frontEnd.ForEngine(text);
        QVERIFY(!given.text.isEmpty());
        // The end of the engine text must map exactly to the end of the source, even for the
        // million-digit input.
        QCOMPARE(given.SourcePosition(given.text.size()), text.size());
        qsizetype previous = 0;
        // Sampling every 97th position keeps the million-digit text affordable while still
        // checking order and range; the exact end position is checked just above.
        for (qsizetype position = 0; position < given.text.size(); position += 97) {
            const qsizetype source = given.SourcePosition(position);
            QVERIFY(source >= previous && source <= text.size());
            previous = source;
        }
        // Markup the engine reads as SSML stays well formed: the text's own signs escaped.
        if (given.markup)
            QVERIFY(!given.text.contains(u"<b>"));
        // Heard takes a path of its own, apart from ForEngine, so it is run on the same inputs and
        // must give something for each.
        QVERIFY(!frontEnd.Heard(text).isEmpty());
    }
}
