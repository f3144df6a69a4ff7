/*
 * Shows the backups of the database as a list and lets the user restore one, make a new one or
 * open their folder. File work goes through imHintergrund(): a detached thread does the reading or
 * writing and returns a second function, which the screen's thread then runs to update the
 * widgets. m_auftrag names the one job whose answer still counts; starting another or destroying
 * the page drops the earlier answer. The flags m_liestNoch, m_stelltHer and m_sichert record what
 * is under way and lock the buttons. Both a backup and a failed restore end in _updateList(),
 * which reads the list again.
 */
#include "screens/datensicherungen/datensicherungen_seite.h"

#include "bausteine/datum_text.h"
#include "bausteine/hervorgehobener_button.h"
#include "bausteine/zahl_text.h"
#include "daten/datensicherung.h"
#include "dialoge/frage_dialog.h"
#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "plattform/plattform.h"
#include "shell/navigator.h"
#include "vars_und_consts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// The values are column indexes of m_liste; setColumnCount(3) and the loop over unreadable rows in
// zeigeListe() have to grow with them.
enum Spalte { DatumSpalte = 0, GroesseSpalte = 1, DiensteSpalte = 2 };

QString leerSatz()
{
    return QStringLiteral(
        "Noch keine Datensicherung vorhanden. Tavik-Dienste legt beim Start und beim Beenden eine an, "
        "sobald Daten erfasst oder geändert wurden.");
}

// Only exactly 1 takes the singular, so 0 gives "0 Diensteinsätze".
QString anzahlText(qint64 anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Diensteinsatz")
                       : QStringLiteral("%1 Diensteinsätze").arg(zahlText(anzahl));
}

} // namespace

// One piece of work on the files, off the screen's thread (a backup is a
// file from outside). The thread may outlive the screen: it answers only
// while seite is set, and the screen clears it when it goes or starts anew.
struct DatensicherungenSeite::Auftrag {
    // Guards seite, which the screen's thread clears while the worker reads it. The page and the
    // worker share ownership of the Auftrag, so the mutex outlives whichever of them ends first.
    std::mutex sperre;
    DatensicherungenSeite* seite = nullptr;
};

// Runs arbeit on a new thread and the function it returns on the screen's thread. arbeit must work
// on its own copies and leave the page's members and widgets alone, since the page may be gone by
// then; only the returned function may use them.
void DatensicherungenSeite::imHintergrund(std::function<std::function<void()>()> arbeit)
{
    // One job at a time: the previous one may still finish its work, but its answer is no longer
    // delivered.
    abbestellen();
    auto auftrag = std::make_shared<Auftrag>();
    // Needs no lock yet, because the thread that shares the Auftrag starts further down.
    auftrag->seite = this;
    m_auftrag = auftrag;
    // A plain thread that nobody waits for: closing the window ends the
    // process even while a file is still being read.
    std::thread([auftrag, arbeit = std::move(arbeit)] {
        // Runs before the lock is taken, so abbestellen() waits at most for the short posting step
        // below and not for a slow file.
        const std::function<void()> dann = arbeit();
        // Held while the answer is posted: the destructor has to get this lock in abbestellen()
        // first, so the page cannot vanish between the test of seite and invokeMethod. Once
        // posted, the call has the page as its context object, and Qt discards it if the page is
        // destroyed.
        const std::lock_guard<std::mutex> sperre(auftrag->sperre);
        if (DatensicherungenSeite* seite = auftrag->seite)
            QMetaObject::invokeMethod(
                seite,
                [seite, auftrag, dann] {
                    // An answer may already sit in the event queue when a newer job starts;
                    // clearing seite comes too late for it. Comparing the Auftrag catches that
                    // case.
                    if (seite->m_auftrag != auftrag)
                        return;
                    // Cleared before dann() runs, because dann() may start the next job through
                    // _updateList() and so set m_auftrag anew.
                    seite->m_auftrag.reset();
                    dann();
                },
                Qt::QueuedConnection);
    }).detach();
}

// Cuts the running job off from the page without stopping its thread. Does nothing when no job is
// pending, so it may be called repeatedly.
void DatensicherungenSeite::abbestellen()
{
    if (m_auftrag) {
        const std::lock_guard<std::mutex> sperre(m_auftrag->sperre);
        m_auftrag->seite = nullptr;
    }
    m_auftrag.reset();
}

DatensicherungenSeite::DatensicherungenSeite(QWidget* parent)
    : Seite(parent)
    , m_ordnerText(new QLabel(this))
    , m_leer(new QLabel(this))
    , m_liste(new QTreeWidget(this))
    , m_wiederherstellen(new HervorgehobenerButton(QStringLiteral("Wiederherstellen"), this))
    , m_ordnerOeffnen(new QPushButton(QStringLiteral("Ordner öffnen"), this))
    , m_jetztSichern(new QPushButton(QStringLiteral("Jetzt sichern"), this))
{
    setObjectName(QStringLiteral("datensicherungenSeite"));

    auto* erklaerung = new QLabel(
        QStringLiteral("Tavik-Dienste sichert die Daten bei jedem Start und beim Beenden, wenn sie sich "
                       "seit der letzten Sicherung geändert haben. Aufbewahrt werden die Sicherungen der "
                       "letzten %1 Tage, "
                       "die erste jedes Monats ein Jahr lang und immer die %2 neuesten.")
            .arg(Datensicherung::tageVoll)
            .arg(Datensicherung::immerBehalten),
        this);
    erklaerung->setObjectName(QStringLiteral("erklaerung"));
    erklaerung->setWordWrap(true);

    m_ordnerText->setObjectName(QStringLiteral("ordnerText"));
    m_ordnerText->setWordWrap(true);
    // Otherwise QLabel would guess the format, and a folder name containing markup could be shown
    // as rich text.
    m_ordnerText->setTextFormat(Qt::PlainText);
    m_ordnerText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ordnerText->setForegroundRole(QPalette::PlaceholderText);

    m_leer->setObjectName(QStringLiteral("leerText"));
    m_leer->setWordWrap(true);
    m_leer->setText(leerSatz());

    m_liste->setObjectName(QStringLiteral("sicherungsListe"));
    m_liste->setAccessibleName(QStringLiteral("Datensicherungen"));
    m_liste->setColumnCount(3);
    m_liste->setHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Größe"), QStringLiteral("Diensteinsätze")});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAlternatingRowColors(true);
    // Restoring works on exactly one backup, the current row that gewaehlt() looks up.
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionResizeMode(DatumSpalte, QHeaderView::Stretch);
    m_liste->header()->setSectionResizeMode(GroesseSpalte, QHeaderView::ResizeToContents);
    m_liste->header()->setSectionResizeMode(DiensteSpalte, QHeaderView::ResizeToContents);
    m_liste->header()->setSectionsMovable(false);
    // Enter and a double click restore, after the question.
    connect(m_liste, &QTreeWidget::activated, this, [this] { wiederherstellen(); });
    // Moving to an unreadable row has to disable the restore button, and moving off it to enable
    // it again.
    connect(m_liste, &QTreeWidget::currentItemChanged, this, [this] { auswahlGeaendert(); });

    m_wiederherstellen->setObjectName(QStringLiteral("sicherungWiederherstellen"));
    m_wiederherstellen->setToolTip(QStringLiteral("Die gewählte Sicherung wiederherstellen (Eingabetaste)"));
    connect(m_wiederherstellen, &QPushButton::clicked, this, [this] { wiederherstellen(); });
    m_ordnerOeffnen->setObjectName(QStringLiteral("ordnerOeffnen"));
    m_ordnerOeffnen->setToolTip(QStringLiteral("Den Ordner der Datensicherungen im Dateimanager zeigen"));
    connect(m_ordnerOeffnen, &QPushButton::clicked, this, [this] { ordnerOeffnen(); });
    m_jetztSichern->setObjectName(QStringLiteral("jetztSichern"));
    m_jetztSichern->setToolTip(QStringLiteral("Den jetzigen Stand der Daten sofort sichern"));
    connect(m_jetztSichern, &QPushButton::clicked, this, [this] { jetztSichern(); });
    for (QPushButton* knopf :
         {static_cast<QPushButton*>(m_wiederherstellen), m_ordnerOeffnen, m_jetztSichern})
        knopf->setMinimumHeight(36);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_ordnerOeffnen);
    knoepfe->addWidget(m_jetztSichern);
    knoepfe->addStretch();
    knoepfe->addWidget(m_wiederherstellen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(erklaerung);
    layout->addWidget(m_ordnerText);
    // Without backups the note takes the list's room, so the texts stay at the top.
    layout->addWidget(m_leer, 1, Qt::AlignTop);
    layout->addWidget(m_liste, 1);
    layout->addLayout(knoepfe);

    // Focus given to the page lands in the list, so arrow keys and Enter work at once.
    setFocusProxy(m_liste);
    // A Fehler here leaves m_ordner or m_schema empty. The page still opens, and _updateList(),
    // knoepfeAnpassen() and jetztSichern() treat the empty value as "no backups possible".
    try {
        m_datenbank = datenbank();
        m_ordner = Datensicherung::ordnerFuer(m_datenbank);
        m_schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
        m_ordnerText->setText(QStringLiteral("Ordner: ") + QDir::toNativeSeparators(m_ordner));
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Der Ordner der Datensicherungen ist nicht bekannt."), fehler);
    }
    _updateList();
}

// Uses steps of 1024: 1023 gives "1023 Bytes", 1536 is 1.5 KB and is rounded to "2 KB", 1572864
// gives "1,5 MB".
QString DatensicherungenSeite::groesseText(qint64 bytes)
{
    // Fixed to German so that the decimal comma matches the German texts whatever the system's
    // locale is.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if (bytes < 1024)
        return QStringLiteral("%1 Bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(deutsch.toString(qRound64(double(bytes) / 1024)));
    return QStringLiteral("%1 MB").arg(deutsch.toString(double(bytes) / (1024 * 1024), 'f', 1));
}

// Returns one text per entry in the same order; zeigeListe() and wiederherstellen() use the
// entry's index to find its text.
QStringList DatensicherungenSeite::datumTexte(const QList<SicherungsEintrag>& eintraege)
{
    // Several of one day are told apart by the time they were made, as long
    // as every file's time still lies on that day and no two say the same
    // minute (a copied folder gives them all the copy's time); else by their
    // place in the day.
    const auto zeit = [](const SicherungsEintrag& e) {
        // An empty text marks a time that cannot be used. A backup of 3 March whose file was
        // changed on 5 March gives one, and the whole day then falls back to numbers.
        return e.geaendert.isValid() && e.geaendert.date() == e.datum
                   ? DatumText::skeleton(e.geaendert, QStringLiteral("Hm"))
                   : QString();
    };
    QHash<QDate, QStringList> zeitenDesTages;
    for (const SicherungsEintrag& e : eintraege)
        if (e.mehrereAmTag)
            zeitenDesTages[e.datum] << zeit(e);
    // Decides for a whole day, so its rows never mix times and numbers. Times 08:15 and 17:40 make
    // a set of two from a list of two and are shown; 08:15 twice makes a set of one, and the rows
    // read "(1. Sicherung)" and so on, by each entry's nummer.
    const auto zeitenUnterscheiden = [&zeitenDesTages](const QDate& tag) {
        const QStringList& zeiten = zeitenDesTages[tag];
        return !zeiten.contains(QString()) &&
               QSet<QString>(zeiten.begin(), zeiten.end()).size() == zeiten.size();
    };
    QStringList texte;
    for (const SicherungsEintrag& e : eintraege) {
        const QString tag = DatumText::skeleton(e.datum, QStringLiteral("yMMMMd"));
        if (!e.mehrereAmTag)
            texte << tag;
        else if (zeitenUnterscheiden(e.datum))
            texte << QStringLiteral("%1, %2 Uhr").arg(tag, zeit(e));
        else
            texte << QStringLiteral("%1 (%2. Sicherung)").arg(tag).arg(e.nummer);
    }
    return texte;
}

DatensicherungenSeite::~DatensicherungenSeite()
{
    // Has to happen while the members still exist: afterwards the worker finds seite empty and
    // posts nothing to the destroyed page.
    abbestellen();
}

void DatensicherungenSeite::_updateList()
{
    // A restore under way reads the list again once it has answered.
    if (m_stelltHer)
        return;
    // Also needed ahead of the early return below, so that a late answer cannot overwrite the
    // empty list.
    abbestellen();
    if (m_ordner.isEmpty() || m_schema.isEmpty()) {
        zeigeListe({}, false);
        return;
    }
    // Locks the buttons until zeigeListe() clears it; the entries on show may be out of date by
    // then.
    m_liestNoch = true;
    knoepfeAnpassen();
    // Only a page without rows shows the reading note. On a later reading the old rows stay
    // visible until the new ones arrive, which avoids flicker.
    if (m_eintraege.isEmpty()) {
        m_leer->setText(QStringLiteral("Die Datensicherungen werden gelesen …"));
        m_leer->setVisible(true);
        m_liste->setVisible(false);
    }
    // The Datensicherung and the folder are copied into the lambda on the screen's thread, so the
    // worker reads no members of the page. The captured this is used only in the returned
    // function.
    imHintergrund([this, sicherung = Datensicherung(m_datenbank, m_ordner, m_schema),
                   ordner = m_ordner]() -> std::function<void()> {
        QList<SicherungsEintrag> eintraege;
        QString fehler;
        try {
            eintraege = sicherung.liste();
        } catch (const Fehler& f) {
            // The detail is preferred as the more exact text; the error shown below is built anew
            // with its own headline and carries this text as its detail.
            fehler = f.detail().isEmpty() ? f.meldung() : f.detail();
        } catch (const std::exception& e) {
            fehler = QString::fromLocal8Bit(e.what());
        }
        // Asked on the worker too, since even this test can be slow on a network drive.
        const bool ordnerDa = QFileInfo(ordner).isDir();
        return [this, eintraege, fehler, ordnerDa] {
            // The list comes first even after an error: with no entries it becomes empty, and
            // m_liestNoch is cleared so that the buttons are usable again.
            zeigeListe(eintraege, ordnerDa);
            if (!fehler.isEmpty())
                zeigeFehler(QStringLiteral("Die Datensicherungen konnten nicht gelesen werden."),
                            Fehler(Fehler::Art::Sonstiges, QString(), fehler));
        };
    });
}

// Replaces entries, texts and rows together. Row i of m_liste belongs to m_eintraege[i] and
// m_datumTexte[i]; sorting the widget by itself would break this link, on which gewaehlt() relies.
void DatensicherungenSeite::zeigeListe(const QList<SicherungsEintrag>& eintraege, bool ordnerDa)
{
    m_liestNoch = false;
    m_eintraege = eintraege;
    m_datumTexte = datumTexte(m_eintraege);
    m_liste->clear();
    m_leer->setText(leerSatz());
    QTreeWidgetItem* vorwahl = nullptr;
    for (qsizetype i = 0; i < m_eintraege.size(); ++i) {
        const SicherungsEintrag& e = m_eintraege.at(i);
        auto* zeile = new QTreeWidgetItem(m_liste);
        QString datum = m_datumTexte.at(i);
        if (e.vorWiederherstellung)
            datum += QStringLiteral(" (vor einer Wiederherstellung)");
        zeile->setText(DatumSpalte, datum);
        zeile->setText(GroesseSpalte, groesseText(e.groesse));
        zeile->setTextAlignment(GroesseSpalte, Qt::AlignRight | Qt::AlignVCenter);
        // Shows the file name for readable backups; on unreadable ones the loop below replaces it
        // with the reason.
        zeile->setToolTip(DatumSpalte, e.name);
        // Rows with room to aim at; all rows are as high as the first.
        zeile->setSizeHint(DatumSpalte, QSize(0, m_liste->fontMetrics().height() + 14));
        // dienste is empty when the file could not be read as a database. A count of 0 is a value
        // like any other, so such a backup stays restorable.
        if (e.dienste) {
            zeile->setText(DiensteSpalte, anzahlText(*e.dienste));
            // Remembers the first readable row for the preselection, so a damaged file at the top
            // does not leave the restore button disabled.
            if (!vorwahl)
                vorwahl = zeile;
        } else {
            zeile->setText(DiensteSpalte, QStringLiteral("nicht lesbar"));
            const QString warum =
                QStringLiteral("Diese Datei lässt sich nicht als Datenbank von Tavik-Dienste lesen.");
            for (int spalte = 0; spalte < 3; ++spalte) {
                zeile->setToolTip(spalte, warum);
                zeile->setForeground(spalte, m_liste->palette().brush(QPalette::PlaceholderText));
            }
        }
    }
    const bool leer = m_eintraege.isEmpty();
    m_leer->setVisible(leer);
    m_liste->setVisible(!leer);
    // Follows the folder and not the list: an existing folder without backups can still be opened.
    m_ordnerOeffnen->setEnabled(ordnerDa);
    if (vorwahl)
        m_liste->setCurrentItem(vorwahl);
    else if (!leer)
        m_liste->setCurrentItem(m_liste->topLevelItem(0));
    // Called directly as well, because the current row need not have changed, for instance when
    // the list is empty, while m_liestNoch has.
    auswahlGeaendert();
    emit listeGelesen();
}

// Returns a pointer into m_eintraege, valid only until the list is replaced. Without a current row
// the index is -1 and the result is nullptr.
const SicherungsEintrag* DatensicherungenSeite::gewaehlt() const
{
    const int zeile = m_liste->indexOfTopLevelItem(m_liste->currentItem());
    return zeile >= 0 && zeile < m_eintraege.size() ? &m_eintraege.at(zeile) : nullptr;
}

void DatensicherungenSeite::auswahlGeaendert()
{
    knoepfeAnpassen();
}

void DatensicherungenSeite::knoepfeAnpassen()
{
    const SicherungsEintrag* e = gewaehlt();
    // Reading, restoring and backing up exclude each other as far as the buttons go.
    const bool frei = !m_liestNoch && !m_stelltHer && !m_sichert;
    m_wiederherstellen->setEnabled(frei && e && e->dienste);
    m_jetztSichern->setEnabled(frei && !m_ordner.isEmpty() && !m_schema.isEmpty());
}

// Checked at each showing, as the navigator's depth is not settled when the page is built. At
// depth 1, or without a navigator, the button stays hidden; from depth 2 on it appears.
void DatensicherungenSeite::showEvent(QShowEvent* event)
{
    // On the start page of a damaged file this screen is the only one: what
    // it would back up there is the damage.
    m_jetztSichern->setVisible(navigator() && navigator()->tiefe() > 1);
    Seite::showEvent(event);
}

void DatensicherungenSeite::jetztSichern()
{
    // The same conditions as for the button in knoepfeAnpassen(), checked again for calls that do
    // not come from it.
    if (m_liestNoch || m_stelltHer || m_sichert || m_ordner.isEmpty() || m_schema.isEmpty())
        return;
    m_sichert = true;
    knoepfeAnpassen();
    imHintergrund([this, sicherung = Datensicherung(m_datenbank, m_ordner,
                                                    m_schema)]() mutable -> std::function<void()> {
        // Taken once, so that the backup and the clean-up use the same day even when midnight
        // passes between them.
        const QDate heute = QDate::currentDate();
        try {
            // An empty result means that nothing has changed since the newest backup; the message
            // below depends on it. The clean-up runs in either case.
            const QString neu = sicherung.sichereWennGeaendert(heute);
            sicherung.aufraeumen(heute);
            return [this, neu] {
                // Cleared on success and on failure alike, or the buttons would stay locked. They
                // open only after the new reading that _updateList() starts.
                m_sichert = false;
                _updateList();
                _showSnackBar(neu.isEmpty()
                                  ? QStringLiteral("Keine neue Datensicherung nötig: die neueste hält "
                                                   "schon den jetzigen Stand.")
                                  : QStringLiteral("Gesichert als „%1“.").arg(QFileInfo(neu).fileName()));
            };
        } catch (const Fehler& fehler) {
            // The error is copied into the answer, because messages may be shown only on the
            // screen's thread.
            return [this, fehler] {
                m_sichert = false;
                _updateList();
                zeigeFehler(QStringLiteral("Die Datensicherung ist fehlgeschlagen."), fehler);
            };
        }
    });
}

void DatensicherungenSeite::wiederherstellen()
{
    const SicherungsEintrag* gewaehlterEintrag = gewaehlt();
    if (!gewaehlterEintrag || m_liestNoch || m_stelltHer)
        return;
    // The list is read again below: the entry must outlive it.
    const SicherungsEintrag e = *gewaehlterEintrag;
    // The pointer's distance from the start of m_eintraege is the row's index: the third entry
    // gives 2. This has to be worked out before the list can be replaced.
    const QString datum = m_datumTexte.at(gewaehlterEintrag - m_eintraege.constData());
    // Enter and a double click get here even while the button is disabled, so an unreadable backup
    // has to be turned away here as well.
    if (!e.dienste) {
        _showSnackBar(QStringLiteral("Die Sicherung vom %1 lässt sich nicht lesen und kann nicht "
                                     "wiederhergestellt werden.")
                          .arg(datum));
        return;
    }
    if (!frageDialog(this, QStringLiteral("wiederherstellenDialog"),
                     QStringLiteral("Sicherung vom %1 wiederherstellen?").arg(datum),
                     QStringLiteral("Die Daten von Tavik-Dienste werden durch den Stand dieser Sicherung "
                                    "ersetzt (%1). Der jetzige Stand wird vorher als eigene Sicherung "
                                    "abgelegt.")
                         .arg(anzahlText(*e.dienste)),
                     {QStringLiteral("Abbruch"), QStringLiteral("abbruchButton"),
                      QStringLiteral("Wiederherstellen"), QStringLiteral("wiederherstellenButton")}))
        return;

    // The backup is checked and read again: a file from outside, off the
    // screen's thread. The screen stays until the answer comes.
    m_stelltHer = true;
    // Keeps the selection and the Enter key quiet during the restore. Both ways out,
    // wiederhergestellt() and the error answer below, have to enable the list again.
    m_liste->setEnabled(false);
    auswahlGeaendert();
    _showSnackBar(QStringLiteral("Die Sicherung vom %1 wird wiederhergestellt …").arg(datum));
    imHintergrund([this, sicherung = Datensicherung(m_datenbank, m_ordner, m_schema), e,
                   datum]() mutable -> std::function<void()> {
        try {
            // Returns the path of the backup made of the previous state, or an empty text when
            // there is none to name.
            const QString vorher = sicherung.stelleWiederHer(e.pfad, QDate::currentDate());
            return [this, vorher, datum] { wiederhergestellt(datum, vorher); };
        } catch (const Fehler& fehler) {
            return [this, fehler, datum] {
                // Has to precede _updateList(), which returns at once while m_stelltHer is set.
                m_stelltHer = false;
                m_liste->setEnabled(true);
                _updateList();
                zeigeFehler(QStringLiteral("Die Sicherung vom %1 wurde nicht wiederhergestellt; die jetzigen "
                                           "Daten sind unverändert.")
                                .arg(datum),
                            fehler);
            };
        }
    });
}

void DatensicherungenSeite::wiederhergestellt(const QString& datum, const QString& vorher)
{
    // Reset before the navigator spreads the news; otherwise _updateList() would ignore the
    // request to read again and darfVerlassen() would still refuse.
    m_stelltHer = false;
    m_liste->setEnabled(true);
    QString meldung = QStringLiteral("Die Sicherung vom %1 wurde wiederhergestellt.").arg(datum);
    // The sentence about the previous state is left out when no file was made for it.
    if (!vorher.isEmpty())
        meldung += QStringLiteral(" Der vorherige Stand liegt als „%1“ bei den Datensicherungen.")
                       .arg(QFileInfo(vorher).fileName());
    // Every screen, this one included, loaded the data that are gone now.
    navigator()->datenGewechselt(meldung);
}

// Only a restore holds the user here. A reading or a backup does not: if the page goes, its thread
// works on and the answer is dropped.
bool DatensicherungenSeite::darfVerlassen()
{
    // The restore ends by telling every screen of the new data; leaving now
    // would leave no one to tell.
    if (m_stelltHer)
        _showSnackBar(QStringLiteral("Bitte warten, bis die Wiederherstellung abgeschlossen ist."));
    return !m_stelltHer;
}

void DatensicherungenSeite::ordnerOeffnen()
{
    // The default launcher of Plattform returns false, so a host that registered none shows this
    // message too.
    if (!Plattform::urlLauncher().launch(QUrl::fromLocalFile(m_ordner)))
        _showSnackBar(QStringLiteral("Der Ordner „%1“ ließ sich nicht öffnen.")
                          .arg(QDir::toNativeSeparators(m_ordner)));
}
