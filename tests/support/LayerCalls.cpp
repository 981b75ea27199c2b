#include "support/LayerCalls.h"

#include "platform/SkinEngine.h"
#include "platform/WindowEffects.h"
#include "settings/SkinCatalogue.h"

LayerCalls::LayerCalls(QStringList *timeline) : timeline_(timeline ? *timeline : own_) {
    WindowEffects::SetOpacityObserver([this](QWidget *, int level) {
        opacityLevels << level;
        timeline_ << QStringLiteral("opacity:%1").arg(level);
    });
    TrayNotify::SetObserver([this](TrayNotify::Message message, const TrayNotify::Record &record) {
        trayCalls.append({message, record});
        timeline_ << QStringLiteral("tray:%1").arg(message);
    });
    SkinEngine::SetAttachObserver([this](QByteArrayView resource) {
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
    WindowEffects::SetOpacityObserver({});
    TrayNotify::SetObserver({});
    SkinEngine::SetAttachObserver({});
}

QStringList LayerCalls::TrayMessages(bool withFlags) const {
    QStringList messages;
    for (const TrayCall &call : trayCalls) {
        messages << (withFlags ? QStringLiteral("%1:%2").arg(call.message).arg(call.record.uFlags)
                               : QString::number(call.message));
    }
    return messages;
}
