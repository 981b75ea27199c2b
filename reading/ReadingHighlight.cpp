// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingHighlight.h"

#include "reading/HighlightColour.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// QTextDocument::characterAt gives a block boundary as the paragraph separator, so the line breaks
// around a sentence count as blank here along with ordinary spaces.
bool IsBlankChar(QChar c) {
    return c.isSpace() || c == QChar::ParagraphSeparator;
}

} // namespace

// The box is the parent, so the highlight goes with it. Scroll bar actions and cursor moves both
// end following; typing moves the cursor too, so an edit also stops the scrolling.
ReadingHighlight::ReadingHighlight(QPlainTextEdit *box) : QObject(box), box_(box) {
    connect(box_->document(), &QTextDocument::contentsChange, this,
            &ReadingHighlight::OnContentsChange);
    connect(box_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { following_ = false; });
    connect(box_, &QPlainTextEdit::cursorPositionChanged, this, [this] { following_ = false; });
}

// Any earlier mark goes first, and the edit list is emptied because the engine's positions now
// refer to the new reading's copy of the text.
void ReadingHighlight::Begin(qsizetype lead, qsizetype from, qsizetype length) {
    Unmark();
    active_ = true;
    following_ = true;
    lead_ = lead;
    from_ = from;
    length_ = length;
    edits_.clear();
}

// Clearing the list here, and recording only while active, keeps edits made between readings from
// piling up.
void ReadingHighlight::End() {
    active_ = false;
    following_ = false;
    edits_.clear();
    Unmark();
}

// Edits are kept in the order they happened, which is the order CarryThroughEdits replays them in.
void ReadingHighlight::OnContentsChange(int position, int removed, int added) {
    if (active_)
        edits_.push_back({position, removed, added});
}

// Each edit's position is in the text as it stood after the edits before it, so the running shift
// is applied in order. Example: sentence [10,20) with 3 characters inserted at 5 becomes [13,23);
// 2 removed at 23 leaves it alone; any edit reaching inside gives nothing.
std::optional<std::pair<int, int>> ReadingHighlight::CarryThroughEdits(qsizetype start,
                                                                       qsizetype end) const {
    for (const Edit &edit : edits_) {
        const qsizetype editEnd = edit.position + edit.removed;
        if (editEnd <= start) {
            // Wholly before the sentence (an insertion right at its start included).
            start += edit.added - edit.removed;
            end += edit.added - edit.removed;
        } else if (edit.position >= end) {
            // Wholly after it.
        } else {
            return std::nullopt;
        }
    }
    return std::make_pair(int(start), int(end));
}

// Example: lead 30, from 100, length 50, engine [35,45) becomes [105,115). Opening-sentence
// positions clamp to 0 and closing ones to length, giving an empty range that unmarks.
void ReadingHighlight::ShowSentence(qsizetype start, qsizetype end) {
    if (!active_)
        return;
    // Into the box's part, as it was when the reading began.
    start = std::clamp<qsizetype>(start - lead_, 0, length_) + from_;
    end = std::clamp<qsizetype>(end - lead_, 0, length_) + from_;
    const auto place = CarryThroughEdits(start, end);
    if (!place || place->first >= place->second) {
        Unmark();
        return;
    }
    // The sentence without the blanks and line breaks around it.
    const QTextDocument &document = *box_->document();
    int first = place->first;
    // characterCount counts the document's final paragraph separator, so the last position a
    // cursor may hold is one less; edits may have shortened the text.
    int last = std::min(place->second, document.characterCount() - 1);
    while (first < last && IsBlankChar(document.characterAt(first)))
        ++first;
    while (last > first && IsBlankChar(document.characterAt(last - 1)))
        --last;
    if (first >= last) {
        Unmark();
        return;
    }
    Mark(first, last);
}

// One extra selection replaces all others. The foreground is set to the box's text colour so the
// sentence stays readable on the mixed background.
void ReadingHighlight::Mark(int start, int end) {
    QTextCursor sentence(box_->document());
    sentence.setPosition(start);
    sentence.setPosition(end, QTextCursor::KeepAnchor);
    const QPalette &palette = box_->palette();
    const QColor text = palette.color(QPalette::Text);
    QTextEdit::ExtraSelection mark;
    // The cursor moves with edits, so the mark stays on its sentence while the user types.
    mark.cursor = sentence;
    mark.format.setBackground(ReadingHighlightColour(
        QApplication::palette().color(QPalette::Highlight), text, palette.color(QPalette::Base)));
    mark.format.setForeground(text);
    box_->setExtraSelections({mark});
    if (following_)
        ScrollIntoView(sentence);
}

// Nothing is set when there is no mark, so repeated calls leave the box untouched.
void ReadingHighlight::Unmark() {
    if (!box_->extraSelections().isEmpty())
        box_->setExtraSelections({});
}

// The positions come from the mark's cursor, so they include edits made since it was set.
std::optional<std::pair<int, int>> ReadingHighlight::Marked() const {
    const QList<QTextEdit::ExtraSelection> marks = box_->extraSelections();
    if (marks.isEmpty())
        return std::nullopt;
    return std::make_pair(marks.first().cursor.selectionStart(),
                          marks.first().cursor.selectionEnd());
}

void ReadingHighlight::ScrollIntoView(const QTextCursor &sentence) {
    QTextCursor startCursor = sentence;
    startCursor.setPosition(sentence.selectionStart());
    QTextCursor endCursor = sentence;
    endCursor.setPosition(sentence.selectionEnd());
    const int viewHeight = box_->viewport()->height();
    if (box_->cursorRect(startCursor).top() >= 0 &&
        box_->cursorRect(endCursor).bottom() <= viewHeight)
        return;
    // The box scrolls by lines of the laid-out text; the sentence's first line goes one line
    // below the top, so that the line before it gives the eye its bearings.
    const QTextBlock block = box_->document()->findBlock(sentence.selectionStart());
    int line = block.firstLineNumber();
    // A block not yet laid out has no lines; its first line number is then used alone.
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine inBlock =
            layout->lineForTextPosition(sentence.selectionStart() - block.position());
        if (inBlock.isValid())
            line += inBlock.lineNumber();
    }
    box_->verticalScrollBar()->setValue(std::max(0, line - 1));
}
