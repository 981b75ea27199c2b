// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadingServiceThread.h"

// The service is made here, on the window's thread, and moved before the thread starts, so its
// slots and bus calls run on the new thread from the first event.
ReadingServiceThread::ReadingServiceThread(MainWindow &window)
    : service_(std::make_unique<ReadingService>(window)) {
    thread_.setObjectName(QStringLiteral("reading service"));
    service_->moveToThread(&thread_);
    thread_.start();
}

ReadingServiceThread::~ReadingServiceThread() {
    ReadingService *service = service_.get();
    // Blocks until Withdraw has run on the service's thread, before that thread is asked to quit;
    // this destructor must therefore not run on the service's own thread.
    QMetaObject::invokeMethod(
        service, [service] { service->Withdraw(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    // Its thread has ended: deleting it here is safe.
    service_.reset();
}

void ReadingServiceThread::Publish() {
    ReadingService *service = service_.get();
    // Queued, as the service lives on another thread; Publish's result is dropped.
    QMetaObject::invokeMethod(service, [service] { service->Publish(); });
}

void ReadingServiceThread::Call(const QString &method) {
    // Looked up by slot name at run time: an empty or unknown name makes invokeMethod fail, and
    // nothing is carried out.
    QMetaObject::invokeMethod(service_.get(), qPrintable(method), Qt::QueuedConnection);
}
