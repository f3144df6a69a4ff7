/*
 * Does nothing: on Windows no font configuration is read ahead.
 */
#include "plattform/desktop/schrift_system.h"

void SchriftSystem::einlesen() {}
