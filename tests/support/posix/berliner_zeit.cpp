/*
 * Sets Berlin as the process's zone when TZ is unset or empty.
 */
#include "berliner_zeit.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

void berlinerZeitWennKeineGesetzt()
{
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
}
