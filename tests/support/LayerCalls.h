// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Facilities.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Records, while it lives, what the windows made over `facilities` ask of the outside layers
// they show themselves through: the window's opacity, the tray icon and the skin engine (the
// real layers still follow). Each call is also written in order into a timeline
// ("opacity:128", "tray:show", "skin:5", "skin:none"); given the recording engine's own list of
// calls, the layers and the engine make one timeline. The set must outlive it.
class LayerCalls {
public:
    explicit LayerCalls(Facilities &facilities, QStringList *timeline = nullptr);
    ~LayerCalls();
    LayerCalls(const LayerCalls &) = delete;
    LayerCalls &operator=(const LayerCalls &) = delete;

    // One request to the tray: "show" (window, icon and tip), "balloon" (title and text) or
    // "remove".
    struct TrayCall {
        QString request;
        QWidget *window = nullptr;
        QIcon icon;
        QString tip;
        QString title;
        QString text;
    };

    // The tray requests in order ("show", "balloon", "remove").
    QStringList TrayRequests() const;

    QList<int> opacityLevels;
    QList<TrayCall> trayCalls;
    QList<QByteArray> skins; // every resource handed to the skin engine

private:
    Facilities &facilities_;
    // The layers the recording ones pass on to, given back at the end.
    std::unique_ptr<WindowOpacity> opacity_;
    std::unique_ptr<TrayArea> tray_;
    std::unique_ptr<SkinAttacher> skins_;
    QStringList own_;
    QStringList &timeline_;
};
