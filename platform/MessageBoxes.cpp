// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include <QMessageBox>

namespace MessageBoxes {
namespace {

QMessageBox::Icon IconFor(unsigned flags) {
    switch (flags & 0xF0) {
    case IconError:
        return QMessageBox::Critical;
    case IconQuestion:
        return QMessageBox::Question;
    case IconWarning:
        return QMessageBox::Warning;
    case IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

class QtBoxes final : public MessageBoxPresenter {
public:
    Answer Show(QWidget *parent, const QString &text, const QString &title,
                unsigned flags) override {
        QMessageBox box(IconFor(flags), title.isNull() ? DefaultTitle() : title, text,
                        QMessageBox::NoButton, parent);
        if ((flags & 0x0F) == YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Ok:
            return Answer::Ok;
        default:
            return Answer::Cancel;
        }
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
