#include "pdf/pdf_text_layout.h"

#include "pdf/pdf_metrics.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kEpsilon = 1e-6;

enum class Kind { Word, Space, Break };

struct Token {
    Kind kind;
    QString text;
    int span;
    double width = 0.0;
};

QList<Token> tokenize(const PdfTextSpans& spans, const PdfMetrics& metrics)
{
    QList<Token> tokens;
    for (int s = 0; s < spans.size(); ++s) {
        const QString& text = spans[s].text;
        int i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == QLatin1Char('\n')) {
                tokens.append({Kind::Break, {}, s});
                ++i;
                continue;
            }
            const bool space = c == QLatin1Char(' ') && !spans[s].keepWhole;
            int j = i + 1;
            if (spans[s].keepWhole) {
                while (j < text.size() && text[j] != QLatin1Char('\n'))
                    ++j;
            } else {
                while (j < text.size() && text[j] != QLatin1Char('\n') &&
                       (text[j] == QLatin1Char(' ')) == space)
                    ++j;
            }
            Token token{space ? Kind::Space : Kind::Word, text.mid(i, j - i), s};
            token.width = metrics.textWidth(spans[s].style, token.text);
            tokens.append(token);
            i = j;
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const PdfTextSpans& spans, const PdfMetrics& metrics, double maxWidth)
        : m_spans(spans)
        , m_metrics(metrics)
        , m_maxWidth(maxWidth)
    {
    }

    double width() const { return m_width; }
    bool hasWord() const { return m_hasWord; }
    bool isEmpty() const { return m_pieces.isEmpty(); }
    bool fits(double extra) const { return m_width + extra <= m_maxWidth + kEpsilon; }

    void add(const Token& token)
    {
        m_pieces.append(token);
        m_width += token.width;
        if (token.kind == Kind::Word)
            m_hasWord = true;
    }

    // Ends the line. A wrapped line drops the spaces at which it was wrapped.
    void finish(bool wrapped, int spanForEmptyLine)
    {
        if (wrapped) {
            while (!m_pieces.isEmpty() && m_pieces.last().kind == Kind::Space) {
                m_width -= m_pieces.last().width;
                m_pieces.removeLast();
            }
        }
        PdfTextLayout::Line line;
        double x = 0.0;
        for (const Token& piece : m_pieces) {
            const PdfTextStyle& style = m_spans[piece.span].style;
            if (!line.runs.isEmpty() && line.runs.last().style == style) {
                line.runs.last().text += piece.text;
                line.runs.last().width += piece.width;
            } else {
                line.runs.append({piece.text, style, x, piece.width});
            }
            x += piece.width;
            line.height = std::max(line.height, m_metrics.lineHeight(style.size));
            line.ascent = std::max(line.ascent, m_metrics.ascent(style.size));
        }
        if (m_pieces.isEmpty() && spanForEmptyLine >= 0) {
            const double size = m_spans[spanForEmptyLine].style.size;
            line.height = m_metrics.lineHeight(size);
            line.ascent = m_metrics.ascent(size);
        }
        line.width = x;
        m_lines.append(line);
        m_pieces.clear();
        m_width = 0.0;
        m_hasWord = false;
    }

    QList<PdfTextLayout::Line> takeLines() { return std::move(m_lines); }

private:
    const PdfTextSpans& m_spans;
    const PdfMetrics& m_metrics;
    double m_maxWidth;
    QList<Token> m_pieces;
    double m_width = 0.0;
    bool m_hasWord = false;
    QList<PdfTextLayout::Line> m_lines;
};

// Splits a word that is wider than a whole line into pieces that fit, keeping
// surrogate pairs together; at least one character goes on every line.
QList<Token> splitWord(const Token& word, const PdfTextStyle& style, const PdfMetrics& metrics,
                       double firstWidth, double fullWidth)
{
    QList<Token> pieces;
    QString current;
    double available = firstWidth;
    int i = 0;
    while (i < word.text.size()) {
        const int length = word.text[i].isHighSurrogate() && i + 1 < word.text.size() ? 2 : 1;
        const QString next = current + word.text.mid(i, length);
        if (!current.isEmpty() && metrics.textWidth(style, next) > available + kEpsilon) {
            pieces.append({Kind::Word, current, word.span, metrics.textWidth(style, current)});
            current.clear();
            available = fullWidth;
            continue;
        }
        current = next;
        i += length;
    }
    if (!current.isEmpty())
        pieces.append({Kind::Word, current, word.span, metrics.textWidth(style, current)});
    return pieces;
}

} // namespace

QList<PdfTextLayout::Line> PdfTextLayout::lines(const PdfTextSpans& spans, const PdfMetrics& metrics,
                                                double maxWidth)
{
    const QList<Token> tokens = tokenize(spans, metrics);
    LineBuilder line(spans, metrics, maxWidth);
    bool afterWrap = false;
    int lastSpan = spans.isEmpty() ? -1 : 0;

    int i = 0;
    while (i < tokens.size()) {
        const Token& token = tokens[i];
        lastSpan = token.span;
        if (token.kind == Kind::Break) {
            line.finish(false, token.span);
            afterWrap = false;
            ++i;
            continue;
        }
        if (token.kind == Kind::Space) {
            if (!(afterWrap && line.isEmpty()))
                line.add(token);
            ++i;
            continue;
        }
        // Words of different spans that touch form one unit that is not broken.
        int end = i;
        double unitWidth = 0.0;
        while (end < tokens.size() && tokens[end].kind == Kind::Word)
            unitWidth += tokens[end++].width;

        if (line.fits(unitWidth)) {
            for (; i < end; ++i)
                line.add(tokens[i]);
            continue;
        }
        if (line.hasWord()) {
            line.finish(true, lastSpan);
            afterWrap = true;
            continue; // the unit starts the next line
        }
        // Alone on its line and still too wide: split it, word by word.
        for (; i < end; ++i) {
            const Token& word = tokens[i];
            if (line.fits(word.width)) {
                line.add(word);
                continue;
            }
            const QList<Token> pieces =
                splitWord(word, spans[word.span].style, metrics, maxWidth - line.width(), maxWidth);
            for (int p = 0; p < pieces.size(); ++p) {
                if (p > 0 || (!line.fits(pieces[p].width) && line.hasWord())) {
                    line.finish(true, word.span);
                    afterWrap = true;
                }
                line.add(pieces[p]);
            }
        }
    }
    line.finish(false, lastSpan);
    return line.takeLines();
}
