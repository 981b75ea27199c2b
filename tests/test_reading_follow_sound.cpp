// SPDX-License-Identifier: GPL-3.0-or-later
// Following a reading with the real engine and a real sound server: the sentences are
// announced in order as they are heard, a pause silences the sink and a resume goes on
// where it stopped, and the end is reported once the last sample has played.
#include "app/MainWindow.h"
#include "app/ReadingServiceThread.h"
#include "engine/SpeechSynth.h"
#include "platform/CompactButton.h"
#include "reading/ReadingHighlight.h"
#include "sentences/SentenceSplitter.h"
#include "support/PrivateBus.h"
#include "support/SinkRecorder.h"
#include "support/TestWindow.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QString Finished = QStringLiteral("朗读完毕！");

using Fixture = RealEngineWindow;

// Notes every new mark the window sets while it lives.
class MarkLog {
public:
    explicit MarkLog(MainWindow &window) : highlight_(*window.findChild<ReadingHighlight *>()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto mark = highlight_.Marked();
            if (mark && (marks.isEmpty() || marks.last() != mark->first))
                marks.append(mark->first);
        });
        timer_.start(2);
    }
    QList<int> marks;

private:
    ReadingHighlight &highlight_;
    QTimer timer_;
};

// Asks the reading service for its state every 20 ms, as another program would: from a thread
// and a bus connection of its own, so that this test's window being busy holds up no answer.
class StateAsker {
public:
    struct Answers {
        QStringList states;
        qint64 worstMs = 0; // the longest wait for an answer (a call unanswered counts 5 s)
    };

    explicit StateAsker(const QString &address)
        : thread_(QThread::create([this, address] { Ask(address); })) {
        thread_->start();
    }
    ~StateAsker() { Stop(); }
    int Answered() const { return answered_.load(); }
    Answers Stop() {
        stop_ = true;
        thread_->wait();
        return answers_;
    }

private:
    void Ask(const QString &address) {
        const QString name = QStringLiteral("state asker");
        {
            QDBusConnection bus = QDBusConnection::connectToBus(address, name);
            while (!stop_) {
                QDBusMessage get = QDBusMessage::createMethodCall(
                    u"org.example.tovik"_qs, u"/"_qs, u"org.freedesktop.DBus.Properties"_qs,
                    u"Get"_qs);
                get << u"org.example.tovik"_qs << u"State"_qs;
                QElapsedTimer clock;
                clock.start();
                const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
                const bool answered =
                    reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
                if (answered) {
                    answers_.worstMs = std::max(answers_.worstMs, clock.elapsed());
                    answers_.states
                        << reply.arguments().first().value<QDBusVariant>().variant().toString();
                    ++answered_;
                } else if (answered_ > 0) {
                    answers_.worstMs = std::max<qint64>(answers_.worstMs, 5000);
                }
                QThread::msleep(20);
            }
        }
        QDBusConnection::disconnectFromBus(name);
    }

    std::atomic<bool> stop_ = false;
    std::atomic<int> answered_ = 0;
    Answers answers_;
    std::unique_ptr<QThread> thread_;
};

// Where each sentence of `text` starts, blanks before it left out.
QList<int> SentenceStarts(const QString &text) {
    QList<int> starts;
    SentenceSplitter pieces(text);
    qsizetype start = 0;
    qsizetype end = 0;
    while (pieces.Next(start, end)) {
        while (start < end && text.at(start).isSpace())
            ++start;
        if (start < end)
            starts.append(int(start));
    }
    return starts;
}

// The sentences the real engine reports while it reads `text` to its end, straight from the
// engine (no window), with `voice` where one is named.
QList<std::pair<qsizetype, qsizetype>> ReportedSentences(const QString &text,
                                                         const QString &voice = {}) {
    std::unique_ptr<SpeechSynth> speech = SpeechSynth::Create(ExecutableFolder());
    speech->Prepare();
    if (!voice.isEmpty())
        speech->SelectVoice(voice);
    QObject context;
    QList<std::pair<qsizetype, qsizetype>> sentences;
    bool ended = false;
    speech->SetReadingEventHandler(&context, [&](const ReadingEvent &event) {
        if (event.kind == ReadingEvent::Kind::Sentence)
            sentences.append({event.start, event.end});
        else
            ended = true;
    });
    speech->Speak(0, text);
    const bool finished = QTest::qWaitFor([&] { return ended; }, 60000);
    speech->SetReadingEventHandler(nullptr, {});
    speech->Destroy();
    return finished ? sentences : QList<std::pair<qsizetype, qsizetype>>{};
}

} // namespace

class ReadingFollowSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Before anything of this process opens the session bus: the window's tray may.
        if (PrivateBus::Available())
            address_ = bus_.Start();
        if (!address_.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    void init() {
        if (SinkRecorder::SinkName().isEmpty())
            QSKIP("no private sound server (run under scripts/test-env)");
    }
    void sentencesAreAnnouncedInOrderAndTheEndAfterTheLastSample();
    void positionsCountCharactersOfTheSpokenText();
    void numbersDatesAndEnglishWordsAreMarkedWhole();
    void pauseSilencesAndResumeGoesOnWhereItStopped();
    void theServiceAnswersWhileAHugeLineIsRead();

private:
    PrivateBus bus_;
    QString address_;
};

void ReadingFollowSoundTest::sentencesAreAnnouncedInOrderAndTheEndAfterTheLastSample() {
    Fixture f;
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    const QString text = QStringLiteral("春天来了。\n\n𠀀字很少见！小鸟在唱歌");
    f.window->Controls().文本->setPlainText(text);
    MarkLog log(*f.window);
    QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->Controls().标签1->text(), Finished, 60000);
    const qsizetype atEnd = recorder.SampleCount();
    QVERIFY(f.window->Controls().朗读->isEnabled());
    QVERIFY(!f.window->Controls().停止->isEnabled());
    QVERIFY(!f.window->Controls().暂停->isEnabled());
    QVERIFY(!f.window->findChild<ReadingHighlight *>()->Marked());
    QCOMPARE(log.marks, SentenceStarts(text));
    // The recorder runs behind the sink: what played up to the end, and after it.
    QVERIFY(recorder.WaitForRecorded(atEnd, 0.8));
    recorder.Stop();
    QVERIFY2(recorder.Rms(0, atEnd) > 0.02, "the reading was not heard");
    // The closing sentence had played out when the end came, and nothing followed it; the
    // end came soon after the voice stopped (a loaded machine delivers it a little late).
    const qsizetype soundEnd = recorder.EndOfSound(0);
    qInfo("the end was reported %lld ms after the sound ended",
          qlonglong((atEnd - soundEnd) * 1000 / SinkRecorder::Rate));
    QVERIFY2(soundEnd <= atEnd + SinkRecorder::Rate * 3 / 10 &&
                 soundEnd >= atEnd - SinkRecorder::Rate,
             qPrintable(QStringLiteral("sound ended %1 ms from the end's report")
                            .arg((soundEnd - atEnd) * 1000 / SinkRecorder::Rate)));
}

void ReadingFollowSoundTest::theServiceAnswersWhileAHugeLineIsRead() {
    // 30 MB of text without a stop in it, in the box and read from there: laying out its one
    // line keeps the window busy for half a second at a time. The reading service does not
    // wait for the window: it answers while the reading starts, marks its sentence and stops,
    // and also while the window is held up on purpose for a second and a half. (How fast it
    // answers is measured by make bench.)
    if (!PrivateBus::Available())
        QSKIP("the D-Bus daemon is not installed");
    QVERIFY2(!address_.isEmpty(), "the private session bus did not start");
    Fixture f({.show = true});
    ReadingServiceThread service(*f.window);
    service.Publish();
    StateAsker asker(address_);
    QTRY_VERIFY_WITH_TIMEOUT(asker.Answered() > 0, 10000);
    f.window->Controls().文本->setPlainText(
        QStringLiteral("今天天气很好我们一起去公园散步").repeated(10 * 1024 * 1024 / 15));
    QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.window->findChild<ReadingHighlight *>()->Marked(), 30000);
    int answeredWhileHeldUp = -1;
    QTimer::singleShot(0, f.window, [&] {
        const int before = asker.Answered();
        QThread::msleep(1500);
        answeredWhileHeldUp = asker.Answered() - before;
    });
    QTRY_VERIFY(answeredWhileHeldUp >= 0);
    QTest::mouseClick(f.window->Controls().停止, Qt::LeftButton);
    QTest::qWait(1000);
    const StateAsker::Answers answers = asker.Stop();
    QVERIFY2(answers.states.contains(u"reading"_qs) && answers.states.last() == u"idle"_qs,
             qPrintable(answers.states.join(u' ')));
    // Asked every 20 ms: dozens of answers, were the service not waiting for the window.
    QVERIFY2(answeredWhileHeldUp >= 10, qPrintable(QString::number(answeredWhileHeldUp)));
    QVERIFY2(answers.worstMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(answers.worstMs)));
}

void ReadingFollowSoundTest::positionsCountCharactersOfTheSpokenText() {
    // Straight to the engine: line breaks as CR LF and a character outside the BMP before
    // the second sentence, which eSpeak NG counts as one character and the text as two units.
    const QString text = QStringLiteral("第一句。\r\n𠀀第二句！\r\n\r\n第三句");
    const QList<std::pair<qsizetype, qsizetype>> sentences = ReportedSentences(text);
    const QList<std::pair<qsizetype, qsizetype>> expected = {{0, 6}, {6, 16}, {16, 19}};
    QCOMPARE(sentences, expected);
    QCOMPARE(text.sliced(6, 3), QStringLiteral("𠀀第"));
}

void ReadingFollowSoundTest::numbersDatesAndEnglishWordsAreMarkedWhole() {
    // Said as many syllables, in Chinese or by the English voice, each of these stands inside
    // one sentence the engine reports, never cut by a sentence's end.
    const QString text = QStringLiteral("圆周率约3.14。会议定在2026.12.14 14:30！我用Windows上网，"
                                        "邮箱是support@example.com。比分3:2，气温-5℃");
    const QList<std::pair<qsizetype, qsizetype>> sentences =
        ReportedSentences(text, QStringLiteral("普通话（男声）"));
    QCOMPARE(sentences.size(), 4);
    for (const QString &whole : {u"3.14"_qs, u"2026.12.14 14:30"_qs, u"Windows"_qs,
                                 u"support@example.com"_qs, u"3:2"_qs, u"-5℃"_qs}) {
        const qsizetype start = text.indexOf(whole);
        const qsizetype end = start + whole.size();
        const bool inOne = std::any_of(sentences.begin(), sentences.end(), [&](const auto &s) {
            return s.first <= start && end <= s.second;
        });
        QVERIFY2(inOne, qPrintable(whole));
    }
}

void ReadingFollowSoundTest::pauseSilencesAndResumeGoesOnWhereItStopped() {
    Fixture f;
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    const QString text = QStringLiteral("今天天气很好，我们一起去公园散步。湖边的柳树长出了新芽。"
                                        "孩子们在草地上放风筝，笑声传得很远。"
                                        "傍晚我们沿着小路慢慢走回家。");
    f.window->Controls().文本->setPlainText(text);
    MarkLog log(*f.window);
    QTest::mouseClick(f.window->Controls().朗读, Qt::LeftButton);
    QVERIFY2(recorder.WaitForSteadyFlow(1.0, 30000), "no audio reached the sink");
    // Into the content, past the opening sentence, and 0.7 s of it heard.
    QTRY_VERIFY_WITH_TIMEOUT(!log.marks.isEmpty(), 30000);
    QVERIFY(recorder.WaitForRecorded(recorder.SampleCount(), 0.7));

    QTest::mouseClick(f.window->Controls().暂停, Qt::LeftButton);
    const qsizetype atPause = recorder.SampleCount();
    QCOMPARE(f.window->Controls().标签1->text(), QStringLiteral("朗读已暂停"));
    QVERIFY(recorder.WaitForRecorded(atPause, 1.2));
    const qsizetype beforeResume = recorder.SampleCount();
    const QList<int> marksWhilePaused = log.marks;
    // Allowing for the recorder's own delay, the sink is silent through the pause.
    const double pausedRms = recorder.Rms(atPause + SinkRecorder::Rate * 4 / 10, beforeResume);
    QVERIFY2(pausedRms < 0.003, qPrintable(QString::number(pausedRms)));

    QTest::mouseClick(f.window->Controls().暂停, Qt::LeftButton);
    QCOMPARE(f.window->Controls().标签1->text(), QStringLiteral("正在朗读中……"));
    QVERIFY(recorder.WaitForRecorded(beforeResume, 1.5));
    const qsizetype afterResume = recorder.SampleCount();
    const double resumedRms = recorder.Rms(beforeResume, afterResume);
    QVERIFY2(resumedRms > 0.01, qPrintable(QString::number(resumedRms)));

    QTRY_COMPARE_WITH_TIMEOUT(f.window->Controls().标签1->text(), Finished, 60000);
    recorder.Stop();
    // Every sentence once, in order: none said twice or left out across the pause.
    QCOMPARE(log.marks, SentenceStarts(text));
    QVERIFY(marksWhilePaused.size() < log.marks.size());
}

QTEST_MAIN(ReadingFollowSoundTest)
#include "test_reading_follow_sound.moc"
