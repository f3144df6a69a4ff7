/*
 * Exercises a combo box that works with ids instead of rows, and the guard that keeps the mouse
 * wheel from turning controls by accident. init() builds a fresh scrolling page before a test
 * runs, and cleanup() tears it down, so no choice or scroll position carries over. The tests fill
 * the box from dreiEintraege(), choose by id, key press or open list, and compare the id, the
 * signals sent and the painted pixels. Focus matters throughout, so the window has to be exposed
 * and activated before a test body starts.
 */
#include "bausteine/id_auswahl.h"
#include "bausteine/kontrast_farben.h"
#include "bausteine/rad_sperre.h"
#include "rad_drehen.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

using OptionalId = std::optional<qint64>;
// QSignalSpy stores signal arguments as QVariant; this declaration lets value<OptionalId>() take
// the id back out.
Q_DECLARE_METATYPE(OptionalId)

namespace {

const QColor gruen(0x4c, 0xaf, 0x50);
const QString langerText =
    QStringLiteral("A | Hauptgottesdienst mit Taufe und anschließendem Empfang im Gemeindehaus, 3,0h");

// The ids 10, 20 and 35 differ from the rows 0, 1 and 2, so mixing up id and row fails a
// comparison. The entries also cover no colour, a colour, and a colour with a text too long for
// the field.
QList<IdAuswahl::Eintrag> dreiEintraege()
{
    return {{10, QStringLiteral("Anna Berger"), std::nullopt},
            {20, QStringLiteral("Bernd Claußen"), gruen},
            {35, langerText, QColor(0x21, 0x96, 0xf3)}};
}

// How many pixels of the image are close to farbe.
int pixelIn(const QImage& bild, const QColor& farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Close means that the three channel differences add up to less than 40, which lets
            // slightly blended text edges count. For gruen (76, 175, 80), a pixel (86, 185, 90)
            // differs by 30 and counts; (90, 189, 94) differs by 42 and does not.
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
    void init()
    {
        // The scroll area takes over inhalt in setWidget(), and inhalt owns the box and the line
        // edit. Resetting m_seite therefore deletes them all.
        m_seite = std::make_unique<QScrollArea>();
        auto* inhalt = new QWidget;
        auto* layout = new QVBoxLayout(inhalt);
        m_auswahl = new IdAuswahl(inhalt);
        m_auswahl->setPlatzhalter(QStringLiteral("Benutzer auswählen"));
        m_auswahl->setFixedWidth(220);
        m_andere = new QLineEdit(inhalt);
        layout->addWidget(m_auswahl);
        layout->addWidget(m_andere);
        // Makes the content much taller than the 300 pixel window, so that the page has something
        // to scroll.
        layout->addSpacing(2000);
        m_seite->setWidget(inhalt);
        m_seite->setWidgetResizable(true);
        m_seite->resize(400, 300);
        m_seite->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_seite.get()));
        // setFocus() gives a widget the keyboard focus only while its window is active.
        m_seite->activateWindow();
    }

    // Leaves m_auswahl and m_andere dangling until the next init() sets them again.
    void cleanup() { m_seite.reset(); }

    void idsWerdenZugeordnet()
    {
        // Set up before the first call, so the counts of 0 below cover filling and choosing by
        // code: neither may report an id.
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->count(), 3);
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        QCOMPARE(m_auswahl->currentIndex(), -1);

        QVERIFY(m_auswahl->waehleId(35));
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(35));
        QCOMPARE(m_auswahl->currentText(), langerText);
        QCOMPARE(m_auswahl->toolTip(), langerText);
        // An unknown id does more than return false: it also clears the earlier choice of 35.
        QVERIFY(!m_auswahl->waehleId(99));
        QCOMPARE(m_auswahl->gewaehlteId(), std::nullopt);
        QVERIFY(m_auswahl->waehleId(20));
        QCOMPARE(gewaehlt.size(), 0);

        // New entries keep a chosen id that is still there, and drop one that is gone.
        m_auswahl->setEintraege(
            {{5, QStringLiteral("Neu"), std::nullopt}, {20, QStringLiteral("B"), std::nullopt}});
        QCOMPARE(m_auswahl->gewaehlteId(), OptionalId(20));
        // Keeps only the entry with id 10, so the chosen 20 is gone.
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
        // The spy starts after waehleId(10), and the Down key then moves from row 0 to row 1,
        // which has to give exactly one signal with id 20.
        QSignalSpy gewaehlt(m_auswahl, &IdAuswahl::idGewaehlt);
        m_auswahl->setFocus();
        QTest::keyClick(m_auswahl, Qt::Key_Down);
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.at(0).at(0).value<OptionalId>(), OptionalId(20));

        // Through the open list, as with the mouse.
        m_auswahl->showPopup();
        QAbstractItemView* liste = m_auswahl->view();
        QTRY_VERIFY(liste->isVisible());
        // Row 2 holds id 35. Return commits the row, and both steps together may add just one
        // signal.
        liste->setCurrentIndex(liste->model()->index(2, 0));
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(gewaehlt.size(), 2);
        QCOMPARE(gewaehlt.at(1).at(0).value<OptionalId>(), OptionalId(35));
    }

    void farbeInListeUndImGeschlossenenFeld()
    {
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->itemData(1, Qt::ForegroundRole).value<QBrush>().color(), gruen);
        QVERIFY(!m_auswahl->itemData(0, Qt::ForegroundRole).isValid());

        // Painted in its colour, made readable on the field where it is too light.
        const QColor gemalt = KontrastFarben::lesbar(gruen, m_auswahl->palette().color(QPalette::Button));
        QVERIFY(KontrastFarben::verhaeltnis(gemalt, m_auswahl->palette().color(QPalette::Button)) >= 4.5);
        m_auswahl->waehleId(10);
        // Count first with an uncoloured entry, since some pixels may be close to the colour
        // anyway. The coloured entry must then beat that count by more than 20, so 5 against 26
        // passes and 5 against 25 fails.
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
        QCOMPARE(m_auswahl->itemData(2, Qt::ToolTipRole).toString(), langerText);
        QCOMPARE(m_auswahl->view()->textElideMode(), Qt::ElideRight);
        // The form keeps its width whatever the texts.
        QVERIFY(m_auswahl->minimumSizeHint().width() < 220);

        m_auswahl->showPopup();
        // The view sits inside the popup's own window, and it is that window whose width must
        // match the field.
        QWidget* liste = m_auswahl->view()->window();
        QTRY_VERIFY(liste->isVisible());
        QCOMPARE(liste->width(), m_auswahl->width());
        m_auswahl->hidePopup();
    }

    void platzhalterOhneAuswahl()
    {
        m_auswahl->setEintraege(dreiEintraege());
        QCOMPARE(m_auswahl->placeholderText(), QStringLiteral("Benutzer auswählen"));
        const QImage leer = m_auswahl->grab().toImage();
        m_auswahl->waehleId(10);
        QVERIFY(m_auswahl->grab().toImage() != leer);
    }

    // The wheel over a control without the focus scrolls the page; with the
    // focus it turns the control.
    void radNurMitFokus_data()
    {
        QTest::addColumn<QString>("art");
        // Serves as input and as expected result: with the focus the control changes, without it
        // the page scrolls.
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
        // Lands below the 2000 pixel gap and so outside the visible part; the wheel event is
        // therefore sent straight to the widget. The page's content owns it, and it goes away in
        // cleanup().
        auto* zahl = new QSpinBox(m_auswahl->parentWidget());
        zahl->setRange(0, 100);
        zahl->setValue(50);
        m_auswahl->parentWidget()->layout()->addWidget(zahl);
        // A form built from plain Qt widgets protects them in one step.
        RadSperre::schuetzeAlleUnter(m_seite->widget());
        QVERIFY(RadSperre::istGeschuetzt(zahl));
        // A QSpinBox starts with Qt::WheelFocus, where the wheel itself would fetch the focus and
        // defeat the rule.
        QCOMPARE(zahl->focusPolicy(), Qt::StrongFocus);
        // A child added to a visible parent is not shown at once, and a hidden widget cannot take
        // the focus yet.
        zahl->show();

        QWidget* ziel = art == "auswahl" ? static_cast<QWidget*>(m_auswahl) : zahl;
        if (fokus)
            ziel->setFocus();
        else
            m_andere->setFocus();
        QScrollBar* leiste = m_seite->verticalScrollBar();
        // In a spin box the mouse is normally over the inner line edit, so the wheel event starts
        // there.
        dreheRad(art == "auswahl" ? ziel : zahl->findChild<QLineEdit*>());

        const bool veraendert =
            art == "auswahl" ? m_auswahl->gewaehlteId() != OptionalId(10) : zahl->value() != 50;
        // One turn must have one effect: with the focus the value changes and the bar stays at 0,
        // without it the value stays and the bar moves down.
        QCOMPARE(veraendert, fokus);
        QCOMPARE(leiste->value() > 0, !fokus);
    }

private:
    std::unique_ptr<QScrollArea> m_seite;
    IdAuswahl* m_auswahl = nullptr;
    QLineEdit* m_andere = nullptr;
};

QTEST_MAIN(TestIdAuswahl)
#include "test_id_auswahl.moc"
