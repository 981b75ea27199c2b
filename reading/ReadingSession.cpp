// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingSession.h"

void ReadingSession::Set(State state) {
    if (state_.exchange(state, std::memory_order_acq_rel) != state)
        Q_EMIT StateChanged(state);
}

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
