// SPDX-License-Identifier: GPL-3.0-or-later
// The backup of the text box in encounter/qvt.ini: its value format, hand-edited values,
// and storing and reading it back through real files.

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "support/TestFiles.h"
#include "support/TextBackupWait.h"
#include "text/TextBackup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Lists every entry of a folder, hidden ones included and dot entries left out, sorted by name, so
// leftover scratch or temporary files show up in the comparisons.
QStringList Entries(const QString &folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                  QDir::Name);
}

// 10,000 common characters from the first level of GB2312: two bytes each, every byte
// from 161 to 254, so every numeral has three digits.
QString CommonChineseText() {
    QByteArray bytes;
    for (int i = 0; i < 10'000; ++i) {
        // The lead byte cycles through 39 values from 0xB0 and the trail byte through 94 from
        // 0xA1; for example, i = 95 gives 0xB1 then 0xA2.
        bytes.append(char(0xB0 + (i / 94) % 39));
        bytes.append(char(0xA1 + i % 94));
    }
    return CodePage::Decode(bytes);
}

} // namespace

class TextBackupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, so every test starts with a fresh temporary
    // folder holding an empty encounter subfolder.
    void init() {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("encounter")));
        // Paths is rebuilt on each run to point its data folder at the new temporary one, which is
        // where the backup file lands.
        paths_.emplace(ExecutableFolder(), dir_->path());
    }

    void encodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("97,98,99");
        QTest::newRow("comma") << QByteArray("a,b") << QByteArray("97,44,98");
        QTest::newRow("朗读") << QByteArray("\xC0\xCA\xB6\xC1") << QByteArray("192,202,182,193");
        QTest::newRow("line break") << QByteArray("\r\n") << QByteArray("13,10");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("one byte") << QByteArray("\x07") << QByteArray("7");
        QTest::newRow("extremes") << QByteArray("\x01\xFF\x64\x0A", 4)
                                  << QByteArray("1,255,100,10");
    }
    // Each row is checked both ways: the bytes encode to the value, and the value decodes back to
    // the same bytes.
    void encodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, value);
        QCOMPARE(EncodeTextBackup(bytes), value);
        QCOMPARE(DecodeTextBackup(value), bytes);
    }

    // Every byte value against numerals made another way.
    void encodesEveryByte() {
        QByteArray bytes;
        QByteArrayList numerals;
        for (int value = 0; value < 256; ++value) {
            bytes.append(char(value));
            numerals.append(QByteArray::number(value));
        }
        // Every byte from 0 to 255 is written as its plain decimal numeral with no padding,
        // separated by commas.
        QCOMPARE(EncodeTextBackup(bytes), numerals.join(','));
        // A zero byte ends the text, so the round trip starts after it.
        QCOMPARE(DecodeTextBackup(EncodeTextBackup(bytes.mid(1))), bytes.mid(1));
    }

    void decodesHandEditedValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("bytes");
        // Values beyond a byte keep only their low eight bits: 300 − 256 = 44, the comma.
        QTest::newRow("300 keeps its low bits") << QByteArray("300") << QByteArray(",");
        // Negative values wrap the same way: −1 becomes 255 and −255 becomes 1.
        QTest::newRow("-1") << QByteArray("-1") << QByteArray("\xFF");
        QTest::newRow("-255") << QByteArray("-255") << QByteArray("\x01");
        QTest::newRow("fraction cut off") << QByteArray("97.9") << QByteArray("a");
        // The fraction is dropped first and the wrap applies after: −97 + 256 = 159, which is
        // 0x9F.
        QTest::newRow("negative fraction") << QByteArray("-97.9") << QByteArray("\x9F");
        QTest::newRow("point without digits") << QByteArray("97.,98") << QByteArray("ab");
        QTest::newRow("plus sign") << QByteArray("+97") << QByteArray("a");
        // Any value whose low byte is 0 ends the decoded text, as do 256, 0.9 and 2^32, whose low
        // byte is 0 as well.
        QTest::newRow("zero ends the text") << QByteArray("97,0,98") << QByteArray("a");
        QTest::newRow("256 ends the text") << QByteArray("97,256,98") << QByteArray("a");
        QTest::newRow("0.9 ends the text") << QByteArray("97,0.9,98") << QByteArray("a");
        QTest::newRow("2^32 ends the text") << QByteArray("97,4294967296,98") << QByteArray("a");
        // 4294967393 is 2^32 + 97, so its low byte is 97, the letter a.
        QTest::newRow("2^32 + 97") << QByteArray("4294967393") << QByteArray("a");
        // Twenty nines exceed even an unsigned 64-bit range; the test expects 255 for the positive
        // value and 1 for the negative one.
        QTest::newRow("10^20 - 1") << QByteArray("99999999999999999999") << QByteArray("\xFF");
        QTest::newRow("-(10^20 - 1)") << QByteArray("-99999999999999999999") << QByteArray("\x01");
        // An entry that is not a number is skipped while the entries around it are still read; a
        // numeral followed by letters is dropped whole.
        QTest::newRow("word between commas") << QByteArray("97,abc,98") << QByteArray("ab");
        QTest::newRow("digits then letters") << QByteArray("97,9x,98") << QByteArray("ab");
        // Exponent forms, a bare fraction, a lone sign and a blank after the sign yield no byte,
        // and decoding carries on with the next entry.
        QTest::newRow("exponent") << QByteArray("1e3,97") << QByteArray("a");
        QTest::newRow("fraction alone") << QByteArray(".5,97") << QByteArray("a");
        QTest::newRow("sign alone") << QByteArray("-,97") << QByteArray("a");
        QTest::newRow("blank after sign") << QByteArray("- 5,97") << QByteArray("a");
        // A blank inside the numeral voids that entry alone; only 98 survives.
        QTest::newRow("blank inside numeral") << QByteArray("9 7,98") << QByteArray("b");
        // Empty entries between commas add nothing, and neither does a trailing comma.
        QTest::newRow("stray commas") << QByteArray(",,97,,98,") << QByteArray("ab");
        QTest::newRow("lone comma") << QByteArray(",") << QByteArray();
        // Blanks and tabs around a numeral are ignored.
        QTest::newRow("blanks around") << QByteArray(" 97 , 98 ") << QByteArray("ab");
        QTest::newRow("tabs around") << QByteArray("\t97\t,98") << QByteArray("ab");
        QTest::newRow("non-ASCII garbage") << QByteArray("97,\xC0\xCA,98") << QByteArray("ab");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void decodesHandEditedValues() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(DecodeTextBackup(value), bytes);
    }

    void roundTripsRandomBytes() {
        QRandomGenerator random(7);
        QByteArray bytes(200'000, Qt::Uninitialized);
        // bounded(1, 256) never gives 0, so no byte ends the text early and the round trip must
        // return all 200,000 bytes.
        for (char &byte : bytes)
            byte = char(random.bounded(1, 256));
        const QByteArray value = EncodeTextBackup(bytes);
        // One comma between each pair of numerals: n bytes give n − 1 commas.
        QCOMPARE(value.count(','), bytes.size() - 1);
        QCOMPARE(DecodeTextBackup(value), bytes);
    }

    void savesAndLoads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("abc") << "abc"
                             << "qvt=97,98,99";
        QTest::newRow("comma") << "a,b"
                               << "qvt=97,44,98";
        QTest::newRow("朗读") << "朗读"
                              << "qvt=192,202,182,193";
        // Line breaks as the text box holds them, stored as CR LF.
        QTest::newRow("line break") << "a\nb"
                                    << "qvt=97,13,10,98";
        QTest::newRow("empty") << ""
                               << "qvt=";
        // A character outside the code page's range is still stored, as the four numerals the row
        // gives.
        QTest::newRow("emoji") << QStringLiteral("😀") << "qvt=148,57,252,54";
    }
    void savesAndLoads() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QVERIFY(SaveTextBackupAndWait(*paths_, text));
        // The whole file is one section header and one key line, each ending with a bare LF.
        QCOMPARE(ReadBytes(paths_->TextBackupFile()), "[LOVE]\n" + line.toUtf8() + "\n");
        // Loading back yields the original text, line breaks included as the text box holds them.
        QCOMPARE(LoadTextBackupAndWait(*paths_), text);
    }

    void loadsHandEditedFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("300") << QByteArray("[LOVE]\nqvt=300\n") << ",";
        QTest::newRow("97.9") << QByteArray("[LOVE]\nqvt=97.9\n") << "a";
        QTest::newRow("97,0,98") << QByteArray("[LOVE]\nqvt=97,0,98\n") << "a";
        QTest::newRow("garbage and blanks") << QByteArray("[LOVE]\nqvt = ,,97, x ,98 , \n") << "ab";
        // The section and key names are matched regardless of case, and CR LF line ends in the
        // file are accepted.
        QTest::newRow("other case and CR LF")
            << QByteArray("[love]\r\nQVT=192,202,182,193\r\n") << "朗读";
        // Full-width digits count as garbage, so only 97 and 99 survive.
        QTest::newRow("full-width digits") << QByteArray("[LOVE]\nqvt=97,９８,99\n") << "ac";
        QTest::newRow("CR LF line break") << QByteArray("[LOVE]\nqvt=97,13,10,98\n") << "a\nb";
        // Both a CR LF pair and a lone LF come back as one line break.
        QTest::newRow("bare LF of an older backup")
            << QByteArray("[LOVE]\nqvt=97,10,98\n") << "a\nb";
        // Without the key, or with it in another section, the load gives an empty text.
        QTest::newRow("no key") << QByteArray("[LOVE]\nother=97\n") << "";
        QTest::newRow("no section") << QByteArray("[Other]\nqvt=97\n") << "";
    }
    void loadsHandEditedFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        WriteBytes(paths_->TextBackupFile(), content);
        QCOMPARE(LoadTextBackupAndWait(*paths_), text);
    }

    void loadsNothingOnFreshInstall() {
        QVERIFY(!QFileInfo::exists(paths_->TextBackupFile()));
        // No backup file, as after a fresh install, loads as an empty text.
        QCOMPARE(LoadTextBackupAndWait(*paths_), QString());
    }

    void eachSaveReplacesTheLast() {
        QVERIFY(SaveTextBackupAndWait(*paths_, QStringLiteral("first")));
        QVERIFY(SaveTextBackupAndWait(*paths_, QStringLiteral("second")));
        QCOMPARE(LoadTextBackupAndWait(*paths_), QStringLiteral("second"));
        const QByteArray content = ReadBytes(paths_->TextBackupFile());
        // A second save replaces the key instead of adding another, and leaves no temporary file
        // in encounter.
        QCOMPARE(content.count("qvt="), 1);
        QCOMPARE(Entries(dir_->filePath(QStringLiteral("encounter"))), QStringList{"qvt.ini"});
    }

    void longChineseTextRoundTrips() {
        const QString text = CommonChineseText();
        QCOMPARE(text.size(), 10'000);
        QVERIFY(SaveTextBackupAndWait(*paths_, text));
        const QString value =
            IniFile::Read(paths_->TextBackupFile(), QStringLiteral("LOVE"), QStringLiteral("qvt"));
        // 10,000 characters give 20,000 bytes of three digits each: 60,000 digits plus 19,999
        // commas make 79,999.
        QCOMPARE(value.size(), 79'999);
        QCOMPARE(LoadTextBackupAndWait(*paths_), text);
    }

    void tenMegabyteTextRoundTrips() {
        QString text;
        text.reserve(6'000'000);
        // Rounds of 250,000 characters are added until the encoded text reaches 10 MB, with at
        // most 20 rounds.
        for (int i = 0; CodePage::Encode(text).size() < 10'000'000 && i < 20; ++i) {
            for (int j = 0; j < 250'000; ++j) {
                const int n = i * 250'000 + j;
                // The product is taken in 64 bits because n reaches 5,000,000 and 5,000,000 × 7919
                // overflows an int; the remainder keeps each character between 0x4E00 and 0x9FA5.
                text.append(QChar(char16_t(0x4E00 + (qint64(n) * 7919) % 0x51A6)));
                // Commas and line breaks every 50 characters, and an emoji with ASCII every 997,
                // mix in the other cases the encoding has to handle.
                if (n % 50 == 49)
                    text.append(QStringLiteral(",\n"));
                if (n % 997 == 0)
                    text.append(QStringLiteral("😀 Tovik 1.2"));
            }
        }
        QVERIFY(CodePage::Encode(text).size() >= 10'000'000);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(SaveTextBackupAndWait(*paths_, text));
        const qint64 saved = timer.restart();
        QCOMPARE(LoadTextBackupAndWait(*paths_), text);
        // Only reports the timings; no time limit is enforced.
        qInfo("%lld characters: saved in %lld ms, loaded in %lld ms", qint64(text.size()), saved,
              timer.elapsed());
    }

    void missingEncounterFolderStoresNothing() {
        QTemporaryDir bare;
        QVERIFY(bare.isValid());
        paths_.emplace(ExecutableFolder(), bare.path());
        // Without an encounter folder the save fails and creates nothing, not even the folder
        // itself.
        QVERIFY(!SaveTextBackupAndWait(*paths_, QStringLiteral("abc")));
        QCOMPARE(Entries(bare.path()), QStringList());
        QCOMPARE(LoadTextBackupAndWait(*paths_), QString());
    }

    void unwritableBackupFileIsLeftAlone() {
        const QString backup = paths_->TextBackupFile();
        // A folder is made where the backup file should go, so the save cannot replace it.
        QVERIFY(QDir().mkdir(backup));
        QVERIFY(!SaveTextBackupAndWait(*paths_, QStringLiteral("abc")));
        QVERIFY(QFileInfo(backup).isDir());
        QCOMPARE(LoadTextBackupAndWait(*paths_), QString());
        QCOMPARE(Entries(dir_->filePath(QStringLiteral("encounter"))), QStringList{"qvt.ini"});

        // encounter itself a regular file: the backup would lie beneath a file.
        QTemporaryDir other;
        QVERIFY(other.isValid());
        // Here encounter is a regular file, so the backup's folder cannot exist; the save fails
        // and leaves that file's content untouched.
        WriteBytes(other.filePath(QStringLiteral("encounter")), "not a folder");
        paths_.emplace(ExecutableFolder(), other.path());
        QVERIFY(!SaveTextBackupAndWait(*paths_, QStringLiteral("abc")));
        QCOMPARE(ReadBytes(other.filePath(QStringLiteral("encounter"))),
                 QByteArray("not a folder"));
        QCOMPARE(LoadTextBackupAndWait(*paths_), QString());
    }

    void fullDiskKeepsEarlierBackup() {
        const QString disk = dir_->filePath(QStringLiteral("disk"));
        TmpfsMount mount(disk, QStringLiteral("512k"));
        // Mounting needs privileges, so without them the test is skipped.
        if (!mount.mounted())
            QSKIP("mounting a tmpfs is not permitted here");
        QVERIFY(QDir(disk).mkdir(QStringLiteral("encounter")));
        paths_.emplace(ExecutableFolder(), disk);

        const QString earlier = QStringLiteral("早先的文本, earlier text");
        QVERIFY(SaveTextBackupAndWait(*paths_, earlier));
        const QByteArray earlierFile = ReadBytes(paths_->TextBackupFile());
        QVERIFY(!earlierFile.isEmpty());

        QFile filler(disk + "/filler");
        // Unbuffered, so each write reaches the file system at once and the loops stop on the
        // first short write.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // 4 KiB blocks until one no longer fits, then single bytes until the last free byte is
        // used.
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        filler.close();

        // The 10,000-character text needs about 80 KB, which no longer fits, so the save must
        // fail.
        QVERIFY(!SaveTextBackupAndWait(*paths_, CommonChineseText()));
        // The earlier backup survives byte for byte, and the failed save leaves no partial or
        // temporary file in encounter.
        QCOMPARE(ReadBytes(paths_->TextBackupFile()), earlierFile);
        QCOMPARE(LoadTextBackupAndWait(*paths_), earlier);
        QCOMPARE(Entries(disk + "/encounter"), QStringList{"qvt.ini"});
    }

private:
    // Recreated by init for each test, so the folder and everything in it is removed between
    // tests.
    std::unique_ptr<QTemporaryDir> dir_;
    // The folders the backup goes to: dir_, unless a test points them elsewhere.
    std::optional<Paths> paths_;
};

QTEST_GUILESS_MAIN(TextBackupTest)
#include "test_text_backup.moc"
