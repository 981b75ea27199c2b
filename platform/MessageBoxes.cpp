#include "platform/MessageBoxes.h"

#include <QMessageBox>

namespace MessageBoxes {
namespace {

Presenter &CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}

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

Answer ShowReal(QWidget *parent, const QString &text, const QString &title, unsigned flags) {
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

} // namespace

QString DefaultTitle() {
    return QStringLiteral("Tovik朗读助手");
}

Answer Show(QWidget *parent, const QString &text, const QString &title, unsigned flags) {
    if (CurrentPresenter())
        return CurrentPresenter()(parent, text, title, flags);
    return ShowReal(parent, text, title, flags);
}

void SetPresenter(Presenter presenter) {
    CurrentPresenter() = std::move(presenter);
}

} // namespace MessageBoxes
