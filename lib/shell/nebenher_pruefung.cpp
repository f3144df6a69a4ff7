/*
 * Checks the pages of one database on a second thread and delivers the outcome to the callback
 * given at construction. The constructor opens the connection and starts the thread; the
 * destructor stops the reading and then joins it, so the lambda never uses m_db or this after they
 * are gone.
 */
#include "shell/nebenher_pruefung.h"

#include <QMetaObject>

NebenherPruefung::NebenherPruefung(const QString& datenbank, Antwort antwort, Pruefer pruefer,
                                   QObject* parent)
    : QObject(parent)
    , m_antwort(std::move(antwort))
{
    try {
        m_db.emplace(DateiPruefung::oeffneLesend(datenbank));
    } catch (const Fehler& f) {
        // Here m_db and m_faden both stay empty, which the destructor's two tests allow for.
        antworte(StartPruefung::fehlgeschlagen(f, datenbank));
        return;
    }
    if (!pruefer)
        pruefer = &StartPruefung::pruefeSeiten;
    m_faden.reset(QThread::create([this, datenbank, pruefer] { antworte(pruefer(*m_db, datenbank)); }));
    m_faden->setObjectName(QStringLiteral("Seitenpruefung"));
    m_faden->start();
}

NebenherPruefung::~NebenherPruefung()
{
    // Interrupting comes first; waiting first would block until the pages were read.
    if (m_db)
        m_db->unterbrechen();
    if (m_faden)
        m_faden->wait();
}

void NebenherPruefung::antworte(const StartPruefung::Ausgang& ausgang)
{
    // Always through the event loop, so the answer never comes inside the
    // constructor; comes to nothing when this object has gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, ergebnis = ausgang.ergebnis, text = ausgang.text, detail = ausgang.detail] {
            // verbindung and seitenPruefungOffen are not carried over and arrive with their
            // defaults.
            StartPruefung::Ausgang a;
            a.ergebnis = ergebnis;
            a.text = text;
            a.detail = detail;
            m_antwort(a);
        },
        Qt::QueuedConnection);
}
