/*
 * Presents a combo box to assistive technology through one text, wert(), from which value, length,
 * selection, cursor and character positions are computed afresh on each query. The first interface
 * made for a box also gives it a WertMelder, which compares that text after each relevant signal
 * and reports a difference as inserted text. Offsets from one call therefore fit the next only
 * while the entry stays the same.
 */
#include "bausteine/auswahl_zugang.h"

#include "bausteine/id_auswahl.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// Tells a reader the box's new value while it has the keyboard; a child of
// the box, made with its interface.
class WertMelder : public QObject {
public:
    explicit WertMelder(QComboBox* box)
        : QObject(box)
        , m_box(box)
        , m_gesagt(AuswahlZugang::wert(box))
    {
        setObjectName(QStringLiteral("wertMelder"));
        connect(box, &QComboBox::currentIndexChanged, this, &WertMelder::melde);
        // During a search wert() depends on the typed text and the highlighted match, which can
        // change while the current index stays, so the index signal alone would miss them.
        if (auto* suche = qobject_cast<IdAuswahl*>(box)) {
            connect(suche, &IdAuswahl::sucheGeaendert, this, &WertMelder::melde);
            connect(suche, &IdAuswahl::hervorgehobenGeaendert, this, &WertMelder::melde);
        }
    }

private:
    void melde()
    {
        const QString neu = AuswahlZugang::wert(m_box);
        if (neu == m_gesagt)
            return;
        // Remembered even when nothing is spoken: a change made without focus is not told late,
        // and after an empty text the same entry is told again.
        m_gesagt = neu;
        if (!QAccessible::isActive() || !m_box->hasFocus() || neu.isEmpty())
            return;
        QAccessibleTextInsertEvent ereignis(m_box, 0, neu);
        QAccessible::updateAccessibility(&ereignis);
    }

    QComboBox* m_box;
    QString m_gesagt;
};

} // namespace

AuswahlZugang::AuswahlZugang(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
    // Looks for the object name set in the WertMelder constructor; without this check a second
    // interface for the same box would report changes twice.
    if (!box->findChild<QObject*>(QStringLiteral("wertMelder"), Qt::FindDirectChildrenOnly))
        new WertMelder(box);
}

QAccessibleInterface* AuswahlZugang::erzeuge(QWidget* box)
{
    return new AuswahlZugang(static_cast<QComboBox*>(box));
}

QComboBox* AuswahlZugang::box() const
{
    return static_cast<QComboBox*>(widget());
}

QString AuswahlZugang::wert(const QComboBox* box)
{
    // A running search takes precedence over the chosen entry: with "Messe" highlighted among 3
    // matches the text is "Messe, 3 Treffer".
    if (const auto* suche = qobject_cast<const IdAuswahl*>(box))
        if (suche->sucht())
            return suche->trefferAnzahl() == 0
                       ? QStringLiteral("Kein Eintrag enthält „%1“").arg(suche->suchtext().simplified())
                       : QStringLiteral("%1, %2 Treffer")
                             .arg(suche->hervorgehobenerText())
                             .arg(suche->trefferAnzahl());
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

void* AuswahlZugang::interface_cast(QAccessible::InterfaceType art)
{
    // The cast must come before the conversion to void*, since the text interface is a second base
    // class and may lie at another address than the object itself.
    if (art == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

QString AuswahlZugang::text(QAccessible::Text art) const
{
    // The name is the box's own or its label's; the entry is the value.
    if (art == QAccessible::Value)
        return wert(box());
    return QAccessibleWidget::text(art);
}

QAccessible::State AuswahlZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.readOnly = true;
    return s;
}

// The list that opens, as Qt gives it.
int AuswahlZugang::childCount() const
{
    return 1;
}

QAccessibleInterface* AuswahlZugang::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int AuswahlZugang::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList AuswahlZugang::actionNames() const
{
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void AuswahlZugang::doAction(const QString& aktion)
{
    if (aktion == QAccessibleActionInterface::showMenuAction() ||
        aktion == QAccessibleActionInterface::pressAction()) {
        // Both actions toggle, so the one that opened the list also closes it.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(aktion);
}

void AuswahlZugang::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // For "Ferien" the single selection runs from 0 to 6 and the cursor stands at 6; without text
    // both offsets are 0.
    const bool da = selectionIndex == 0 && characterCount() > 0;
    *startOffset = 0;
    *endOffset = da ? characterCount() : 0;
}

int AuswahlZugang::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

int AuswahlZugang::cursorPosition() const
{
    return characterCount();
}

QString AuswahlZugang::text(int startOffset, int endOffset) const
{
    const QString ganz = wert(box());
    // The end is settled first because it is the upper bound for the start. With "Urlaub", (2, -1)
    // gives "laub", while (9, 4) becomes (4, 4) and gives an empty text.
    if (endOffset < 0 || endOffset > ganz.size())
        endOffset = int(ganz.size());
    startOffset = qBound(0, startOffset, endOffset);
    return ganz.mid(startOffset, endOffset - startOffset);
}

int AuswahlZugang::characterCount() const
{
    return int(wert(box()).size());
}

QRect AuswahlZugang::characterRect(int offset) const
{
    const QString ganz = wert(box());
    if (offset < 0 || offset >= ganz.size())
        return {};
    const QFontMetrics fm = box()->fontMetrics();
    // The position is estimated from the box's font, not taken from the painted text: the widths
    // of the characters before offset are added up and the line is centred vertically.
    const QRect r = rect();
    const int x = r.left() + 6 + fm.horizontalAdvance(ganz.left(offset));
    return QRect(x, r.center().y() - fm.height() / 2, fm.horizontalAdvance(ganz.at(offset)), fm.height());
}

// One run over the whole entry: a reader that joins runs of no length ends
// its text one character short.
QString AuswahlZugang::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
