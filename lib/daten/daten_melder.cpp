/*
 * Turns a reported change into the Qt signal for its kind of data, sent from one object shared by
 * the whole process.
 */
#include "daten/daten_melder.h"

DatenMelder& DatenMelder::instanz()
{
    // Built on the first call, and only once even if several threads arrive together.
    static DatenMelder melder;
    return melder;
}

void DatenMelder::melde(Datenart art, std::optional<qint64> benutzerNr)
{
    switch (art) {
    case Datenart::Benutzer:
        emit benutzerGeaendert();
        break;
    case Datenart::Gemeinden:
        emit gemeindenGeaendert();
        break;
    case Datenart::Entgelte:
        emit entgelteGeaendert();
        break;
    case Datenart::Dienste:
        emit diensteGeaendert(benutzerNr);
        break;
    }
}

void DatenMelder::allesGeaendert()
{
    emit benutzerGeaendert();
    emit gemeindenGeaendert();
    emit entgelteGeaendert();
    emit diensteGeaendert(std::nullopt);
}
