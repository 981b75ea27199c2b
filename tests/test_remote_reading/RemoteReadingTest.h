// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading from anywhere: the running program on a private session bus, driven by its
// command-line forms and its D-Bus methods, heard at the private sound server, with the
// selection and the clipboard set by this test on the same X server.
#include "platform/DBusLimits.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/SinkRecorder.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace remote_reading_shared {

const QString Service = QStringLiteral("org.example.tovik");
const QString Text = QStringLiteral("今天天气很好，我们一起去公园散步，看看湖边的柳树和盛开的花。");

// A program folder of its own for each copy of the program: the program, its reading
// table and render helper, and nothing else, as a new user has it.
class ProgramCopy {
public:
    ProgramCopy() {
        const QString built = QStringLiteral(TOVIK_PROGRAM);
        const QDir builtFolder = QFileInfo(built).dir();
        ok = QFile::copy(built, folder.filePath(QStringLiteral("tovik"))) &&
             QFile::link(builtFolder.filePath(QStringLiteral("mandarin-readings.bin")),
                         folder.filePath(QStringLiteral("mandarin-readings.bin"))) &&
             QFile::link(builtFolder.filePath(QStringLiteral("tovik-render")),
                         folder.filePath(QStringLiteral("tovik-render"))) &&
             QDir(folder.path()).mkdir(QStringLiteral("encounter"));
    }
    QString program() const { return folder.filePath(QStringLiteral("tovik")); }
    QTemporaryDir folder;
    bool ok = false;
};

// Which program's window has the keyboard focus of the X server, asked through a connection of
// the test's own.
class XFocus {
public:
    XFocus() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {}
    bool IsOpen() const { return !xcb_connection_has_error(connection_.get()); }

    // The process id its window gives (_NET_WM_PID, on it or the top-level window holding
    // it); -1 when there is none.
    qint64 Pid() const {
        xcb_connection_t *c = connection_.get();
        const auto focus = Reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        for (xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
             window != XCB_WINDOW_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT;) {
            const auto pid = Reply(xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (pid && xcb_get_property_value_length(pid.get()) == 4)
                return *static_cast<const quint32 *>(xcb_get_property_value(pid.get()));
            const auto tree = Reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree || tree->parent == tree->root)
                break;
            window = tree->parent;
        }
        return -1;
    }

private:
    template <typename T> static std::unique_ptr<T, decltype(&std::free)> Reply(T *reply) {
        return {reply, &std::free};
    }
    xcb_atom_t Atom(const char *name) const {
        xcb_connection_t *c = connection_.get();
        const auto atom = Reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

inline qint64 ResidentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// How many streams play into the private sound server: one per voice heard.
inline int SoundStreams() {
    ProcessOptions options;
    options.timeoutMs = 5000;
    const QString listed =
        RunProcess(QStringLiteral("pactl"),
                   {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")},
                   options)
            .Output();
    return int(listed.split(u'\n', Qt::SkipEmptyParts).size());
}

} // namespace remote_reading_shared

using namespace remote_reading_shared;

class RemoteReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void commandsReachTheRunningProgram();
    void theSelectionOfAnotherProgramIsRead();
    void aTextIsReadAloneWithoutTheOpeningAndClosingSentences();
    void aReadRequestStartsTheProgramWhenNoneRuns();
    void pauseAndStopStartNothing();
    void nothingToReadSaysSo();
    void aTextOver100MegabytesIsRefused();
    void aHugeUserListLeavesTheProgramAnswering();
    void theServiceAnswersWhileAHugeLineIsRead();
    void aSecondStartBringsTheFirstForward();
    void unknownOptionsAreRefused();

private:
    // Starts the program of `copy` with `arguments`; it runs until cleanup().
    QProcess *start(const ProgramCopy &copy, const QStringList &arguments = {});
    bool waitForService(int timeoutMs = 30000);
    // Runs a command-line form to its end; its exit code, and how long it took.
    int command(const ProgramCopy &copy, const QString &option, qint64 *elapsedMs = nullptr);
    QString state();
    uint serviceOwnerPid();

    PrivateBus bus_;
    QString address_;
    QList<QProcess *> programs_;
};
