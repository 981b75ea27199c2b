// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTimer>

class QPlainTextEdit;

// Puts a text into a box a slice at a time, a few milliseconds' worth at each turn of the
// event loop: setPlainText of a few hundred megabytes holds the window for many seconds,
// slices of it leave the window painting and answering in between. The box ends as
// setPlainText leaves it: the text alone, the cursor at its start, nothing to undo, not
// modified.
class TextFill : public QObject {
    Q_OBJECT
public:
    TextFill(QPlainTextEdit &box, QString text, QObject *parent = nullptr);

    // Replaces the box's content with the first slice; the rest follow.
    void Start();
    // No slice after the one in hand: the box keeps what is in it, and Ended follows.
    void Stop();

Q_SIGNALS:
    // Share of the text in the box, 0.0 to 1.0.
    void Progressed(double share);
    // Every slice is in (`whole`), or the fill was stopped.
    void Ended(bool whole);

private:
    void NextSlices();
    // Where the slice from `from` ends: about `length` on, never between a CR and its LF
    // (the box would take them for two line breaks) nor inside a surrogate pair.
    qsizetype SliceEnd(qsizetype from) const;
    void Finish(bool whole);

    QPointer<QPlainTextEdit> box_;
    QString text_;
    qsizetype done_ = 0;
    QTextCursor end_;
    QTimer turns_;
    bool undoWasEnabled_ = true;
    bool ended_ = false;
};
