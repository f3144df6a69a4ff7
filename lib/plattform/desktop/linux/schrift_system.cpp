/*
 * Loads fontconfig's configuration through FcInit(), which reads the fonts once.
 */
#include "plattform/desktop/schrift_system.h"

#include <fontconfig/fontconfig.h>

void SchriftSystem::einlesen()
{
    FcInit();
}
