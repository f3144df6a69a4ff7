#include "bausteine/id_auswahl.h"

#include "bausteine/kontrast_farben.h"
#include "bausteine/kurz_text.h"
#include "bausteine/lesbarer_delegate.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/treffer_liste.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStylePainter>

namespace {

constexpr int idRolle = Qt::UserRole;

// A key that types a character into a search: a printable text without Ctrl,
// Alt or Meta (AltGr, which Windows reports as Ctrl+Alt, types too).
bool tippt(const QKeyEvent* taste)
{
    const QString text = taste->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    const Qt::KeyboardModifiers mods = taste->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::NoModifier || mods == (Qt::ControlModifier | Qt::AltModifier) ||
           mods == Qt::GroupSwitchModifier;
}

} // namespace

IdAuswahl::IdAuswahl(QWidget* parent)
    : QComboBox(parent)
{
    // Long texts must not widen the form; they are cut instead.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    // The styled delegate paints each entry's own colour and cuts long texts
    // at the view's elide mode, where the menu-like default would do neither.
    setItemDelegate(new LesbarerDelegate(this));
    view()->setTextElideMode(Qt::ElideRight);
    // Typing into the open list searches as typing into the box does.
    view()->installEventFilter(this);
    RadSperre::schuetze(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        auswahlGeaendert();
        if (!m_programm)
            emit idGewaehlt(gewaehlteId());
    });
}

void IdAuswahl::setEintraege(const QList<Eintrag>& eintraege)
{
    sucheBeenden(false);
    const std::optional<qint64> vorher = gewaehlteId();
    m_programm = true;
    clear();
    m_eintraege = eintraege;
    for (const Eintrag& eintrag : eintraege) {
        addItem(KurzText::anzeige(eintrag.text), QVariant::fromValue(eintrag.id));
        const int zeile = count() - 1;
        setItemData(zeile, KurzText::anzeige(eintrag.text), Qt::ToolTipRole);
        if (eintrag.farbe)
            setItemData(zeile, QBrush(*eintrag.farbe), Qt::ForegroundRole);
    }
    setCurrentIndex(vorher ? findData(QVariant::fromValue(*vorher), idRolle) : -1);
    m_programm = false;
    auswahlGeaendert();
}

std::optional<qint64> IdAuswahl::gewaehlteId() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData(idRolle).toLongLong();
}

bool IdAuswahl::waehleId(qint64 id)
{
    const int zeile = findData(QVariant::fromValue(id), idRolle);
    m_programm = true;
    setCurrentIndex(zeile);
    m_programm = false;
    auswahlGeaendert();
    return zeile >= 0;
}

bool IdAuswahl::waehleIdAlsNutzer(qint64 id)
{
    const int zeile = zeileVon(id);
    if (zeile >= 0)
        setCurrentIndex(zeile);
    return zeile >= 0;
}

void IdAuswahl::waehleKeine()
{
    m_programm = true;
    setCurrentIndex(-1);
    m_programm = false;
    auswahlGeaendert();
}

std::optional<QColor> IdAuswahl::gewaehlteFarbe() const
{
    const QVariant farbe = itemData(currentIndex(), Qt::ForegroundRole);
    if (currentIndex() < 0 || !farbe.canConvert<QBrush>())
        return std::nullopt;
    return farbe.value<QBrush>().color();
}

void IdAuswahl::showPopup()
{
    sucheBeenden(false);
    QComboBox::showPopup();
    // Qt widens the list to its longest text; it stays as wide as the box and
    // the texts are cut, as they are in the box.
    QWidget* liste = view()->window();
    if (liste != window() && liste->width() > width())
        liste->resize(width(), liste->height());
}

void IdAuswahl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect feld =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (m_sucht) {
        // The box shows what is typed, its end in view, and where the next letter goes.
        const QString getippt = m_suche.trimmed().isEmpty() ? QString() : m_suche;
        option.currentText = getippt.isEmpty()
                                 ? QStringLiteral("Suchen: Wörter tippen")
                                 : option.fontMetrics.elidedText(getippt, Qt::ElideLeft, feld.width() - 4);
        if (getippt.isEmpty())
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        const int x = feld.left() + 1 +
                      (getippt.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(option.currentText));
        const int hoehe = option.fontMetrics.height();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawLine(x, feld.center().y() - hoehe / 2, x, feld.center().y() + hoehe / 2);
        return;
    }
    if (currentIndex() < 0) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    } else if (const std::optional<QColor> farbe = gewaehlteFarbe()) {
        // The entry's colour marks it; on the dark theme's field a dark one
        // is lightened until it can be read.
        option.palette.setColor(QPalette::ButtonText,
                                KontrastFarben::lesbar(*farbe, option.palette.color(QPalette::Button)));
    }
    option.currentText = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, feld.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void IdAuswahl::auswahlGeaendert()
{
    setToolTip(currentIndex() >= 0 ? currentText() : QString());
}

int IdAuswahl::zeileVon(const std::optional<qint64>& id) const
{
    return id ? findData(QVariant::fromValue(*id), idRolle) : -1;
}

int IdAuswahl::trefferAnzahl() const
{
    return m_sucht && m_treffer ? m_treffer->anzahl() : 0;
}

std::optional<qint64> IdAuswahl::hervorgehobeneId() const
{
    const int zeile = m_sucht && m_treffer ? m_treffer->hervorgehoben() : -1;
    if (zeile < 0)
        return std::nullopt;
    return itemData(zeile, idRolle).toLongLong();
}

QString IdAuswahl::hervorgehobenerText() const
{
    const int zeile = m_sucht && m_treffer ? m_treffer->hervorgehoben() : -1;
    return zeile >= 0 ? itemText(zeile) : QString();
}

bool IdAuswahl::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Typed letters, and while searching the keys of the search, belong
        // to the box, not to a shortcut of the screen (Escape, say, which
        // would leave it).
        auto* taste = static_cast<QKeyEvent*>(event);
        const bool suchTasten = m_sucht && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                                (taste->key() == Qt::Key_Escape || taste->key() == Qt::Key_Return ||
                                 taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Backspace);
        if (suchTasten || (tippt(taste) && count() > 0)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && m_sucht) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // Tab takes what is highlighted and moves on, as usual.
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab)
            sucheBeenden(true);
    }
    return QComboBox::event(event);
}

bool IdAuswahl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        if (tippt(taste)) {
            hidePopup();
            m_sucht = true;
            sucheSetzen(taste->text());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void IdAuswahl::keyPressEvent(QKeyEvent* event)
{
    if (suchTaste(event))
        return;
    QComboBox::keyPressEvent(event);
}

bool IdAuswahl::suchTaste(QKeyEvent* taste)
{
    if (!m_sucht) {
        // The first letter (or space) begins a search, where Qt would jump
        // to the next entry with that first letter.
        if (!tippt(taste) || count() == 0)
            return false;
        m_sucht = true;
        sucheSetzen(taste->text());
        return true;
    }
    const bool ohne = (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (taste->key()) {
    case Qt::Key_Escape:
        sucheBeenden(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sucheBeenden(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!ohne)
            break;
        m_treffer->bewege(
            (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_PageUp ? -1 : 1) *
            (taste->key() == Qt::Key_PageUp || taste->key() == Qt::Key_PageDown ? m_treffer->seite() : 1));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!ohne)
            break;
        m_treffer->bewege(taste->key() == Qt::Key_Home ? -m_treffer->anzahl() : m_treffer->anzahl());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Backspace:
        sucheSetzen(taste->modifiers() & Qt::ControlModifier ? QString() : m_suche.chopped(1));
        return true;
    default:
        if (tippt(taste)) {
            sucheSetzen(m_suche + taste->text());
            return true;
        }
        break;
    }
    // Any other key (F4, Alt+Down) ends the search and does what it does.
    sucheBeenden(false);
    return false;
}

void IdAuswahl::sucheSetzen(const QString& suche)
{
    if (!m_treffer) {
        m_treffer = new TrefferListe(model(), this);
        connect(m_treffer, &TrefferListe::angeklickt, this, [this](int zeile) {
            sucheBeenden(false);
            if (zeile != currentIndex())
                setCurrentIndex(zeile);
        });
        connect(m_treffer, &TrefferListe::hervorgehobenGeaendert, this, &IdAuswahl::hervorgehobenGeaendert);
        // Closed from outside (a click elsewhere, the window moved): the choice stays.
        connect(m_treffer, &TrefferListe::geschlossen, this, [this] { sucheBeenden(false); });
    }
    m_suche = suche;
    m_treffer->setSuche(suche, currentIndex());
    if (!m_treffer->isVisible())
        m_treffer->zeigeUnterAnker();
    update();
    emit sucheGeaendert();
}

void IdAuswahl::sucheBeenden(bool uebernehmen)
{
    if (!m_sucht)
        return;
    const int zeile = uebernehmen && m_treffer ? m_treffer->hervorgehoben() : -1;
    m_sucht = false;
    m_suche.clear();
    if (m_treffer)
        m_treffer->close();
    update();
    if (zeile >= 0 && zeile != currentIndex())
        setCurrentIndex(zeile);
    emit sucheGeaendert();
}

void IdAuswahl::focusOutEvent(QFocusEvent* event)
{
    sucheBeenden(false);
    QComboBox::focusOutEvent(event);
}

void IdAuswahl::mousePressEvent(QMouseEvent* event)
{
    sucheBeenden(false);
    QComboBox::mousePressEvent(event);
}

void IdAuswahl::wheelEvent(QWheelEvent* event)
{
    sucheBeenden(false);
    QComboBox::wheelEvent(event);
}

void IdAuswahl::hideEvent(QHideEvent* event)
{
    sucheBeenden(false);
    QComboBox::hideEvent(event);
}
