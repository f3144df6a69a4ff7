#include "shell/app_host.h"

#include "bausteine/zugang.h"
#include "daten/daten_melder.h"
#include "daten/datensicherung.h"
#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "shell/eingabe_sperre.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/nebenher_pruefung.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
#include "shell/seite.h"
#include "shell/start_pruefung.h"
#include "vars_und_consts.h"

#include <QEvent>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>

AppHost::AppHost(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MyApp::vorbereiten();
    // Start once the event loop runs, so the host's plug-ins are registered by then.
    QTimer::singleShot(0, this, &AppHost::starten);
    // Whatever a data unit writes is backed up when the program closes.
    DatenMelder& melder = DatenMelder::instanz();
    for (auto signal :
         {&DatenMelder::benutzerGeaendert, &DatenMelder::gemeindenGeaendert, &DatenMelder::entgelteGeaendert})
        connect(&melder, signal, this, [this] { m_geaendert = true; });
    connect(&melder, &DatenMelder::diensteGeaendert, this, [this] { m_geaendert = true; });
    // Only a file that passed the whole check is backed up.
    connect(this, &AppHost::geprueft, this,
            [this] { QTimer::singleShot(sicherungNachMs, this, &AppHost::sichereImHintergrund); });
}

AppHost::~AppHost()
{
    // The check never waits for long (a lock is tried for wartezeitMs, no
    // file is opened that could block), and the start's backup writes only
    // into its own folder: both are let finish rather than cut off. They are
    // children, so one whose deleteLater() the event loop never reached goes
    // with the host; a thread that has said finished may still be ending.
    for (QThread* lauf : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        lauf->wait();
    // Closing has waited for its backup as long as it may; one still running
    // past that is left to the end of the process.
    if (m_beendenLauf && m_beendenLauf->isFinished())
        delete m_beendenLauf;
}

Navigator* AppHost::sicherungsNavigator() const
{
    return m_sicherungsNavigator;
}

void AppHost::starten()
{
    versuchen();
}

namespace {

// One attempt of the start check, as the thread that ran it hands it back.
struct Versuch {
    QString pfad;
    QString startFehler; // a failure before the path was known, already a text for the page
    std::unique_ptr<QLockFile> neueSperre;
    StartPruefung::Ausgang ausgang;
    // The first screen's reads, begun as soon as the file has passed.
    std::shared_ptr<void> vorarbeit;
};

} // namespace

void AppHost::versuchen()
{
    if (m_navigator || m_pruefLauf)
        return;
    // The check looks at files from anywhere, the documents folder among
    // them: off the screen's thread, so the window is painted meanwhile. What
    // the user does waits for its answer, so nothing can reach the file
    // before, and then arrives in order. Each attempt waits only briefly for
    // another program's lock; the next one comes from the event loop.
    if (!m_eingabeSperre)
        m_eingabeSperre = new EingabeSperre(this);
    auto versuch = std::make_shared<Versuch>();
    QLockFile* sperre = m_sperre.get();
    m_pruefLauf = QThread::create([versuch, sperre] {
        QString schema;
        try {
            schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
            versuch->pfad = datenbank();
        } catch (const Fehler& fehler) {
            // Before the path is known the failure speaks for itself (a
            // missing asset, no documents folder).
            versuch->startFehler = fehler.meldung();
            if (!fehler.detail().isEmpty())
                versuch->startFehler += QStringLiteral("\n\nTechnischer Hinweis: ") + fehler.detail();
            return;
        }
        QLockFile* lock = sperre;
        if (!lock) {
            versuch->neueSperre = std::make_unique<QLockFile>(StartPruefung::sperrDatei(versuch->pfad));
            lock = versuch->neueSperre.get();
        }
        versuch->ausgang = StartPruefung::pruefe(versuch->pfad, schema, *lock, wartezeitMs,
                                                 StartPruefung::SeitenPruefung::Nebenher);
        // Right from here, not after the screen's thread has heard of it:
        // the home screen's count walks all of a user's services.
        if (versuch->ausgang.ergebnis == StartPruefung::Ergebnis::Bereit)
            if (const RouteEintrag* start = RoutenRegister::finde(Route::home); start && start->vorarbeit)
                versuch->vorarbeit = start->vorarbeit();
    });
    m_pruefLauf->setParent(this);
    m_pruefLauf->setObjectName(QStringLiteral("Startpruefung"));
    connect(m_pruefLauf, &QThread::finished, this, [this, versuch] {
        m_pruefLauf->deleteLater();
        m_pruefLauf = nullptr;
        if (versuch->neueSperre)
            m_sperre = std::move(versuch->neueSperre);
        if (!versuch->startFehler.isEmpty()) {
            delete m_eingabeSperre;
            m_vorbau.reset();
            zeigeStartFehler(versuch->startFehler);
            return;
        }
        geprueftWeiter(versuch->pfad, std::move(versuch->ausgang), std::move(versuch->vorarbeit));
    });
    m_pruefLauf->start();
    // Meanwhile this thread is free: fonts, style and theme are set up, and
    // the first screen builds what reads nothing, instead of after the check.
    MyApp::einrichten();
    if (const RouteEintrag* start = RoutenRegister::finde(Route::home); start && start->vorbau && !m_vorbau)
        m_vorbau = start->vorbau();
}

void AppHost::geprueftWeiter(const QString& pfad, StartPruefung::Ausgang ausgang,
                             std::shared_ptr<void> vorarbeit)
{
    if (ausgang.ergebnis != StartPruefung::Ergebnis::Bereit) {
        // What was typed was meant for a home screen that does not come.
        delete m_eingabeSperre;
        m_vorbau.reset();
        zeigeAusgang(ausgang);
        return;
    }
    const bool seitenOffen = ausgang.seitenPruefungOffen;
    // This connection is not used again but stays open while the program runs.
    m_schemaVerbindung = std::move(ausgang.verbindung);
    if (m_startSeite) {
        m_startSeite->hide();
        Zugang::entfernenWennGehoert(m_startSeite);
        m_startSeite = nullptr;
        layout()->setContentsMargins(0, 0, 0, 0);
    }
    m_startFehler.clear();
    MyApp::einrichten();
    m_navigator = MyApp::erzeugeNavigator(this);
    // The home screen took over the reads started during the check and the
    // form built meanwhile; what it did not take is let go here.
    vorarbeit.reset();
    m_vorbau.reset();
    layout()->addWidget(m_navigator);
    // The home screen took the keyboard while it was not shown yet; an
    // already active window hands it on only once it is: shortcuts and
    // typing work from the first frame, without a click.
    m_navigator->show();
    if (Seite* oben = m_navigator->oberste())
        oben->setFocus(Qt::OtherFocusReason);
    if (!m_nachricht.isEmpty())
        m_navigator->zeigeNachricht(std::exchange(m_nachricht, QString()));
    emit gestartet();
    if (seitenOffen) {
        // The pages are read once the home screen is painted; the input
        // stays held until they have answered.
        pruefeNachDemErstenBild(pfad);
        return;
    }
    if (m_eingabeSperre)
        m_eingabeSperre->freigeben();
    emit geprueft();
}

namespace {

// Calls dann once, after the first paint of the watched widget has gone to
// the screen, or after a while when it is never painted (a minimised window).
class NachDemErstenBild : public QObject {
public:
    NachDemErstenBild(QWidget* bild, std::function<void()> dann)
        : QObject(bild)
        , m_dann(std::move(dann))
    {
        bild->installEventFilter(this);
        QTimer::singleShot(spaetestensMs, this, [this] { ausloesen(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The paint goes to the screen when this event has been handled.
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { ausloesen(); });
        return QObject::eventFilter(o, e);
    }

private:
    static constexpr int spaetestensMs = 500;

    void ausloesen()
    {
        if (!m_dann)
            return;
        auto dann = std::move(m_dann);
        m_dann = nullptr;
        deleteLater();
        dann();
    }

    std::function<void()> m_dann;
};

} // namespace

void AppHost::pruefeNachDemErstenBild(const QString& pfad)
{
    // The check's thread would compete with the first frame for the processor.
    auto beginnen = [this, pfad] {
        m_seitenPruefung = std::make_unique<NebenherPruefung>(
            pfad, [this](const StartPruefung::Ausgang& antwort) { seitenGeprueft(antwort); }, m_pruefer);
    };
    if (isVisible())
        new NachDemErstenBild(m_navigator, beginnen);
    else
        QTimer::singleShot(0, this, beginnen);
}

void AppHost::seitenGeprueft(const StartPruefung::Ausgang& ausgang)
{
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Bereit) {
        if (m_eingabeSperre)
            m_eingabeSperre->freigeben();
        emit geprueft();
        return;
    }
    // Nothing has been written: the screens only read, and every input was
    // held back; it goes with the home screen.
    delete m_eingabeSperre;
    if (m_navigator) {
        m_navigator->hide();
        Zugang::entfernenWennGehoert(m_navigator);
        m_navigator = nullptr;
    }
    m_schemaVerbindung.reset();
    zeigeAusgang(ausgang);
}

void AppHost::zeigeAusgang(const StartPruefung::Ausgang& ausgang)
{
    QString text = ausgang.text;
    const bool nochAutomatisch = m_automatisch < automatischeVersuche;
    if (ausgang.ergebnis == StartPruefung::Ergebnis::Belegt)
        text +=
            nochAutomatisch
                ? QStringLiteral("\nTavik-Dienste versucht es gleich selbst noch einmal; sobald das andere "
                                 "Programm die Datei freigibt, geht es auch mit „Erneut versuchen“.")
                : QStringLiteral("\nSobald das andere Programm die Datei freigibt, geht es mit „Erneut "
                                 "versuchen“ weiter.");
    if (!ausgang.detail.isEmpty())
        text += QStringLiteral("\n\nTechnischer Hinweis: ") + ausgang.detail;
    const bool belegt = ausgang.ergebnis == StartPruefung::Ergebnis::Belegt;
    zeigeStartFehler(text, belegt,
                     ausgang.ergebnis == StartPruefung::Ergebnis::Beschaedigt ||
                         ausgang.ergebnis == StartPruefung::Ergebnis::Fremd ||
                         ausgang.ergebnis == StartPruefung::Ergebnis::KeineDatei);
    if (belegt && nochAutomatisch) {
        ++m_automatisch;
        QTimer::singleShot(abstandMs, this, &AppHost::versuchen);
    }
}

void AppHost::zeigeStartFehler(const QString& text, bool erneutVersuchen, bool sicherungen)
{
    MyApp::einrichten();
    if (m_startFehler == text && m_startSeite)
        return;
    m_startFehler = text;
    if (m_startSeite) {
        m_startSeite->hide();
        Zugang::entfernenWennGehoert(m_startSeite);
    }
    m_startSeite = new QWidget(this);
    m_startSeite->setObjectName(QStringLiteral("startSeite"));
    // A reader meets it as a dialog: its title and explanation, then the
    // button the keyboard is on.
    Zugang::setRolle(m_startSeite, QAccessible::Dialog);
    m_startSeite->setAccessibleName(QStringLiteral("Tavik-Dienste kann nicht starten"));
    m_startSeite->setAccessibleDescription(text);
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
    if (sicherungen) {
        auto* hinweis =
            new QLabel(QStringLiteral("Eine der automatischen Datensicherungen kann an ihre Stelle "
                                      "treten; die jetzige Datei wird dabei aufbewahrt."),
                       m_startSeite);
        hinweis->setWordWrap(true);
        auto* knopf = new QPushButton(QStringLiteral("Datensicherungen …"), m_startSeite);
        knopf->setObjectName(QStringLiteral("datensicherungenButton"));
        knopf->setToolTip(QStringLiteral("Die Datensicherungen zeigen und eine davon wiederherstellen"));
        connect(knopf, &QPushButton::clicked, this, &AppHost::zeigeSicherungen);
        box->addWidget(hinweis);
        box->addWidget(knopf, 0, Qt::AlignLeft);
    }
    box->addStretch();
    layout()->addWidget(m_startSeite);
    // Shown now, not with the next turn of the event loop: a hidden widget
    // cannot take the focus.
    m_startSeite->show();
    const auto knoepfe = m_startSeite->findChildren<QPushButton*>();
    if (!knoepfe.isEmpty()) {
        knoepfe.first()->setFocus(Qt::OtherFocusReason);
    } else {
        // Without a button to offer, the explanation takes the keyboard itself.
        details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        details->setFocus(Qt::OtherFocusReason);
    }
}

void AppHost::zeigeSicherungen()
{
    if (!m_startSeite || m_sicherungsNavigator)
        return;
    // The screen stack holds the backups screen only: the home screen must
    // not be created on a damaged file. It stays below the explanation.
    auto* navigator = new Navigator(m_startSeite);
    navigator->setNachDatenwechsel([this](const QString& meldung) { nachWiederherstellung(meldung); });
    if (!navigator->ersetzeBasis(Route::datensicherungen)) {
        delete navigator;
        return;
    }
    m_sicherungsNavigator = navigator;
    if (auto* knopf = m_startSeite->findChild<QPushButton*>(QStringLiteral("datensicherungenButton")))
        knopf->hide();
    auto* box = static_cast<QVBoxLayout*>(m_startSeite->layout());
    box->insertWidget(box->count() - 1, navigator, 1);
    navigator->setFocus();
    if (navigator->oberste())
        navigator->oberste()->setFocus();
}

void AppHost::nachWiederherstellung(const QString& meldung)
{
    // The file is whole again: the start goes the usual way, check included;
    // the home screen it ends on shows the message.
    m_nachricht = meldung;
    versuchen();
}

QThread* AppHost::sicherungsLauf(std::shared_ptr<SicherungsErgebnis> ergebnis) const
{
    QString pfad;
    QString schema;
    try {
        pfad = datenbank();
        schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    } catch (const Fehler&) {
        return nullptr;
    }
    const QDate heute = QDate::currentDate();
    // Its own connections, off the screen's thread; a failure never stops the program.
    QThread* lauf = QThread::create([pfad, schema, heute, ergebnis] {
        try {
            Datensicherung sicherung(pfad, Datensicherung::ordnerFuer(pfad), schema);
            sicherung.sichereWennGeaendert(heute);
            sicherung.aufraeumen(heute);
        } catch (const Fehler& f) {
            ergebnis->meldung = f.meldung();
            ergebnis->detail = f.detail();
        } catch (const std::exception& e) {
            ergebnis->meldung = Fehler::satz(Fehler::Art::Sonstiges);
            ergebnis->detail = QString::fromLocal8Bit(e.what());
        }
    });
    lauf->setObjectName(QStringLiteral("Datensicherung"));
    return lauf;
}

void AppHost::sichereImHintergrund()
{
    if (!m_navigator || m_sicherungsLauf)
        return;
    auto ergebnis = std::make_shared<SicherungsErgebnis>();
    QThread* lauf = sicherungsLauf(ergebnis);
    if (!lauf) {
        emit sicherungBeendet();
        return;
    }
    lauf->setParent(this);
    m_sicherungsLauf = lauf;
    // What changes from now on is the closing backup's.
    m_geaendert = false;
    connect(lauf, &QThread::finished, this, [this, lauf, ergebnis] {
        if (m_sicherungsLauf != lauf)
            return; // waited for and deleted while closing
        m_sicherungsLauf = nullptr;
        lauf->deleteLater();
        if (!ergebnis->meldung.isEmpty() && m_navigator)
            m_navigator->zeigeNachricht(
                QStringLiteral("Die automatische Datensicherung ist fehlgeschlagen: ") + ergebnis->meldung,
                ergebnis->detail);
        emit sicherungBeendet();
    });
    lauf->start(QThread::LowPriority);
}

bool AppHost::sichereBeimBeenden(QDeadlineTimer frist)
{
    // One still under way first (the start's): the two would only wait for each other.
    for (QThread** lauf : {&m_sicherungsLauf, &m_beendenLauf}) {
        if (!*lauf)
            continue;
        if (!(*lauf)->wait(frist))
            return false;
        delete std::exchange(*lauf, nullptr);
    }
    if (!m_navigator || !m_geaendert)
        return true;
    m_beendenLauf = sicherungsLauf(std::make_shared<SicherungsErgebnis>());
    if (!m_beendenLauf)
        return true;
    m_geaendert = false;
    // Normal priority: the program is closing, nothing waits for the processor but this.
    m_beendenLauf->start();
    return m_beendenLauf->wait(frist);
}
