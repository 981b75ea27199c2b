// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

// Message boxes as the program asks for them: a text, an optional title and the
// classic flags value (buttons in the low nibble, icon in 0x10..0x40).
namespace MessageBoxes {

enum Flags : unsigned {
    OkOnly = 0x00,
    YesNo = 0x04,
    IconError = 0x10,
    IconQuestion = 0x20,
    IconWarning = 0x30,
    IconInformation = 0x40,
};

enum class Answer { Ok, Yes, No, Cancel };

// The caption used when a box has no title of its own.
QString DefaultTitle();

} // namespace MessageBoxes

// Shows message boxes: QMessageBox on the desktop, a script in tests.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows a modal box (window messages keep being dispatched meanwhile). A null title
    // means "no title of its own".
    virtual MessageBoxes::Answer Show(QWidget *parent, const QString &text, const QString &title,
                                      unsigned flags) = 0;
};

namespace MessageBoxes {
// The desktop's boxes.
std::unique_ptr<MessageBoxPresenter> CreateQtBoxes();
} // namespace MessageBoxes
