// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingStatus.h"

#include "reading/ReadingControls.h"
#include "reading/ReadingSession.h"
#include "reading/StatusLine.h"
#include "text/TextContent.h"

#include <QSlider>

#include <optional>

namespace {

using Message = StatusLine::Message;

// A speed text goes at either trigger, a status of the text's own only when the text
// changes; a status of the reading stays until the reading changes it.
bool IsReplaceable(const ReadingControls &controls, StatusTrigger trigger) {
    const StatusLine &line = *controls.status;
    switch (line.Shown()) {
    case Message::Speed:
        // Only the slider's own speed: a stale one stays.
        return line.SpeedPosition() == controls.速度->value();
    case Message::NormalSpeed:
        return true;
    case Message::PleaseType:
    case Message::Stopped:
    case Message::Finished:
        return trigger == StatusTrigger::ContentChanged;
    case Message::ClickToRead:
    case Message::Reading:
    case Message::Paused:
        break;
    }
    return false;
}

// A reading without text has no status of its own: the line then stays as it is.
std::optional<Message> FittingStatus(const ReadingControls &controls) {
    const bool empty = IsContentEmpty(*controls.文本);
    switch (controls.session->Current()) {
    case ReadingSession::State::Idle:
        return empty ? Message::PleaseType : Message::ClickToRead;
    case ReadingSession::State::Reading:
        return empty ? std::nullopt : std::optional(Message::Reading);
    case ReadingSession::State::Paused:
        return empty ? std::nullopt : std::optional(Message::Paused);
    }
    return std::nullopt;
}

} // namespace

void RefreshReadingStatus(const ReadingControls &controls, StatusTrigger trigger) {
    if (!IsReplaceable(controls, trigger))
        return;
    if (const std::optional<Message> status = FittingStatus(controls))
        controls.status->Show(*status);
}
