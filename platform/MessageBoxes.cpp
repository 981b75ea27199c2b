// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include <QMessageBox>

namespace MessageBoxes {
namespace {

// Maps the program's icon kinds onto Qt's. Icon::None, and any value not listed in the switch,
// leaves the switch and gives NoIcon.
QMessageBox::Icon QtIcon(Icon icon) {
    switch (icon) {
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Only a null title takes the default caption. An empty but non-null title is kept, so the box
// then shows an empty caption.
QString TitleOrDefault(const QString &title) {
    return title.isNull() ? DefaultTitle() : title;
}

class QtBoxes final : public MessageBoxPresenter {
public:
    bool Ask(QWidget *parent, const QString &question, const QString &title) override {
        QMessageBox box(QMessageBox::Question, TitleOrDefault(title), question,
                        QMessageBox::Yes | QMessageBox::No, parent);
        // Enter answers Yes. Anything other than Yes, whether No or a box closed some other way,
        // makes Ask return false.
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }

    // exec blocks until the box is dismissed. Tell ignores its result, because OK is the only
    // answer.
    void Tell(QWidget *parent, const QString &text, const QString &title, Icon icon) override {
        QMessageBox box(QtIcon(icon), TitleOrDefault(title), text, QMessageBox::Ok, parent);
        box.exec();
    }
};

} // namespace

QString DefaultTitle() {
    return QStringLiteral("Tovik朗读助手");
}

std::unique_ptr<MessageBoxPresenter> CreateQtBoxes() {
    return std::make_unique<QtBoxes>();
}

} // namespace MessageBoxes
