#pragma once

#include <QLocale>
#include <QString>

// A count as German texts write it: "1.234", "100.000".
inline QString zahlText(qint64 anzahl)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(anzahl);
}
