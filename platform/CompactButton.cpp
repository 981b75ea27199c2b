// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CompactButton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>

CompactButton::CompactButton(QWidget *parent) : QPushButton(parent) {}

// The accessible name stays the full caption in both modes; Fit runs at once, so the button's
// current width decides.
void CompactButton::SetCaption(const QString &caption, QStyle::StandardPixmap icon) {
    caption_ = caption;
    icon_ = icon;
    setAccessibleName(caption);
    Fit();
}

// Width a push button needs for the caption alone in the current style and font. The icon is
// cleared because initStyleOption copies the one shown in icon-only mode, which would widen the
// estimate.
int CompactButton::WidthForCaption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption_;
    option.icon = QIcon();
    const QFontMetrics metrics = fontMetrics();
    const QSize content(metrics.horizontalAdvance(caption_), metrics.height());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this).width();
}

void CompactButton::Fit() {
    // At exactly the needed width the caption is shown.
    if (width() >= WidthForCaption()) {
        setIcon(QIcon());
        setText(caption_);
    } else {
        setText(QString());
        setIcon(style()->standardIcon(icon_, nullptr, this));
    }
}

void CompactButton::resizeEvent(QResizeEvent *event) {
    Fit();
    QPushButton::resizeEvent(event);
}

void CompactButton::changeEvent(QEvent *event) {
    // A skin brings another font or other margins, and so another width for the caption.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Fit();
    QPushButton::changeEvent(event);
}
