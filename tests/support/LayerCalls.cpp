// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LayerCalls.h"

#include "settings/SkinCatalogue.h"

namespace {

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

class RecordingTray final : public TrayArea {
public:
    RecordingTray(TrayArea &real,
                  std::function<void(TrayNotify::Message, const TrayNotify::Record &)> note)
        : real_(real), note_(std::move(note)) {}
    bool ShellNotifyIcon(TrayNotify::Message message, const TrayNotify::Record &record) override {
        note_(message, record);
        return real_.ShellNotifyIcon(message, record);
    }

private:
    TrayArea &real_;
    std::function<void(TrayNotify::Message, const TrayNotify::Record &)> note_;
};

class RecordingSkins final : public SkinAttacher {
public:
    RecordingSkins(SkinAttacher &real, std::function<void(QByteArrayView)> note)
        : real_(real), note_(std::move(note)) {}
    int AttachResource(const unsigned char *data, std::int32_t length, const char *password,
                       int reserved1, int reserved2, int reserved3) override {
        note_(
            QByteArrayView(reinterpret_cast<const char *>(data), data && length > 0 ? length : 0));
        return real_.AttachResource(data, length, password, reserved1, reserved2, reserved3);
    }

private:
    SkinAttacher &real_;
    std::function<void(QByteArrayView)> note_;
};

} // namespace

LayerCalls::LayerCalls(Facilities &facilities, QStringList *timeline)
    : facilities_(facilities), opacity_(std::move(facilities.opacity)),
      tray_(std::move(facilities.tray)), skins_(std::move(facilities.skins)),
      timeline_(timeline ? *timeline : own_) {
    facilities.opacity = std::make_unique<RecordingOpacity>(*opacity_, [this](int level) {
        opacityLevels << level;
        timeline_ << QStringLiteral("opacity:%1").arg(level);
    });
    facilities.tray = std::make_unique<RecordingTray>(
        *tray_, [this](TrayNotify::Message message, const TrayNotify::Record &record) {
            trayCalls.append({message, record});
            timeline_ << QStringLiteral("tray:%1").arg(message);
        });
    facilities.skins = std::make_unique<RecordingSkins>(*skins_, [this](QByteArrayView resource) {
        skins << resource.toByteArray();
        int number = -1;
        for (int i = 0; i < SkinCount; ++i) {
            if (SkinCatalogue()[i].resource == resource)
                number = i;
        }
        timeline_ << (resource.isEmpty() ? QStringLiteral("skin:none")
                                         : QStringLiteral("skin:%1").arg(number));
    });
}

LayerCalls::~LayerCalls() {
    facilities_.opacity = std::move(opacity_);
    facilities_.tray = std::move(tray_);
    facilities_.skins = std::move(skins_);
}

QStringList LayerCalls::TrayMessages(bool withFlags) const {
    QStringList messages;
    for (const TrayCall &call : trayCalls) {
        messages << (withFlags ? QStringLiteral("%1:%2").arg(call.message).arg(call.record.uFlags)
                               : QString::number(call.message));
    }
    return messages;
}
