#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace poppler {
class document;
}

// A PDF read back with poppler: texts, word positions, fonts, metadata and
// pixels, in points from the page's top-left corner.
class PdfLeser {
public:
    explicit PdfLeser(const QByteArray& bytes);
    static PdfLeser ausDatei(const QString& pfad);
    ~PdfLeser();
    PdfLeser(PdfLeser&&) noexcept;

    bool gueltig() const { return m_doc != nullptr; }
    int seiten() const;
    QSizeF seitenGroesse(int seite) const;
    // The page's text laid out as on paper (pdftotext -layout).
    QString text(int seite) const;
    // Every word on the page with its box.
    struct Wort {
        QString text;
        QRectF box;
    };
    std::vector<Wort> woerter(int seite) const;
    // The box of the first word equal to text, or an empty rectangle.
    QRectF wortBox(int seite, const QString& text) const;

    struct Schrift {
        QString name;
        bool eingebettet;
    };
    std::vector<Schrift> schriften() const;
    QString info(const char* schluessel) const;
    QDateTime erstellt() const;

    // The share of dark pixels (0 to 1) inside the rectangle; pages are
    // rendered at four pixels per point.
    double dunkelAnteil(int seite, const QRectF& bereich) const;

    // The pages of each copy of the report form, joined: a form starts on
    // the page that holds "Absender (KirchenmusikerIn)".
    QStringList formulare() const;

private:
    struct Bild;
    const Bild& gerendert(int seite) const;

    QByteArray m_bytes;
    mutable std::map<int, std::shared_ptr<Bild>> m_bilder;
    std::unique_ptr<poppler::document> m_doc;
};
