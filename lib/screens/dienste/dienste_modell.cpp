#include "screens/dienste/dienste_modell.h"

#include "screens/dienste/wo_datum_zeit.h"

#include <QHash>

namespace {

// One shared copy of every text that repeats from row to row.
class TextVorrat {
public:
    QString teile(const QString& text)
    {
        const auto gefunden = m_texte.constFind(text);
        if (gefunden != m_texte.constEnd())
            return *gefunden;
        m_texte.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> m_texte;
};

} // namespace

DiensteModell::DiensteModell(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DiensteModell::setzeZeilen(const QList<DienstListenZeile>& zeilen)
{
    beginResetModel();
    m_dienste.clear();
    m_dienste.shrink_to_fit();
    m_gemeindenKlein.clear();
    m_nutzerName = zeilen.isEmpty() ? QString() : zeilen.first().nutzerName;

    TextVorrat vorrat;
    QHash<QString, int> gemeindeIndex;
    m_dienste.reserve(std::size_t(zeilen.size()));
    for (const DienstListenZeile& zeile : zeilen) {
        Dienst d;
        d.dienstId = zeile.dienstId;
        d.datumVon = zeile.datumVon.value_or(0);
        d.datumBis = zeile.datumBis.value_or(0);
        d.gruppe = vorrat.teile(zeile.gruppe);
        d.dienstart = vorrat.teile(zeile.dienstart);
        d.gemeinde = vorrat.teile(zeile.gemeindeName);
        auto index = gemeindeIndex.constFind(d.gemeinde);
        if (index == gemeindeIndex.constEnd()) {
            // QString::toLower applies the full Unicode lower-case mapping
            // (one letter may become two), not a per-letter ASCII table.
            index = gemeindeIndex.insert(d.gemeinde, int(m_gemeindenKlein.size()));
            m_gemeindenKlein.append(d.gemeinde.toLower());
        }
        d.gemeindeIndex = *index;
        m_dienste.push_back(std::move(d));
    }
    endResetModel();
}

int DiensteModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_dienste.size());
}

QVariant DiensteModell::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Dienst& d = m_dienste.at(std::size_t(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        // Without the dates: the view's type-ahead reads this for every row.
        return d.gruppe + u' ' + d.dienstart + u'\n' + d.gemeinde;
    case Qt::AccessibleTextRole:
        return d.gruppe + u' ' + d.dienstart + u'\n' + d.gemeinde + u'\n' +
               convertIntToWoDateTime(d.datumVon) + u'\n' + convertIntToWoDateTime(d.datumBis);
    case DienstIdRolle:
        return d.dienstId;
    case KartenTitelRolle:
        return d.gruppe + u' ' + d.dienstart;
    case GemeindeRolle:
        return d.gemeinde;
    case DienstartRolle:
        return d.dienstart;
    case VonRolle:
        return d.datumVon;
    case BisRolle:
        return d.datumBis;
    case VonTextRolle:
        return convertIntToWoDateTime(d.datumVon);
    case BisTextRolle:
        return convertIntToWoDateTime(d.datumBis);
    case GemeindeIndexRolle:
        return d.gemeindeIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> DiensteModell::roleNames() const
{
    QHash<int, QByteArray> namen = QAbstractListModel::roleNames();
    namen.insert(DienstIdRolle, "dienste_id");
    namen.insert(KartenTitelRolle, "kartenTitel");
    namen.insert(GemeindeRolle, "GemeindeName");
    namen.insert(DienstartRolle, "Dienstart");
    namen.insert(VonRolle, "datum_von");
    namen.insert(BisRolle, "datum_bis");
    namen.insert(VonTextRolle, "vonText");
    namen.insert(BisTextRolle, "bisText");
    namen.insert(GemeindeIndexRolle, "gemeindeIndex");
    return namen;
}

int DiensteModell::zeileVon(qint64 dienstId) const
{
    for (std::size_t i = 0; i < m_dienste.size(); ++i)
        if (m_dienste[i].dienstId == dienstId)
            return int(i);
    return -1;
}
