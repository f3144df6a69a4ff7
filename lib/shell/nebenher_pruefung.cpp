#include "shell/nebenher_pruefung.h"

#include <QMetaObject>

NebenherPruefung::NebenherPruefung(const QString& datenbank, Antwort antwort, Pruefer pruefer,
                                   QObject* parent)
    : QObject(parent)
    , m_antwort(std::move(antwort))
{
    if (!pruefer)
        pruefer = &StartPruefung::pruefeSeiten;
    // The open looks at the file and its journal files: off the screen's thread too.
    m_faden.reset(QThread::create([this, datenbank, pruefer] {
        try {
            const std::lock_guard<std::mutex> sperre(m_dbSperre);
            if (m_ende)
                return;
            m_db.emplace(DateiPruefung::oeffneLesend(datenbank));
        } catch (const Fehler& f) {
            antworte(StartPruefung::fehlgeschlagen(f, datenbank));
            return;
        }
        antworte(pruefer(*m_db, datenbank));
    }));
    m_faden->setObjectName(QStringLiteral("Seitenpruefung"));
    m_faden->start();
}

NebenherPruefung::~NebenherPruefung()
{
    {
        const std::lock_guard<std::mutex> sperre(m_dbSperre);
        m_ende = true;
        if (m_db)
            m_db->unterbrechen();
    }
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
