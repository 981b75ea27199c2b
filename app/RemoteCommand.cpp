// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemoteCommand.h"

#include "app/ReadingService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

// One row per command-line option, tying it to its request and to the name of the service method a
// bus call invokes.
struct Form {
    const char *option;
    RemoteRequest request;
    const char *method;
};

constexpr Form Forms[] = {
    {"--read-selection", RemoteRequest::ReadSelection, "ReadSelection"},
    {"--read-clipboard", RemoteRequest::ReadClipboard, "ReadClipboard"},
    {"--pause", RemoteRequest::PauseOrResume, "PauseOrResume"},
    {"--stop", RemoteRequest::Stop, "Stop"},
};

// The running program answers at once; a program that does not within this time is taken
// for hung, and the request for not delivered.
constexpr int ReplyTimeoutMs = 5000;

} // namespace

// The program's own name is at index 0: one entry means no option, and two or more options, as in
// "tovik --pause --stop", give Unknown.
RemoteRequest ParseCommandLine(const QStringList &arguments) {
    if (arguments.size() <= 1)
        return RemoteRequest::None;
    if (arguments.size() > 2)
        return RemoteRequest::Unknown;
    const QString &option = arguments.at(1);
    // Help has no row in Forms, so MethodOf gives it an empty name, like None and Unknown.
    if (option == QLatin1String("--help") || option == QLatin1String("-h"))
        return RemoteRequest::Help;
    for (const Form &form : Forms) {
        if (option == QLatin1String(form.option))
            return form.request;
    }
    return RemoteRequest::Unknown;
}

// Only requests with a row in Forms have a method; for the rest the result is empty.
QString MethodOf(RemoteRequest request) {
    for (const Form &form : Forms) {
        if (form.request == request)
            return QString::fromLatin1(form.method);
    }
    return {};
}

bool StartsProgram(RemoteRequest request) {
    return request == RemoteRequest::ReadSelection || request == RemoteRequest::ReadClipboard;
}

namespace {

// Checks the name first, so that with no program running the answer is false at once instead of
// waiting for a call to fail.
bool CallRunningProgram(const QString &method) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QString::fromLatin1(ReadingService::ServiceName);
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QString::fromLatin1(ReadingService::ObjectPath),
                                       QString::fromLatin1(ReadingService::InterfaceName), method);
    // Waits at most ReplyTimeoutMs for the answer.
    const QDBusMessage reply = bus.call(call, QDBus::Block, ReplyTimeoutMs);
    // An error reply or a timeout counts as not delivered.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

// Meant for requests with a row in Forms.
bool SendToRunningProgram(RemoteRequest request) {
    return CallRunningProgram(MethodOf(request));
}

bool BringRunningProgramForward() {
    // Activate has no option of its own, hence no row in Forms.
    return CallRunningProgram(QStringLiteral("Activate"));
}

QString UsageText() {
    return QStringLiteral(
        "用法：tovik [选项]\n"
        "不带选项时启动 Tovik朗读助手。\n"
        "  --read-selection  朗读其他程序中选中的文字（没有正在运行的朗读助手时先启动它）\n"
        "  --read-clipboard  朗读剪贴板中的文字（同上）\n"
        "  --pause           暂停或继续正在进行的朗读\n"
        "  --stop            停止朗读\n"
        "  --help            显示本说明\n"
        "\n"
        "版权所有 © 2026 Tovik 开发者。本程序是自由软件，按 GPL-3.0-or-later（GNU 通用公共许可证"
        "第 3 版或更高版本）发布；在法律允许的范围内不提供任何担保。\n");
}
