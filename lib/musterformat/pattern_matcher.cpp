/*
 * Splits patterns into slots and walks them alongside the input to decide which pattern fits and
 * how well. findBestMatch drops the patterns that refuse the input, then ranks the rest by score
 * and tie-breaks. Caching beforehand only saves work: a lookup that misses computes its answer
 * anew and does not store it.
 */
#include "musterformat/pattern_matcher.h"

#include "musterformat/pattern_detector.h"

#include <algorithm>

QList<MaskSlot> PatternMatcher::buildMaskStructure(const QString& pattern)
{
    QList<MaskSlot> structure;
    structure.reserve(pattern.size());
    int inputPlaces = 0;
    for (QChar c : pattern) {
        const bool inputPlace = PatternDetector::isInputPlace(c);
        // Separators do not advance the counter: "##,#" gets the indexes 0, 1, -1, 2.
        structure.append({QString(c), inputPlace, inputPlace ? inputPlaces++ : -1});
    }
    return structure;
}

void PatternMatcher::buildAndCacheMaskStructure(const QString& pattern)
{
    const QList<MaskSlot> structure = buildMaskStructure(pattern);
    m_inputPlaceCounts.insert(pattern, int(std::count_if(structure.begin(), structure.end(),
                                                         [](const MaskSlot& s) { return s.isInputPlace; })));
    m_structures.insert(pattern, structure);
}

QList<MaskSlot> PatternMatcher::getMaskStructure(const QString& pattern) const
{
    const auto found = m_structures.constFind(pattern);
    return found != m_structures.constEnd() ? *found : buildMaskStructure(pattern);
}

int PatternMatcher::inputPlaceCount(const QString& pattern) const
{
    const auto found = m_inputPlaceCounts.constFind(pattern);
    if (found != m_inputPlaceCounts.constEnd())
        return *found;
    return int(std::count_if(pattern.begin(), pattern.end(), PatternDetector::isInputPlace));
}

bool PatternMatcher::fitsPlace(QChar input, const MaskSlot& slot, const QString& pattern) const
{
    // Callers skip separators first; a comma arriving here would be treated as a place for a
    // letter.
    return PatternDetector::expectsDigit(slot.character.at(0), pattern)
               ? PatternDetector::isAsciiDigit(input)
               : PatternDetector::isAsciiLetter(input);
}

bool PatternMatcher::canInputMatchPattern(const QString& input, const QString& pattern) const
{
    qsizetype i = 0;
    for (const MaskSlot& slot : getMaskStructure(pattern)) {
        // Running out of input counts as a fit, so half-typed text is accepted, and so is empty
        // input.
        if (i >= input.size())
            return true;
        if (!slot.isInputPlace)
            continue;
        if (!fitsPlace(input[i], slot, pattern))
            return false;
        ++i;
    }
    // Characters beyond the last place are dropped when the text is built.
    return true;
}

int PatternMatcher::_calculatePatternScore(const QString& input, const QString& pattern) const
{
    int score = 0;
    qsizetype i = 0;
    for (const MaskSlot& slot : getMaskStructure(pattern)) {
        if (i >= input.size())
            break;
        if (!slot.isInputPlace)
            continue;
        // findBestMatch never gets here, as it scores only inputs that already fit. For other
        // callers, a misfit at the third place gives 20 - 100 = -80.
        if (!fitsPlace(input[i], slot, pattern))
            return score - 100;
        // Input beyond the last place earns nothing: "1234" scores 20 on "##" but 40 on "####", so
        // the pattern that drops fewer characters wins.
        score += 10;
        ++i;
    }
    return score;
}

std::optional<QString> PatternMatcher::findBestMatch(const QStringList& patterns, const QString& input) const
{
    if (patterns.size() == 1) {
        if (canInputMatchPattern(input, patterns.first()))
            return patterns.first();
        return std::nullopt;
    }

    struct Candidate {
        QString pattern;
        int score;
        int inputPlaces;
    };
    std::vector<Candidate> candidates;
    for (const QString& pattern : patterns) {
        if (canInputMatchPattern(input, pattern))
            candidates.push_back({pattern, _calculatePatternScore(input, pattern), inputPlaceCount(pattern)});
    }
    if (candidates.empty())
        return std::nullopt;

    const auto beginsWithTwoLetters = [](const QString& pattern) {
        return pattern.size() >= 2 && PatternDetector::isAsciiLetter(pattern[0]) &&
               PatternDetector::isAsciiLetter(pattern[1]);
    };
    const bool singleCharacter = input.size() == 1;
    // Candidates equal in every criterion keep the order of the caller's list, because the sort is
    // stable.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.score != b.score)
            return a.score > b.score;
        // A lone "A" scores 10 on both "AA-#" and "A#". This rule picks "A#"; it must precede the
        // count of places, which would favour "AA-#" with three against two.
        if (singleCharacter) {
            const bool aLetters = beginsWithTwoLetters(a.pattern);
            if (aLetters != beginsWithTwoLetters(b.pattern))
                return !aLetters;
        }
        if (a.inputPlaces != b.inputPlaces)
            return a.inputPlaces > b.inputPlaces;
        return a.pattern.size() > b.pattern.size();
    });
    return candidates.front().pattern;
}
