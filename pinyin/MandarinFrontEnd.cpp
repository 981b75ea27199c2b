// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/MandarinFrontEnd.h"

#include "pinyin/ContextRules.h"
#include "pinyin/HanText.h"
#include "pinyin/ToneChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

qsizetype EngineText::SourcePosition(qsizetype position) const {
    if (position >= text.size())
        return sourceSize;
    const auto after = std::upper_bound(
        stretches.begin(), stretches.end(), position,
        [](qsizetype value, const Stretch &stretch) { return value < stretch.start; });
    if (after == stretches.begin())
        return 0;
    const Stretch &stretch = *(after - 1);
    if (stretch.verbatim || position >= stretch.start + stretch.length)
        return stretch.sourceStart + std::min(position - stretch.start, stretch.length);
    return stretch.sourceStart;
}

MandarinFrontEnd::MandarinFrontEnd(std::shared_ptr<const ReadingTable> table,
                                   std::shared_ptr<const UserReadings> user)
    : table_(std::move(table)), user_(std::move(user)) {
    if (!table_)
        table_ = std::make_shared<ReadingTable>();
    if (!user_)
        user_ = std::make_shared<UserReadings>();
}

std::vector<WordReading> MandarinFrontEnd::Words(QStringView text, bool heard,
                                                 const SpokenText *spoken) const {
    std::vector<WordReading> words;
    qsizetype index = 0;
    while (index < text.size()) {
        int units = 1;
        if (!HanText::IsHan(HanText::CodePointAt(text, index, units))) {
            index += units;
            continue;
        }
        qsizetype end = index + units;
        while (end < text.size() && HanText::IsHan(HanText::CodePointAt(text, end, units)))
            end += units;
        SplitRun(text, index, end, heard, spoken, words);
        index = end;
    }
    return words;
}

namespace {

// A way to go on from a position of the run: a word `length` units long, and the log
// probability of the best split of everything from its start.
struct Step {
    qsizetype length = 0;
    double score = -std::numeric_limits<double>::infinity();
    const ReadingTable::WordEntry *word = nullptr;
    bool userWord = false;
};

bool IsParticle(const std::vector<qsizetype> &particles, qsizetype position) {
    return std::find(particles.begin(), particles.end(), position) != particles.end();
}

} // namespace

bool MandarinFrontEnd::IsAdverbialParticle(QStringView text, qsizetype start, qsizetype at,
                                           qsizetype end) const {
    // 地 after a doubled or repeated character (死死地, 一遍遍地, 手把手地, 一点一滴地) or
    // after an idiom (坚持不懈地), with more of the sentence after it, is the particle before
    // an action; the table's words would take it in as "ground" (死地, 遍地, 地积).
    if (text[at] != u'地' || at + 1 >= end)
        return false;
    // 天天地里: the fields, after all.
    if (QStringView(u"里上下头面方区图主板球铁址带").contains(text[at + 1]))
        return false;
    auto back = [&](qsizetype distance) -> char16_t {
        const qsizetype index = at - distance;
        return index >= start && !text[index].isSurrogate() ? text[index].unicode() : 0;
    };
    const char16_t one = back(1), two = back(2), three = back(3), four = back(4);
    if ((one && (one == two || one == three)) || (two && two == four))
        return true;
    return at - 4 >= start && table_->MatchPrefix(text.mid(at - 4, 4)).word != nullptr;
}

void MandarinFrontEnd::Segment(QStringView text, qsizetype start, qsizetype end, qsizetype longest,
                               const std::vector<qsizetype> &particles,
                               std::vector<WordSpan> &segments) const {
    // The most probable split into words, as a unigram model with the corpus frequencies
    // gives it: dynamic programming from the end of the run. A word of the user's list counts
    // as certain, so it is always taken where it occurs.
    const double logTotal = std::log(std::max(table_->TotalFrequency(), 1.0));
    const qsizetype size = end - start;
    const bool insideCompound = longest < size;
    std::vector<Step> best(size_t(size) + 1);
    best[size_t(size)].score = 0;
    for (qsizetype at = size - 1; at >= 0; --at) {
        const qsizetype index = start + at;
        if (text[index].isLowSurrogate() && at > 0 && text[index - 1].isHighSurrogate())
            continue; // not a character boundary
        Step &step = best[size_t(at)];
        auto consider = [&](qsizetype length, double logProbability,
                            const ReadingTable::WordEntry *word, bool userWord) {
            const double score = logProbability + best[size_t(at + length)].score;
            if (score > step.score)
                step = {length, score, word, userWord};
        };
        int units = 1;
        const char32_t c = HanText::CodePointAt(text, index, units);
        const double frequency = std::max<double>(table_->Character(c).frequency, 1.0);
        consider(units, std::log(frequency) - logTotal, nullptr, false);
        // No word of the table takes a particle in.
        const qsizetype longestHere =
            IsParticle(particles, index) ? 1 : std::min(size - at, longest);
        for (qsizetype length = 2; length <= longestHere; ++length) {
            if (IsParticle(particles, index + length - 1))
                break;
            const auto match = table_->MatchPrefix(text.mid(index, length));
            // Inside a compound that no dictionary reads, only words with a reading help.
            if (match.word && (!insideCompound || !table_->Reading(*match.word).empty()))
                consider(length, std::log(double(table_->Frequency(*match.word))) - logTotal,
                         match.word, false);
            if (!match.longerWords)
                break;
        }
        for (qsizetype length = 1;
             length <= std::min<qsizetype>({user_->LongestWord(), size - at, longest}); ++length) {
            if (!user_->Reading(text.mid(index, length)).isEmpty())
                consider(length, 0.0, nullptr, true);
        }
    }
    for (qsizetype at = 0; at < size;) {
        const Step &step = best[size_t(at)];
        // A compound the corpus knows but no dictionary reads (空白处, 积极参与) is read by
        // the words it is made of.
        if (step.word && table_->Reading(*step.word).empty() && step.length > 2)
            Segment(text, start + at, start + at + step.length, step.length - 1, particles,
                    segments);
        else
            segments.push_back({start + at, step.length, step.word, step.userWord});
        at += step.length;
    }
}

void MandarinFrontEnd::SplitRun(QStringView text, qsizetype start, qsizetype end, bool heard,
                                const SpokenText *spoken, std::vector<WordReading> &words) const {
    std::vector<qsizetype> particles;
    for (qsizetype at = start; at < end; ++at) {
        if (IsAdverbialParticle(text, start, at, end))
            particles.push_back(at);
    }
    std::vector<WordSpan> segments;
    Segment(text, start, end, end - start, particles, segments);
    std::vector<WordReading> run;
    for (const WordSpan &segment : segments) {
        WordReading word;
        word.start = segment.start;
        word.length = segment.length;
        const QStringView spelling = text.mid(word.start, word.length);
        if (segment.userWord) {
            word.syllables = user_->Reading(spelling);
            word.fixed = true;
            word.userWord = true;
        } else if (segment.length == 1 && IsParticle(particles, segment.start)) {
            word.syllables = QStringList{QStringLiteral("de5")};
            word.fixed = true;
        } else if (segment.word && !table_->Reading(*segment.word).empty()) {
            for (const std::uint16_t id : table_->Reading(*segment.word))
                word.syllables.append(table_->SyllableText(id));
            // A syllable a character, each known: anything else is a damaged table, and the
            // engine reads the word itself.
            if (word.syllables.size() != HanText::CodePoints(spelling).size() ||
                word.syllables.contains(QString()))
                word.syllables.clear();
            word.fixed = true;
        } else {
            // Each character's usual reading, for the rules to settle.
            for (qsizetype k = 0; k < word.length;) {
                int units = 1;
                const char32_t c = HanText::CodePointAt(text, word.start + k, units);
                const QLatin1StringView usual = table_->SyllableText(table_->Character(c).usual);
                if (usual.isEmpty()) {
                    word.syllables.clear();
                    break;
                }
                word.syllables.append(usual);
                k += units;
            }
        }
        run.push_back(std::move(word));
    }
    ContextRules::Apply(text, run);
    if (heard && spoken) {
        ToneChanges::Apply(text, run, [spoken](qsizetype position) {
            const SpokenText::Part *part = spoken->PartAt(position);
            return part && part->kind == SpokenText::Kind::Named;
        });
    } else if (heard) {
        ToneChanges::Apply(text, run);
    }
    words.insert(words.end(), std::make_move_iterator(run.begin()),
                 std::make_move_iterator(run.end()));
}

bool MandarinFrontEnd::EngineReadsAlike(QStringView text, const WordReading &word) const {
    if (word.syllables.isEmpty())
        return true; // nothing better to offer
    qsizetype index = word.start;
    for (const QString &syllable : word.syllables) {
        int units = 1;
        const char32_t c = HanText::CodePointAt(text, index, units);
        const auto engine = table_->Character(c).engine;
        if (engine == ReadingTable::NoSyllable || table_->SyllableText(engine) != syllable)
            return false;
        index += units;
    }
    return true;
}
