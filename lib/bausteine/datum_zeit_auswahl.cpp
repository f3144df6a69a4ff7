/*
 * Builds a popup with a calendar and a time edit and reports its outcome by signals. Every way of
 * closing passes through hideEvent(), which emits geschlossen(); taking the value or typing a
 * digit then adds uebernommen() or getippt(). A listener thus hears geschlossen() first and cannot
 * tell from it alone whether a value follows. The window deletes itself after closing, so callers
 * must not keep using the pointer.
 */
#include "bausteine/datum_zeit_auswahl.h"

#include "bausteine/kalender_zugang.h"
#include "bausteine/rad_sperre.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

DatumZeitAuswahl::DatumZeitAuswahl(const QDateTime& start, const QDateTime& kleinster,
                                   const QDateTime& groesster, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("datumZeitAuswahl"));
    // On close Qt deletes the object through deleteLater(), not at once, which is what lets
    // uebernehmen() and eventFilter() still emit after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    setLocale(deutsch);

    m_kalender = new QCalendarWidget(this);
    m_kalender->setObjectName(QStringLiteral("kalender"));
    m_kalender->setLocale(deutsch);
    m_kalender->setFirstDayOfWeek(Qt::Monday);
    m_kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_kalender->setGridVisible(false);
    // Only the day parts of the two bounds are used here.
    m_kalender->setDateRange(kleinster.date(), groesster.date());
    m_kalender->setSelectedDate(start.date());
    m_kalender->setAccessibleName(QStringLiteral("Kalender"));
    KalenderZugang::einrichten(m_kalender);
    // Qt reports a move only when it lands on another place of the grid;
    // every day chosen is told once all is settled.
    connect(
        m_kalender, &QCalendarWidget::selectionChanged, this,
        [this] { KalenderZugang::tagMelden(m_kalender); }, Qt::QueuedConnection);
    // The month buttons carry Qt's English names unless told otherwise.
    if (auto* zurueck = m_kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))) {
        zurueck->setToolTip(QStringLiteral("Voriger Monat"));
        zurueck->setAccessibleName(QStringLiteral("Voriger Monat"));
    }
    if (auto* vor = m_kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))) {
        vor->setToolTip(QStringLiteral("Nächster Monat"));
        vor->setAccessibleName(QStringLiteral("Nächster Monat"));
    }

    m_uhrzeit = new QTimeEdit(this);
    m_uhrzeit->setObjectName(QStringLiteral("uhrzeit"));
    m_uhrzeit->setLocale(deutsch);
    m_uhrzeit->setDisplayFormat(QStringLiteral("HH:mm"));
    // Seconds are dropped, so a start of 14:30:45 is offered, and returned by wert(), as 14:30:00.
    m_uhrzeit->setTime(QTime(start.time().hour(), start.time().minute()));
    m_uhrzeit->setAccessibleName(QStringLiteral("Uhrzeit"));
    m_uhrzeit->setToolTip(QStringLiteral("Uhrzeit (Stunden und Minuten)"));
    RadSperre::schuetze(m_uhrzeit);

    auto* uhrLabel = new QLabel(QStringLiteral("&Uhrzeit:"), this);
    uhrLabel->setBuddy(m_uhrzeit);

    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("abbrechen"));
    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_uebernehmen->setObjectName(QStringLiteral("uebernehmen"));
    m_uebernehmen->setDefault(true);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(uhrLabel);
    zeile->addWidget(m_uhrzeit);
    zeile->addStretch(1);
    zeile->addWidget(m_abbrechen);
    zeile->addWidget(m_uebernehmen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_kalender);
    layout->addLayout(zeile);

    // The calendar reads digits as a date of its own; they are looked at first.
    m_kalender->installEventFilter(this);
    // Keys go to whichever inner widget has the focus, so the children need the filter as well. Qt
    // asks the filter installed last first; installing at the end of the set-up puts this one
    // ahead of those already there.
    for (QWidget* teil : m_kalender->findChildren<QWidget*>())
        teil->installEventFilter(this);

    // Qt emits activated on Return or a double click; a single click only moves the selection and
    // leaves the window open.
    connect(m_kalender, &QCalendarWidget::activated, this, &DatumZeitAuswahl::uebernehmen);
    connect(m_uebernehmen, &QPushButton::clicked, this, &DatumZeitAuswahl::uebernehmen);
    connect(m_abbrechen, &QPushButton::clicked, this, &QWidget::close);
}

void DatumZeitAuswahl::zeigeUnter(QWidget* anker)
{
    // The size must be settled before the window is shown, because the placement below uses
    // width() and height().
    adjustSize();
    QPoint oben = anker->mapToGlobal(QPoint(0, anker->height()));
    if (const QScreen* bildschirm = anker->screen()) {
        const QRect frei = bildschirm->availableGeometry();
        // With a screen bottom of 1079, an anchor at y 1000 of height 30 and a window 300 high,
        // 1030 + 300 is too far down, so the window goes to 1000 - 300 = 700.
        if (oben.y() + height() > frei.bottom())
            oben.setY(anker->mapToGlobal(QPoint(0, 0)).y() - height());
        // The inner max keeps the upper limit from falling below the lower one when the window is
        // wider than the screen, a case std::clamp does not allow.
        oben.setX(std::clamp(oben.x(), frei.left(), std::max(frei.left(), frei.right() - width())));
        oben.setY(std::max(oben.y(), frei.top()));
    }
    move(oben);
    show();
    m_kalender->setFocus(Qt::PopupFocusReason);
    // Qt reports the grid; the day the keyboard is on comes after it.
    QMetaObject::invokeMethod(
        this, [this] { KalenderZugang::tagMelden(m_kalender); }, Qt::QueuedConnection);
}

QDateTime DatumZeitAuswahl::wert() const
{
    // The result is in local time, whatever time zone the start value carried.
    return QDateTime(m_kalender->selectedDate(), m_uhrzeit->time());
}

bool DatumZeitAuswahl::eventFilter(QObject* watched, QEvent* event)
{
    // Without setTippenGehtZurueck(true) digits stay with the calendar; other keys and events pass
    // through in either case.
    if (m_tippenZurueck && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->text().size() == 1 && taste->text().at(0).isDigit()) {
            // The copy lets the key outlive its own handling here. Returning true afterwards keeps
            // the calendar from reading the same digit as part of a date.
            const QKeyEvent kopie(taste->type(), taste->key(), taste->modifiers(), taste->text());
            close();
            emit getippt(kopie);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void DatumZeitAuswahl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Reaches here from the time edit; the buttons handle their own.
        uebernehmen();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void DatumZeitAuswahl::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // The flag limits geschlossen() to one emission even if the window is hidden more than once,
    // and it is set before the signal so that a listener cannot trigger a second.
    if (!m_geschlossen) {
        m_geschlossen = true;
        emit geschlossen();
    }
}

void DatumZeitAuswahl::uebernehmen()
{
    // The value is read before closing, so nothing that listeners of geschlossen() do can alter
    // what is handed over.
    const QDateTime gewaehlt = wert();
    close();
    emit uebernommen(gewaehlt);
}
