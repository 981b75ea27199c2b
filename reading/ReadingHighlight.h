// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextCursor>

#include <optional>
#include <utility>
#include <vector>

class QPlainTextEdit;

// Marks, in the text box, the sentence being heard, and scrolls to keep it in view.
//
// A reading speaks a copy of the text taken when it started, so the engine's positions are
// positions in that copy. Edits made since are kept as a list and each sentence's place is
// carried through them when it comes up: a keystroke costs one entry in the list, never a
// walk over the text. A sentence that was itself edited is not marked.
//
// It stops following (scrolling) for the rest of a reading once the user scrolls or moves the
// cursor, so as never to take the view from under them.
class ReadingHighlight : public QObject {
    Q_OBJECT
public:
    explicit ReadingHighlight(QPlainTextEdit *box);

    // A reading starts: the box's characters [from, from + length) are spoken after `lead`
    // characters of opening sentence.
    void Begin(qsizetype lead, qsizetype from, qsizetype length);
    // The spoken text's characters [start, end) are being heard now. Outside the box's part
    // (the opening and closing sentences) nothing is marked.
    void ShowSentence(qsizetype start, qsizetype end);
    // The reading is over: the mark goes.
    void End();

    // The marked characters of the box, if any.
    std::optional<std::pair<int, int>> Marked() const;
    bool IsFollowing() const { return following_; }

private:
    struct Edit {
        int position;
        int removed;
        int added;
    };

    void OnContentsChange(int position, int removed, int added);
    // The place now of the characters [start, end) of the text as it was when the reading
    // began; nothing when an edit reached into them.
    std::optional<std::pair<int, int>> CarryThroughEdits(qsizetype start, qsizetype end) const;
    void Mark(int start, int end);
    void Unmark();
    void ScrollIntoView(const QTextCursor &sentence);

    QPlainTextEdit *box_;
    bool active_ = false;
    bool following_ = false;
    qsizetype lead_ = 0;
    qsizetype from_ = 0;
    qsizetype length_ = 0;
    std::vector<Edit> edits_;
};
