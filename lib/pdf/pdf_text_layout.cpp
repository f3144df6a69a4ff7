#include "pdf/pdf_text_layout.h"

#include "pdf/pdf_metrics.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kEpsilon = 1e-6;

enum class Kind { Word, Space, Break };

// A piece of one span's text, by position: the layout measures every cell of
// a long table, and copying each word out of its span cost more than
// measuring it.
struct Token {
    Kind kind;
    int span;
    qsizetype start = 0;
    qsizetype length = 0;
    double width = 0.0;
};

QStringView textOf(const PdfTextSpans& spans, const Token& token)
{
    return QStringView(spans[token.span].text).mid(token.start, token.length);
}

std::vector<Token> tokenize(const PdfTextSpans& spans, const PdfMetrics& metrics)
{
    std::vector<Token> tokens;
    for (int s = 0; s < spans.size(); ++s) {
        const QString& text = spans[s].text;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == QLatin1Char('\n')) {
                tokens.push_back({Kind::Break, s, i, 0});
                ++i;
                continue;
            }
            const bool space = c == QLatin1Char(' ') && !spans[s].keepWhole;
            qsizetype j = i + 1;
            if (spans[s].keepWhole) {
                while (j < text.size() && text[j] != QLatin1Char('\n'))
                    ++j;
            } else {
                while (j < text.size() && text[j] != QLatin1Char('\n') &&
                       (text[j] == QLatin1Char(' ')) == space)
                    ++j;
            }
            Token token{space ? Kind::Space : Kind::Word, s, i, j - i};
            token.width = metrics.textWidth(spans[s].style, textOf(spans, token));
            tokens.push_back(token);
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
    bool isEmpty() const { return m_pieces.empty(); }
    bool fits(double extra) const { return m_width + extra <= m_maxWidth + kEpsilon; }

    void add(const Token& token)
    {
        m_pieces.push_back(token);
        m_width += token.width;
        if (token.kind == Kind::Word)
            m_hasWord = true;
    }

    // Ends the line. A wrapped line drops the spaces at which it was wrapped.
    void finish(bool wrapped, int spanForEmptyLine)
    {
        if (wrapped) {
            while (!m_pieces.empty() && m_pieces.back().kind == Kind::Space) {
                m_width -= m_pieces.back().width;
                m_pieces.pop_back();
            }
        }
        PdfTextLayout::Line line;
        double x = 0.0;
        // The pieces of one run, as long as they follow each other in one span.
        Token stretch{Kind::Word, -1};
        for (const Token& piece : m_pieces) {
            const PdfTextStyle& style = m_spans[piece.span].style;
            if (!line.runs.isEmpty() && line.runs.last().style == style) {
                if (piece.span == stretch.span && piece.start == stretch.start + stretch.length) {
                    stretch.length += piece.length;
                } else {
                    appendStretch(line.runs.last(), stretch);
                    stretch = piece;
                }
                line.runs.last().width += piece.width;
            } else {
                if (!line.runs.isEmpty())
                    appendStretch(line.runs.last(), stretch);
                line.runs.append({QString(), style, x, piece.width});
                stretch = piece;
            }
            x += piece.width;
            line.height = std::max(line.height, m_metrics.lineHeight(style.size));
            line.ascent = std::max(line.ascent, m_metrics.ascent(style.size));
        }
        if (!line.runs.isEmpty())
            appendStretch(line.runs.last(), stretch);
        if (m_pieces.empty() && spanForEmptyLine >= 0) {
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
    // Adds the stretch of span text to the run; a run that is its whole span
    // shares the span's text instead of copying it.
    void appendStretch(PdfTextLayout::Run& run, const Token& stretch) const
    {
        const QString& text = m_spans[stretch.span].text;
        if (run.text.isEmpty() && stretch.start == 0 && stretch.length == text.size())
            run.text = text;
        else
            run.text += textOf(m_spans, stretch);
    }

    const PdfTextSpans& m_spans;
    const PdfMetrics& m_metrics;
    double m_maxWidth;
    std::vector<Token> m_pieces;
    double m_width = 0.0;
    bool m_hasWord = false;
    QList<PdfTextLayout::Line> m_lines;
};

// Splits a word that is wider than a whole line into pieces that fit, keeping
// surrogate pairs together; at least one character goes on every line.
std::vector<Token> splitWord(const PdfTextSpans& spans, const Token& word, const PdfMetrics& metrics,
                             double firstWidth, double fullWidth)
{
    const PdfTextStyle& style = spans[word.span].style;
    const QStringView text = textOf(spans, word);
    std::vector<Token> pieces;
    Token current{Kind::Word, word.span, word.start, 0};
    double available = firstWidth;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Token next = current;
        next.length += length;
        if (current.length > 0 && metrics.textWidth(style, textOf(spans, next)) > available + kEpsilon) {
            current.width = metrics.textWidth(style, textOf(spans, current));
            pieces.push_back(current);
            current = {Kind::Word, word.span, next.start + current.length, 0};
            available = fullWidth;
            continue;
        }
        current = next;
        i += length;
    }
    if (current.length > 0) {
        current.width = metrics.textWidth(style, textOf(spans, current));
        pieces.push_back(current);
    }
    return pieces;
}

} // namespace

QList<PdfTextLayout::Line> PdfTextLayout::lines(const PdfTextSpans& spans, const PdfMetrics& metrics,
                                                double maxWidth)
{
    const std::vector<Token> tokens = tokenize(spans, metrics);
    LineBuilder line(spans, metrics, maxWidth);
    bool afterWrap = false;
    int lastSpan = spans.isEmpty() ? -1 : 0;

    size_t i = 0;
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
        size_t end = i;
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
            const std::vector<Token> pieces =
                splitWord(spans, word, metrics, maxWidth - line.width(), maxWidth);
            for (size_t p = 0; p < pieces.size(); ++p) {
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

double PdfTextLayout::naturalWidth(const PdfTextSpans& spans, const PdfMetrics& metrics)
{
    // Without a width limit nothing wraps: each line is all of its pieces,
    // summed in the order lines() sums them, so both agree to the last bit.
    double widest = 0.0;
    double x = 0.0;
    for (const Token& token : tokenize(spans, metrics)) {
        if (token.kind == Kind::Break) {
            widest = std::max(widest, x);
            x = 0.0;
        } else {
            x += token.width;
        }
    }
    return std::max(widest, x);
}
