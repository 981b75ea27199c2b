// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mandarin_front_end/MandarinFrontEndTest.h"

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
    Facilities facilities = dialogs.MakeFacilities(dir.paths, dir.mixers);
    UserReadingsWatch watch(speech, MandarinData::UserListPath(dir.paths.SettingsFolder()),
                            *facilities.messageBoxes, &window);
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
