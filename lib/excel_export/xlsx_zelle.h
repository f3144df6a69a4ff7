#pragma once

#include <QDate>
#include <QString>
#include <variant>

// The cell styles of the pay statement. Standard leaves the number format to
// the kind of value (see XlsxFormate).
enum class XlsxStil { Standard, Grau, GrauMitte, ZweiStellen, Waehrung, Umbruch };

// A formula together with the result it has now, so viewers that do not
// recalculate still show the right number.
struct XlsxFormel {
    QString text;
    double ergebnis = 0.0;
};

// One cell to write: nothing, a text, an integer, a decimal, a date or a formula.
struct XlsxZelle {
    using Wert = std::variant<std::monostate, QString, qint64, double, QDate, XlsxFormel>;

    XlsxZelle() = default;
    XlsxZelle(const QString& text, XlsxStil s = XlsxStil::Standard)
        : wert(text)
        , stil(s)
    {
    }
    XlsxZelle(const char* text, XlsxStil s = XlsxStil::Standard)
        : wert(QString::fromUtf8(text))
        , stil(s)
    {
    }
    XlsxZelle(qint64 zahl, XlsxStil s = XlsxStil::Standard)
        : wert(zahl)
        , stil(s)
    {
    }
    XlsxZelle(double zahl, XlsxStil s = XlsxStil::Standard)
        : wert(zahl)
        , stil(s)
    {
    }
    XlsxZelle(const QDate& datum, XlsxStil s = XlsxStil::Standard)
        : wert(datum)
        , stil(s)
    {
    }
    XlsxZelle(const XlsxFormel& formel, XlsxStil s = XlsxStil::Standard)
        : wert(formel)
        , stil(s)
    {
    }

    Wert wert;
    XlsxStil stil = XlsxStil::Standard;
};
