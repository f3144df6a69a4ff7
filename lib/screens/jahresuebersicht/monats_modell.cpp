/*
 * Flattens a year's overview into table rows and defines how they sort. setUebersicht builds the
 * row list group by group, and data and wert turn a row into display text or a raw sort value. The
 * proxy's lessThan reads those sort values along with each row's kind and group. m_summen leads
 * from a group to its sum row, so whole groups can be compared by their totals.
 */
#include "screens/jahresuebersicht/monats_modell.h"

#include "bausteine/kurz_text.h"
#include "jahresuebersicht/jahres_texte.h"

#include <QFont>

MonatsModell::MonatsModell(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void MonatsModell::setUebersicht(const JahresUebersicht& u)
{
    // The reset spans both the copy and the rebuilding of the rows, because indexes into the old
    // list mean nothing in the new one.
    beginResetModel();
    // The trips are not shown here: a year may hold many, so they are not copied.
    m_u.jahr = u.jahr;
    m_u.benutzer = u.benutzer;
    m_u.gemeinden = u.gemeinden;
    m_u.monate = u.monate;
    m_u.gesamt = u.gesamt;
    m_u.keineZahl = u.keineZahl;
    m_u.mitFahrtkosten = u.mitFahrtkosten;
    m_zeilen.clear();
    m_summen.clear();
    // If the first employer has services in March and May only, rows 0 and 1 are its months, row 2
    // its sum, and the next employer starts at row 3. An employer without services still gets its
    // sum row.
    for (int g = 0; g < m_u.gemeinden.size(); ++g) {
        const auto& gemeinde = m_u.gemeinden[g];
        for (int m = 0; m < 12; ++m)
            if (gemeinde.monate[m].dienste > 0)
                m_zeilen.append({Art::Monat, g, m + 1, gemeinde.monate[m]});
        // Taken before the append, so the current size is the index the sum row is about to get.
        m_summen.append(int(m_zeilen.size()));
        m_zeilen.append({Art::Summe, g, 0, gemeinde.summe});
    }
    // Group -1 belongs to no employer and must not be used as an index into gemeinden.
    m_zeilen.append({Art::Gesamt, -1, 0, m_u.gesamt});
    endResetModel();
}

int MonatsModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int MonatsModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

// Gives the same cell as text for display or as a raw value for sorting; as text, "10" would sort
// before "9".
QVariant MonatsModell::wert(const Zeile& z, int spalte, bool anzeigen) const
{
    switch (spalte) {
    case Dienstgeber:
        // The test for Gesamt has to come before the lookup, since that row's group is -1.
        return z.art == Art::Gesamt ? QStringLiteral("Gesamt")
                                    : KurzText::anzeige(m_u.gemeinden[z.gruppe].name, KurzText::zeile);
    case Monat:
        if (!anzeigen)
            return z.monat;
        return z.art == Art::Summe ? QStringLiteral("Summe") : JahresTexte::monat(z.monat);
    case Dienste:
        return z.werte.dienste;
    case Stunden:
        return anzeigen ? QVariant(JahresTexte::stunden(z.werte.stunden)) : QVariant(z.werte.stunden);
    case Verguetung: {
        const auto betrag = m_u.verguetung(z.werte);
        // A missing amount sorts like 0, while the display shows a dash to tell the two apart.
        if (!anzeigen)
            return betrag.value_or(0.0);
        return betrag ? JahresTexte::euro(*betrag) : QStringLiteral("–");
    }
    case Kilometer:
        return anzeigen ? QVariant(JahresTexte::km(z.werte.km)) : QVariant(z.werte.km);
    case Fahrtkosten:
        return anzeigen ? QVariant(JahresTexte::euro(z.werte.fahrtkosten)) : QVariant(z.werte.fahrtkosten);
    default:
        return {};
    }
}

QVariant MonatsModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const Zeile& z = m_zeilen[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return wert(z, index.column(), true);
    case SortierRolle:
        return wert(z, index.column(), false);
    case Qt::TextAlignmentRole:
        return index.column() >= Dienste ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                         : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (z.art != Art::Monat) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        return {};
    default:
        return {};
    }
}

QVariant MonatsModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The names are indexed by section, so their order must follow the enum Spalte.
    static const char* const namen[] = {"Dienstgeber", "Monat",     "Dienste",    "Stunden",
                                        "Vergütung",   "Kilometer", "Fahrtkosten"};
    if (role == Qt::DisplayRole && section >= 0 && section < Spalten)
        return QString::fromUtf8(namen[section]);
    if (role == Qt::TextAlignmentRole)
        return section >= Dienste ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// Decides in a fixed order: the Gesamt row first, then different employers, then the sum row
// within one employer, and last two months of the same employer.
bool MonatsSortierung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const
{
    const auto* modell = static_cast<const MonatsModell*>(sourceModel());
    // The proxy turns the answer round for a descending order; what must stay
    // in place is turned round beforehand.
    const bool ab = sortOrder() == Qt::DescendingOrder;
    const auto zuletzt = [ab](bool lVorne) { return ab ? !lVorne : lVorne; };
    // The proxy passes source indexes, so these rows can go straight to art, gruppe and
    // summenZeile.
    const int l = links.row();
    const int r = rechts.row();
    const int spalte = links.column();
    const auto sortierWert = [&](int zeile) {
        return modell->index(zeile, spalte).data(MonatsModell::SortierRolle);
    };
    const auto kleiner = [&](int a, int b) {
        const QVariant x = sortierWert(a);
        const QVariant y = sortierWert(b);
        if (x.typeId() == QMetaType::QString)
            return QString::localeAwareCompare(x.toString(), y.toString()) < 0;
        return QVariant::compare(x, y) == QPartialOrdering::Less;
    };

    // In descending order, with l the Gesamt row and r a month, the inner test gives false and is
    // flipped to true; the proxy's reversal then puts the month first.
    if (modell->art(l) == MonatsModell::Art::Gesamt || modell->art(r) == MonatsModell::Art::Gesamt)
        return zuletzt(modell->art(r) == MonatsModell::Art::Gesamt && l != r);
    const int gl = modell->gruppe(l);
    const int gr = modell->gruppe(r);
    // Every row of a group answers with its group's sum row, so an employer's rows move as one
    // block.
    if (gl != gr) {
        // Employers by their sums; by name for the first two columns.
        const int sl = modell->summenZeile(gl);
        const int sr = modell->summenZeile(gr);
        if (spalte <= MonatsModell::Monat) {
            const int v = QString::localeAwareCompare(modell->index(sl, 0).data().toString(),
                                                      modell->index(sr, 0).data().toString());
            return v != 0 ? v < 0 : gl < gr;
        }
        // If two employers both total 40 hours, neither is smaller and the group number decides.
        // Without that tie-break their rows would count as equal and could mix.
        return kleiner(sl, sr) || (!kleiner(sr, sl) && gl < gr);
    }
    if (modell->art(l) == MonatsModell::Art::Summe || modell->art(r) == MonatsModell::Art::Summe)
        return zuletzt(modell->art(r) == MonatsModell::Art::Summe && l != r);
    // Within one employer the name is the same on each row, so the month number decides instead.
    if (spalte == MonatsModell::Dienstgeber)
        return modell->index(l, MonatsModell::Monat).data(MonatsModell::SortierRolle).toInt() <
               modell->index(r, MonatsModell::Monat).data(MonatsModell::SortierRolle).toInt();
    return kleiner(l, r);
}
