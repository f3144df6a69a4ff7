/*
 * Deliberately empty: callers can call it on either platform without a check.
 */
#include "berliner_zeit.h"

void berlinerZeitWennKeineGesetzt() {}
