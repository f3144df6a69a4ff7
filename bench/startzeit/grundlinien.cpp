// The yardsticks of the program's start, written the way a small Qt program
// would be written and with no code of the project:
//
//   startzeit-grundlinie leer          an empty main window
//   startzeit-grundlinie formular DIR  a window that shows what the home
//                                      screen shows, DIR holding tavikdienste.db
//
// The form: the banner picture with the title in its font and the two menu
// buttons, the three drop-downs with their labels, symbols and counters
// filled from the database, the two date fields with their calendar buttons,
// kilometres and remarks, the buttons and the count of the user's services;
// Fusion, the Qt translations and the program's two fonts, read from the
// project's asset folder. Each prints the wall-clock time of its first
// painted frame (see erstes_bild.h).
#include "erstes_bild.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <sqlite3.h>

namespace {

// TAVIK_ASSETS has to be a string literal set by the build, since it is joined with the slash at
// compile time.
QString asset(const char* pfad)
{
    return QStringLiteral(TAVIK_ASSETS "/") + QLatin1String(pfad);
}

// The rows of a statement, each as its texts.
QList<QStringList> zeilen(sqlite3* db, const char* sql)
{
    QList<QStringList> ergebnis;
    sqlite3_stmt* s = nullptr;
    // A statement that cannot be prepared gives an empty list, which callers cannot tell from a
    // table without rows.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
        return ergebnis;
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList zeile;
        // SQLite turns numbers into text here, so a flag of 1 arrives as "1", which auswahl()
        // compares with. A NULL column becomes an empty string.
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            zeile << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        ergebnis << zeile;
    }
    // Without this the later sqlite3_close() would refuse to close the connection, as a statement
    // would still be open.
    sqlite3_finalize(s);
    return ergebnis;
}

// Paints the picture so that it covers the whole banner, cropping what sticks out. The smooth
// scaling is costly, so its result is kept and made anew only when the needed size changes.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent)
        : QWidget(parent)
        , m_bild(asset("icon/kirchen_lindmoos.png"))
    {
        setFixedHeight(72);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The picture keeps its proportions and may exceed the widget: 2200 x 400 on a banner of
        // 1100 x 72 becomes 1100 x 200 and is drawn from y = -64, which shows its middle strip.
        const QSize groesse = m_bild.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        if (m_skaliert.size() != groesse)
            m_skaliert =
                QPixmap::fromImage(m_bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.drawPixmap((width() - groesse.width()) / 2, (height() - groesse.height()) / 2, m_skaliert);
    }

private:
    QImage m_bild;
    // Empty until the first paint, so that paint includes the scaling.
    QPixmap m_skaliert;
};

// A white symbol of three dots or three bars, as the banner's buttons show.
QToolButton* menueKnopf(bool punkte, QWidget* parent)
{
    QPixmap bild(48, 48);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dots are centred at y = 12, 24 and 36; the bars start at 11, 22 and 33 and are 4 high.
    // Both groups are thus centred on the 48-pixel canvas, which the icon size then reduces to 26.
    for (int i = 0; i < 3; ++i) {
        if (punkte)
            p.drawEllipse(QPointF(24, 12 + i * 12), 3.6, 3.6);
        else
            p.drawRoundedRect(QRectF(8, 11 + i * 11, 32, 4), 2, 2);
    }
    auto* knopf = new QToolButton(parent);
    // The drawing has to be complete here, because the icon takes its own copy of the pixmap.
    knopf->setIcon(QIcon(bild));
    knopf->setIconSize(QSize(26, 26));
    knopf->setAutoRaise(true);
    knopf->setFixedSize(44, 44);
    return knopf;
}

// A small line symbol in front of a field.
class Symbol : public QWidget {
public:
    explicit Symbol(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        p.drawEllipse(QRectF(7, 3, 10, 10));
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse, from y = 14 to 21: shoulders below the head.
        p.drawArc(QRectF(3, 14, 18, 14), 0, 180 * 16);
    }
};

// Works on a copy, so the caller's font stays as it is; 10 points become 8.8. The font must be
// sized in points, as pointSizeF() is -1 for one sized in pixels.
QFont kleiner(QFont f)
{
    f.setPointSizeF(f.pointSizeF() * 0.88);
    return f;
}

// Label, symbol, input and counter, as the home screen lays out a field.
QWidget* feld(const QString& text, QWidget* eingabe, const QString& zaehler, QWidget* parent)
{
    // Column 0 holds only the symbol, column 1 the label, the input and the counter below each
    // other, so the symbol sits level with the input. Adding the input to the grid makes the frame
    // its parent, whatever parent it was created with.
    auto* rahmen = new QWidget(parent);
    auto* grid = new QGridLayout(rahmen);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    auto* label = new QLabel(text, rahmen);
    label->setBuddy(eingabe);
    grid->addWidget(label, 0, 1);
    grid->addWidget(new Symbol(rahmen), 1, 0);
    eingabe->setMinimumHeight(32);
    grid->addWidget(eingabe, 1, 1);
    // Fields without a counter get no third row and so stay lower.
    if (!zaehler.isEmpty()) {
        auto* z = new QLabel(zaehler, rahmen);
        z->setFont(kleiner(z->font()));
        z->setForegroundRole(QPalette::PlaceholderText);
        grid->addWidget(z, 2, 1, Qt::AlignRight);
    }
    grid->setColumnStretch(1, 1);
    return rahmen;
}

// Fills a drop-down from one column of the rows. A row with "1" in standardSpalte is coloured and
// preselected; if several have it, all are coloured and the last is selected. With none, or with
// standardSpalte = -1, the first row is selected.
QComboBox* auswahl(const QList<QStringList>& zeilen, int textSpalte, int standardSpalte, const QColor& farbe,
                   QWidget* parent)
{
    auto* box = new QComboBox(parent);
    int gewaehlt = 0;
    for (const QStringList& z : zeilen) {
        box->addItem(z.value(textSpalte));
        if (standardSpalte >= 0 && z.value(standardSpalte) == QLatin1String("1")) {
            box->setItemData(box->count() - 1, farbe, Qt::ForegroundRole);
            gewaehlt = box->count() - 1;
        }
    }
    box->setCurrentIndex(gewaehlt);
    return box;
}

// Builds the text input, which takes all spare width, and a button whose calendar symbol is drawn
// here instead of being loaded.
QWidget* datumFeld(QWidget* parent)
{
    auto* feld = new QWidget(parent);
    auto* zeile = new QHBoxLayout(feld);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* eingabe = new QLineEdit(feld);
    eingabe->setPlaceholderText(QStringLiteral("tt.mm.jjjj hh:mm"));
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(feld->palette().color(QPalette::WindowText), 1.5));
    p.drawRoundedRect(QRectF(3, 5, 18, 16), 2, 2);
    p.drawLine(QPointF(3, 10), QPointF(21, 10));
    auto* kalender = new QToolButton(feld);
    kalender->setIcon(QIcon(bild));
    kalender->setAutoRaise(true);
    zeile->addWidget(eingabe, 1);
    zeile->addWidget(kalender);
    return feld;
}

QPushButton* farbig(const QString& text, const char* farbe, const char* schrift, QWidget* parent)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setMinimumHeight(38);
    // The two-string arg() replaces both places in one pass; %1 serves as background and as border
    // colour.
    knopf->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid %1;"
                                        " border-radius: 6px; padding: 6px 22px; font-weight: 600; }")
                             .arg(QLatin1String(farbe), QLatin1String(schrift)));
    return knopf;
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments are checked before QApplication is created, so a wrong call ends with code 2
    // without starting the window system.
    const QByteArray art = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (!(art == "leer" && argc == 2) && !(art == "formular" && argc == 3)) {
        std::fprintf(stderr, "usage: startzeit-grundlinie leer | formular DIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (art == "leer") {
        QMainWindow fenster;
        fenster.resize(1100, 780);
        fenster.show();
        // Runs once the event loop has started. zeigenUndEnden() queues itself again until the
        // window is exposed, and its quit() after the first frame is what makes exec() return.
        QTimer::singleShot(0, &fenster, [&] { zeigenUndEnden(fenster); });
        return app.exec();
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Has to come before the translator is loaded and the count is formatted, as both use the
    // default QLocale().
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator uebersetzung;
    if (uebersetzung.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&uebersetzung);
    const int titelSchrift = QFontDatabase::addApplicationFont(asset("fonts/Lobster-Regular.ttf"));
    // The returned id is not kept, since no widget here selects this font; loading it still counts
    // towards the measured start.
    QFontDatabase::addApplicationFont(asset("fonts/RobotoMono-Regular.ttf"));

    sqlite3* db = nullptr;
    // The argument arrives in the local encoding, while SQLite expects the file name in UTF-8.
    const QByteArray pfad =
        QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("tavikdienste.db")).toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    if (sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    const auto benutzer = zeilen(db, "SELECT * from Benutzer; ");
    const auto gemeinden = zeilen(db, "SELECT * from Gemeinde; ");
    const auto entgelte = zeilen(db, "SELECT * from EntgeltTabelle; ");
    const auto anzahl = zeilen(db, "SELECT count(benutzer_id) as anzahl FROM Dienste WHERE benutzer_id = 1");
    // The rows were copied into strings, so the connection can go before the window is built.
    sqlite3_close(db);

    QMainWindow fenster;
    fenster.resize(1100, 780);
    auto* seite = new QWidget;
    auto* seitenLayout = new QVBoxLayout(seite);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->setSpacing(0);

    auto* banner = new Banner(seite);
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(8, 4, 8, 4);
    auto* titel = new QLabel(QStringLiteral("Tavik - Dienste"), banner);
    // If the font could not be loaded, the family list is empty and value(0) gives an empty name,
    // so Qt picks a font itself.
    QFont schrift(QFontDatabase::applicationFontFamilies(titelSchrift).value(0));
    schrift.setPointSizeF(24);
    titel->setFont(schrift);
    titel->setAlignment(Qt::AlignCenter);
    QPalette weiss = titel->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    titel->setPalette(weiss);
    bannerLayout->addWidget(menueKnopf(false, banner));
    // The title takes all the width between two buttons of equal size, which keeps it centred in
    // the banner.
    bannerLayout->addWidget(titel, 1);
    bannerLayout->addWidget(menueKnopf(true, banner));
    seitenLayout->addWidget(banner);

    auto* formular = new QWidget;
    formular->setMaximumWidth(680);
    auto* f = new QVBoxLayout(formular);
    f->setContentsMargins(24, 20, 24, 24);
    f->setSpacing(10);
    // The numbers are column positions in SELECT *: 1 is the text shown, 17 the flag of the
    // default row, and 13 that flag for the employers. A change to the column order of the tables
    // has to be followed here.
    f->addWidget(feld(QStringLiteral("Benutzer"), auswahl(benutzer, 1, 17, QColor(0x4CAF50), formular),
                      QStringLiteral("∑ %1 Benutzer").arg(benutzer.size()), formular));
    f->addWidget(feld(QStringLiteral("Dienstgeber"), auswahl(gemeinden, 1, 13, QColor(0x2196F3), formular),
                      QStringLiteral("∑ %1 Dienstgeber").arg(gemeinden.size()), formular));
    QList<QStringList> entgeltTexte;
    // Joins columns 1 and 2 into a list of one column, for example "A | Andacht", because
    // auswahl() shows a single column.
    for (const QStringList& e : entgelte)
        entgeltTexte << QStringList{e.value(1) + QStringLiteral(" | ") + e.value(2)};
    f->addWidget(feld(QStringLiteral("Vergütungstabelle"), auswahl(entgeltTexte, 0, -1, {}, formular),
                      QStringLiteral("∑ %1 Pauschalvergütung").arg(entgelte.size()), formular));
    f->addWidget(feld(QStringLiteral("Dienstbeginn"), datumFeld(formular), {}, formular));
    f->addWidget(feld(QStringLiteral("Dienstende"), datumFeld(formular), {}, formular));
    // Taken from the first employer row; without employers both value() calls fall back to empty
    // values and the field stays empty.
    auto* km = new QLineEdit(gemeinden.value(0).value(4), formular);
    f->addWidget(feld(QStringLiteral("Entfernungskilometer"), km, {}, formular));
    auto* bemerkung = new QPlainTextEdit(formular);
    // Room for two lines of text: with a line spacing of 17 and a frame of 1 this gives 34 + 10 +
    // 2 = 46 pixels.
    bemerkung->setFixedHeight(2 * bemerkung->fontMetrics().lineSpacing() + 10 + 2 * bemerkung->frameWidth());
    f->addWidget(feld(QStringLiteral("Bemerkungen"), bemerkung, {}, formular));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(farbig(QStringLiteral("Speichern"), "#4CAF50", "white", formular));
    for (const QString& text :
         {QStringLiteral("Speichern und wiederholen …"), QStringLiteral("Zurücksetzen")}) {
        auto* knopf = new QPushButton(text, formular);
        // Widens these buttons beyond their natural size and gives them the minimum height of the
        // coloured ones.
        knopf->setMinimumSize(knopf->sizeHint().width() + 28, 38);
        knoepfe->addWidget(knopf);
    }
    f->addLayout(knoepfe);
    // The German default locale groups the digits, so 1234 is shown as 1.234. A failed count query
    // leaves an empty list and shows 0.
    f->addWidget(farbig(QStringLiteral("%1 Diensteinsätze verwalten.")
                            .arg(QLocale().toString(anzahl.value(0).value(0).toLongLong())),
                        "#E1BEE7", "black", formular));
    f->addStretch();

    auto* mitte = new QWidget;
    auto* mitteLayout = new QHBoxLayout(mitte);
    mitteLayout->setContentsMargins(0, 0, 0, 0);
    mitteLayout->addStretch(1);
    // The form takes nearly all the width until it reaches its maximum of 680; the rest is split
    // evenly. In a viewport of 1100 pixels, 210 remain on each side.
    mitteLayout->addWidget(formular, 100);
    mitteLayout->addStretch(1);
    auto* scroll = new QScrollArea(seite);
    scroll->setWidget(mitte);
    // Lets the content follow the width of the viewport; otherwise it would keep its own size and
    // the stretches beside the form could not centre it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    seitenLayout->addWidget(scroll, 1);

    fenster.setCentralWidget(seite);
    fenster.show();
    QTimer::singleShot(0, &fenster, [&] { zeigenUndEnden(fenster); });
    return app.exec();
}
