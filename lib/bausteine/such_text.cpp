#include "bausteine/such_text.h"

SuchText::SuchText(const QString& getippt)
    : m_woerter(gefaltet(getippt).split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
}

bool SuchText::passt(const QString& text) const
{
    if (m_woerter.isEmpty())
        return true;
    const QString gefaltetesText = gefaltet(text);
    const QString umschriebenesText = gefaltet(umschrieben(text));
    for (const QString& wort : m_woerter)
        if (!gefaltetesText.contains(wort) && !umschriebenesText.contains(wort))
            return false;
    return true;
}

QString SuchText::umschrieben(const QString& text)
{
    // Only the German umlauts: other accents have no written-out form. Composed
    // first, so that a "u" with a combining diaeresis counts as "ü".
    QString ergebnis = text.normalized(QString::NormalizationForm_C);
    static const struct {
        char16_t umlaut;
        const char* umschrift;
    } umlaute[] = {{u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'Ä', "Ae"}, {u'Ö', "Oe"}, {u'Ü', "Ue"}};
    for (const auto& u : umlaute)
        ergebnis.replace(QChar(u.umlaut), QLatin1String(u.umschrift));
    return ergebnis;
}

QString SuchText::gefaltet(const QString& text)
{
    // Decomposed, an accented letter is its base letter and a combining mark,
    // which is dropped; any kind of white space counts as a word break.
    const QString zerlegt = text.normalized(QString::NormalizationForm_KD);
    QString ergebnis;
    ergebnis.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        ergebnis.append(c.isSpace() ? QChar(QLatin1Char(' ')) : c);
    }
    // Qt's case folding keeps ß as it is.
    return ergebnis.toCaseFolded().replace(QChar(0x00DF), QStringLiteral("ss"));
}
