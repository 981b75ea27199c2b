// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_settings_files/SettingsFilesTest.h"

// A write to a missing file creates it as [section] and key=value lines with LF endings and no
// blanks around the equals sign.
void SettingsFilesTest::writeCreatesFileWithoutBlanks() {
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    QVERIFY(IniFile::Write(path, "Skin", "qvt", "5"));
    QCOMPARE(ReadBytes(path), QByteArray("[Skin]\nqvt=5\n"));
    // QVT matches no existing section, since Skin differs from it in more than case, so a new
    // section is added after Skin with its names spelled as given.
    QVERIFY(IniFile::Write(path, "QVT", "QVT", "12"));
    QCOMPARE(ContentLines(ReadBytes(path)), (QStringList{"[Skin]", "qvt=5", "[QVT]", "QVT=12"}));
    // Reading back in other cases shows case-blind matching, and that skin and qvt keep their own
    // values although their keys match without case.
    QCOMPARE(IniFile::Read(path, "qvt", "qvt"), QStringLiteral("12"));
    QCOMPARE(IniFile::Read(path, "skin", "QVT"), QStringLiteral("5"));
}

// A write whose folder is missing fails at one or at two missing levels, and creates neither a
// folder nor a file: the temporary folder must stay empty.
void SettingsFilesTest::writeNeverCreatesFolder() {
    const QString folder = dir_->filePath(QStringLiteral("encounter"));
    QVERIFY(!IniFile::Write(folder + "/qvt.ini", "LOVE", "qvt", "1"));
    QVERIFY(!IniFile::Write(folder + "/deeper/qvt.ini", "LOVE", "qvt", "1"));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Changing one key leaves every other line in place: comments before, between and after the
// sections, the section [qvt] with its key QVT, and [Sound].
void SettingsFilesTest::writeKeepsOtherEntriesAndComments() {
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    WriteBytes(path, "; settings of Tovik\n"
                     "; by hand\n"
                     "\n"
                     "[Skin]\n"
                     "; the chosen skin\n"
                     "qvt=3\n"
                     "\n"
                     "# speed\n"
                     "[qvt]\n"
                     "  QVT = 25\n"
                     "other=x y\n"
                     "[Sound]\n"
                     "size=40\n"
                     "\n"
                     "; closing remark\n"
                     "\n"
                     "; the end\n");
    // Section and key are given in other case than in the file; the existing line keeps its
    // spelling qvt and only its value changes.
    QVERIFY(IniFile::Write(path, "SKIN", "QVT", "7"));
    // Untouched entries are written back as key=value, so "  QVT = 25" comes out as QVT=25, while
    // comments keep their order and place.
    QCOMPARE(ContentLines(ReadBytes(path)),
             (QStringList{"; settings of Tovik", "; by hand", "[Skin]", "; the chosen skin",
                          "qvt=7", "# speed", "[qvt]", "QVT=25", "other=x y", "[Sound]", "size=40",
                          "; closing remark", "; the end"}));
    QCOMPARE(IniFile::Read(path, "Skin", "qvt"), QStringLiteral("7"));
    QCOMPARE(IniFile::Read(path, "QVT", "QVT"), QStringLiteral("25"));
    QCOMPARE(IniFile::Read(path, "Sound", "size"), QStringLiteral("40"));
    // Nothing was lost, so nothing was kept aside.
    QVERIFY(!QFileInfo::exists(path + ".bak"));
}

// A new key goes at the end of its existing section, found without regard to case; a new section
// goes at the end of the file.
void SettingsFilesTest::writeAddsSectionAndKey() {
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    WriteBytes(path, "[A]\nx=1\n");
    QVERIFY(IniFile::Write(path, "a", "y", "2"));
    QCOMPARE(ContentLines(ReadBytes(path)), (QStringList{"[A]", "x=1", "y=2"}));
    QVERIFY(IniFile::Write(path, "B", "z", "3"));
    QCOMPARE(ContentLines(ReadBytes(path)), (QStringList{"[A]", "x=1", "y=2", "[B]", "z=3"}));
    QVERIFY(!QFileInfo::exists(path + ".bak"));
}

// Each of these files is readable as it stands, so the write goes ahead without a backup: n=v is
// added after the entries of A, or a new [A] follows any comments.
void SettingsFilesTest::writeHandlesOddFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    const QStringList entries{"[A]", "x=1", "n=v"};
    QTest::newRow("CR LF") << QByteArray("[A]\r\nx=1\r\n") << entries;
    QTest::newRow("lone CR") << QByteArray("[A]\rx=1\r") << entries;
    QTest::newRow("no final newline") << QByteArray("[A]\nx=1") << entries;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << entries;
    QTest::newRow("empty") << QByteArray() << QStringList{"[A]", "n=v"};
    QTest::newRow("comments only") << QByteArray("; a note\n\n; another\n")
                                   << QStringList{"; a note", "; another", "[A]", "n=v"};
}

// The rewrite keeps a BOM exactly when the file had one and writes only LF line endings whatever
// the file used; the written bytes are printed if a CR is left.
void SettingsFilesTest::writeHandlesOddFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    WriteBytes(path, content);
    QVERIFY(IniFile::Write(path, "A", "n", "v"));
    QByteArray written = ReadBytes(path);
    const bool hadBom = content.startsWith("\xEF\xBB\xBF");
    QCOMPARE(written.startsWith("\xEF\xBB\xBF"), hadBom);
    if (hadBom)
        written.remove(0, 3);
    QVERIFY2(!written.contains('\r'), written.constData());
    QCOMPARE(ContentLines(written), expected);
    QCOMPARE(IniFile::Read(path, "A", "n"), QStringLiteral("v"));
    QVERIFY(!QFileInfo::exists(path + ".bak"));
}

// Each row holds a line the reader cannot parse or a key it sees twice; the write rebuilds the
// file from the entries it understood and keeps the original bytes as the .bak file.
void SettingsFilesTest::writeKeepsUnreadableFileAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    const QStringList entries{"[A]", "x=1", "n=v"};
    QTest::newRow("line without equals") << QByteArray("[A]\nx=1\nnonsense\n") << entries;
    QTest::newRow("section without bracket") << QByteArray("[A]\n[broken\nx=1\n") << entries;
    // An empty key and text after the closing bracket are both dropped, while the section name
    // before the tail still counts as A.
    QTest::newRow("empty key") << QByteArray("[A]\n=1\nx=1\n") << entries;
    QTest::newRow("text after section") << QByteArray("[A] tail\nx=1\n") << entries;
    // The length comes from the array: the zero bytes inside end no string here.
    static constexpr char zeroBytes[] = "[A]\nx=1\0\0junk\n";
    QTest::newRow("zero bytes") << QByteArray(zeroBytes, sizeof zeroBytes - 1) << entries;
    // Of a key given twice only the later value survives the rewrite, so x reads 1 afterwards.
    QTest::newRow("key given twice") << QByteArray("[A]\nx=0\nx=1\n") << entries;
    // Comments do not survive this rebuild: expected holds no "; note" line.
    QTest::newRow("comment before unreadable end")
        << QByteArray("[A]\nx=1\n; note\nnonsense") << entries;
}

// Whatever the damage, n=v comes after x=1 in section A and x still reads 1 from the rebuilt file.
void SettingsFilesTest::writeKeepsUnreadableFileAside() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    WriteBytes(path, content);
    QVERIFY(IniFile::Write(path, "A", "n", "v"));
    QCOMPARE(ContentLines(ReadBytes(path)), expected);
    QCOMPARE(ReadBytes(path + ".bak"), content);
    QCOMPARE(IniFile::Read(path, "A", "x"), QStringLiteral("1"));
}

// Three ways a write can fail, each leaving what was on disk as it was.
void SettingsFilesTest::failedWriteLeavesFileWhole() {
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    const QByteArray unreadable("[A]\nx=1\nnonsense\n");
    WriteBytes(path, unreadable);
    // The file cannot be kept aside, so it is not replaced either.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Quenra.ini.bak")));
    // Write returns false and the unreadable bytes stay in place, since replacing them with no
    // backup would lose them.
    QVERIFY(!IniFile::Write(path, "A", "x", "2"));
    QCOMPARE(ReadBytes(path), unreadable);

    const QString folder = dir_->filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.ini")));
    // A folder standing at the file's path is neither replaced nor removed.
    QVERIFY(!IniFile::Write(folder, "A", "x", "2"));
    QVERIFY(QFileInfo(folder).isDir());

    const QString regular = dir_->filePath(QStringLiteral("regular"));
    WriteBytes(regular, "data");
    // A regular file where a folder is needed makes the write fail and keeps that file's contents.
    QVERIFY(!IniFile::Write(regular + "/x.ini", "A", "x", "2"));
    QCOMPARE(ReadBytes(regular), QByteArray("data"));
}

// Each row holds a section, key or value that would not come back the same from one plain line: a
// line break or CR, an equals sign or comment mark in the key, a key of only blanks, or a closing
// bracket in the section.
void SettingsFilesTest::refusesWhatTheFileCannotHold_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("line break in value") << "A"
                                         << "x"
                                         << "1\n[B]";
    QTest::newRow("carriage return in value") << "A"
                                              << "x"
                                              << "1\r2";
    QTest::newRow("line break in key") << "A"
                                       << "x\ny"
                                       << "1";
    QTest::newRow("equals in key") << "A"
                                   << "x=y"
                                   << "1";
    // A key of only blanks counts as empty, as reading would trim it away.
    QTest::newRow("empty key") << "A"
                               << " "
                               << "1";
    QTest::newRow("comment key") << "A"
                                 << ";x"
                                 << "1";
    QTest::newRow("bracket in section") << "A]x"
                                        << "x"
                                        << "1";
}

// Refusal happens before anything is written: Write returns false and the file keeps its bytes,
// with no rewrite and no change of line form.
void SettingsFilesTest::refusesWhatTheFileCannotHold() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
    const QByteArray before("[A]\nx=0\n");
    WriteBytes(path, before);
    QVERIFY(!IniFile::Write(path, section, key, value));
    QCOMPARE(ReadBytes(path), before);
}

// Loading and saving must stay close to linear: ten times the size may take about ten
// times as long (a little more for the sorted maps of many entries), where a quadratic
// step would take a hundred times. The bound lies between the two.
void SettingsFilesTest::roundTripsInLinearTime_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qsizetype>("scale");
    // In the value shape the scale is the length of the value written; in the entries shape it is
    // the number of entries already in section Many.
    QTest::newRow("one long value") << "value" << qsizetype(4'000'000);
    QTest::newRow("many entries with lone CR") << "entries" << qsizetype(10'000);
}

void SettingsFilesTest::roundTripsInLinearTime() {
    QFETCH(QString, shape);
    QFETCH(qsizetype, scale);
    // Without this, buffers past a size class come fresh from the kernel each time,
    // at a cost per page that swamps the work being timed.
    mallopt(M_MMAP_MAX, 0);
    // Freed memory also stays in the process between attempts instead of being handed back, for
    // the same reason.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    const QString path = dir_->filePath(QStringLiteral("qvt.ini"));
    // Builds the file, then returns the best time of three write-and-read rounds, or -1 if any
    // round reads back the wrong value.
    auto roundTrip = [&](qsizetype size) -> qint64 {
        // The header of Many ends in a lone CR, like every entry appended after it, so the whole
        // file uses that line ending.
        QByteArray file("; backup\n[Other]\nkey=1\n[Many]\r");
        QString value = QStringLiteral("changed");
        if (shape == "value") {
            value = QString(size, Qt::Uninitialized);
            // Digits cycle with every fourth character a comma: the first eight are 0 1 2 , 4 5 6
            // , and so on.
            for (qsizetype i = 0; i < size; ++i)
                value[i] = QChar(char16_t(i % 4 == 3 ? u',' : u'0' + i % 10));
        } else {
            for (qsizetype i = 0; i < size; ++i)
                file += "key" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\r';
        }
        // The last key shows that the whole of section Many was parsed; in the value shape no such
        // entry exists and it is not checked.
        const QString last = QStringLiteral("key%1").arg(size - 1);
        qint64 best = LLONG_MAX;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The file is written again before each attempt, so every round starts from the same
            // content and LOVE is always a new section.
            WriteBytes(path, file);
            QElapsedTimer timer;
            timer.start();
            const bool written = IniFile::Write(path, "LOVE", "qvt", value);
            const QString back = IniFile::Read(path, "LOVE", "qvt");
            const QString other = IniFile::Read(path, "Many", last);
            // Only the write and the two reads are timed, not the file setup, and the minimum of
            // three rounds keeps out stray delays.
            best = std::min(best, timer.nsecsElapsed());
            if (!written || back != value)
                return -1;
            if (shape == "entries" && other != QString::number(size - 1))
                return -1;
        }
        return best;
    };
    const qint64 small = roundTrip(scale);
    const qint64 large = roundTrip(10 * scale);
    QVERIFY(small > 0);
    QVERIFY(large > 0);
    qInfo("%lld: %.1f ms, %lld: %.1f ms", qint64(scale), small / 1e6, qint64(10 * scale),
          large / 1e6);
    // With small at 20 ms, large must stay under 600 ms, which linear growth near 200 ms passes
    // and quadratic growth near 2000 ms fails.
    QVERIFY2(large < 30 * small, "the time grows faster than the file");
    // After the last round the leading comment and the untouched section Other still come first
    // with their value.
    QCOMPARE(IniFile::Read(path, "Other", "key"), QStringLiteral("1"));
    QCOMPARE(ContentLines(ReadBytes(path)).first(3), (QStringList{"; backup", "[Other]", "key=1"}));
}
