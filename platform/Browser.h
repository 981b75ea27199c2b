#pragma once

#include <QUrl>

#include <functional>

// Opens a web address in the user's browser. Tests install an opener that records the
// address instead.
namespace Browser {

// Whether the address was handed to a browser; callers may ignore it.
bool Open(const QUrl &address);

using Opener = std::function<bool(const QUrl &address)>;
// Replaces the real browser (tests); an empty opener restores it.
void SetOpener(Opener opener);

} // namespace Browser
