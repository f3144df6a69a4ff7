#pragma once

#include "app_global.h"

#include <memory>

class DiensteinsatzFormular;

// The home screen's form, built on the screen's thread while start-up still
// checks the database file in another: the form reads nothing, so its
// widgets need not wait for the check's answer. A home screen built while
// the returned handle lives takes the form over; any other builds its own.
// Without a home screen the handle deletes the form.
class APP_EXPORT HomeVorbau {
public:
    [[nodiscard]] static std::shared_ptr<void> starten();
    // The form built beforehand, or a new one; the caller owns it.
    static DiensteinsatzFormular* formular();
};
