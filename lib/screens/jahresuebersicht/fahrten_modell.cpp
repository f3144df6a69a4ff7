/*
 * Serves the trips of one year's overview to a table view. The model keeps no rows of its own: it
 * shares the overview and formats a cell when the view asks for it. A trip whose km text is no
 * number is marked in the km column alone, through the display, tool-tip, colour and font roles
 * together.
 */
#include "screens/jahresuebersicht/fahrten_modell.h"

#include "bausteine/datum_text.h"
#include "bausteine/kurz_text.h"
#include "jahresuebersicht/jahres_texte.h"

#include <QFont>

FahrtenModell::FahrtenModell(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FahrtenModell::setUebersicht(std::shared_ptr<const JahresUebersicht> u)
{
    // The swap stands between the two reset calls, so that the view drops its old indexes along
    // with the old rows.
    beginResetModel();
    m_u = std::move(u);
    endResetModel();
}

int FahrtenModell::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children. Without an overview there
    // are no rows, while the columns remain.
    return parent.isValid() || !m_u ? 0 : int(m_u->fahrten.size());
}

int FahrtenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

QVariant FahrtenModell::data(const QModelIndex& index, int role) const
{
    if (!m_u || !index.isValid() || size_t(index.row()) >= m_u->fahrten.size())
        return {};
    const JahresUebersicht::Fahrt& f = m_u->fahrten[size_t(index.row())];
    const bool markiert = f.keineZahl && index.column() == Kilometer;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Datum:
            return DatumText::skeleton(f.datum, QStringLiteral("yMMMEd"));
        case Dienstgeber:
            return KurzText::anzeige(f.gemeinde, KurzText::zeile);
        case Art:
            return KurzText::anzeige(f.gruppe + QStringLiteral(" | ") + f.artDesDienstes, KurzText::zeile);
        case Kilometer:
            return markiert
                       ? QStringLiteral("„%1“ ⚠").arg(KurzText::anzeige(f.kmText.value_or(QString()), 60))
                       : JahresTexte::km(f.km);
        case Fahrtkosten:
            // A trip without an amount leaves the cell empty instead of showing 0 euros.
            return f.fahrtkosten ? JahresTexte::euro(*f.fahrtkosten) : QString();
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (markiert)
            return QStringLiteral(
                       "„%1“ ist keine Zahl und zählt 0 km. Im Diensteinsatz lässt sich die Angabe "
                       "berichtigen.")
                .arg(KurzText::anzeige(f.kmText.value_or(QString()), KurzText::zeile));
        return {};
    case Qt::ForegroundRole:
        return markiert ? QVariant(m_warnFarbe) : QVariant();
    case Qt::FontRole:
        if (markiert) {
            QFont kursiv;
            kursiv.setItalic(true);
            return kursiv;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Relies on the order of Spalte: from Kilometer on the columns hold figures and align
        // right. headerData goes by the same test, so the headings stand over their figures.
        return index.column() >= Kilometer ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                           : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant FahrtenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The names follow the order of Spalte; the check against Spalten protects the array only
    // while both have the same length.
    static const char* const namen[] = {"Datum", "Dienstgeber", "Art des Dienstes", "km", "Fahrtkosten"};
    if (role == Qt::DisplayRole && section >= 0 && section < Spalten)
        return QString::fromUtf8(namen[section]);
    if (role == Qt::TextAlignmentRole)
        return section >= Kilometer ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
