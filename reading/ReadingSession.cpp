// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingSession.h"

// exchange returns the old state, so StateChanged fires only on a real change; a replacing Begin
// sends Began alone.
void ReadingSession::Set(State state) {
    if (state_.exchange(state, std::memory_order_acq_rel) != state)
        Q_EMIT StateChanged(state);
}

void ReadingSession::Begin(Reading reading) {
    reading_ = std::move(reading);
    Set(State::Reading);
    Q_EMIT Began(reading_);
}

void ReadingSession::Pause() {
    if (Current() == State::Reading)
        Set(State::Paused);
}

void ReadingSession::Resume() {
    if (Current() == State::Paused)
        Set(State::Reading);
}

// Ended is emitted even when the state was already idle, after StateChanged, so its status comes
// last.
void ReadingSession::End(Ending ending) {
    Set(State::Idle);
    Q_EMIT Ended(ending);
}

// Idle breaks out of the switch and shares the fallback "idle".
QString ReadingSession::Name(State state) {
    switch (state) {
    case State::Reading:
        return QStringLiteral("reading");
    case State::Paused:
        return QStringLiteral("paused");
    case State::Idle:
        break;
    }
    return QStringLiteral("idle");
}
