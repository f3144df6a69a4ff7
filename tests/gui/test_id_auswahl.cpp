/*
 * Tests the IdAuswahl drop-down, which ties each text to an id, with the keyboard, the mouse and
 * the wheel. init() builds a new scrolling page for each test with the drop-down and a line edit
 * on it, and cleanup() deletes them again. Tests fill the list with setEintraege(), choose by
 * waehleId() or by user input, and then compare the chosen id with what a signal spy recorded. The
 * difference between the two ways runs through the tests: only a choice by the user may emit
 * idGewaehlt.
 */
#include "bausteine/id_auswahl.h"
#include "bausteine/kontrast_farben.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/treffer_liste.h"
#include "rad_drehen.h"
#include "shell/kontrast_stil.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

using OptionalId = std::optional<qint64>;
// Lets the id recorded by a QSignalSpy, which keeps arguments as QVariant, be read back with
// value<OptionalId>().
Q_DECLARE_METATYPE(OptionalId)

namespace {

const QColor gruen(0x4c, 0xaf, 0x50);
// Too long for the 220 pixels that init() gives the drop-down, so it has to be shortened there.
const QString langerText =
    QStringLiteral("A | Hauptgottesdienst mit Taufe und anschließendem Empfang im Gemeindehaus, 3,0h");

QList<IdAuswahl::Eintrag> dreiEintraege()
{
    // The ids differ from the row numbers 0 to 2, so mixing up the two would show. The entries
    // cover no colour, a colour, and a long text with a colour.
    return {{10, QStringLiteral("Anna Berger"), std::nullopt},
            {20, QStringLiteral("Bernd Claußen"), gruen},
            {35, langerText, QColor(0x21, 0x96, 0xf3)}};
}

// Some of the standard pay rates, in the catalogue's order.
QList<IdAuswahl::Eintrag> verguetungen()
{
    QList<IdAuswahl::Eintrag> eintraege;
    // Counted up before use, so the ids run from 1 to 11 in the order of the texts: 3 is the "B"
    // rate, 7 the funeral of more than 45 minutes and 11 "St. Petri". Inserting a text shifts the
    // ids that the tests expect.
    qint64 id = 0;
    for (const char* text :
         {"A | Hauptgottesdienst mit Abendmahl", "A | Hauptgottesdienst mit Taufe",
          "B | Hauptgottesdienst ohne Abendmahl", "D | Taufe bis 30 Min.", "D | Beerdigung bis 30 Min.",
          "D | Beerdigung mehr als 30 Min.", "D | Beerdigung mehr als 45 Min.",
          "D | Beerdigung mehr als 60 Min.", "U | Übezeit", "St. Marien", "St. Petri"})
        eintraege.append({++id, QString::fromUtf8(text), std::nullopt});
    return eintraege;
}

// How many pixels of the image are close to farbe.
int pixelIn(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // The differences of the three channels are added up, and a sum below 40 counts as
            // close, which also catches slightly blended edges of letters. A pixel that is off by
            // 10 in each channel has a sum of 30 and counts; one off by 20, 10 and 10 reaches 40
            // and does not.
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                    std::abs(c.blue() - farbe.blue()) <
                40)
                ++anzahl;
        }
    }
    return anzahl;
}

} // namespace

// The drop-down on a scrolling page beside a line edit that can hold the focus.
class TestIdAuswahl : public QObject {
    Q_OBJECT

private slots:
    // Drawn in the program's own style: that of the platform (the native one
    // on Windows) never shows.
    void initTestCase() { QApplication::setStyle(new KontrastStil); }

    void init()
    {
        // The scroll area owns the content widget once setWidget() is called, and the content
        // widget owns the controls. Deleting m_seite therefore deletes them all.
        m_seite = std::make_unique<QScrollArea>();
        auto* inhalt = new QWidget;
        auto* layout = new QVBoxLayout(inhalt);
        m_auswahl = new IdAuswahl(inhalt);
        m_auswahl->setPlatzhalter(QStringLiteral("Benutzer auswählen"));
        m_auswahl->setFixedWidth(220);
        m_andere = new QLineEdit(inhalt);
        layout->addWidget(m_auswahl);
        layout->addWidget(m_andere);
        // Makes the content far higher than the window of 300 pixels. Without it the page could
        // not scroll and radNurMitFokus() would have nothing to measure.
        layout->addSpacing(2000);
        m_seite->setWidget(inhalt);
        m_seite->setWidgetResizable(true);
        m_seite->resize(400, 300);
        m_seite->show();
        // The tests grab pictures and move the focus, which needs a window that is really shown
        // and active.
        QVERIFY(QTest::qWaitForWindowExposed(m_seite.get()));
        m_seite->activateWindow();
    }

    // m_auswahl and m_andere point to deleted widgets from here until the next init().
    void cleanup() { m_seite.reset(); }

    void idsWerdenZugeordnet()
    {
        // Listening starts before the first entry is set, so the checks for size 0 cover every
        // call in this test: neither filling the list nor waehleId() may emit.
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->count(), 3);
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        QCOMPARE(m_auswahl->currentIndex(), -1);

        QVERIFY(m_auswahl->waehleId(35));
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(35));
        QCOMPARE(m_auswahl->currentText(), langerText);
        QCOMPARE(m_auswahl->toolTip(), langerText);
        // An unknown id is refused and also clears the choice. It does not fall back to the 35
        // chosen before.
        QVERIFY(!m_auswahl->waehleId(99));
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        QVERIFY(m_auswahl->waehleId(20));
        QCOMPARE(gewaehlt.size(), 0);

        // New entries keep a chosen id that is still there, and drop one that is gone.
        m_auswahl->setEintraege(
            {{5, QStringLiteral("Neu"), std::nullopt}, {20, QStringLiteral("B"), std::nullopt}});
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(20));
        // Only the entry with id 10 is left, so the chosen 20 has gone. The choice becomes empty
        // and does not jump to the remaining entry.
        m_auswahl->setEintraege(dreiEintraege().mid(0, 1));
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        m_auswahl->setEintraege({});
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        QCOMPARE(gewaehlt.size(), 0);
    }

    void nutzerWahlMeldetId()
    {
        m_auswahl->setEintraege(dreiEintraege());
        m_auswahl->waehleId(10);
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setFocus();
        // The box is closed, so the key moves the choice from 10 to the next row at once and
        // reports it.
        QTest::keyClick(m_auswahl, Qt::Key_Down);
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.at(0).at(0).value<OptionalId>(), OptionalId(20));

        // Through the open list, as with the mouse.
        m_auswahl->showPopup();
        QAbstractItemView* liste = m_auswahl->view();
        QTRY_VERIFY(liste->isVisible());
        // Making the row current only highlights it; Return then takes it and closes the list.
        liste->setCurrentIndex(liste->model()->index(2, 0));
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(gewaehlt.size(), 2);
        QCOMPARE(gewaehlt.at(1).at(0).value<OptionalId>(), OptionalId(35));
    }

    // Typed words narrow the entries to those that contain them all; Enter
    // takes the highlighted one, the box keeps the keyboard throughout.
    void getippteWoerterFinden()
    {
        m_auswahl->setEintraege(verguetungen());
        m_auswahl->waehleId(3);
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setFocus();
        // Matches the ids 5 to 8 although the texts are written with a capital letter. The chosen
        // id 3 is not among them, so the first hit is highlighted.
        QTest::keyClicks(m_auswahl, QStringLiteral("beerd"));
        QVERIFY(m_auswahl->sucht());
        QCOMPARE(m_auswahl->trefferAnzahl(), 4);
        QVERIFY(m_auswahl->trefferListe()->isVisible());
        QCOMPARE(m_auswahl->hervorgehobenerText(), QStringLiteral("D | Beerdigung bis 30 Min."));
        // The space separates two words, and an entry must contain both. Only id 7 has "45" in it.
        QTest::keyClicks(m_auswahl, QStringLiteral(" 45"));
        QCOMPARE(m_auswahl->suchtext(), QStringLiteral("beerd 45"));
        QCOMPARE(m_auswahl->trefferAnzahl(), 1);
        QCOMPARE(m_auswahl->hervorgehobeneId(), OptionalId(7));
        // Nothing is chosen before Enter.
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(3));
        QCOMPARE(QApplication::focusWidget(), m_auswahl);
        QTest::keyClick(m_auswahl, Qt::Key_Return);
        QVERIFY(!m_auswahl->sucht());
        QVERIFY(!m_auswahl->trefferListe()->isVisible());
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(7));
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.at(0).at(0).value<OptionalId>(), OptionalId(7));

        // A space types a space; Backspace takes a letter back, Down moves on.
        QTest::keyClicks(m_auswahl, QStringLiteral("St. Pe"));
        QCOMPARE(m_auswahl->trefferAnzahl(), 1);
        // Two steps back turn "St. Pe" into "St. ", which fits both churches again. The highlight
        // returns to the first hit.
        QTest::keyClick(m_auswahl, Qt::Key_Backspace);
        QTest::keyClick(m_auswahl, Qt::Key_Backspace);
        QCOMPARE(m_auswahl->suchtext(), QStringLiteral("St. "));
        QCOMPARE(m_auswahl->trefferAnzahl(), 2);
        QCOMPARE(m_auswahl->hervorgehobenerText(), QStringLiteral("St. Marien"));
        QTest::keyClick(m_auswahl, Qt::Key_Down);
        QCOMPARE(m_auswahl->hervorgehobenerText(), QStringLiteral("St. Petri"));
        // At the last hit Down stays where it is and does not start again at the top.
        QTest::keyClick(m_auswahl, Qt::Key_Down);
        QCOMPARE(m_auswahl->hervorgehobenerText(), QStringLiteral("St. Petri"));
        // Tab takes it and moves on.
        QTest::keyClick(m_auswahl, Qt::Key_Tab);
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(11));
        QCOMPARE(QApplication::focusWidget(), m_andere);

        // The same search from the open list: typing there searches too.
        m_auswahl->setFocus();
        m_auswahl->showPopup();
        QTRY_VERIFY(m_auswahl->view()->isVisible());
        // The key goes to the open list, which must close and pass the letter on, so that it
        // becomes the first one of the search.
        QTest::keyClick(m_auswahl->view(), Qt::Key_U);
        QTRY_VERIFY(!m_auswahl->view()->isVisible());
        QVERIFY(m_auswahl->sucht());
        QCOMPARE(m_auswahl->suchtext(), QStringLiteral("u"));
        // The choice is kept while it matches.
        QTest::keyClick(m_auswahl, Qt::Key_B);
        // The search text is now "ub" and still finds "Übezeit", so the umlaut counts as its plain
        // letter.
        QCOMPARE(m_auswahl->hervorgehobenerText(), QStringLiteral("U | Übezeit"));
        // The click must go to the viewport, because visualRect() is given in its coordinates. The
        // box has to keep the focus even when a hit is taken with the mouse.
        QTest::mouseClick(m_auswahl->trefferListe()->liste()->viewport(), Qt::LeftButton, {},
                          m_auswahl->trefferListe()
                              ->liste()
                              ->visualRect(m_auswahl->trefferListe()->liste()->currentIndex())
                              .center());
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(9));
        QVERIFY(!m_auswahl->sucht());
        QCOMPARE(QApplication::focusWidget(), m_auswahl);
    }

    // However a search ends without Enter, the choice stays as it was.
    void sucheOhneEnterAendertNichts_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Fokus woanders") << "fokus";
        QTest::newRow("Klick daneben") << "klick";
        QTest::newRow("nichts gefunden, Enter") << "leer";
    }

    void sucheOhneEnterAendertNichts()
    {
        QFETCH(QString, wie);
        m_auswahl->setEintraege(verguetungen());
        // The chosen entry does not contain "beerd", so the highlight is on another one. If that
        // were taken by mistake, the id would no longer be 2.
        m_auswahl->waehleId(2);
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setFocus();
        QTest::keyClicks(m_auswahl, wie == "leer" ? QStringLiteral("xyz") : QStringLiteral("beerd"));
        QVERIFY(m_auswahl->trefferListe()->isVisible());
        if (wie == "escape") {
            QTest::keyClick(m_auswahl, Qt::Key_Escape);
        } else if (wie == "fokus") {
            m_andere->setFocus();
        } else if (wie == "klick") {
            // The point lies in the empty space below the two controls but within the visible part
            // of the page, so no other widget takes the click.
            QTest::mouseClick(m_seite->widget(), Qt::LeftButton, {}, QPoint(5, 280));
        } else {
            // The list stays open without a hit and names the searched text in its footer. Enter
            // then has nothing to take and only ends the search.
            QCOMPARE(m_auswahl->trefferAnzahl(), 0);
            QVERIFY(m_auswahl->trefferListe()->fusszeile()->text().contains(QStringLiteral("„xyz“")));
            QTest::keyClick(m_auswahl, Qt::Key_Return);
        }
        QVERIFY(!m_auswahl->sucht());
        QTRY_VERIFY(!m_auswahl->trefferListe()->isVisible());
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(2));
        QCOMPARE(gewaehlt.size(), 0);
    }

    void farbeInListeUndImGeschlossenenFeld()
    {
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->itemData(1, Qt::ForegroundRole).value<QBrush>().color(), gruen);
        // An entry without a colour has no foreground value at all, so it is drawn in the normal
        // text colour.
        QVERIFY(!m_auswahl->itemData(0, Qt::ForegroundRole).isValid());

        // Painted in its colour, made readable on the field where it is too light.
        const QColor gemalt = KontrastFarben::lesbar(gruen, m_auswahl->palette().color(QPalette::Button));
        // The check uses the same background as the closed field. A ratio of 4.5 is the usual
        // minimum contrast for normal text.
        QVERIFY(KontrastFarben::verhaeltnis(gemalt, m_auswahl->palette().color(QPalette::Button)) >= 4.5);
        m_auswahl->waehleId(10);
        // Counts what is close to the colour even when an uncoloured entry is shown. The coloured
        // text must beat this number by more than 20 pixels, so a few stray ones cannot pass the
        // test.
        const int ohneFarbe = pixelIn(m_auswahl->grab().toImage(), gemalt);
        m_auswahl->waehleId(20);
        QCOMPARE(m_auswahl->gewaehlteFarbe(), std::optional<QColor>(gruen));
        const int mitFarbe = pixelIn(m_auswahl->grab().toImage(), gemalt);
        QVERIFY2(mitFarbe > ohneFarbe + 20,
                 qPrintable(QStringLiteral("%1 / %2").arg(mitFarbe).arg(ohneFarbe)));
    }

    void langeTexteWerdenGekuerzt()
    {
        m_auswahl->setEintraege(dreiEintraege());
        // The full text stays within reach as a tooltip when the list cuts it off on the right.
        QCOMPARE(m_auswahl->itemData(2, Qt::ToolTipRole).toString(), langerText);
        QCOMPARE(m_auswahl->view()->textElideMode(), Qt::ElideRight);
        // The form keeps its width whatever the texts.
        QVERIFY(m_auswahl->minimumSizeHint().width() < 220);

        m_auswahl->showPopup();
        // The view sits inside a popup window of its own, and it is that window whose width must
        // equal the field's and not grow with the longest text.
        QWidget* liste = m_auswahl->view()->window();
        QTRY_VERIFY(liste->isVisible());
        QCOMPARE(liste->width(), m_auswahl->width());
        m_auswahl->hidePopup();
    }

    void platzhalterOhneAuswahl()
    {
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->placeholderText(), QStringLiteral("Benutzer auswählen"));
        // The empty field is compared with a filled one as a picture, which shows that the
        // painting really changes and not just the property.
        const QImage leer = m_auswahl->grab().toImage();
        m_auswahl->waehleId(10);
        QVERIFY(m_auswahl->grab().toImage() != leer);
    }

    // The wheel over a control without the focus scrolls the page; with the
    // focus it turns the control.
    void radNurMitFokus_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("fokus");
        QTest::newRow("Auswahl ohne Fokus") << "auswahl" << false;
        QTest::newRow("Auswahl mit Fokus") << "auswahl" << true;
        QTest::newRow("Zahlenfeld ohne Fokus") << "zahl" << false;
        QTest::newRow("Zahlenfeld mit Fokus") << "zahl" << true;
    }

    void radNurMitFokus()
    {
        QFETCH(QString, art);
        QFETCH(bool, fokus);
        m_auswahl->setEintraege(dreiEintraege());
        m_auswahl->waehleId(10);
        auto* zahl = new QSpinBox(m_auswahl->parentWidget());
        // The value starts in the middle of the range, so a turn in either direction would change
        // it.
        zahl->setRange(0, 100);
        zahl->setValue(50);
        m_auswahl->parentWidget()->layout()->addWidget(zahl);
        // A form built from plain Qt widgets protects them in one step.
        RadSperre::schuetzeAlleUnter(m_seite->widget());
        QVERIFY(RadSperre::istGeschuetzt(zahl));
        // A spin box normally takes the focus from the wheel itself. With StrongFocus only Tab and
        // a click give it, so scrolling past cannot focus the field and then change it.
        QCOMPARE(zahl->focusPolicy(), Qt::StrongFocus);
        zahl->show();

        QWidget* ziel = art == "auswahl" ? static_cast<QWidget*>(m_auswahl) : zahl;
        if (fokus)
            ziel->setFocus();
        else
            m_andere->setFocus();
        QScrollBar* leiste = m_seite->verticalScrollBar();
        // For the spin box the wheel is turned over its inner line edit, since that is the widget
        // beneath the pointer in real use. The protection has to reach this child too.
        dreheRad(art == "auswahl" ? ziel : zahl->findChild<QLineEdit*>());

        const bool veraendert =
            art == "auswahl" ? m_auswahl->gewaehlteId() != OptionalId(10) : zahl->value() != 50;
        // One turn must do exactly one of two things: with the focus it changes the value and the
        // page stays put; without it the value stays and the page scrolls.
        QCOMPARE(veraendert, fokus);
        QCOMPARE(leiste->value() > 0, !fokus);
    }

private:
    // The only owner; the two pointers below refer to widgets inside this page and must not be
    // deleted on their own.
    std::unique_ptr<QScrollArea> m_seite;
    IdAuswahl* m_auswahl = nullptr;
    QLineEdit* m_andere = nullptr;
};

QTEST_MAIN(TestIdAuswahl)
#include "test_id_auswahl.moc"
