#pragma once

// Dates and clock changes are checked as a German user sees them, whatever
// zone the machine is set to: before the first date is converted, the
// program's zone becomes Europe/Berlin unless TZ names one. On POSIX that is
// TZ itself; on Windows the zone is the system's (scripts/windows/test gives
// Wine the Berlin zone), since the Windows C library reads a TZ of
// "Europe/Berlin" as a zone at UTC with American summer time.
void berlinerZeitWennKeineGesetzt();
