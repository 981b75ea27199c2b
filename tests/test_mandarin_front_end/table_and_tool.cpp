// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_mandarin_front_end/MandarinFrontEndTest.h"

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

void MandarinFrontEndTest::readingToolPrintsWhatTheEngineIsGiven() {
    // A folder of its own holding the tool and the table, as an install has them.
    QTemporaryDir folder;
    const QString tool = folder.filePath(QStringLiteral("tovik-reading"));
    QVERIFY(QFile::copy(ToolPath(), tool));
    QVERIFY(QFile::copy(ReadingTableBesideTest(),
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
