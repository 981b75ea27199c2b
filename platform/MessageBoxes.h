// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace MessageBoxes {

// The sign a box shows beside its text.
enum class Icon { None, Error, Question, Warning, Information };

// The caption used when a box has no title of its own.
QString DefaultTitle();

} // namespace MessageBoxes

// Shows message boxes: QMessageBox on the desktop, a script in tests. Each box is modal
// (window messages keep being dispatched meanwhile); a null title means "no title of its
// own".
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // A question with the buttons Yes and No, Yes the default; true when Yes was chosen.
    virtual bool Ask(QWidget *parent, const QString &question, const QString &title) = 0;
    // A message with one OK button.
    virtual void Tell(QWidget *parent, const QString &text, const QString &title,
                      MessageBoxes::Icon icon) = 0;
};

namespace MessageBoxes {
// The desktop's boxes.
std::unique_ptr<MessageBoxPresenter> CreateQtBoxes();
} // namespace MessageBoxes
