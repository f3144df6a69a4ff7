#include "excel_export/blattnamen.h"

#include "excel_export/blattname.h"

namespace {

// A name that is only blanks after the rule gets a sheet of its own per
// employer: nothing in it says that two such employers are the same parish.
QString schluessel(const QString& name, qint64 gemeindeId)
{
    const QString ersetzt = Blattname::ersetzt(name);
    if (ersetzt.trimmed().isEmpty())
        return QStringLiteral("\n%1").arg(gemeindeId);
    return ersetzt;
}

} // namespace

QString Blattnamen::fuerGemeinde(const QString& name, qint64 gemeindeId)
{
    const QString key = schluessel(name, gemeindeId);
    if (const auto it = m_nachSchluessel.constFind(key); it != m_nachSchluessel.constEnd())
        return *it;

    const QString basis = Blattname::fuerGemeinde(name, gemeindeId);
    QString blatt = basis;
    // The rule turns every bracket into a space, so a name with " (n)" at its
    // end can only come from here.
    for (int n = 2; m_vergeben.contains(blatt.toCaseFolded()); ++n) {
        const QString zusatz = QStringLiteral(" (%1)").arg(n);
        QString kopf = basis.left(Blattname::maximaleLaenge - zusatz.size());
        while (kopf.endsWith(QLatin1Char(' ')) && !kopf.trimmed().isEmpty())
            kopf.chop(1);
        blatt = kopf + zusatz;
    }
    m_vergeben.insert(blatt.toCaseFolded());
    m_nachSchluessel.insert(key, blatt);
    return blatt;
}
