// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mandarin_front_end/MandarinFrontEndTest.h"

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
