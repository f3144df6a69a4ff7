#include "bausteine/email_check.h"

namespace {

constexpr int maxAdressLaenge = 255; // the address must stay below this
constexpr int maxLokalLaenge = 64;
constexpr int maxLabelLaenge = 63;

bool istAsciiBuchstabe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool istHexZiffer(QChar c)
{
    return istZiffer(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Characters beyond ASCII are accepted wherever a letter is.
bool istBuchstabeOderZiffer(QChar c)
{
    return istAsciiBuchstabe(c) || istZiffer(c) || c.unicode() >= 0x80;
}

bool istAtomZeichen(QChar c)
{
    static const QString sonderzeichen = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return istBuchstabeOderZiffer(c) || sonderzeichen.contains(c);
}

// Walks the address once from left to right; every skip… step advances the
// position past one part of the grammar and says whether that part was there.
class Leser {
public:
    explicit Leser(const QString& text)
        : m_text(text)
    {
    }

    bool gueltig()
    {
        if (m_text.isEmpty() || m_text.size() >= maxAdressLaenge)
            return false;
        if (!skipLokalerTeil())
            return false;
        if (m_pos > maxLokalLaenge || !nimm(QLatin1Char('@')) || amEnde())
            return false;
        if (aktuell() == QLatin1Char('['))
            return skipAdressLiteral() && amEnde();
        return skipDomain() && amEnde();
    }

private:
    bool amEnde() const { return m_pos >= m_text.size(); }
    QChar aktuell() const { return amEnde() ? QChar() : m_text.at(m_pos); }
    bool nimm(QChar c)
    {
        if (aktuell() != c || amEnde())
            return false;
        ++m_pos;
        return true;
    }

    bool skipLokalerTeil()
    {
        if (aktuell() == QLatin1Char('"'))
            return skipQuoted();
        if (!skipAtom())
            return false;
        while (nimm(QLatin1Char('.')))
            if (!skipAtom())
                return false;
        return true;
    }

    bool skipAtom()
    {
        const qsizetype start = m_pos;
        while (!amEnde() && istAtomZeichen(aktuell()))
            ++m_pos;
        return m_pos > start;
    }

    // "…" with backslash escapes; the quotes enclose at least nothing.
    bool skipQuoted()
    {
        ++m_pos; // opening quote
        while (!amEnde()) {
            const QChar c = aktuell();
            if (c == QLatin1Char('\\')) {
                m_pos += 2;
                continue;
            }
            ++m_pos;
            if (c == QLatin1Char('"'))
                return true;
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                return false;
        }
        return false;
    }

    // Labels of letters, digits and inner hyphens, separated by dots. A bare
    // host name without a dot is not an address one can write to.
    bool skipDomain()
    {
        int labels = 0;
        qsizetype letzteLabelLaenge = 0;
        do {
            const qsizetype start = m_pos;
            if (!skipLabel())
                return false;
            letzteLabelLaenge = m_pos - start;
            ++labels;
        } while (nimm(QLatin1Char('.')));
        return labels >= 2 && letzteLabelLaenge >= 2;
    }

    bool skipLabel()
    {
        const qsizetype start = m_pos;
        if (amEnde() || !istBuchstabeOderZiffer(aktuell()))
            return false;
        while (!amEnde() && (istBuchstabeOderZiffer(aktuell()) || aktuell() == QLatin1Char('-')))
            ++m_pos;
        return m_pos - start <= maxLabelLaenge && m_text.at(m_pos - 1) != QLatin1Char('-');
    }

    bool skipAdressLiteral()
    {
        ++m_pos; // '['
        static const QString ipv6Prefix = QStringLiteral("IPv6:");
        bool ok;
        if (QStringView(m_text).mid(m_pos, ipv6Prefix.size()).compare(ipv6Prefix, Qt::CaseInsensitive) == 0) {
            m_pos += ipv6Prefix.size();
            ok = skipIPv6();
        } else {
            ok = skipIPv4();
        }
        return ok && nimm(QLatin1Char(']'));
    }

    // Four groups of one to three digits, each at most 255.
    bool skipIPv4()
    {
        for (int gruppe = 0; gruppe < 4; ++gruppe) {
            if (gruppe > 0 && !nimm(QLatin1Char('.')))
                return false;
            const qsizetype start = m_pos;
            int wert = 0;
            while (!amEnde() && istZiffer(aktuell()) && m_pos - start < 3)
                wert = wert * 10 + aktuell().digitValue(), ++m_pos;
            if (m_pos == start || wert > 255)
                return false;
        }
        return true;
    }

    // Up to eight hex groups with at most one "::", or six groups and an IPv4 tail.
    bool skipIPv6()
    {
        int gruppen = 0;
        bool verkuerzt = false;
        if (QStringView(m_text).mid(m_pos, 2) == QLatin1String("::")) {
            verkuerzt = true;
            m_pos += 2;
        }
        while (!amEnde() && aktuell() != QLatin1Char(']')) {
            const qsizetype gruppenStart = m_pos;
            if (gruppen < 7 && skipIPv4Ende()) {
                gruppen += 2;
                break;
            }
            m_pos = gruppenStart;
            int ziffern = 0;
            while (!amEnde() && istHexZiffer(aktuell()) && ziffern < 4)
                ++m_pos, ++ziffern;
            if (ziffern == 0)
                return false;
            ++gruppen;
            if (aktuell() == QLatin1Char(']'))
                break;
            if (!nimm(QLatin1Char(':')))
                return false;
            if (aktuell() == QLatin1Char(':')) {
                if (verkuerzt)
                    return false;
                verkuerzt = true;
                ++m_pos;
            } else if (aktuell() == QLatin1Char(']')) {
                return false; // a single trailing colon
            }
        }
        return verkuerzt ? gruppen <= 7 : gruppen == 8;
    }

    // An IPv4 address that closes an IPv6 literal.
    bool skipIPv4Ende() { return skipIPv4() && aktuell() == QLatin1Char(']'); }

    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

bool EmailCheck::istGueltig(const QString& adresse)
{
    return Leser(adresse).gueltig();
}
