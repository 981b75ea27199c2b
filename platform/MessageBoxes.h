#pragma once

#include <QString>

#include <functional>

class QWidget;

// Message boxes as the program asks for them: a text, an optional title and the
// classic flags value (buttons in the low nibble, icon in 0x10..0x40). The real
// boxes are QMessageBox; tests install a presenter that scripts the answers.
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

// Shows a modal box (window messages keep being dispatched meanwhile). A null title
// means "no title of its own".
Answer Show(QWidget *parent, const QString &text, const QString &title, unsigned flags);

using Presenter = std::function<Answer(QWidget *parent, const QString &text, const QString &title,
                                       unsigned flags)>;
// Replaces the real boxes (tests); an empty presenter restores them.
void SetPresenter(Presenter presenter);

} // namespace MessageBoxes
