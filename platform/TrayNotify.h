// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <memory>

class QWidget;

// The notification-area icon, driven the classic way: one record describes the icon and
// the calls add it, modify it (show the balloon) or delete it. The real icon is a
// QSystemTrayIcon.
namespace TrayNotify {

enum Message : unsigned { NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2 };
enum Flags : unsigned { NIF_MESSAGE = 0x1, NIF_ICON = 0x2, NIF_TIP = 0x4, NIF_INFO = 0x10 };
enum InfoFlags : unsigned { NIIF_NONE = 0, NIIF_INFO = 1, NIIF_WARNING = 2, NIIF_ERROR = 3 };

// Buffer sizes of the texts, in code-page bytes with the terminating zero.
constexpr int TipBytes = 128;
constexpr int InfoBytes = 256;
constexpr int InfoTitleBytes = 64;

struct Record {
    QWidget *hWnd = nullptr;
    unsigned uID = 0;
    unsigned uFlags = 0;
    unsigned uCallbackMessage = 0;
    QIcon hIcon;
    QString szTip;
    QString szInfo;
    QString szInfoTitle;
    unsigned dwInfoFlags = 0;
};

// The longest start of `text` whose code-page bytes, with a terminating zero, fit a
// buffer of `bufferBytes`; never cuts a character in half.
QString CopyLimited(const QString &text, int bufferBytes);

bool ShellNotifyIcon(Message message, const Record &record);

// True while a notification area is there to show icons.
bool IsTrayAvailable();

} // namespace TrayNotify

// The notification area the program's icon lives in: the desktop's (QSystemTrayIcon), or a
// record of the calls in tests.
class TrayArea {
public:
    virtual ~TrayArea() = default;
    // As TrayNotify::ShellNotifyIcon.
    virtual bool ShellNotifyIcon(TrayNotify::Message message, const TrayNotify::Record &record) = 0;
};

namespace TrayNotify {
// TrayNotify::ShellNotifyIcon.
std::unique_ptr<TrayArea> CreateDesktopTray();
} // namespace TrayNotify
