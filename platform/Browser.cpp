#include "platform/Browser.h"

#include <QDesktopServices>

namespace Browser {
namespace {

Opener &CurrentOpener() {
    static Opener opener;
    return opener;
}

} // namespace

bool Open(const QUrl &address) {
    if (CurrentOpener())
        return CurrentOpener()(address);
    // xdg-open, started detached: the desktop's own choice of browser.
    return QDesktopServices::openUrl(address);
}

void SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

} // namespace Browser
