#pragma once
// A list of things made from a group's held pictures (scaled, composed,
// placed): found by the pictures' cache keys, they are never found again
// once the pictures are let go, so the list goes with them, and with the
// application (pixmaps must not outlive it).
#include <QCoreApplication>

#include <list>

#include "platform/foundation/Resources.h"

namespace ohm {

template <class T>
std::list<T>& keptWhileHeld() {
    static std::list<T> kept;
    static const bool cleared = (qAddPostRoutine([] { keptWhileHeld<T>().clear(); }),
                                 Resources::whenHeldLetGo([] { keptWhileHeld<T>().clear(); }), true);
    (void)cleared;
    return kept;
}

}  // namespace ohm
