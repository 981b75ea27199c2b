#pragma once

#include "platform/TrayNotify.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Records, while it lives, what the program asks of the outside layers it shows itself
// through: the window's opacity, the tray icon and the skin engine. Each call is also written
// in order into a timeline ("opacity:128", "tray:0", "skin:5", "skin:none"); given the
// recording engine's own list of calls, the layers and the engine make one timeline.
class LayerCalls {
public:
    explicit LayerCalls(QStringList *timeline = nullptr);
    ~LayerCalls();
    LayerCalls(const LayerCalls &) = delete;
    LayerCalls &operator=(const LayerCalls &) = delete;

    struct TrayCall {
        TrayNotify::Message message;
        TrayNotify::Record record;
    };

    // The tray messages in order, as "0" (NIM_ADD), or as "0:7" with the record's flags.
    QStringList TrayMessages(bool withFlags = false) const;

    QList<int> opacityLevels;
    QList<TrayCall> trayCalls;
    QList<QByteArray> skins; // every resource handed to the skin engine

private:
    QStringList own_;
    QStringList &timeline_;
};
