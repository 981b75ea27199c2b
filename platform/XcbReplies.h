// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// Small helpers for the layers that speak to the X server through Qt's own connection.
namespace Xcb {

// xcb hands out its replies in memory of malloc's, to be given back with free().
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> Own(Reply *reply) {
    return {reply, &std::free};
}

// The atom of that name, made when the server does not know it yet.
inline xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
    auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace Xcb
