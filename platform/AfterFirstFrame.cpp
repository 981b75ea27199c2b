// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// Owned by `context` as its Qt child, so destroying `context` takes the watch and its filter with
// it and `work` never runs; otherwise the watch deletes itself once `work` has run.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget &window, QObject &context, std::function<void()> work)
        : QObject(&context), work_(std::move(work)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // Removing the filter at the first Paint keeps later paints from queuing `work` a
            // second time.
            watched->removeEventFilter(this);
            // From the event loop: the frame is finished and flushed first.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        // Returning false passes the paint on, so the window still draws its frame.
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstFrame(QWidget &window, QObject &context, std::function<void()> work) {
    const bool painted =
        window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
    if (painted)
        work();
    else
        new FirstFrameWatch(window, context, std::move(work));
}
