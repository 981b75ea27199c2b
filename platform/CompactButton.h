// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QString>
#include <QStyle>

// A push button that shows its caption where it has room for it and only its icon where it
// has not. Either way the caption is its accessible name, so a screen reader names it the
// same at every width.
class CompactButton : public QPushButton {
    Q_OBJECT
public:
    explicit CompactButton(QWidget *parent = nullptr);

    // The icon is the style's own, looked up only once the button is too narrow for its
    // caption: finding it can mean reading the desktop's icon theme.
    void SetCaption(const QString &caption, QStyle::StandardPixmap icon);
    QString Caption() const { return caption_; }
    // True while only the icon is shown.
    bool ShowsIconOnly() const { return text().isEmpty() && !caption_.isEmpty(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Fit();
    int WidthForCaption() const;

    QString caption_;
    QStyle::StandardPixmap icon_ = QStyle::SP_CustomBase;
};
