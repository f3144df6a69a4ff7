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
    for (const QString& wort : m_woerter)
        if (!gefaltetesText.contains(wort))
            return false;
    return true;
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
