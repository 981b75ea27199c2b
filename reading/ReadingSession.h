// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// The one owner of the reading's state: whether a reading runs or is paused, what it speaks,
// which part of the box that is, and how the last one ended. The window's reading handlers
// change it on the GUI thread; the buttons, the status line, the mark in the box and the
// reading service follow its signals and never decide anything from what a control shows.
// The state can be read from any thread: the reading service answers from a thread of its
// own, so that a window busy laying out a huge text keeps no caller waiting.
class ReadingSession : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Reading, Paused };
    // Why the last reading left the reading state.
    enum class Ending { Finished, Stopped };

    // What a reading speaks. A reading of the box speaks its characters [from, from + length)
    // after `lead` characters of opening sentence; a reading of another program's text marks
    // nothing in the box.
    struct Reading {
        QString spoken;
        bool ofTheBox = false;
        qsizetype lead = 0;
        qsizetype from = 0;
        qsizetype length = 0;
    };

    explicit ReadingSession(QObject *parent = nullptr) : QObject(parent) {}

    State Current() const { return state_.load(std::memory_order_acquire); }
    bool IsIdle() const { return Current() == State::Idle; }
    // GUI thread only: the reading that runs, or ran last.
    const Reading &CurrentReading() const { return reading_; }

    // GUI thread only. A reading starts (also while another one runs: it replaces it, and
    // `Began` says so though the state stays).
    void Begin(Reading reading);
    void Pause();
    void Resume();
    // The reading is over, or was stopped. Said also when no reading ran: a stop is a stop.
    void End(Ending ending);

    // How the reading service names a state: "idle", "reading" or "paused".
    static QString Name(State state);

Q_SIGNALS:
    void StateChanged(ReadingSession::State state);
    void Began(const ReadingSession::Reading &reading);
    void Ended(ReadingSession::Ending ending);

private:
    void Set(State state);

    std::atomic<State> state_{State::Idle};
    Reading reading_;
};
