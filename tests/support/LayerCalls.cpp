// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LayerCalls.h"

#include "settings/SkinCatalogue.h"

namespace {

// Notes each opacity level before passing it to the real layer, so the record keeps the order the
// window asked in.
class RecordingOpacity final : public WindowOpacity {
public:
    RecordingOpacity(WindowOpacity &real, std::function<void(int)> note)
        : real_(real), note_(std::move(note)) {}
    void Set(QWidget *window, int level) override {
        note_(level);
        real_.Set(window, level);
    }

private:
    WindowOpacity &real_;
    std::function<void(int)> note_;
};

// Records each tray request with the arguments that matter to it, leaves the other fields empty,
// then forwards the request unchanged.
class RecordingTray final : public TrayArea {
public:
    RecordingTray(TrayArea &real, std::function<void(const LayerCalls::TrayCall &)> note)
        : real_(real), note_(std::move(note)) {}
    void ShowTrayIcon(QWidget &window, const QIcon &icon, const QString &tip) override {
        note_({QStringLiteral("show"), &window, icon, tip, {}, {}});
        real_.ShowTrayIcon(window, icon, tip);
    }
    void ShowBalloon(const QString &title, const QString &text) override {
        note_({QStringLiteral("balloon"), nullptr, {}, {}, title, text});
        real_.ShowBalloon(title, text);
    }
    void RemoveTrayIcon() override {
        note_({QStringLiteral("remove"), nullptr, {}, {}, {}, {}});
        real_.RemoveTrayIcon();
    }

private:
    TrayArea &real_;
    std::function<void(const LayerCalls::TrayCall &)> note_;
};

// Notes every resource handed to ApplySkin and forwards it; AttachedResource passes straight
// through and is not recorded.
class RecordingSkins final : public SkinAttacher {
public:
    RecordingSkins(SkinAttacher &real, std::function<void(QByteArrayView)> note)
        : real_(real), note_(std::move(note)) {}
    bool ApplySkin(QByteArrayView resource) override {
        note_(resource);
        return real_.ApplySkin(resource);
    }
    QByteArray AttachedResource() const override { return real_.AttachedResource(); }

private:
    SkinAttacher &real_;
    std::function<void(QByteArrayView)> note_;
};

} // namespace

// The real layers are moved out of the set into members first, so the body can put recording
// layers in their place that forward to them; the timeline is the caller's list when one is given,
// else own_.
LayerCalls::LayerCalls(Facilities &facilities, QStringList *timeline)
    : facilities_(facilities), opacity_(std::move(facilities.opacity)),
      tray_(std::move(facilities.tray)), skins_(std::move(facilities.skins)),
      timeline_(timeline ? *timeline : own_) {
    facilities.opacity = std::make_unique<RecordingOpacity>(*opacity_, [this](int level) {
        opacityLevels << level;
        timeline_ << QStringLiteral("opacity:%1").arg(level);
    });
    facilities.tray = std::make_unique<RecordingTray>(*tray_, [this](const TrayCall &call) {
        trayCalls.append(call);
        timeline_ << QStringLiteral("tray:") + call.request;
    });
    facilities.skins = std::make_unique<RecordingSkins>(*skins_, [this](QByteArrayView resource) {
        skins << resource.toByteArray();
        // number is the index of the last catalogue entry equal to the resource, or -1 when none
        // is, so an unlisted non-empty resource is written "skin:-1" while an empty one is written
        // "skin:none".
        int number = -1;
        for (int i = 0; i < SkinCount; ++i) {
            if (SkinCatalogue()[i].resource == resource)
                number = i;
        }
        timeline_ << (resource.isEmpty() ? QStringLiteral("skin:none")
                                         : QStringLiteral("skin:%1").arg(number));
    });
}

// Puts the real layers back into the set; each assignment destroys the recording layer it
// replaces.
LayerCalls::~LayerCalls() {
    facilities_.opacity = std::move(opacity_);
    facilities_.tray = std::move(tray_);
    facilities_.skins = std::move(skins_);
}

// Only the request names of trayCalls, in the order the requests were made.
QStringList LayerCalls::TrayRequests() const {
    QStringList requests;
    for (const TrayCall &call : trayCalls)
        requests << call.request;
    return requests;
}
