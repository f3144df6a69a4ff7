#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"

#include <QString>

// The small building routines of the report form.
class APP_EXPORT FormularBausteine {
public:
    enum class FontWeight { normal, bold };

    static PdfElementPtr abstand(double hoehe = 12);
    // One full-width line with the text at its left.
    static PdfElementPtr textLinksbuendig(const QString& text, FontWeight fondweigth = FontWeight::normal,
                                          double fontsize = 10);
    static PdfElementPtr textLinksbuendigGross(const QString& text, FontWeight fondweigth = FontWeight::bold,
                                               double fontsize = 12);
    // The blank line for a missing value: 251 pt long in an area 500 pt wide and 0 pt high.
    static PdfElementPtr zeichneLinie();
    static PdfElementPtr checkbox(bool value = false);
    static PdfElementPtr dreiSpaltenTable(const QString& textEins = QStringLiteral("*"),
                                          const QString& textZwei = QString(),
                                          const QString& textDrei = QString(),
                                          const QString& textVier = QString(),
                                          double ersteSpaltenBreite = 10);
    // Place, date and signature: two lines of 42 underscores over their captions.
    static PdfElementPtr datumUnterschrift();
    // A heading: one line in 16 pt bold.
    static PdfElementPtr ueberschrift(const QString& text);
};
