// SPDX-License-Identifier: GPL-3.0-or-later
// The fade as the X server holds it: a connection of the test's own, apart from Qt's, reads
// the main window's _NET_WM_WINDOW_OPACITY every 20 ms while the window fades in and out.
// A compositor reads the same property, so what is sampled here is what the user sees.
#include "app/Fade.h"
#include "app/MainWindow.h"
#include "support/TestWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int SampleMilliseconds = 20;

// One reading of the property next to the level the fade had applied by then.
struct Sample {
    int shown;   // what the server holds, 0..255
    int applied; // the fade's level, taken to 0..255
};

// The test's own X connection. Reading through it never flushes Qt's connection, so it sees
// only what Qt has really sent.
class OpacityReader {
public:
    OpacityReader() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get()))
            return;
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection_.get(),
                                  xcb_intern_atom(connection_.get(), 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        if (atom)
            atom_ = atom->atom;
    }
    bool IsOpen() const { return atom_ != XCB_ATOM_NONE; }

    // -1 while the window has no such property (or is gone).
    int Level(xcb_window_t window) const {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_.get(),
                xcb_get_property(connection_.get(), 0, window, atom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        const quint32 value = *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return int((quint64(value) * 255 + 0x7fffffff) / 0xffffffffu);
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

// Samples one window from a timer of the test's own event loop, the loop the fade's timers
// tick in, so nothing but the fade and the sampling happens meanwhile.
class Sampler {
public:
    Sampler(const OpacityReader &reader, MainWindow *window) {
        timer_.setTimerType(Qt::PreciseTimer);
        const auto id = xcb_window_t(window->winId());
        QObject::connect(&timer_, &QTimer::timeout, [this, &reader, id, faded = QPointer(window)] {
            const int shown = faded ? reader.Level(id) : -1;
            if (shown >= 0)
                samples.append({shown, qBound(0, faded->FadeLevel(), 255)});
        });
        timer_.start(SampleMilliseconds);
    }
    QList<Sample> samples;

private:
    QTimer timer_;
};

// Runs the event loop until `done` holds (checked every sample) or `limit` ms have passed.
template <typename Done> void RunUntil(Done done, int limit) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(SampleMilliseconds);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
}

QString Describe(const QList<Sample> &samples) {
    QStringList parts;
    for (const Sample &sample : samples)
        parts << QStringLiteral("%1/%2").arg(sample.shown).arg(sample.applied);
    return parts.join(u' ');
}

// The sampled levels go one way in many small steps, each close behind the fade.
void VerifyGradual(const QList<Sample> &samples, bool rising) {
    const QString all = Describe(samples);
    QVERIFY2(samples.size() >= 30, qPrintable(all));
    QSet<int> distinct;
    int largestStep = 0;
    int largestLag = 0;
    for (int i = 0; i < samples.size(); ++i) {
        distinct.insert(samples[i].shown);
        largestLag = qMax(largestLag, qAbs(samples[i].shown - samples[i].applied));
        if (i == 0)
            continue;
        const int step = (samples[i].shown - samples[i - 1].shown) * (rising ? 1 : -1);
        QVERIFY2(step >= 0,
                 qPrintable(QStringLiteral("against the fade at %1: %2").arg(i).arg(all)));
        largestStep = qMax(largestStep, step);
    }
    qInfo("%s: %lld samples, %lld distinct levels, largest step %d, largest lag %d",
          rising ? "fade-in" : "fade-out", qlonglong(samples.size()), qlonglong(distinct.size()),
          largestStep, largestLag);
    QVERIFY2(distinct.size() >= 20, qPrintable(all));
    // 20 ms hold two fade steps of 2 levels; a busy machine may delay a few more.
    QVERIFY2(largestStep <= 24, qPrintable(all));
    QVERIFY2(largestLag <= 16, qPrintable(all));
    QCOMPARE(samples.last().shown, rising ? 255 : 0);
}

} // namespace

class FadeScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void eachStepReachesTheServerAsItIsMade();
};

void FadeScreenTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under scripts/test-env)");
}

void FadeScreenTest::eachStepReachesTheServerAsItIsMade() {
    OpacityReader reader;
    QVERIFY(reader.IsOpen());
    TestWindow f({.deleteOnClose = true});
    MainWindow *window = f.window;
    window->show();
    auto fadeIn = std::make_unique<Sampler>(reader, window);
    RunUntil([&] { return !window->Controls().时钟1->isActive(); }, 10000);
    QVERIFY(!window->Controls().时钟1->isActive());
    // A few more samples of the opaque window.
    RunUntil([] { return false; }, 100);
    const QList<Sample> in = fadeIn->samples;
    fadeIn.reset();

    Sampler fadeOut(reader, window);
    // Returns at once; the window fades out and goes from the event loop.
    window->close();
    QTRY_VERIFY(f.window.isNull());
    // Only the fade itself: from the last opaque reading to the first transparent one.
    QList<Sample> out = fadeOut.samples;
    while (out.size() > 1 && out[1].shown == 255)
        out.removeFirst();
    while (out.size() > 1 && out[out.size() - 2].shown == 0)
        out.removeLast();

    VerifyGradual(in, true);
    VerifyGradual(out, false);
}

QTEST_MAIN(FadeScreenTest)
#include "test_fade_screen.moc"
