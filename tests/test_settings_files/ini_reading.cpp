// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_files/SettingsFilesTest.h"

// An absent section or key reads as an empty string, the same as an empty value, so a caller of
// Read cannot tell them apart.
void SettingsFilesTest::readsEntries_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[A]\nx=1\n") << "A"
                           << "x"
                           << "1";
    QTest::newRow("missing section") << QByteArray("[A]\nx=1\n") << "B"
                                     << "x"
                                     << "";
    QTest::newRow("missing key") << QByteArray("[A]\nx=1\n") << "A"
                                 << "y"
                                 << "";
    QTest::newRow("CR LF") << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << "A"
                           << "y"
                           << "2";
    // A lone CR ends a line on its own, so y is found even though the file has no LF at all.
    QTest::newRow("lone CR") << QByteArray("[A]\rx=1\ry=2") << "A"
                             << "y"
                             << "2";
    QTest::newRow("no final newline") << QByteArray("[A]\nx=1") << "A"
                                      << "x"
                                      << "1";
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << "A"
                         << "x"
                         << "1";
    // Section and key names are matched without regard to case.
    QTest::newRow("section and key in other case") << QByteArray("[Love]\nQvt=5\n") << "LOVE"
                                                   << "qvt"
                                                   << "5";
    // Blanks around the section name, key and value are trimmed, but those inside the value are
    // kept: " 1 2 " reads as "1 2".
    QTest::newRow("blanks around") << QByteArray("[ A ]\n\t x  =  1 2 \n") << "A"
                                   << "x"
                                   << "1 2";
    QTest::newRow("UTF-8 value") << QByteArray("[A]\nx=朗读\n") << "A"
                                 << "x"
                                 << "朗读";
    QTest::newRow("empty value") << QByteArray("[A]\nx=\ny=2\n") << "A"
                                 << "x"
                                 << "";
    // Only the first equals sign splits key from value, and a semicolon after it does not start a
    // comment.
    QTest::newRow("equals and semicolon in value") << QByteArray("[A]\nx=a=b;c\n") << "A"
                                                   << "x"
                                                   << "a=b;c";
    QTest::newRow("same key in another section") << QByteArray("[A]\nx=1\n[B]\nx=2\n") << "B"
                                                 << "x"
                                                 << "2";
    // Lines starting with ; or # are comments, so neither x nor y exists in section A.
    QTest::newRow("commented out") << QByteArray("[A]\n;x=1\n#y=2\n") << "A"
                                   << "x"
                                   << "";
    // Reading skips a line it cannot parse and goes on; writing handles the same file differently,
    // as writeKeepsUnreadableFileAside shows.
    QTest::newRow("after a line without equals") << QByteArray("[A]\nnonsense\nx=1\n") << "A"
                                                 << "x"
                                                 << "1";
    QTest::newRow("after a section without bracket") << QByteArray("[A]\n[broken\nx=1\n") << "A"
                                                     << "x"
                                                     << "1";
    // The explicit length keeps the zero bytes in the data instead of ending the string there;
    // reading goes on past them to section B.
    QTest::newRow("after zero bytes") << QByteArray("[A]\nx=1\0\0\n[B]\ny=2\n", 19) << "B"
                                      << "y"
                                      << "2";
}

// Each row writes its bytes to a file in the folder made by init and reads one entry back through
// IniFile::Read.
void SettingsFilesTest::readsEntries() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    WriteBytes(path, content);
    QCOMPARE(IniFile::Read(path, section, key), expected);
}

// Three kinds of missing content all read as an empty QString: no file, a folder bearing the
// file's name, and a file of zero bytes.
void SettingsFilesTest::readsNothingWithoutFile() {
    QCOMPARE(IniFile::Read(dir_->filePath(QStringLiteral("missing.ini")), "A", "x"), QString());
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.ini")));
    QCOMPARE(IniFile::Read(dir_->filePath(QStringLiteral("folder.ini")), "A", "x"), QString());
    const QString empty = dir_->filePath(QStringLiteral("empty.ini"));
    WriteBytes(empty, QByteArray());
    QCOMPARE(IniFile::Read(empty, "A", "x"), QString());
}

// A quarter megabyte of random bytes stands for a file that is not INI at all; the fixed seed
// gives every run the same bytes.
void SettingsFilesTest::binaryGarbageIsKeptAside() {
    QRandomGenerator random(20240611);
    QByteArray garbage(256 * 1024, Qt::Uninitialized);
    // fillRange writes 32-bit words, so the count is the byte size over four; 262144 divides by
    // four, so every byte is filled.
    random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    // Guards that the random content holds a zero byte, so this case covers zero bytes as well.
    QVERIFY(garbage.contains('\0'));
    const QString path = dir_->filePath(QStringLiteral("qvt.ini"));
    WriteBytes(path, garbage);

    QCOMPARE(IniFile::Read(path, "LOVE", "qvt"), QString());
    // Writing over such a file succeeds: the original is kept byte for byte as the .bak file and
    // the new file holds the entry.
    QVERIFY(IniFile::Write(path, "LOVE", "qvt", "97,98"));
    QCOMPARE(IniFile::Read(path, "LOVE", "qvt"), QStringLiteral("97,98"));
    QCOMPARE(ReadBytes(path + ".bak"), garbage);
}

// The rows show ToInteger skipping surrounding blanks, the ideographic space among them, taking an
// optional sign directly followed by decimal digits, stopping at the first other character, and
// clamping to the int range; text that does not start so gives 0.
void SettingsFilesTest::readsIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("blanks around") << " 12 " << 12;
    QTest::newRow("tab and newline") << "\t7\n" << 7;
    QTest::newRow("ideographic space") << "\u30008" << 8;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("leading zero") << "05" << 5;
    QTest::newRow("fraction") << "97.9" << 97;
    QTest::newRow("negative fraction") << "-97.9" << -97;
    QTest::newRow("number then letters") << "12abc" << 12;
    // Hexadecimal is not understood: the leading 0 is read and reading stops at the x.
    QTest::newRow("hexadecimal") << "0x10" << 0;
    QTest::newRow("exponent") << "1e3" << 1;
    QTest::newRow("fraction alone") << ".5" << 0;
    QTest::newRow("blank after sign") << "- 5" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("largest") << "2147483647" << INT_MAX;
    // Values beyond int saturate instead of wrapping: 2147483648 gives INT_MAX, not INT_MIN.
    QTest::newRow("one past largest") << "2147483648" << INT_MAX;
    QTest::newRow("smallest") << "-2147483648" << INT_MIN;
    QTest::newRow("far too large") << "99999999999999999999999" << INT_MAX;
    QTest::newRow("far too small") << "-99999999999999999999999" << INT_MIN;
}

void SettingsFilesTest::readsIntegers() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(NumberText::ToInteger(text), number);
}
