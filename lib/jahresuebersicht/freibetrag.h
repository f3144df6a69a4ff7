#pragma once

#include "app_global.h"

// The tax-free allowance for part-time trainers, teachers and church
// musicians ("Übungsleiterfreibetrag") for a calendar year, in euro.
APP_EXPORT double uebungsleiterFreibetrag(int jahr);
