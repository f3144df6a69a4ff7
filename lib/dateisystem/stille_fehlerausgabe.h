#pragma once

#include "app_global.h"

// While it lives, what is printed to the standard error stream goes nowhere:
// it spans one call into the xlsx writer (its own "[ERROR]" lines on a full
// disk), whose failure the caller reports in its own words. Only the
// library's code runs meanwhile, so no report of a checker or of our own
// code is swallowed.
class APP_EXPORT StilleFehlerausgabe {
public:
    StilleFehlerausgabe();
    ~StilleFehlerausgabe();
    StilleFehlerausgabe(const StilleFehlerausgabe&) = delete;
    StilleFehlerausgabe& operator=(const StilleFehlerausgabe&) = delete;

private:
    int m_gesichert = -1;
};
