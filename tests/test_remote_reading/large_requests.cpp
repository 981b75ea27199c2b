// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_remote_reading/RemoteReadingTest.h"

void RemoteReadingTest::aHugeUserListLeavesTheProgramAnswering() {
    // A word list pasted without its line breaks (20 MB on one line), there at the start and
    // put there again while a text is read: the window and the service answer throughout.
    ProgramCopy copy;
    QVERIFY(copy.ok);
    const QString list = copy.folder.filePath(QStringLiteral("读音词典.txt"));
    // Each call writes the whole list to a ".new" file, then replaces the list by renaming it, so
    // the list path only ever holds a finished file.
    auto writeList = [&](const char *character) {
        QFile file(list + QStringLiteral(".new"));
        // With three bytes per character in UTF-8, 7,000,000 repeats make 21,000,000 bytes on one
        // line, the 20 MB of the comment above.
        const QByteArray line = QByteArray(character).repeated(7'000'000) + '\n';
        // The comma expression closes the file, so its data is written out before the rename.
        return file.open(QIODevice::WriteOnly) && file.write(line) == line.size() &&
               (file.close(), true) && (!QFile::exists(list) || QFile::remove(list)) &&
               QFile::rename(file.fileName(), list);
    };
    QVERIFY(writeList("银"));
    start(copy);
    QVERIFY2(waitForService(), "the service did not appear");
    // Returns the slowest state() round trip over `calls` calls made 50 ms apart; a missing answer
    // counts as the largest qint64 value, so any later check against 1000 ms fails.
    auto worstAnswerMs = [&](int calls) {
        qint64 worst = 0;
        for (int call = 0; call < calls; ++call) {
            QElapsedTimer clock;
            clock.start();
            if (!state().startsWith(u'('))
                worst = std::max(worst, clock.elapsed());
            else
                worst = std::numeric_limits<qint64>::max();
            QTest::qWait(50);
        }
        return worst;
    };
    QVERIFY(worstAnswerMs(20) < 1000);

    QDBusMessage read = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    read << Text.repeated(20);
    QCOMPARE(QDBusConnection::sessionBus().call(read, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
    // The list is replaced with another character while the reading goes on, so the program meets
    // the huge line a second time.
    QVERIFY(writeList("行"));
    QVERIFY(worstAnswerMs(40) < 1000);
    QCOMPARE(state(), QStringLiteral("reading"));
    QDBusMessage stop = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("Stop"));
    QCOMPARE(QDBusConnection::sessionBus().call(stop, QDBus::Block, 1000).type(),
             QDBusMessage::ReplyMessage);
    // Both the Stop call and the change back to idle must come within one second.
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("idle"), 1000);
}

void RemoteReadingTest::theServiceAnswersWhileAHugeLineIsRead() {
    // 30 MB of text without a stop in it: the service keeps answering meanwhile (how fast is
    // measured by make bench).
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage read = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    // The 15 characters are repeated 10 × 1024 × 1024 / 15 = 699,050 times: 10,485,750 characters,
    // or about 31 MB in UTF-8.
    read << QStringLiteral("今天天气很好我们一起去公园散步").repeated(10 * 1024 * 1024 / 15);
    AllowLargeMessages(QDBusConnection::sessionBus());
    // Passing that much text may take a while, hence the 30 s timeout.
    QCOMPARE(QDBusConnection::sessionBus().call(read, QDBus::Block, 30000).type(),
             QDBusMessage::ReplyMessage);
    QElapsedTimer clock;
    clock.start();
    qint64 worst = 0;
    QStringList states;
    // Fifty polls 20 ms apart: at least one must see "reading", and none may take a second or
    // more.
    for (int call = 0; call < 50; ++call) {
        QElapsedTimer each;
        each.start();
        states << state();
        worst = std::max(worst, each.elapsed());
        QTest::qWait(20);
    }
    QVERIFY2(states.contains(QStringLiteral("reading")), qPrintable(states.join(u' ')));
    QVERIFY2(worst < 1000, qPrintable(QStringLiteral("%1 ms").arg(worst)));
}

void RemoteReadingTest::aTextOver100MegabytesIsRefused() {
    ProgramCopy copy;
    QVERIFY(copy.ok);
    start(copy);
    QVERIFY(waitForService());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                       QStringLiteral("ReadText"));
    // 101 × 1024 × 1024 = 105,906,176 characters of 'a'.
    call << QString(101 * 1024 * 1024, QChar(u'a'));
    // This side's connection needs the same room as the program's.
    AllowLargeMessages(QDBusConnection::sessionBus());
    // The 60 s timeout leaves time to send that much data and receive the refusal.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    // The program must refuse the text with this specific error, not a generic bus error.
    QCOMPARE(reply.errorName(), QStringLiteral("org.example.tovik.Error.TextTooLarge"));
    // Still serving.
    QCOMPARE(state(), QStringLiteral("idle"));
    // A text within the limit is read.
    QDBusMessage small = QDBusMessage::createMethodCall(Service, QStringLiteral("/"), Service,
                                                        QStringLiteral("ReadText"));
    small << Text;
    QCOMPARE(QDBusConnection::sessionBus().call(small, QDBus::Block, 5000).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("reading"), 10000);
}
