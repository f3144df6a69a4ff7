/*
 * Shows one user's services year by year as figures, chart and tables, and saves the year on show
 * as PDF or CSV. Data takes one path: _updateList reads the list of years and picks one, zeigeJahr
 * loads that year into m_u, and zeige spreads m_u over the widgets. Display, colours and saving
 * all work from m_u, which is replaced only after a load has succeeded and is empty while there is
 * no year to show. The user comes from gewaehlteBenutzerNr, which may be unset.
 */
#include "screens/jahresuebersicht/jahresuebersicht_seite.h"

#include "bausteine/hervorgehobener_button.h"
#include "bausteine/kontrast_farben.h"
#include "bausteine/kurz_text.h"
#include "bausteine/tab_folge.h"
#include "fehler/fehler.h"
#include "jahresuebersicht/jahres_csv.h"
#include "jahresuebersicht/jahres_pdf.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "plattform/plattform.h"
#include "screens/jahresuebersicht/fahrten_modell.h"
#include "screens/jahresuebersicht/monats_diagramm.h"
#include "screens/jahresuebersicht/monats_modell.h"
#include "screens/jahresuebersicht/zahl_kachel.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The settings both tables share. zugang is the name assistive technology reads out, name the
// object name by which code finds the table.
QTableView* tabelle(QWidget* parent, const QString& name, const QString& zugang)
{
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setAccessibleName(zugang);
    t->setAlternatingRowColors(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setHighlightSections(false);
    // The arrow keys move inside; Tab goes on to the next control.
    t->setTabKeyNavigation(false);
    return t;
}

} // namespace

// Builds every widget once; later loads only refill, show or hide them. The steps at the end
// depend on what comes before: the tab order needs the tiles and both tables, and the first load
// needs the models connected to their views.
JahresuebersichtSeite::JahresuebersichtSeite(QWidget* parent)
    : Seite(parent)
    , m_jahr(new QComboBox(this))
    , m_leer(new QLabel(this))
    , m_reiter(new QTabWidget(this))
    , m_stundensatz(new QPushButton(QStringLiteral("Stundensatz eintragen"), this))
    , m_freibetragText(new QLabel(this))
    , m_balken(new QProgressBar(this))
    , m_ueberschritten(new QLabel(this))
    , m_undarstellbar(new QLabel(this))
    , m_diagramm(MonatsDiagramm::erzeuge(this))
    , m_monate(new MonatsModell(this))
    , m_sortierung(new MonatsSortierung(this))
    , m_monatsTabelle(
          tabelle(this, QStringLiteral("monatsTabelle"), QStringLiteral("Dienstgeber und Monate")))
    , m_fahrten(new FahrtenModell(this))
    , m_fahrtenHinweis(new QLabel(this))
    , m_fahrtenSumme(new QLabel(this))
    , m_fahrtenTabelle(tabelle(this, QStringLiteral("fahrtenTabelle"), QStringLiteral("Fahrten")))
    , m_pdf(new HervorgehobenerButton(QStringLiteral("Als PDF speichern"), this))
    , m_csv(new QPushButton(QStringLiteral("Als CSV speichern"), this))
    , m_diensteCsv(new QPushButton(QStringLiteral("Dienste als CSV"), this))
{
    setObjectName(QStringLiteral("jahresuebersichtSeite"));
    setTitel(QStringLiteral("Jahresübersicht"));

    // The ampersand together with the buddy makes Alt+J put the keyboard into the year box.
    auto* jahrText = new QLabel(QStringLiteral("&Jahr:"), this);
    jahrText->setBuddy(m_jahr);
    m_jahr->setObjectName(QStringLiteral("jahrAuswahl"));
    m_jahr->setAccessibleName(QStringLiteral("Jahr"));
    m_jahr->setToolTip(QStringLiteral("Das Jahr der Übersicht (Bild↑ neuer, Bild↓ älter)"));
    m_jahr->setMinimumContentsLength(6);
    // activated comes only from a choice by the user. Clearing, filling and setting the box in
    // code does not emit it, so _updateList and zeigeJahr cannot set off another load by way of
    // the box.
    connect(m_jahr, &QComboBox::activated, this,
            [this](int stelle) { zeigeJahr(m_jahr->itemData(stelle).toInt()); });
    m_csv->setObjectName(QStringLiteral("csvSpeichern"));
    m_csv->setToolTip(
        QStringLiteral("Die Summen je Dienstgeber und Monat für eine Tabellenkalkulation speichern"));
    m_pdf->setObjectName(QStringLiteral("pdfSpeichern"));
    m_pdf->setToolTip(QStringLiteral("Übersicht und Fahrtenliste als PDF-Datei speichern"));
    m_diensteCsv->setObjectName(QStringLiteral("diensteCsvSpeichern"));
    m_diensteCsv->setToolTip(QStringLiteral(
        "Jeden Dienst des Jahres in einer Zeile speichern, mit Zeiten, Vergütung und Fahrtkosten (für die "
        "Steuererklärung)"));
    connect(m_csv, &QPushButton::clicked, this, &JahresuebersichtSeite::speichernAlsCsv);
    connect(m_diensteCsv, &QPushButton::clicked, this, &JahresuebersichtSeite::speichernDiensteAlsCsv);
    connect(m_pdf, &QPushButton::clicked, this, &JahresuebersichtSeite::speichernAlsPdf);
    for (QPushButton* knopf : {m_csv, m_diensteCsv, m_pdf})
        knopf->setMinimumHeight(34);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(jahrText);
    kopf->addWidget(m_jahr);
    kopf->addStretch();
    kopf->addWidget(m_csv);
    kopf->addWidget(m_diensteCsv);
    kopf->addWidget(m_pdf);

    m_leer->setObjectName(QStringLiteral("leerText"));
    m_leer->setWordWrap(true);
    m_leer->setAlignment(Qt::AlignCenter);

    // Overview: the four figures, the allowance, the chart.
    auto* ueberblick = new QWidget(m_reiter);
    auto* zahlen = new QHBoxLayout;
    zahlen->setSpacing(10);
    // The order must match the constants (Verguetung, Kilometer and so on) by which zeige picks a
    // tile from m_kacheln. The same position also makes the object names, such as kachel0 and
    // zahl0 for the first tile.
    const QStringList titel{QStringLiteral("Diensteinsätze"), QStringLiteral("Stunden"),
                            QStringLiteral("Vergütung"), QStringLiteral("Kilometer"),
                            QStringLiteral("Fahrtkosten")};
    for (int i = 0; i < titel.size(); ++i) {
        auto* kachel = new ZahlKachel(titel[i], ueberblick);
        kachel->setObjectName(QStringLiteral("kachel%1").arg(i));
        kachel->wertLabel()->setObjectName(QStringLiteral("zahl%1").arg(i));
        // The pay tile alone also holds the button that leads to the hourly rate; zeige shows it
        // only while no pay can be worked out.
        if (i == Verguetung) {
            m_stundensatz->setObjectName(QStringLiteral("stundensatzButton"));
            m_stundensatz->setToolTip(QStringLiteral("Den Stundensatz in den persönlichen Daten eintragen"));
            connect(m_stundensatz, &QPushButton::clicked, this, &JahresuebersichtSeite::benutzerOeffnen);
            kachel->fuegeHinzu(m_stundensatz);
        }
        // Equal stretch shares the width evenly. When zeige hides the tile for travel costs, the
        // other tiles take over its share.
        zahlen->addWidget(kachel, 1);
        m_kacheln << kachel;
    }
    m_freibetragText->setObjectName(QStringLiteral("freibetragText"));
    m_freibetragText->setWordWrap(true);
    m_balken->setObjectName(QStringLiteral("freibetragBalken"));
    m_balken->setAccessibleName(QStringLiteral("Anteil am Übungsleiterfreibetrag"));
    // The bar counts in thousandths of the allowance, so a share of 0.457 stands at 457.
    m_balken->setRange(0, 1000);
    m_balken->setTextVisible(false);
    m_balken->setFixedHeight(14);
    m_ueberschritten->setObjectName(QStringLiteral("ueberschrittenText"));
    m_ueberschritten->setWordWrap(true);
    QFont fett = m_ueberschritten->font();
    fett.setBold(true);
    m_ueberschritten->setFont(fett);

    auto* ueberblickLayout = new QVBoxLayout(ueberblick);
    ueberblickLayout->setContentsMargins(10, 12, 10, 10);
    ueberblickLayout->setSpacing(8);
    ueberblickLayout->addLayout(zahlen);
    m_undarstellbar->setObjectName(QStringLiteral("undarstellbarHinweis"));
    m_undarstellbar->setWordWrap(true);
    // Stays hidden until zeige has a text for it, so it takes no room in the layout.
    m_undarstellbar->setVisible(false);
    ueberblickLayout->addWidget(m_undarstellbar);
    ueberblickLayout->addSpacing(4);
    ueberblickLayout->addWidget(m_freibetragText);
    ueberblickLayout->addWidget(m_balken);
    ueberblickLayout->addWidget(m_ueberschritten);
    // The chart is the only part of this page with a stretch, so it takes the height the others
    // leave.
    ueberblickLayout->addWidget(m_diagramm, 1);
    m_diagramm->setMinimumHeight(160);

    // The view sees the months through the sorting proxy: a row number from the view is one in the
    // sorted order, not one of m_monate.
    m_sortierung->setSourceModel(m_monate);
    // Rows are compared by what the model returns for SortierRolle, not by the displayed text; as
    // text, "10" would stand before "9".
    m_sortierung->setSortRole(MonatsModell::SortierRolle);
    m_monatsTabelle->setModel(m_sortierung);
    m_monatsTabelle->setSortingEnabled(true);
    // Switching sorting on sorts at once by the header's current column. Column -1 undoes that, so
    // the rows stand in the model's own order until a heading is clicked.
    m_monatsTabelle->sortByColumn(-1, Qt::AscendingOrder);
    m_monatsTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes after setModel, since a mode for a single column needs the column to exist, and after
    // the call for all columns, which would overwrite it.
    m_monatsTabelle->horizontalHeader()->setSectionResizeMode(MonatsModell::Dienstgeber,
                                                              QHeaderView::Stretch);

    m_fahrtenTabelle->setModel(m_fahrten);
    // Widths from the header and a sample, not from every one of many rows.
    m_fahrtenTabelle->horizontalHeader()->setResizeContentsPrecision(50);
    m_fahrtenTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_fahrtenTabelle->horizontalHeader()->setStretchLastSection(false);
    // Art alone takes the spare width; the other columns can be dragged by hand. As above, this
    // has to follow setModel and the mode for all columns.
    m_fahrtenTabelle->horizontalHeader()->setSectionResizeMode(FahrtenModell::Art, QHeaderView::Stretch);
    m_fahrtenHinweis->setObjectName(QStringLiteral("fahrtenHinweis"));
    m_fahrtenHinweis->setWordWrap(true);
    m_fahrtenSumme->setObjectName(QStringLiteral("fahrtenSumme"));
    auto* fahrtenSeite = new QWidget(m_reiter);
    auto* fahrtenLayout = new QVBoxLayout(fahrtenSeite);
    fahrtenLayout->setContentsMargins(10, 10, 10, 10);
    fahrtenLayout->addWidget(m_fahrtenSumme);
    fahrtenLayout->addWidget(m_fahrtenHinweis);
    fahrtenLayout->addWidget(m_fahrtenTabelle, 1);

    auto* monateSeite = new QWidget(m_reiter);
    auto* monateLayout = new QVBoxLayout(monateSeite);
    monateLayout->setContentsMargins(10, 10, 10, 10);
    monateLayout->addWidget(m_monatsTabelle);

    m_reiter->setObjectName(QStringLiteral("reiter"));
    m_reiter->addTab(ueberblick, QStringLiteral("Überblick"));
    m_reiter->addTab(monateSeite, QStringLiteral("Dienstgeber und Monate"));
    m_reiter->addTab(fahrtenSeite, QStringLiteral("Fahrten"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(kopf);
    // m_leer and m_reiter have the same stretch, and _updateList shows exactly one of them, so the
    // visible one fills the space below the head row.
    layout->addWidget(m_leer, 1);
    layout->addWidget(m_reiter, 1);

    // Page Up goes one entry up the year box and Page Down one entry down. That agrees with the
    // box's tool-tip as long as ladeJahre puts the newest year first.
    for (auto [taste, schritt] : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, 1}}) {
        auto* kuerzel = new QShortcut(QKeySequence(taste), this);
        kuerzel->setContext(Qt::WidgetWithChildrenShortcut);
        // schritt is a structured binding, which a lambda cannot portably capture by name before
        // C++20; hence the copy s.
        connect(kuerzel, &QShortcut::activated, this, [this, s = schritt] { blaettern(s); });
    }
    // Tab goes as the screen reads: the year and its buttons, the page tabs,
    // then what the open page shows. The tab widget itself hands the focus
    // to its tabs; as a stop of its own it would lead Tab round in a circle
    // that leaves out the year and the buttons.
    m_reiter->setFocusPolicy(Qt::NoFocus);
    m_reiter->tabBar()->setFocusPolicy(Qt::TabFocus);
    // The list runs through the stops of all three tabs at once. Tab passes over hidden widgets,
    // so only those of the open tab are reached.
    setzeTabFolge({m_jahr, m_csv, m_diensteCsv, m_pdf, m_reiter->tabBar(), m_kacheln[Diensteinsaetze],
                   m_kacheln[Stunden], m_kacheln[Verguetung], m_stundensatz, m_kacheln[Kilometer],
                   m_kacheln[Fahrtkosten], m_diagramm, m_monatsTabelle, m_fahrtenTabelle});
    // Focus given to the page as a whole lands in the year box.
    setFocusProxy(m_jahr);
    // The user's hourly rate, the services and what they count for.
    zeigtDaten(Datenart::Benutzer | Datenart::Dienste | Datenart::Gemeinden | Datenart::Entgelte);
    m_fertig = true;
    _updateList();
}

JahresuebersichtSeite::~JahresuebersichtSeite() = default;

// Null for a position without a tile: with the five tiles, -1 and 5 both give null.
QLabel* JahresuebersichtSeite::zahl(int stelle) const
{
    return stelle >= 0 && stelle < m_kacheln.size() ? m_kacheln[stelle]->wertLabel() : nullptr;
}

// Reads the list of years anew and stays on the year shown if it is still there, else goes to the
// first. With 2023 on show and 2024 and 2022 in the new list, 2024 opens.
void JahresuebersichtSeite::_updateList()
{
    // Has to be read before m_u is replaced or dropped further down; 0 stands for no year so far.
    const int bisher = m_u ? m_u->jahr : 0;
    QList<int> jahre;
    try {
        if (gewaehlteBenutzerNr) {
            // Kept for zeigeJahr, so that a year is loaded from the same database the list of
            // years came from.
            m_datenbank = datenbank();
            jahre = JahresUebersicht::ladeJahre(m_datenbank, *gewaehlteBenutzerNr);
        }
    } catch (const Fehler& fehler) {
        // After a failure jahre is still empty, and the page takes the same path as for a user
        // without services.
        zeigeFehler(QStringLiteral("Die Jahresübersicht konnte nicht geladen werden."), fehler);
    }
    m_jahr->clear();
    for (int jahr : jahre)
        m_jahr->addItem(QString::number(jahr), jahr);
    const bool leer = jahre.isEmpty();
    // The list can be empty for two reasons, and the text tells them apart: a user without
    // services, or no user at all.
    m_leer->setText(gewaehlteBenutzerNr
                        ? QStringLiteral("Noch keine Diensteinsätze erfasst: die Übersicht zeigt "
                                         "jedes Jahr, sobald es einen Dienst enthält.")
                        : QStringLiteral("Es ist kein Benutzer ausgewählt."));
    m_leer->setVisible(leer);
    m_reiter->setVisible(!leer);
    m_jahr->setEnabled(!leer);
    m_pdf->setEnabled(!leer);
    m_csv->setEnabled(!leer);
    m_diensteCsv->setEnabled(!leer);
    if (leer) {
        // Dropping the overview makes speichern and benutzerOeffnen return at once, so neither
        // works on a year that is no longer shown.
        m_u.reset();
        return;
    }
    // first() needs a list that is not empty, which the return above ensures.
    zeigeJahr(jahre.contains(bisher) ? bisher : jahre.first());
}

// Loads one year and shows it. The year box, the paging keys and _updateList all come through
// here, so m_u and the widgets change together.
void JahresuebersichtSeite::zeigeJahr(int jahr)
{
    if (!gewaehlteBenutzerNr)
        return;
    try {
        // The assignment happens only when lade has returned; a throw leaves the former overview
        // in m_u. The object is const because the trips model holds the same one: a reload puts a
        // new object in place instead of changing it under the view.
        m_u = std::make_shared<const JahresUebersicht>(
            JahresUebersicht::lade(m_datenbank, *gewaehlteBenutzerNr, jahr));
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Jahresübersicht konnte nicht geladen werden."), fehler);
        return;
    }
    // Brings the box in line for callers that did not go through it, such as blaettern.
    m_jahr->setCurrentIndex(m_jahr->findData(jahr));
    zeige();
}

// Does nothing at either end of the list. An empty box is covered too: its index is -1, so a step
// of 1 gives 0, which is not below a count of 0.
void JahresuebersichtSeite::blaettern(int schritt)
{
    const int neu = m_jahr->currentIndex() + schritt;
    if (neu >= 0 && neu < m_jahr->count())
        zeigeJahr(m_jahr->itemData(neu).toInt());
}

// Needs m_u to be set; zeigeJahr calls it right after a load. What depends on the year is shown or
// hidden anew each time, because the widgets still carry the state of the year before.
void JahresuebersichtSeite::zeige()
{
    const JahresUebersicht& u = *m_u;
    if (u.benutzer)
        setTitel(QStringLiteral("Jahresübersicht – ") + KurzText::anzeige(u.benutzer->name, KurzText::zeile));
    const auto verguetung = u.verguetung(u.gesamt);
    m_kacheln[Diensteinsaetze]->setWert(QString::number(u.gesamt.dienste));
    m_kacheln[Stunden]->setWert(JahresTexte::stunden(u.gesamt.stunden));
    if (verguetung)
        m_kacheln[Verguetung]->setWert(JahresTexte::euro(*verguetung));
    else
        m_kacheln[Verguetung]->setWert(QStringLiteral("Kein Stundensatz hinterlegt"), true);
    m_kacheln[Verguetung]->setErlaeuterung(JahresTexte::freibetrag(u));
    m_stundensatz->setVisible(!verguetung);
    m_kacheln[Kilometer]->setWert(JahresTexte::km(u.gesamt.km));
    m_kacheln[Fahrtkosten]->setWert(JahresTexte::euro(u.gesamt.fahrtkosten));
    // The tile and the column in both tables follow the same flag, so travel costs appear in all
    // three places or in none.
    m_kacheln[Fahrtkosten]->setVisible(u.mitFahrtkosten);
    m_monatsTabelle->setColumnHidden(MonatsModell::Fahrtkosten, !u.mitFahrtkosten);
    m_fahrtenTabelle->setColumnHidden(FahrtenModell::Fahrtkosten, !u.mitFahrtkosten);

    m_freibetragText->setText(JahresTexte::freibetrag(u));
    // The share is limited to 0 to 1 first, because a progress bar ignores values outside its
    // range. Adding 0.5 before the cut to int rounds: 0.4567 gives 456.7, then 457.2, then 457. A
    // share of 1.3 gives a full bar of 1000.
    m_balken->setValue(int(std::clamp(u.freibetragAnteil().value_or(0.0), 0.0, 1.0) * 1000.0 + 0.5));
    // The order of the test matters: verguetung may be read only when it holds a value.
    m_balken->setVisible(verguetung && JahresTexte::einheiten(*verguetung, 2));
    const QString hinweis = JahresTexte::undarstellbarHinweis(u);
    m_undarstellbar->setText(hinweis);
    m_undarstellbar->setVisible(!hinweis.isEmpty());
    const QString ueber = JahresTexte::ueberschritten(u);
    m_ueberschritten->setText(ueber);
    m_ueberschritten->setVisible(!ueber.isEmpty());
    // The colours depend on the share of the year just loaded, so they are worked out after every
    // load and not only when the palette changes.
    freibetragFarben();

    m_diagramm->setUebersicht(u);
    m_monate->setUebersicht(u);
    // Takes the pointer, not the reference: the trips model reads from the object whenever the
    // view asks for a cell, and so shares in owning it.
    m_fahrten->setUebersicht(m_u);
    m_fahrtenSumme->setText(
        QStringLiteral("%1 in %2: %3 km")
            .arg(JahresTexte::dienste(u.gesamt.dienste))
            .arg(u.jahr)
            .arg(JahresTexte::km(u.gesamt.km)) +
        (u.mitFahrtkosten
             ? QStringLiteral(", ") + JahresTexte::euro(u.gesamt.fahrtkosten) + QStringLiteral(" Fahrtkosten")
             : QString()));
    m_fahrtenHinweis->setText(JahresTexte::keineZahl(u.keineZahl));
    m_fahrtenHinweis->setVisible(u.keineZahl > 0);
    // Interactive columns do not follow their contents by themselves, so they are fitted after
    // every load; a width dragged by hand lasts until then. Art is left out because it stretches.
    m_fahrtenTabelle->resizeColumnToContents(FahrtenModell::Datum);
    m_fahrtenTabelle->resizeColumnToContents(FahrtenModell::Dienstgeber);
    m_fahrtenTabelle->resizeColumnToContents(FahrtenModell::Kilometer);
    m_fahrtenTabelle->resizeColumnToContents(FahrtenModell::Fahrtkosten);
}

// Green within the allowance, amber above 90 %, red above it; the colours
// keep their contrast on the light and the dark window alike.
void JahresuebersichtSeite::freibetragFarben()
{
    const bool dunkel = KontrastFarben::istDunkel(palette());
    const double anteil = m_u ? m_u->freibetragAnteil().value_or(0.0) : 0.0;
    // Red goes by the same text zeige puts under the bar, so the bar is red just when that message
    // shows.
    const bool ueber = m_u && !JahresTexte::ueberschritten(*m_u).isEmpty();
    const QColor gruen = dunkel ? QColor(0x66, 0xbb, 0x6a) : QColor(0x2e, 0x7d, 0x32);
    const QColor bernstein = dunkel ? QColor(0xff, 0xb3, 0x00) : QColor(0xe6, 0x8a, 0x00);
    const QColor rot = dunkel ? QColor(0xef, 0x53, 0x50) : QColor(0xc6, 0x28, 0x28);
    // ueber is asked first, and the bound itself still counts as green: a share of 0.9 gives
    // green, 0.95 amber.
    const QColor farbe = ueber ? rot : anteil > 0.9 ? bernstein : gruen;
    // Changes a copy of the bar's own palette, so the other colour roles stay as they are.
    QPalette p = m_balken->palette();
    p.setColor(QPalette::Highlight, farbe);
    m_balken->setPalette(p);
    // The level is also kept as a property, so it can be read without comparing colours.
    m_balken->setProperty("stufe", ueber ? "rot" : anteil > 0.9 ? "bernstein" : "gruen");
    QPalette t = m_ueberschritten->palette();
    t.setColor(QPalette::WindowText, rot);
    m_ueberschritten->setPalette(t);
    // The model only stores the colour. During a load its reset, which comes later in zeige, makes
    // the view draw with it.
    m_fahrten->setWarnFarbe(rot);
}

void JahresuebersichtSeite::changeEvent(QEvent* event)
{
    Seite::changeEvent(event);
    // Such an event can arrive while the constructor is still at work; m_fertig keeps it away from
    // members that are not set yet. The palettes set in freibetragFarben belong to child widgets,
    // which get the event themselves, so this does not call itself in a circle.
    if (event->type() == QEvent::PaletteChange && m_fertig)
        freibetragFarben();
}

// Opens the form for the user of the overview on show. Both variables are set before the route
// opens, so they are in place when the form is built.
void JahresuebersichtSeite::benutzerOeffnen()
{
    if (!m_u || !m_u->benutzer)
        return;
    bearbeiteBenutzerNr = m_u->benutzer->benutzerId;
    bearbeitePruefung = m_u->benutzer->pruefung;
    oeffneRoute(Route::benutzerBearbeiten);
}

void JahresuebersichtSeite::speichernAlsPdf()
{
    speichern(Datei::Pdf);
}

void JahresuebersichtSeite::speichernAlsCsv()
{
    speichern(Datei::Csv);
}

void JahresuebersichtSeite::speichernDiensteAlsCsv()
{
    speichern(Datei::DiensteCsv);
}

// All three kinds of file go the same way: the bytes are built in full from the overview on show,
// and only then does the dialog ask for a name. If building them throws, no dialog appears.
void JahresuebersichtSeite::speichern(Datei datei)
{
    if (!m_u)
        return;
    const bool pdf = datei == Datei::Pdf;
    // Stands outside the try block because the message in the catch block names the kind of file
    // too.
    const QString art = pdf ? QStringLiteral("PDF") : QStringLiteral("CSV");
    try {
        const QByteArray bytes = pdf                          ? JahresPdf::dokument(*m_u)
                                 : datei == Datei::DiensteCsv ? JahresCsv::dienste(*m_u)
                                                              : JahresCsv::text(*m_u);
        // For 2024 the suggested names are jahresuebersicht_2024.pdf, jahresuebersicht_2024.csv
        // and dienste_2024.csv; the different stem keeps the two CSV files apart.
        const QString name = QStringLiteral("%1_%2.%3")
                                 .arg(datei == Datei::DiensteCsv ? QStringLiteral("dienste")
                                                                 : QStringLiteral("jahresuebersicht"))
                                 .arg(m_u->jahr)
                                 .arg(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
        const auto pfad =
            Plattform::saveFileDialog().save(this, QStringLiteral("Dateinamen auswählen:"), name, bytes);
        // No path counts as a cancelled dialog and gets only a short notice; a failure arrives as
        // Fehler in the catch block instead.
        if (!pfad) {
            _showSnackBar(QStringLiteral("Abbruch"));
            return;
        }
        _showSnackBar(art + QStringLiteral("-Datei in ") + QDir::toNativeSeparators(*pfad) +
                      QStringLiteral(" gespeichert."));
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die %1-Datei wurde nicht erstellt.").arg(art), fehler);
    }
}
