// SPDX-License-Identifier: GPL-3.0-or-later
// The INI access, code page, number reading and program directory that the two settings
// files rest on, tried on real files in temporary folders.

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/ProgramDirectory.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>
#include <malloc.h>

namespace {

// Set in the environment of a copy of this executable that only prints the program
// directory; "without-app" prints it before any application object exists.
constexpr const char *kPrintDirectoryVariable = "TOVIK_TEST_PRINT_PROGRAM_DIRECTORY";

// The file's lines without blank ones and without the blanks around them: what a
// rewrite must keep, whatever blank lines it puts in between.
QStringList ContentLines(const QByteArray &bytes) {
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(QString::fromUtf8(trimmed));
    }
    return lines;
}

} // namespace

class SettingsFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
    }
    void cleanup() { ProgramDirectory::Override(QString()); }

    void readsEntries_data() {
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
        QTest::newRow("lone CR") << QByteArray("[A]\rx=1\ry=2") << "A"
                                 << "y"
                                 << "2";
        QTest::newRow("no final newline") << QByteArray("[A]\nx=1") << "A"
                                          << "x"
                                          << "1";
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << "A"
                             << "x"
                             << "1";
        QTest::newRow("section and key in other case") << QByteArray("[Love]\nQvt=5\n") << "LOVE"
                                                       << "qvt"
                                                       << "5";
        QTest::newRow("blanks around") << QByteArray("[ A ]\n\t x  =  1 2 \n") << "A"
                                       << "x"
                                       << "1 2";
        QTest::newRow("UTF-8 value") << QByteArray("[A]\nx=朗读\n") << "A"
                                     << "x"
                                     << "朗读";
        QTest::newRow("empty value") << QByteArray("[A]\nx=\ny=2\n") << "A"
                                     << "x"
                                     << "";
        QTest::newRow("equals and semicolon in value") << QByteArray("[A]\nx=a=b;c\n") << "A"
                                                       << "x"
                                                       << "a=b;c";
        QTest::newRow("same key in another section") << QByteArray("[A]\nx=1\n[B]\nx=2\n") << "B"
                                                     << "x"
                                                     << "2";
        QTest::newRow("commented out") << QByteArray("[A]\n;x=1\n#y=2\n") << "A"
                                       << "x"
                                       << "";
        QTest::newRow("after a line without equals") << QByteArray("[A]\nnonsense\nx=1\n") << "A"
                                                     << "x"
                                                     << "1";
        QTest::newRow("after a section without bracket") << QByteArray("[A]\n[broken\nx=1\n") << "A"
                                                         << "x"
                                                         << "1";
        QTest::newRow("after zero bytes") << QByteArray("[A]\nx=1\0\0\n[B]\ny=2\n", 19) << "B"
                                          << "y"
                                          << "2";
    }
    void readsEntries() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
        WriteBytes(path, content);
        QCOMPARE(IniFile::Read(path, section, key), expected);
    }

    void readsNothingWithoutFile() {
        QCOMPARE(IniFile::Read(dir_->filePath(QStringLiteral("missing.ini")), "A", "x"), QString());
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.ini")));
        QCOMPARE(IniFile::Read(dir_->filePath(QStringLiteral("folder.ini")), "A", "x"), QString());
        const QString empty = dir_->filePath(QStringLiteral("empty.ini"));
        WriteBytes(empty, QByteArray());
        QCOMPARE(IniFile::Read(empty, "A", "x"), QString());
    }

    void binaryGarbageIsKeptAside() {
        QRandomGenerator random(20240611);
        QByteArray garbage(256 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
        QVERIFY(garbage.contains('\0'));
        const QString path = dir_->filePath(QStringLiteral("qvt.ini"));
        WriteBytes(path, garbage);

        QCOMPARE(IniFile::Read(path, "LOVE", "qvt"), QString());
        QVERIFY(IniFile::Write(path, "LOVE", "qvt", "97,98"));
        QCOMPARE(IniFile::Read(path, "LOVE", "qvt"), QStringLiteral("97,98"));
        QCOMPARE(ReadBytes(path + ".bak"), garbage);
    }

    void writeCreatesFileWithoutBlanks() {
        const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
        QVERIFY(IniFile::Write(path, "Skin", "qvt", "5"));
        QCOMPARE(ReadBytes(path), QByteArray("[Skin]\nqvt=5\n"));
        QVERIFY(IniFile::Write(path, "QVT", "QVT", "12"));
        QCOMPARE(ContentLines(ReadBytes(path)),
                 (QStringList{"[Skin]", "qvt=5", "[QVT]", "QVT=12"}));
        QCOMPARE(IniFile::Read(path, "qvt", "qvt"), QStringLiteral("12"));
        QCOMPARE(IniFile::Read(path, "skin", "QVT"), QStringLiteral("5"));
    }

    void writeNeverCreatesFolder() {
        const QString folder = dir_->filePath(QStringLiteral("encounter"));
        QVERIFY(!IniFile::Write(folder + "/qvt.ini", "LOVE", "qvt", "1"));
        QVERIFY(!IniFile::Write(folder + "/deeper/qvt.ini", "LOVE", "qvt", "1"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void writeKeepsOtherEntriesAndComments() {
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
        QVERIFY(IniFile::Write(path, "SKIN", "QVT", "7"));
        QCOMPARE(ContentLines(ReadBytes(path)),
                 (QStringList{"; settings of Tovik", "; by hand", "[Skin]", "; the chosen skin",
                              "qvt=7", "# speed", "[qvt]", "QVT=25", "other=x y", "[Sound]",
                              "size=40", "; closing remark", "; the end"}));
        QCOMPARE(IniFile::Read(path, "Skin", "qvt"), QStringLiteral("7"));
        QCOMPARE(IniFile::Read(path, "QVT", "QVT"), QStringLiteral("25"));
        QCOMPARE(IniFile::Read(path, "Sound", "size"), QStringLiteral("40"));
        // Nothing was lost, so nothing was kept aside.
        QVERIFY(!QFileInfo::exists(path + ".bak"));
    }

    void writeAddsSectionAndKey() {
        const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
        WriteBytes(path, "[A]\nx=1\n");
        QVERIFY(IniFile::Write(path, "a", "y", "2"));
        QCOMPARE(ContentLines(ReadBytes(path)), (QStringList{"[A]", "x=1", "y=2"}));
        QVERIFY(IniFile::Write(path, "B", "z", "3"));
        QCOMPARE(ContentLines(ReadBytes(path)), (QStringList{"[A]", "x=1", "y=2", "[B]", "z=3"}));
        QVERIFY(!QFileInfo::exists(path + ".bak"));
    }

    void writeHandlesOddFiles_data() {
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
    void writeHandlesOddFiles() {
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

    void writeKeepsUnreadableFileAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        const QStringList entries{"[A]", "x=1", "n=v"};
        QTest::newRow("line without equals") << QByteArray("[A]\nx=1\nnonsense\n") << entries;
        QTest::newRow("section without bracket") << QByteArray("[A]\n[broken\nx=1\n") << entries;
        QTest::newRow("empty key") << QByteArray("[A]\n=1\nx=1\n") << entries;
        QTest::newRow("text after section") << QByteArray("[A] tail\nx=1\n") << entries;
        // The length comes from the array: the zero bytes inside end no string here.
        static constexpr char zeroBytes[] = "[A]\nx=1\0\0junk\n";
        QTest::newRow("zero bytes") << QByteArray(zeroBytes, sizeof zeroBytes - 1) << entries;
        QTest::newRow("key given twice") << QByteArray("[A]\nx=0\nx=1\n") << entries;
        QTest::newRow("comment before unreadable end")
            << QByteArray("[A]\nx=1\n; note\nnonsense") << entries;
    }
    void writeKeepsUnreadableFileAside() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
        WriteBytes(path, content);
        QVERIFY(IniFile::Write(path, "A", "n", "v"));
        QCOMPARE(ContentLines(ReadBytes(path)), expected);
        QCOMPARE(ReadBytes(path + ".bak"), content);
        QCOMPARE(IniFile::Read(path, "A", "x"), QStringLiteral("1"));
    }

    void failedWriteLeavesFileWhole() {
        const QString path = dir_->filePath(QStringLiteral("Quenra.ini"));
        const QByteArray unreadable("[A]\nx=1\nnonsense\n");
        WriteBytes(path, unreadable);
        // The file cannot be kept aside, so it is not replaced either.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Quenra.ini.bak")));
        QVERIFY(!IniFile::Write(path, "A", "x", "2"));
        QCOMPARE(ReadBytes(path), unreadable);

        const QString folder = dir_->filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.ini")));
        QVERIFY(!IniFile::Write(folder, "A", "x", "2"));
        QVERIFY(QFileInfo(folder).isDir());

        const QString regular = dir_->filePath(QStringLiteral("regular"));
        WriteBytes(regular, "data");
        QVERIFY(!IniFile::Write(regular + "/x.ini", "A", "x", "2"));
        QCOMPARE(ReadBytes(regular), QByteArray("data"));
    }

    void refusesWhatTheFileCannotHold_data() {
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
    void refusesWhatTheFileCannotHold() {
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
    void roundTripsInLinearTime_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<qsizetype>("scale");
        QTest::newRow("one long value") << "value" << qsizetype(4'000'000);
        QTest::newRow("many entries with lone CR") << "entries" << qsizetype(10'000);
    }
    void roundTripsInLinearTime() {
        QFETCH(QString, shape);
        QFETCH(qsizetype, scale);
        // Without this, buffers past a size class come fresh from the kernel each time,
        // at a cost per page that swamps the work being timed.
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);

        const QString path = dir_->filePath(QStringLiteral("qvt.ini"));
        auto roundTrip = [&](qsizetype size) -> qint64 {
            QByteArray file("; backup\n[Other]\nkey=1\n[Many]\r");
            QString value = QStringLiteral("changed");
            if (shape == "value") {
                value = QString(size, Qt::Uninitialized);
                for (qsizetype i = 0; i < size; ++i)
                    value[i] = QChar(char16_t(i % 4 == 3 ? u',' : u'0' + i % 10));
            } else {
                for (qsizetype i = 0; i < size; ++i)
                    file += "key" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\r';
            }
            const QString last = QStringLiteral("key%1").arg(size - 1);
            qint64 best = LLONG_MAX;
            for (int attempt = 0; attempt < 3; ++attempt) {
                WriteBytes(path, file);
                QElapsedTimer timer;
                timer.start();
                const bool written = IniFile::Write(path, "LOVE", "qvt", value);
                const QString back = IniFile::Read(path, "LOVE", "qvt");
                const QString other = IniFile::Read(path, "Many", last);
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
        QVERIFY2(large < 30 * small, "the time grows faster than the file");
        QCOMPARE(IniFile::Read(path, "Other", "key"), QStringLiteral("1"));
        QCOMPARE(ContentLines(ReadBytes(path)).first(3),
                 (QStringList{"; backup", "[Other]", "key=1"}));
    }

    void encodesGbkBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("朗读") << "朗读" << QByteArray("\xC0\xCA\xB6\xC1");
        QTest::newRow("中文") << "中文" << QByteArray("\xD6\xD0\xCE\xC4");
        QTest::newRow("full-width comma") << "，" << QByteArray("\xA3\xAC");
        QTest::newRow("ASCII") << "a,b\r\n" << QByteArray("a,b\r\n");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void encodesGbkBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(CodePage::Encode(text), bytes);
        QCOMPARE(CodePage::Decode(bytes), text);
    }

    // Characters outside GBK take GB18030's four-byte codes and come back unchanged.
    void roundTripsBeyondGbk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("emoji") << QStringLiteral("😀") << qsizetype(4);
        QTest::newRow("extension B") << QStringLiteral("𠀀") << qsizetype(4);
        QTest::newRow("extension A") << QStringLiteral("㐀") << qsizetype(4);
        QTest::newRow("byte order mark first") << QStringLiteral("\uFEFFa") << qsizetype(5);
        QTest::newRow("mixed") << QStringLiteral("朗读😀,\r\nabc") << qsizetype(4 + 4 + 6);
    }
    void roundTripsBeyondGbk() {
        QFETCH(QString, text);
        QFETCH(qsizetype, size);
        const QByteArray bytes = CodePage::Encode(text);
        QCOMPARE(bytes.size(), size);
        QCOMPARE(CodePage::Decode(bytes), text);
    }

    // A damaged byte costs one replacement character and the rest of the text survives;
    // a character cut off at the very end is left out.
    void decodesDamagedBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("byte 255") << QByteArray("\xFF"
                                                "b")
                                  << QStringLiteral("\uFFFDb");
        QTest::newRow("lead byte before a blank")
            << QByteArray("\x81 z") << QStringLiteral("\uFFFD z");
        QTest::newRow("stray byte between characters")
            << QByteArray("\xC0\xCA\x80\xB6\xC1") << QStringLiteral("朗\uFFFD读");
        QTest::newRow("two-byte character cut off") << QByteArray("a\xC0") << QStringLiteral("a");
        QTest::newRow("four-byte character cut off")
            << QByteArray("a\x84\x31\x95") << QStringLiteral("a");
    }
    void decodesDamagedBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CodePage::Decode(bytes), text);
    }

    void readsIntegers_data() {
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
        QTest::newRow("hexadecimal") << "0x10" << 0;
        QTest::newRow("exponent") << "1e3" << 1;
        QTest::newRow("fraction alone") << ".5" << 0;
        QTest::newRow("blank after sign") << "- 5" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("largest") << "2147483647" << INT_MAX;
        QTest::newRow("one past largest") << "2147483648" << INT_MAX;
        QTest::newRow("smallest") << "-2147483648" << INT_MIN;
        QTest::newRow("far too large") << "99999999999999999999999" << INT_MAX;
        QTest::newRow("far too small") << "-99999999999999999999999" << INT_MIN;
    }
    void readsIntegers() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(NumberText::ToInteger(text), number);
    }

    void overriddenProgramDirectory() {
        ProgramDirectory::Override(dir_->path() + "/");
        QCOMPARE(ProgramDirectory::Path(), dir_->path());
        QCOMPARE(ProgramDirectory::SettingsFile(), dir_->path() + "/Quenra.ini");
        QCOMPARE(ProgramDirectory::TextBackupFile(), dir_->path() + "/encounter/qvt.ini");
        ProgramDirectory::Override(QString());
        // This executable's folder is writable, so it is the program directory.
        QCOMPARE(ProgramDirectory::Path(), QCoreApplication::applicationDirPath());
    }

    void programDirectoryFollowsWritability_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        for (const QString &mode : {QStringLiteral("with-app"), QStringLiteral("without-app")}) {
            QTest::addRow("%s, writable", qPrintable(mode)) << mode << false << "data"
                                                            << "<exe>";
            QTest::addRow("%s, read-only", qPrintable(mode)) << mode << true << "data"
                                                             << "data/tovik";
            QTest::addRow("%s, read-only, no XDG_DATA_HOME", qPrintable(mode))
                << mode << true << ""
                << "home/.local/share/tovik";
            QTest::addRow("%s, read-only, relative XDG_DATA_HOME", qPrintable(mode))
                << mode << true << "relative"
                << "home/.local/share/tovik";
        }
    }
    void programDirectoryFollowsWritability() {
        QFETCH(QString, mode);
        QFETCH(bool, readOnly);
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);

        const QString installed = dir_->filePath(QStringLiteral("installed"));
        TmpfsMount mount(installed, QStringLiteral("512m"));
        if (!mount.mounted())
            QSKIP("mounting a tmpfs is not permitted here");
        const QString executable = installed + "/test_settings_files";
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), executable));
        QVERIFY(QFile::setPermissions(executable, QFile::ExeOwner | QFile::ReadOwner));
        if (readOnly)
            QVERIFY(mount.makeReadOnly());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kPrintDirectoryVariable, mode);
        environment.insert(QStringLiteral("HOME"), dir_->filePath(QStringLiteral("home")));
        if (dataHome.isEmpty())
            environment.remove(QStringLiteral("XDG_DATA_HOME"));
        else if (dataHome == "relative")
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        else
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(dataHome));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_->path());
        process.start(executable, {});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();

        if (expected == "<exe>") {
            QCOMPARE(printed, installed);
            QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("data/tovik"))));
        } else {
            QCOMPARE(printed, dir_->filePath(expected));
            QVERIFY(QFileInfo(printed + "/encounter").isDir());
        }
        QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("relative"))));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

int main(int argc, char **argv) {
    const QByteArray printMode = qgetenv(kPrintDirectoryVariable);
    if (printMode == "without-app") {
        std::puts(ProgramDirectory::Path().toLocal8Bit().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (printMode == "with-app") {
        std::puts(ProgramDirectory::Path().toLocal8Bit().constData());
        return 0;
    }
    SettingsFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_files.moc"
