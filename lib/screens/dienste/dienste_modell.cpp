/*
 * Holds the recorded services as a flat, sorted list and hands their values out by role.
 * setzeZeilen rebuilds everything in one reset: it shares repeated texts, numbers the distinct
 * ones for the search, works out each start's month and sorts. The lower-cased text lists and the
 * index numbers in the rows belong together and are only valid as a pair from the same run.
 * Billing notes arrive separately through setzeVermerke and are matched by service id when data is
 * asked for, so they depend neither on row order nor on a reload.
 */
#include "screens/dienste/dienste_modell.h"

#include "bausteine/abrechnungs_vermerk_text.h"
#include "berichte/ortszeit.h"
#include "screens/dienste/wo_datum_zeit.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

namespace {

// One shared copy of every text that repeats from row to row.
class TextVorrat {
public:
    // Returns the copy stored first for an equal text. QString shares its buffer between copies,
    // so thousands of rows with the same employer hold one buffer, which lives on in the rows
    // after this pool is gone.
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

// The position of each distinct text in a list of them lower-cased, so that
// a search looks at each text once, not once per service.
class KleinVerzeichnis {
public:
    explicit KleinVerzeichnis(QList<QString>& klein)
        : m_klein(klein)
    {
    }
    // Numbers texts in order of first appearance: A, B, A gives 0, 1, 0. Texts that differ only in
    // case get separate numbers, and the empty text gets one like any other.
    int index(const QString& text)
    {
        auto gefunden = m_index.constFind(text);
        if (gefunden == m_index.constEnd()) {
            // QString::toLower applies the full Unicode lower-case mapping
            // (one letter may become two), not a per-letter ASCII table.
            gefunden = m_index.insert(text, int(m_klein.size()));
            // Must follow the insert above, which took the list's size as the number: that is
            // exactly the position this append fills.
            m_klein.append(text.toLower());
        }
        return *gefunden;
    }

private:
    QList<QString>& m_klein;
    QHash<QString, int> m_index;
};

} // namespace

DiensteModell::DiensteModell(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DiensteModell::setzeZeilen(const QList<DienstListenZeile>& zeilen)
{
    // Announces the reset before any row or text list changes; DiensteFilter marks its cached
    // answers as outdated on that signal.
    beginResetModel();
    m_dienste.clear();
    m_dienste.shrink_to_fit();
    // The three lists have to be empty before the directories below begin to count, so that old
    // texts are not kept beside the new ones.
    m_gemeindenKlein.clear();
    m_dienstartenKlein.clear();
    m_bemerkungenKlein.clear();
    m_nutzerName = zeilen.isEmpty() ? QString() : zeilen.first().nutzerName;

    TextVorrat vorrat;
    KleinVerzeichnis gemeinden(m_gemeindenKlein);
    KleinVerzeichnis dienstarten(m_dienstartenKlein);
    KleinVerzeichnis bemerkungen(m_bemerkungenKlein);
    // The local month of every start; the time zone's offsets are looked up
    // once per span between two clock changes, not once per service.
    const Ortszeit ortszeit;
    m_dienste.reserve(std::size_t(zeilen.size()));
    for (const DienstListenZeile& zeile : zeilen) {
        Dienst d;
        d.dienstId = zeile.dienstId;
        // A missing start or end is kept as 0, and from here on looks the same as a stored 0.
        d.datumVon = zeile.datumVon.value_or(0);
        d.datumBis = zeile.datumBis.value_or(0);
        d.gruppe = vorrat.teile(zeile.gruppe);
        d.dienstart = vorrat.teile(zeile.dienstart);
        d.gemeinde = vorrat.teile(zeile.gemeindeName);
        d.bemerkung = vorrat.teile(zeile.bemerkung);
        d.gemeindeIndex = gemeinden.index(d.gemeinde);
        d.dienstartIndex = dienstarten.index(d.dienstart);
        d.bemerkungIndex = bemerkungen.index(d.bemerkung);
        const QDate tag = ortszeit.tag(d.datumVon);
        // Months are counted through, so neighbouring rows compare with one number: March 2026
        // becomes 2026 * 12 + 3 - 1 = 24314. Requiring a year above 0 keeps real months positive
        // and leaves -1 free for no month.
        d.monat = tag.isValid() && tag.year() > 0 ? tag.year() * 12 + tag.month() - 1 : -1;
        m_dienste.push_back(std::move(d));
    }
    // Newest first: the service just recorded, or the one to look at, is on top.
    std::stable_sort(m_dienste.begin(), m_dienste.end(),
                     [](const Dienst& a, const Dienst& b) { return a.datumVon > b.datumVon; });
    endResetModel();
}

void DiensteModell::setzeVermerke(QHash<qint64, AbrechnungsVermerk> vermerke)
{
    m_vermerke = std::move(vermerke);
    // An empty list has no last row to name, so nothing is emitted. Otherwise only the two roles
    // that contain the note are reported, as no other value has changed.
    if (!m_dienste.empty())
        emit dataChanged(index(0), index(int(m_dienste.size()) - 1), {VermerkRolle, Qt::AccessibleTextRole});
}

int DiensteModell::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, and answering otherwise would make it look like a
    // tree.
    return parent.isValid() ? 0 : int(m_dienste.size());
}

QVariant DiensteModell::data(const QModelIndex& index, int role) const
{
    // Turns away invalid indexes, those of another model and rows past the end, so the at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Dienst& d = m_dienste.at(std::size_t(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        // Without the dates: the view's type-ahead reads this for every row.
        return d.gruppe + u' ' + d.dienstart + u'\n' + d.gemeinde;
    case Qt::AccessibleTextRole: {
        QString text = d.gruppe + u' ' + d.dienstart + u'\n' + d.gemeinde + u'\n' +
                       convertIntToWoDateTime(d.datumVon) + u'\n' + convertIntToWoDateTime(d.datumBis);
        if (const auto v = m_vermerke.constFind(d.dienstId); v != m_vermerke.cend())
            text += u'\n' + AbrechnungsVermerkText::fuer(*v);
        return text;
    }
    case VermerkRolle: {
        const auto v = m_vermerke.constFind(d.dienstId);
        // No note gives an empty string, which the card's painting takes as nothing to draw.
        return v == m_vermerke.cend() ? QString() : AbrechnungsVermerkText::fuer(*v);
    }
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
    case MonatRolle:
        return d.monat;
    case MonatTextRolle:
        return monatText(d.monat);
    default:
        return {};
    }
}

QHash<int, QByteArray> DiensteModell::roleNames() const
{
    // Starts from the inherited names so that the standard roles keep theirs.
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
    namen.insert(MonatRolle, "monat");
    namen.insert(MonatTextRolle, "monatText");
    namen.insert(VermerkRolle, "vermerk");
    return namen;
}

int DiensteModell::zeileVon(qint64 dienstId) const
{
    // Searched one by one, since the rows are sorted by start and not by id. The result is a row
    // of this model; under a filter it has to be mapped before it is used in the view. An unknown
    // id gives -1.
    for (std::size_t i = 0; i < m_dienste.size(); ++i)
        if (m_dienste[i].dienstId == dienstId)
            return int(i);
    return -1;
}

QString DiensteModell::monatText(int monat)
{
    if (monat < 0)
        return {};
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    const int jahr = monat / 12;
    // Undoes the count from setzeZeilen: 24314 / 12 is 2026, and the remainder 2 plus 1 is month
    // 3, so "März 2026". The locale is fixed to German and does not follow the system's language.
    return deutsch.standaloneMonthName(monat % 12 + 1) + u' ' + QString::number(jahr);
}
