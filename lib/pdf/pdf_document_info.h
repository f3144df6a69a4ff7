/*
 * PdfDocument's constructor writes these; an empty text or invalid date is left out.
 */
#pragma once

#include "app_global.h"

#include <QDateTime>
#include <QString>

// The document's metadata.
struct APP_EXPORT PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;
    QString producer;
    QDateTime creationDate;
};
