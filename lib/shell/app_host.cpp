#include "shell/app_host.h"

#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "shell/eingabe_sperre.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/nebenher_pruefung.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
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
    StartPruefung::Ausgang ausgang =
        StartPruefung::pruefe(pfad, schema, *m_sperre, wartezeitMs, StartPruefung::SeitenPruefung::Nebenher);
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Bereit) {
        const bool seitenOffen = ausgang.seitenPruefungOffen;
        if (seitenOffen) {
            // The pages are read while the home screen is built and painted;
            // until they have answered, nothing the user does can reach the file.
            m_eingabeSperre = std::make_unique<EingabeSperre>();
            m_seitenPruefung = std::make_unique<NebenherPruefung>(
                pfad, [this](const StartPruefung::Ausgang& antwort) { seitenGeprueft(antwort); });
        }
        // This connection is not used again but stays open while the program runs.
        m_schemaVerbindung = std::move(ausgang.verbindung);
        if (m_startSeite) {
            m_startSeite->deleteLater();
            m_startSeite = nullptr;
            layout()->setContentsMargins(0, 0, 0, 0);
        }
        m_startFehler.clear();
        // The home screen's reads start first and run while fonts and theme are set up.
        std::shared_ptr<void> vorarbeit;
        if (const RouteEintrag* start = RoutenRegister::finde(Route::home); start && start->vorarbeit)
            vorarbeit = start->vorarbeit();
        MyApp::einrichten();
        m_navigator = MyApp::erzeugeNavigator(this);
        layout()->addWidget(m_navigator);
        emit gestartet();
        if (!seitenOffen)
            emit geprueft();
        return;
    }
    zeigeAusgang(ausgang);
}

void AppHost::seitenGeprueft(const StartPruefung::Ausgang& ausgang)
{
    m_eingabeSperre.reset();
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Bereit) {
        emit geprueft();
        return;
    }
    // Nothing has been written: the screens only read, and every input was held back.
    if (m_navigator) {
        m_navigator->hide();
        m_navigator->deleteLater();
        m_navigator = nullptr;
    }
    m_schemaVerbindung.reset();
    zeigeAusgang(ausgang);
}

void AppHost::zeigeAusgang(const StartPruefung::Ausgang& ausgang)
{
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
    MyApp::einrichten();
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
