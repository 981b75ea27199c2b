#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

// A push button that shows its caption where it has room for it and only its icon where it
// has not. Either way the caption is its accessible name, so a screen reader names it the
// same at every width.
class CompactButton : public QPushButton {
    Q_OBJECT
public:
    explicit CompactButton(QWidget *parent = nullptr);

    void SetCaption(const QString &caption, const QIcon &icon);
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
    QIcon icon_;
};
