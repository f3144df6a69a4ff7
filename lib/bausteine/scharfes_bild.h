#pragma once

#include "app_global.h"

#include <QPixmap>

// A picture file scaled for a place of the given logical size on a screen with
// the given device pixel ratio: it has the screen's pixels, so it stays sharp
// at 200 %, and carries the ratio, so it is drawn whole at its logical size
// instead of its top-left part at twice the size.
APP_EXPORT QPixmap scharfesBild(const QString& pfad, const QSize& logisch, qreal dpr);
