#include "shell/app_host.h"

#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/start_pruefung.h"
#include "vars_und_consts.h"

#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

AppHost::AppHost(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Start once the event loop runs, so the host's plug-ins are registered by then.
    QTimer::singleShot(0, this, &AppHost::starten);
}

AppHost::~AppHost() = default;

void AppHost::starten()
{
    MyApp::einrichten();
    versuchen();
}

void AppHost::versuchen()
{
    if (m_navigator)
        return;
    QString schema;
    QString pfad;
    try {
        schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
        pfad = datenbank();
    } catch (const Fehler& fehler) {
        // Before the path is known the failure speaks for itself (a missing
        // asset, no documents folder).
        QString text = fehler.meldung();
        if (!fehler.detail().isEmpty())
            text += QStringLiteral("\n\nTechnischer Hinweis: ") + fehler.detail();
        zeigeStartFehler(text);
        return;
    }
    if (!m_sperre)
        m_sperre = std::make_unique<QLockFile>(StartPruefung::sperrDatei(pfad));

    // Each attempt waits only briefly for another program's lock; the next
    // one comes from the event loop, so the window is painted in between.
    StartPruefung::Ausgang ausgang = StartPruefung::pruefe(pfad, schema, *m_sperre, wartezeitMs);
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Bereit) {
        // This connection is not used again but stays open while the program runs.
        m_schemaVerbindung = std::move(ausgang.verbindung);
        if (m_startSeite) {
            m_startSeite->deleteLater();
            m_startSeite = nullptr;
            layout()->setContentsMargins(0, 0, 0, 0);
        }
        m_startFehler.clear();
        m_navigator = MyApp::erzeugeNavigator(this);
        layout()->addWidget(m_navigator);
        emit gestartet();
        return;
    }
    QString text = ausgang.text;
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Belegt)
        text += QStringLiteral("\nTavik-Dienste versucht es gleich selbst noch einmal; sobald das andere "
                               "Programm die Datei freigibt, geht es auch mit „Erneut versuchen“.");
    if (!ausgang.detail.isEmpty())
        text += QStringLiteral("\n\nTechnischer Hinweis: ") + ausgang.detail;
    const bool belegt = ausgang.ergebnis == StartPruefung::Ergebnis::Belegt;
    zeigeStartFehler(text, belegt);
    if (belegt && m_automatisch < automatischeVersuche) {
        ++m_automatisch;
        QTimer::singleShot(abstandMs, this, &AppHost::versuchen);
    }
}

void AppHost::zeigeStartFehler(const QString& text, bool erneutVersuchen)
{
    if (m_startFehler == text && m_startSeite)
        return;
    m_startFehler = text;
    if (m_startSeite)
        m_startSeite->deleteLater();
    m_startSeite = new QWidget(this);
    m_startSeite->setObjectName(QStringLiteral("startSeite"));
    auto* box = new QVBoxLayout(m_startSeite);
    box->setContentsMargins(32, 32, 32, 32);
    auto* label = new QLabel(QStringLiteral("<h2>Tavik-Dienste kann nicht starten</h2>"), m_startSeite);
    label->setObjectName(QStringLiteral("startFehler"));
    auto* details = new QLabel(text, m_startSeite);
    details->setObjectName(QStringLiteral("startFehlerText"));
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(label);
    box->addWidget(details);
    if (erneutVersuchen) {
        auto* knopf = new QPushButton(QStringLiteral("Erneut versuchen"), m_startSeite);
        knopf->setObjectName(QStringLiteral("erneutVersuchenButton"));
        knopf->setToolTip(QStringLiteral("Die Datenbank noch einmal öffnen"));
        connect(knopf, &QPushButton::clicked, this, &AppHost::versuchen);
        box->addWidget(knopf, 0, Qt::AlignLeft);
    }
    box->addStretch();
    layout()->addWidget(m_startSeite);
}
