// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextFill.h"

#include "platform/LargeBlocks.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace {

// A slice goes into the box in a few milliseconds, a turn's worth of them well within the
// tenth of a second a window may take to paint again, even on a machine whose cores are
// shared with others (the turn then takes several times as long). A turn of 16 ms rather
// than 8 costs a 50 MB import a fifth less time (each turn paints the box and the progress);
// the longest gap between paints stays near 40 ms on a quiet machine.
constexpr qsizetype SliceLength = qsizetype(1) << 15;
constexpr int TurnMilliseconds = 16;

} // namespace

TextFill::TextFill(QPlainTextEdit &box, QString text, QObject *parent)
    : QObject(parent), box_(&box), text_(std::move(text)) {
    turns_.setInterval(0);
    connect(&turns_, &QTimer::timeout, this, &TextFill::NextSlices);
}

void TextFill::Start() {
    // The document grows by the slice, its buffers doubling time and again.
    KeepLargeBlocksMapped();
    done_ = SliceEnd(0);
    // The box's own setPlainText for the first slice: it empties the box, puts the cursor
    // and the view at the start and forgets what there was to undo, as for the whole text.
    box_->setPlainText(text_.first(done_));
    QTextDocument *document = box_->document();
    undoWasEnabled_ = document->isUndoRedoEnabled();
    // Nothing of the fill is to be undone, one slice at a time.
    document->setUndoRedoEnabled(false);
    end_ = QTextCursor(document);
    if (done_ == text_.size()) {
        Finish(true);
        return;
    }
    Q_EMIT Progressed(double(done_) / double(text_.size()));
    turns_.start();
}

void TextFill::Stop() {
    if (!ended_)
        Finish(false);
}

void TextFill::NextSlices() {
    if (!box_) {
        Finish(false);
        return;
    }
    QElapsedTimer turn;
    turn.start();
    while (done_ < text_.size() && turn.elapsed() < TurnMilliseconds) {
        const qsizetype end = SliceEnd(done_);
        end_.movePosition(QTextCursor::End);
        end_.insertText(text_.sliced(done_, end - done_));
        done_ = end;
    }
    if (done_ == text_.size()) {
        Finish(true);
        return;
    }
    Q_EMIT Progressed(double(done_) / double(text_.size()));
}

qsizetype TextFill::SliceEnd(qsizetype from) const {
    qsizetype end = std::min(from + SliceLength, text_.size());
    while (end < text_.size() &&
           ((text_[end - 1] == u'\r' && text_[end] == u'\n') ||
            (text_[end - 1].isHighSurrogate() && text_[end].isLowSurrogate())))
        ++end;
    return end;
}

void TextFill::Finish(bool whole) {
    ended_ = true;
    turns_.stop();
    if (box_) {
        box_->document()->setUndoRedoEnabled(undoWasEnabled_);
        box_->document()->setModified(false);
    }
    text_.clear();
    end_ = QTextCursor();
    Q_EMIT Ended(whole);
}
