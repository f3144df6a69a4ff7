#include "bausteine/id_auswahl.h"

#include "bausteine/kontrast_farben.h"
#include "bausteine/kurz_text.h"
#include "bausteine/rad_sperre.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int idRolle = Qt::UserRole;

// Paints each entry in its own colour, lightened on a dark list where that
// colour alone could not be read.
class LesbarerDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant farbe = index.data(Qt::ForegroundRole);
        if (farbe.canConvert<QBrush>())
            option->palette.setColor(
                QPalette::Text,
                KontrastFarben::lesbar(farbe.value<QBrush>().color(), option->palette.color(QPalette::Base)));
    }
};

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
    RadSperre::schuetze(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        auswahlGeaendert();
        if (!m_programm)
            emit idGewaehlt(gewaehlteId());
    });
}

void IdAuswahl::setEintraege(const QList<Eintrag>& eintraege)
{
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

    if (currentIndex() < 0) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    } else if (const std::optional<QColor> farbe = gewaehlteFarbe()) {
        // The entry's colour marks it; on the dark theme's field a dark one
        // is lightened until it can be read.
        option.palette.setColor(QPalette::ButtonText,
                                KontrastFarben::lesbar(*farbe, option.palette.color(QPalette::Button)));
    }
    const QRect feld =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, feld.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void IdAuswahl::auswahlGeaendert()
{
    setToolTip(currentIndex() >= 0 ? currentText() : QString());
}
