// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ReadingService.h"

#include <QThread>

#include <memory>

class MainWindow;

// The reading service of `window` on a thread of its own, from its making to the end of this
// object (after the window's, so that calls that come late are answered).
class ReadingServiceThread {
public:
    explicit ReadingServiceThread(MainWindow &window);
    // Gives up the name and the object on the bus, and ends the thread.
    ~ReadingServiceThread();
    ReadingServiceThread(const ReadingServiceThread &) = delete;
    ReadingServiceThread &operator=(const ReadingServiceThread &) = delete;

    // Offers the service on the session bus, from its thread.
    void Publish();
    // Carries out one of the service's methods, by name, as a call from the bus would.
    void Call(const QString &method);

private:
    QThread thread_;
    std::unique_ptr<ReadingService> service_;
};
