#pragma once

#include "app_global.h"

// Colours are RGB with each part from 0 to 1.
struct APP_EXPORT PdfColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    static PdfColor black() { return {}; }
    static PdfColor white() { return {1.0, 1.0, 1.0}; }
    bool operator==(const PdfColor&) const = default;
};

// The theme's four TrueType faces, or the PDF standard font Courier-Bold.
enum class PdfFontFamily { Theme, CourierBold };

// A default-constructed style is the theme's default text: 12 pt, regular, black.
struct APP_EXPORT PdfTextStyle {
    double size = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    PdfFontFamily family = PdfFontFamily::Theme;
    PdfColor color;

    PdfTextStyle withSize(double s) const
    {
        PdfTextStyle copy = *this;
        copy.size = s;
        return copy;
    }
    PdfTextStyle withBold(bool b = true) const
    {
        PdfTextStyle copy = *this;
        copy.bold = b;
        return copy;
    }
    PdfTextStyle withUnderline(bool u = true) const
    {
        PdfTextStyle copy = *this;
        copy.underline = u;
        return copy;
    }
    PdfTextStyle withFamily(PdfFontFamily f) const
    {
        PdfTextStyle copy = *this;
        copy.family = f;
        return copy;
    }
    bool operator==(const PdfTextStyle&) const = default;
};
