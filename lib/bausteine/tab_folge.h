#pragma once

#include "app_global.h"

#include <QList>

class QWidget;

// Puts the widgets into the Tab chain in the order given, so that Tab follows
// the order a form is read in rather than the order its widgets were made.
// Hidden widgets keep their place and are skipped by Tab as usual.
APP_EXPORT void setzeTabFolge(const QList<QWidget*>& folge);
