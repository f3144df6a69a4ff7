/*
 * Drives a side menu through calls, keys and clicks, and checks what a user would notice: its
 * place, the selected entry, where the focus goes and which signals arrive. The menu tests start
 * from the shown window that init makes, get a closed menu from baue and open it with oeffnen.
 * Opening starts a slide, so tests that depend on the panel's place poll its x before they go on.
 * List rows and entry ids are two different numberings here, because the divider takes a row but
 * has no id.
 */
#include "bausteine/seiten_menue.h"
#include "bausteine/symbol_icon.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// A window with a button that holds the focus, and over it a menu whose
// entries are those of the start menu: three, a divider, two that are not yet
// available, and one more.
class TestSeitenMenue : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no test inherits
    // a size, focus or menu from another.
    void init()
    {
        m_fenster = std::make_unique<QWidget>();
        m_fenster->resize(800, 600);
        m_knopf = new QPushButton(QStringLiteral("Menü"), m_fenster.get());
        (new QVBoxLayout(m_fenster.get()))->addWidget(m_knopf);
        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenster.get()));
        // The button has to hold the focus before a menu opens, since closing is expected to give
        // the focus back to it.
        m_fenster->activateWindow();
        m_knopf->setFocus();
    }

    // This runs after a failed check too. QCOMPARE and QVERIFY leave the test function at once, so
    // a test could not rely on cleaning up at its own end. The menu is a child of the window and
    // goes with it.
    void cleanup() { m_fenster.reset(); }

    void oeffnetUeberDemElternteil_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("links") << true;
        QTest::newRow("rechts") << false;
    }

    void oeffnetUeberDemElternteil()
    {
        QFETCH(bool, links);
        SeitenMenue* menue = baue(links ? SeitenMenue::Seite::Links : SeitenMenue::Seite::Rechts);
        QVERIFY(!menue->isVisible());
        QSignalSpy geoeffnet(menue, &SeitenMenue::geoeffnet);
        menue->oeffnen();
        QVERIFY(menue->istOffen());
        // Read without an event loop in between, so the signal has to come from within oeffnen,
        // and only once.
        QCOMPARE(geoeffnet.size(), 1);
        // The menu covers the whole window, not just the strip of its panel; that is how it can
        // receive a click beside the panel.
        QCOMPARE(menue->geometry(), m_fenster->rect());
        QCOMPARE(menue->panel()->width(), SeitenMenue::breite);
        // On the right the panel's right edge meets the window's, so at first x is 800 minus the
        // panel width.
        const int ziel = links ? 0 : m_fenster->width() - SeitenMenue::breite;
        QTRY_COMPARE(menue->panel()->x(), ziel);
        QVERIFY(menue->liste()->hasFocus());
        QCOMPARE(menue->ausgewaehlt(), 0);
        QCOMPARE(menue->fussText(), QStringLiteral("Version: 1.1.0 Beta"));

        // It follows the parent's size.
        m_fenster->resize(900, 500);
        QTRY_COMPARE(menue->geometry(), m_fenster->rect());
        // The slide is over by now, so the panel should move together with the menu: x and height
        // are read at once, not polled.
        QCOMPARE(menue->panel()->x(), links ? 0 : 900 - SeitenMenue::breite);
        QCOMPARE(menue->panel()->height(), 500);
    }

    // The window is resized while the menu is still sliding in: it must come
    // to rest at the new edge, not where the old width had it.
    void groesseAendertSichWaehrendDesOeffnens()
    {
        SeitenMenue* menue = baue(SeitenMenue::Seite::Rechts);
        auto* animation = menue->findChild<QPropertyAnimation*>();
        QVERIFY(animation);
        menue->oeffnen();
        // Makes sure the resize really falls into the slide; on a menu already at rest the test
        // would prove nothing.
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        m_fenster->resize(900, 500);
        QTRY_COMPARE(menue->geometry(), m_fenster->rect());
        // The place is read only once the animation has stopped. An end value left over from the
        // old width would put the panel 100 pixels short of the new edge.
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(menue->panel()->x(), 900 - SeitenMenue::breite);
    }

    // The arrows also stop on an entry that is not available, which a
    // screen reader reads as such; nothing chooses it.
    void pfeiltastenHaltenAuchAmGesperrten()
    {
        SeitenMenue* menue = baue(SeitenMenue::Seite::Links);
        menue->oeffnen();
        QListWidget* liste = menue->liste();
        QSignalSpy gewaehlt(menue, &SeitenMenue::gewaehlt);
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(menue->ausgewaehlt(), 2);
        QTest::keyClick(liste, Qt::Key_Down); // over the divider
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("Einstellungen"));
        // The list's current item and the menu's selection differ here: an unavailable entry can
        // be current, but ausgewaehlt then gives -1 instead of its id 3.
        QCOMPARE(menue->ausgewaehlt(), -1);
        QAccessibleInterface* eintrag = QAccessible::queryAccessibleInterface(liste)->focusChild();
        QVERIFY(eintrag);
        QCOMPARE(eintrag->text(QAccessible::Name), QStringLiteral("Einstellungen"));
        QCOMPARE(eintrag->text(QAccessible::Description), QStringLiteral("Noch nicht verfügbar"));
        QTest::keyClick(liste, Qt::Key_Return);
        QTest::keyClick(liste, Qt::Key_Space);
        QCOMPARE(gewaehlt.size(), 0);
        // From "Einstellungen" one step leads to "Heller/Dunkler Modus" and the next to "Info",
        // which has id 5 but sits in row 6.
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(menue->ausgewaehlt(), 5);
        QTest::keyClick(liste, Qt::Key_Down); // the last stays
        QCOMPARE(menue->ausgewaehlt(), 5);
        QTest::keyClick(liste, Qt::Key_Up);
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("Heller/Dunkler Modus"));
        QTest::keyClick(liste, Qt::Key_End);
        QCOMPARE(menue->ausgewaehlt(), 5);
        QTest::keyClick(liste, Qt::Key_Home);
        QCOMPARE(menue->ausgewaehlt(), 0);
        QCOMPARE(gewaehlt.size(), 0);

        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Return);
        QTest::keyClick(liste, Qt::Key_End);
        QTest::keyClick(liste, Qt::Key_Space);
        QCOMPARE(gewaehlt.size(), 2);
        // The first index picks the emission, the second its argument. Down from id 0 and Return
        // gave 1, End and Space gave 5.
        QCOMPARE(gewaehlt.at(0).at(0).toInt(), 1);
        QCOMPARE(gewaehlt.at(1).at(0).toInt(), 5);
        // Choosing leaves the closing to the caller (one entry opens over the menu).
        QVERIFY(menue->istOffen());
    }

    void mausWaehltNurFreigegebenes()
    {
        SeitenMenue* menue = baue(SeitenMenue::Seite::Links);
        menue->oeffnen();
        QTRY_COMPARE(menue->panel()->x(), 0);
        QSignalSpy gewaehlt(menue, &SeitenMenue::gewaehlt);
        QListWidget* liste = menue->liste();
        // Takes a list row, not an entry id: the divider is row 3, so "Einstellungen" with id 3 is
        // row 4. The click goes to the viewport because visualItemRect gives viewport coordinates.
        const auto klick = [&](int zeile) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(zeile)).center());
        };
        klick(4); // "Einstellungen", not available
        klick(3); // the divider
        QCOMPARE(gewaehlt.size(), 0);
        // Above the divider row and id are still the same, so row 2 reports id 2.
        klick(2);
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.at(0).at(0).toInt(), 2);
        QCOMPARE(menue->ausgewaehlt(), 2);
    }

    void escapeUndKlickDanebenSchliessen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Klick daneben") << "klick";
        QTest::newRow("Aufruf") << "aufruf";
    }

    void escapeUndKlickDanebenSchliessen()
    {
        QFETCH(QString, weg);
        SeitenMenue* menue = baue(SeitenMenue::Seite::Links);
        QSignalSpy geschlossen(menue, &SeitenMenue::geschlossen);
        menue->oeffnen();
        // The clicks below go by position, so the panel must be at rest first. From x 0 it reaches
        // to breite - 1: a click at breite - 5 hits it, one at 600 is meant to miss it.
        QTRY_COMPARE(menue->panel()->x(), 0);

        // A click on the panel itself leaves it open.
        QTest::mouseClick(menue, Qt::LeftButton, {}, QPoint(SeitenMenue::breite - 5, 590));
        QVERIFY(menue->istOffen());

        if (weg == "escape")
            QTest::keyClick(menue->liste(), Qt::Key_Escape);
        else if (weg == "klick")
            QTest::mouseClick(menue, Qt::LeftButton, {}, QPoint(600, 300));
        else
            menue->schliessen();
        // Closing has two stages: istOffen turns false at once, while the widget stays visible
        // until the panel has slid out. Signal count, focus and final x are therefore read after
        // the wait for isVisible.
        QVERIFY(!menue->istOffen());
        QTRY_VERIFY(!menue->isVisible());
        QCOMPARE(geschlossen.size(), 1);
        QVERIFY(m_knopf->hasFocus());
        QCOMPARE(menue->panel()->x(), -SeitenMenue::breite);
    }

    void tabBleibtImMenue()
    {
        SeitenMenue* menue = baue(SeitenMenue::Seite::Links);
        auto* kopf = new QPushButton(QStringLiteral("Kopf"));
        // Replaces the label from baue with a head that can take the focus. Tab then has two
        // stops, head and list, and must go round between them without reaching the button behind
        // the menu.
        menue->setKopf(kopf);
        menue->oeffnen();
        QTest::keyClick(menue->liste(), Qt::Key_Tab);
        QVERIFY(kopf->hasFocus());
        QTest::keyClick(kopf, Qt::Key_Tab);
        QVERIFY(menue->liste()->hasFocus());
    }

    // The drawn symbols of the entries take the palette's text colour when they
    // are shown, so a theme switch recolours them.
    void symbolFolgtDerPalette()
    {
        // Made once, before the palette changes, so the colours can only be right if they are
        // chosen when the pixmap is drawn.
        const QIcon symbol = SymbolIcon::icon(Symbol::Person);
        const QPalette vorher = QApplication::palette();
        for (const QColor& text : {QColor(Qt::black), QColor(0xececec)}) {
            QPalette palette = vorher;
            palette.setColor(QPalette::WindowText, text);
            palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8a8a8a));
            QApplication::setPalette(palette);
            for (const auto& [modus, farbe] :
                 {std::pair{QIcon::Normal, text}, {QIcon::Disabled, QColor(0x8a8a8a)}}) {
                // Smoothed edges are partly transparent and mix no exact colour, so only a fully
                // opaque pixel counts. One in the expected colour is enough and ends both loops.
                const QImage bild = symbol.pixmap(QSize(96, 96), 1.0, modus).toImage();
                bool gefunden = false;
                for (int y = 0; y < bild.height() && !gefunden; ++y)
                    for (int x = 0; x < bild.width() && !gefunden; ++x)
                        gefunden = bild.pixelColor(x, y).alpha() == 255 &&
                                   bild.pixelColor(x, y).rgb() == farbe.rgb();
                QVERIFY2(gefunden, qPrintable(farbe.name()));
            }
        }
        QApplication::setPalette(vorher);
    }

private:
    // Returns the menu closed and owned by the window, so callers must not delete it. Ids run on
    // across the divider, and a final false marks an entry as not available.
    SeitenMenue* baue(SeitenMenue::Seite seite)
    {
        auto* menue = new SeitenMenue(seite, m_fenster.get());
        menue->setKopf(new QLabel(QStringLiteral("Kopf")));
        const QIcon symbol = SymbolIcon::icon(Symbol::Person);
        menue->fuegeEintragHinzu(0, symbol, QStringLiteral("Persönliche Daten"));
        menue->fuegeEintragHinzu(1, symbol, QStringLiteral("Dienststelle(n) verwalten"));
        menue->fuegeEintragHinzu(2, symbol, QStringLiteral("Vergütungstabelle festlegen"));
        menue->fuegeTrennerHinzu();
        menue->fuegeEintragHinzu(3, symbol, QStringLiteral("Einstellungen"), false);
        menue->fuegeEintragHinzu(4, symbol, QStringLiteral("Heller/Dunkler Modus"), false);
        menue->fuegeEintragHinzu(5, symbol, QStringLiteral("Info"));
        menue->setFussText(QStringLiteral("Version: 1.1.0 Beta"));
        return menue;
    }

    // Owns the button and the menus. m_knopf is a plain pointer into this tree and valid only
    // between init and cleanup.
    std::unique_ptr<QWidget> m_fenster;
    QPushButton* m_knopf = nullptr;
};

QTEST_MAIN(TestSeitenMenue)
#include "test_seiten_menue.moc"
