#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"
#include "daten/dienst_listen_zeile.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <vector>

// The services of the list screen, one row per row of the list query,
// newest first by start (services that start together keep the database's
// order). The rows are kept compact, since
// a musician's file grows to tens of thousands of services: the texts that
// repeat (employer, kind of service, group) share one copy, the employer name
// is lower-cased once per distinct name for the search, and the date texts
// are formatted only when a card asks for them.
class APP_EXPORT DiensteModell : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rolle {
        DienstIdRolle = Qt::UserRole + 1,
        KartenTitelRolle, // "gruppe Dienstart"
        GemeindeRolle,
        DienstartRolle,
        VonRolle, // milliseconds
        BisRolle,
        VonTextRolle, // the date texts of the card
        BisTextRolle,
        GemeindeIndexRolle, // index into gemeindenKlein()
        MonatRolle,         // the start's local month as year * 12 + month - 1; -1 for none
        MonatTextRolle,     // its heading, "März 2026"
        VermerkRolle,       // "abgerechnet am …", "" for a service never submitted
    };

    struct Dienst {
        qint64 dienstId = 0;
        qint64 datumVon = 0;
        qint64 datumBis = 0;
        QString gruppe;
        QString dienstart;
        QString gemeinde;
        QString bemerkung;
        int gemeindeIndex = 0;
        int dienstartIndex = 0; // index into dienstartenKlein()
        int bemerkungIndex = 0; // index into bemerkungenKlein()
        int monat = 0;          // as MonatRolle
    };

    explicit DiensteModell(QObject* parent = nullptr);

    // Replaces every row by the result of the list query.
    void setzeZeilen(const QList<DienstListenZeile>& zeilen);
    // What was submitted, by dienste_id; kept until the next call.
    void setzeVermerke(QHash<qint64, AbrechnungsVermerk> vermerke);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Dienst& dienst(int zeile) const { return m_dienste.at(std::size_t(zeile)); }
    // The row of this service, or -1.
    int zeileVon(qint64 dienstId) const;
    // The user's name as the list query returned it ("" without rows).
    QString nutzerName() const { return m_nutzerName; }

    // The distinct employer names, kinds of service and remarks, lower-cased,
    // in the order they first appear.
    const QList<QString>& gemeindenKlein() const { return m_gemeindenKlein; }
    const QList<QString>& dienstartenKlein() const { return m_dienstartenKlein; }
    const QList<QString>& bemerkungenKlein() const { return m_bemerkungenKlein; }

    // The heading of a month as MonatRolle gives it: "März 2026"; "" for none.
    static QString monatText(int monat);

private:
    std::vector<Dienst> m_dienste;
    // Few services carry one; looked up when a card is painted.
    QHash<qint64, AbrechnungsVermerk> m_vermerke;
    QList<QString> m_gemeindenKlein;
    QList<QString> m_dienstartenKlein;
    QList<QString> m_bemerkungenKlein;
    QString m_nutzerName;
};
