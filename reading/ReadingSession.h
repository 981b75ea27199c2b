// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Whether a reading runs, and whether it is paused: set by the window's reading handlers on
// the GUI thread, read from any thread. The reading service answers from a thread of its own,
// so that a window busy laying out a huge text keeps no caller waiting.
class ReadingSession : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Reading, Paused };

    explicit ReadingSession(QObject *parent = nullptr) : QObject(parent) {}

    State Current() const { return state_.load(std::memory_order_acquire); }
    // GUI thread only.
    void Set(State state);

    // How the reading service names a state: "idle", "reading" or "paused".
    static QString Name(State state);

Q_SIGNALS:
    void StateChanged(ReadingSession::State state);

private:
    std::atomic<State> state_{State::Idle};
};
