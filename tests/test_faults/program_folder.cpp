// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_faults/FaultsTest.h"

// ---- program folder and its files ----

void FaultsTest::unwritableProgramFolder_data() {
    // readOnly is a path relative to the program folder: "." puts the whole folder on the
    // read-only mount, "encounter" only the backup folder.
    QTest::addColumn<QString>("readOnly"); // the folder mounted read-only
    QTest::addColumn<bool>("withFiles");   // settings and backup there before
    QTest::newRow("program folder with its files") << QStringLiteral(".") << true;
    QTest::newRow("empty program folder") << QStringLiteral(".") << false;
    QTest::newRow("encounter folder only") << QStringLiteral("encounter") << true;
}

void FaultsTest::unwritableProgramFolder() {
    QFETCH(QString, readOnly);
    QFETCH(bool, withFiles);
    // Without an encounter folder from the test window; the test makes it itself when withFiles is
    // set, so in the empty row it does not exist.
    TestWindow work({.open = false, .show = true, .withEncounter = false});
    const TempProgramDir &dir = work.dir;
    // cleanPath turns the folder followed by "/." into the folder itself.
    const QString mountPoint = QDir::cleanPath(dir.file(readOnly));
    // A 1 MB tmpfs mounted over that path; rows are skipped where mounting is not allowed.
    TmpfsMount mount(mountPoint, QStringLiteral("1m"));
    if (!mount.mounted())
        QSKIP("mounting a tmpfs is not permitted here");
    const QString earlier = QStringLiteral("早先备份的文字\n第二行");
    // Speed 40, volume 30 and skin 3; after the changes below the same keys must read 10, 100 and
    // 5.
    const QByteArray settings("[Skin]\nqvt=3\n[QVT]\nQVT=40\n[Sound]\nsize=30\n");
    if (withFiles) {
        QVERIFY(QDir().mkpath(dir.file(QStringLiteral("encounter"))));
        WriteBytes(dir.file(SettingsFile), settings);
        WriteBytes(dir.file(BackupPath), BackupFile(earlier));
    }
    // The files are written first and the mount is then made read-only; the snapshot is taken
    // after that, so any later write on the mount shows in the comparison below.
    QVERIFY(mount.makeReadOnly());
    const QMap<QString, QByteArray> before = Snapshot(mountPoint);

    MainWindow &window = work.Open();
    QVERIFY(work.dialogs.boxes.isEmpty());
    // 40 comes from the settings file; 25 is the position with no file.
    QCOMPARE(window.Controls().速度->value(), withFiles ? 40 : 25);

    // Settings change in the window even where they cannot be stored.
    window.Controls().速度->setValue(10);
    // The voice's rate and the label follow the slider at once, whatever happens to storage.
    QCOMPARE(work.speech.rate, RateForPosition(10));
    QCOMPARE(window.Controls().标签1->text(), SpeedText(10));
    QTest::mouseClick(window.Controls().按钮4, Qt::LeftButton);
    QPointer<SettingsWindow> settingsWindow = OpenSettingsWindow();
    QVERIFY(settingsWindow);
    // End puts the volume slider at 100, and the mixer is set to 65000 on both channels.
    QTest::keyClick(settingsWindow->滑块条1, Qt::Key_End);
    QCOMPARE(settingsWindow->标签3->text(), VolumeText(100));
    QVERIFY(dir.mixers.log->calls.contains(QStringLiteral("MixerSetLevels:65000,65000")));
    settingsWindow->组合框1->setCurrentIndex(5);
    // Confirming closes the settings window; the QPointer turns null once it is deleted.
    QTest::mouseClick(settingsWindow->按钮1, Qt::LeftButton); // 确 定
    QTRY_VERIFY(!settingsWindow);

    // A reading goes ahead; its backup cannot be stored.
    const QString text = QStringLiteral("不能丢的文字\n").repeated(100);
    window.Controls().文本->setPlainText(text);
    QTest::mouseClick(window.Controls().朗读, Qt::LeftButton);
    QVERIFY(work.speech.lastSpoken.contains(text));
    QTest::mouseClick(window.Controls().停止, Qt::LeftButton);
    // Waits for the background backup of the reading to finish, so that the check below would see
    // a box that its failure raised.
    WaitForTextBackups();
    QVERIFY(work.dialogs.boxes.isEmpty());

    // The clear keeps the text and says why.
    work.ClickOnPanel(window.Controls().按钮6);
    QCOMPARE(work.Content(), text);
    QCOMPARE(work.dialogs.boxes.size(), 1);
    const ScriptedDialogs::ShownBox &box = work.dialogs.boxes.first();
    QVERIFY2(box.text.startsWith(ClearFailure), qPrintable(box.text));
    QVERIFY2(box.text.contains(dir.file(BackupPath)), qPrintable(box.text));
    QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
    QVERIFY(!box.yesNo);

    // Nothing on the read-only folder changed; settings beside it were stored.
    QCOMPARE(Snapshot(mountPoint), before);
    // Only in the encounter row is the program folder itself writable, so the settings file there
    // takes the new speed, volume and skin.
    if (readOnly == QStringLiteral("encounter")) {
        const QString file = dir.file(SettingsFile);
        QCOMPARE(IniFile::Read(file, "QVT", "QVT"), QStringLiteral("10"));
        QCOMPARE(IniFile::Read(file, "Sound", "size"), QStringLiteral("100"));
        QCOMPARE(IniFile::Read(file, "Skin", "qvt"), QStringLiteral("5"));
    }

    // The restore still reads the backup there is.
    work.ClickOnPanel(window.Controls().按钮7);
    // The restore loads whatever backup is readable, the earlier text or nothing in the empty row,
    // and raises no second box.
    QCOMPARE(work.Content(), withFiles ? earlier : QString());
    QCOMPARE(work.dialogs.boxes.size(), 1);
}

void FaultsTest::damagedAndHugeSettingsAndBackupFiles_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<int>("speed");          // the slider's position at start-up
    QTest::addColumn<QString>("restored");   // what the restore brings back
    QTest::addColumn<bool>("settingsAside"); // the settings file kept aside as .bak
    QTest::addColumn<bool>("backupAside");   // the backup file kept aside as .bak

    const QByteArray settings("[Skin]\nqvt=3\n[QVT]\nQVT=40\n[Sound]\nsize=30\n");
    const QString earlier = QStringLiteral("早先备份的文字\n第二行");
    const QByteArray backup = BackupFile(earlier);
    // 64 KB from seed 7, zero bytes included.
    const QByteArray garbage = RandomBytes(64 * 1024, 7, true);

    // Dropping the last 6 bytes of "size=30\n" leaves "si": QVT=40 still reads, so speed is 40,
    // and the damaged file is kept aside.
    QTest::newRow("settings cut inside a key")
        << settings.first(settings.size() - 6) << backup << 40 << earlier << true << false;
    // Garbage gives no speed, so the slider is at its default 25; the file is kept aside.
    QTest::newRow("settings of binary garbage")
        << garbage << backup << 25 << earlier << true << false;
    // "我" and the first byte of "是": the whole characters before the cut come back.
    QTest::newRow("backup cut inside a character")
        << settings << QByteArray("[LOVE]\nqvt=206,210,202") << 40
        << CodePage::Decode(QByteArray("\xCE\xD2\xCA")) << false << false;
    // Nothing can be restored from "[LO", and the file is kept aside.
    QTest::newRow("backup cut inside its section name")
        << settings << QByteArray("[LO") << 40 << QString() << false << true;
    QTest::newRow("backup of binary garbage")
        << settings << garbage << 40 << QString() << false << true;

    // 100 MB: a backup of a long novel, and settings behind a huge hand-made entry.
    const QString line = QStringLiteral("第一章 很长的小说，读了又读，一行又一行。\n");
    // Each line is encoded as the backup stores it, with a comma after it; lines is 100,000,000
    // over that size plus one, so the value reaches 100 MB, and the chop drops the final comma.
    const QByteArray lineValue = EncodeTextBackup(CodePage::Encode(line)) + ',';
    const int lines = int(100'000'000 / lineValue.size()) + 1;
    QByteArray hugeValue = lineValue.repeated(lines);
    hugeValue.chop(1);
    QTest::newRow("100 MB backup") << settings << "[LOVE]\nqvt=" + hugeValue + "\n"
                                   << 40 << line.repeated(lines) << false << false;
    // A 100,000,000-byte entry under [Notes]: the settings still read, so nothing is kept aside
    // and speed is 40.
    QTest::newRow("100 MB settings")
        << settings + "[Notes]\nlog=" + QByteArray(100'000'000, 'x') + "\n"
        << backup << 40 << earlier << false << false;
}

void FaultsTest::damagedAndHugeSettingsAndBackupFiles() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, backup);
    QFETCH(int, speed);
    QFETCH(QString, restored);
    QFETCH(bool, settingsAside);
    QFETCH(bool, backupAside);
    TestWindow work(ShownLater);
    const QString settingsFile = work.dir.file(SettingsFile);
    const QString backupFile = work.dir.file(BackupPath);
    WriteBytes(settingsFile, settings);
    WriteBytes(backupFile, backup);

    QElapsedTimer timer;
    timer.start();
    MainWindow &window = work.Open();
    const qint64 startMs = timer.elapsed();
    QCOMPARE(window.Controls().速度->value(), speed);
    // No row raises a box at start, however damaged or large the files are.
    QVERIFY(work.dialogs.boxes.isEmpty());

    timer.restart();
    // Reads the backup directly; only its size is compared, since restored can be 100 MB.
    const qint64 loadedSize = LoadTextBackupAndWait(work.dir.paths).size();
    const qint64 loadMs = timer.elapsed();
    QCOMPARE(loadedSize, restored.size());
    timer.restart();
    work.ClickOnPanel(window.Controls().按钮7);
    const qint64 restoreMs = timer.elapsed();
    // Slow for a huge backup (the figure is printed below), but never without end.
    QVERIFY2(restoreMs < 120'000, qPrintable(QString::number(restoreMs)));
    // A size message instead of QCOMPARE, so that a mismatch does not print the huge texts.
    QVERIFY2(work.Content() == restored, qPrintable(QStringLiteral("%1 characters, %2 expected")
                                                        .arg(work.Content().size())
                                                        .arg(restored.size())));

    timer.restart();
    // One speed step rewrites the settings file; QVT must then read 10, whatever the file held
    // before.
    window.Controls().速度->setValue(10);
    const qint64 speedMs = timer.elapsed();
    QCOMPARE(IniFile::Read(settingsFile, "QVT", "QVT"), QStringLiteral("10"));
    // A .bak exists only for the rows whose settings were unreadable, and it holds the original
    // bytes.
    QCOMPARE(QFileInfo::exists(settingsFile + ".bak"), settingsAside);
    if (settingsAside)
        QCOMPARE(ReadBytes(settingsFile + ".bak"), settings);
    // Only the 100 MB settings row is over 50 MB; its entry must come through the rewrite whole.
    if (settings.size() > 50'000'000) // the huge entry survived the rewrite
        QCOMPARE(IniFile::Read(settingsFile, "Notes", "log").size(), 100'000'000);

    // A new text is cleared and can be restored; the old backup is kept aside when unreadable.
    const QString text = QStringLiteral("新的文字");
    window.Controls().文本->setPlainText(text);
    timer.restart();
    work.ClickOnPanel(window.Controls().按钮6);
    const qint64 clearMs = timer.elapsed();
    QCOMPARE(work.Content(), QString());
    // The clear stored the new text as the backup, even after a damaged or huge one.
    QCOMPARE(LoadTextBackupAndWait(work.dir.paths), text);
    QCOMPARE(QFileInfo::exists(backupFile + ".bak"), backupAside);
    if (backupAside)
        QCOMPARE(ReadBytes(backupFile + ".bak"), backup);
    QVERIFY(work.dialogs.boxes.isEmpty());
    // Figures are printed only for the two 100 MB rows, whose files add up to over 50 MB.
    if (settings.size() + backup.size() > 50'000'000)
        qInfo("figure: %s: start %lld ms, restore %lld ms (%lld characters; reading the "
              "backup alone %lld ms), one speed step %lld ms, clear %lld ms",
              QTest::currentDataTag(), startMs, restoreMs, qint64(restored.size()), loadMs, speedMs,
              clearMs);
}

void FaultsTest::programFolderWithoutTheRenderHelperOrTheReadingTable_data() {
    QTest::addColumn<bool>("helperThere");
    QTest::addColumn<bool>("helperRuns");
    QTest::addColumn<bool>("tableThere");
    QTest::addColumn<QStringList>("notes");
    // helperRuns is false both when the helper is absent and when it lacks the owner's execute
    // bit; notes list the helper before the table.
    QTest::newRow("both there") << true << true << true << QStringList();
    QTest::newRow("no render helper") << false << false << true << QStringList{NoRenderHelper};
    QTest::newRow("render helper copied without its x bit")
        << true << false << true << QStringList{NoRenderHelper};
    QTest::newRow("no reading table") << true << true << false << QStringList{NoReadingTable};
    QTest::newRow("neither") << false << false << false
                             << QStringList{NoRenderHelper, NoReadingTable};
}

void FaultsTest::programFolderWithoutTheRenderHelperOrTheReadingTable() {
    QFETCH(bool, helperThere);
    QFETCH(bool, helperRuns);
    QFETCH(bool, tableThere);
    QFETCH(QStringList, notes);
    TempProgramDir dir;
    const QString helper = dir.file(QStringLiteral("tovik-render"));
    const QString table = dir.file(QStringLiteral("mandarin-readings.bin"));
    if (helperThere) {
        // A script with only its first line: only its presence and its execute bit count here.
        WriteBytes(helper, "#!/bin/sh\n");
        // Owner read and write only; execute is added just for the rows where the helper runs.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (helperRuns)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(helper, permissions));
    }
    if (tableThere)
        WriteBytes(table, "table");
    // The notes follow from the two paths alone, in the row's order.
    QCOMPARE(MissingCompanionNotes(helper, table), notes);

    // At start, for a program in that folder: once in a box of the window's, and in the log
    // with the path looked at.
    const Paths folders(dir.path(), dir.path());
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(folders, dir.mixers);
    const QStringList expected = notes;
    // Each expected warning names the path looked at, in full-width parentheses after the note.
    if (!tableThere)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(NoReadingTable + QStringLiteral("（查找位置：") + table +
                                        QStringLiteral("）")));
    if (!helperRuns)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(NoRenderHelper + QStringLiteral("（查找位置：") + helper +
                                        QStringLiteral("）")));
    // With a null parent; the returned list is what was told.
    const QStringList told = TellMissingCompanions(folders, *facilities.messageBoxes, nullptr);
    QCOMPARE(told, expected);
    if (expected.isEmpty()) {
        QVERIFY(dialogs.boxes.isEmpty());
    } else {
        QCOMPARE(dialogs.boxes.size(), 1);
        // All notes go into a single warning box, one per line, not one box each.
        QCOMPARE(dialogs.boxes[0].text, expected.join(u'\n'));
        QCOMPARE(dialogs.boxes[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!dialogs.boxes[0].yesNo);
    }
}

void FaultsTest::programCopiedAloneSaysOnceWhatItLacks() {
    // The program alone in a folder of its own, as someone might copy it by hand.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tovik"));
    // Only the program is copied, so neither the render helper nor the reading table is beside it.
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_PROGRAM), program));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("encounter")));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus: the reading service stays out of the other tests' way.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(program, {});
    QVERIFY(run.waitForStarted(10000));
    QString log;
    // Adds what came on standard error to the log and counts the note in the whole log so far.
    const auto said = [&](const QString &note) {
        log += QString::fromUtf8(run.readAllStandardError());
        return log.count(note);
    };
    // Waits up to 60 seconds until both notes have appeared at least once.
    const bool bothSaid = QTest::qWaitFor(
        [&] { return said(NoRenderHelper) >= 1 && said(NoReadingTable) >= 1; }, 60000);
    // Time passes on purpose: nothing is said twice.
    QTest::qWait(1000);
    const int helperNotes = said(NoRenderHelper);
    const int tableNotes = said(NoReadingTable);
    // Read before EndProcess, which ends the program before any check can fail and leave it
    // running.
    const bool stillRunning = run.state() == QProcess::Running;
    EndProcess(run);
    QVERIFY2(bothSaid, qPrintable(log));
    QCOMPARE(helperNotes, 1);
    QCOMPARE(tableNotes, 1);
    // The log gives the full paths looked at, in the program's own folder.
    QVERIFY(log.contains(folder.filePath(QStringLiteral("tovik-render"))));
    QVERIFY(log.contains(folder.filePath(QStringLiteral("mandarin-readings.bin"))));
    // The program goes on without them.
    QVERIFY(stillRunning);
}

void FaultsTest::damagedReadingTableIsToldAndNotUsed_data() {
    using MandarinData::TableState;
    QTest::addColumn<QString>("damage");
    QTest::addColumn<TableState>("state");
    // Only an intact table counts as sound; the three damages count as damaged, and an absent file
    // as missing.
    QTest::newRow("intact") << QString() << TableState::Sound;
    QTest::newRow("one byte flipped in the body") << QStringLiteral("flip") << TableState::Damaged;
    QTest::newRow("table of the earlier format") << QStringLiteral("old") << TableState::Damaged;
    QTest::newRow("cut short") << QStringLiteral("cut") << TableState::Damaged;
    QTest::newRow("missing") << QStringLiteral("missing") << TableState::Missing;
}

void FaultsTest::damagedReadingTableIsToldAndNotUsed() {
    using MandarinData::TableState;
    QFETCH(QString, damage);
    QFETCH(TableState, state);
    // The reading table beside the test, which must be over 1 MB.
    QByteArray bytes = ReadBytes(ReadingTableBesideTest());
    QVERIFY2(bytes.size() > 1'000'000, qPrintable(ReadingTableBesideTest()));
    if (damage == QStringLiteral("flip"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    else if (damage == QStringLiteral("old"))
        bytes[7] = '2';
    else if (damage == QStringLiteral("cut"))
        bytes.chop(1);
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("mandarin-readings.bin"));
    // The missing row writes no file.
    if (damage != QStringLiteral("missing"))
        WriteBytes(table, bytes);
    QCOMPARE(MandarinData::CheckTable(table).state, state);

    // The program checks it once its window is up, and says so once, in a box and in the log.
    const bool damaged = state == TableState::Damaged;
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(DamagedReadingTableNote + QStringLiteral("（文件：") +
                                        table + QStringLiteral("）")));
    TempProgramDir dir;
    const Paths folders(folder.path(), dir.path());
    ScriptedDialogs dialogs;
    Facilities facilities = dialogs.MakeFacilities(folders, dir.mixers);
    QWidget window;
    // The check runs in the background with the window as parent; QTRY waits for its box, and
    // after 300 ms more the count must not have grown, so the note comes once.
    CheckReadingTableInBackground(folders, *facilities.messageBoxes, &window);
    QCOMPARE(MandarinData::CheckedTableState(table), state);
    // A damaged table still yields a table object, but IsOpen() is false for it, as checked below.
    const std::shared_ptr<const ReadingTable> used = MandarinData::OpenTable(table);
    QTRY_COMPARE(dialogs.boxes.size(), damaged ? 1 : 0);
    QTest::qWait(300);
    QCOMPARE(dialogs.boxes.size(), damaged ? 1 : 0);
    if (damaged) {
        QCOMPARE(dialogs.boxes[0].text, DamagedReadingTableNote);
        QVERIFY(dialogs.boxes[0].text.startsWith(QStringLiteral("读音数据已损坏，")));
    }

    // The voice reads on, a character at a time: no word reading is taken from a bad table.
    const QString text = QStringLiteral("我去银行取钱。");
    // From a sound table 银行 becomes the word reading "yin2 hang2"; otherwise 银行 passes on as
    // characters.
    const QString given = MandarinFrontEnd(used, nullptr).ForEngine(text).text;
    QCOMPARE(used->IsOpen(), state == TableState::Sound);
    QCOMPARE(given.contains(QStringLiteral("yin2 hang2")), state == TableState::Sound);
    QCOMPARE(given.contains(QStringLiteral("银行")), state != TableState::Sound);

    // tovik-reading beside the table tells a damaged table from a missing one, and goes on.
    const QString tool = folder.filePath(QStringLiteral("tovik-reading"));
    // The reading tool is copied into the table's folder, so that it looks for the table there.
    QVERIFY(QFile::copy(QStringLiteral(TOVIK_READING_TOOL), tool));
    const ProcessRun run = RunProcess(tool, {text});
    // The tool succeeds in every row, and 取 appears in its output in every row.
    QVERIFY2(run.Succeeded(), qPrintable(run.Errors()));
    QCOMPARE(run.Errors().contains(QStringLiteral("读音数据已损坏")), damaged);
    QCOMPARE(run.Errors().contains(QStringLiteral("找不到读音数据")), state == TableState::Missing);
    QCOMPARE(run.Output().contains(QStringLiteral("yin2 hang2")), state == TableState::Sound);
    QVERIFY(run.Output().contains(QStringLiteral("取")));
}
