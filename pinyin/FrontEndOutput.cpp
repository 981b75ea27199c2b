// SPDX-License-Identifier: GPL-3.0-or-later
// What the front end hands out: the engine's text (SSML where English words are in it), the
// syllables as heard, and the dictionary's pinyin.
#include "pinyin/HanText.h"
#include "pinyin/MandarinFrontEnd.h"
#include "pinyin/TextNormaliser.h"

#include <algorithm>

namespace {

// Writes the engine's text stretch by stretch, keeping where each came from.
class EngineTextWriter {
public:
    EngineTextWriter(const SpokenText &spoken, bool markup) : spoken_(spoken) {
        result_.sourceSize = spoken.sourceSize;
        result_.markup = markup;
        result_.text.reserve(spoken.text.size() + spoken.text.size() / 8);
    }
    EngineText &Result() { return result_; }
    QChar Last() const { return result_.text.isEmpty() ? QChar() : result_.text.back(); }

    // A character of the spoken text as it is (escaped in SSML).
    void Copy(qsizetype position) {
        const QChar c = spoken_.text[position];
        const SpokenText::Part *part = spoken_.PartAt(position);
        const bool written = part && part->kind == SpokenText::Kind::Written;
        const qsizetype source = spoken_.SourcePosition(position);
        if (result_.markup && (c == u'<' || c == u'>' || c == u'&')) {
            Add(c == u'<' ? u"&lt;" : c == u'>' ? u"&gt;" : u"&amp;", source, false);
            return;
        }
        Add(QStringView(&c, 1), source, written, !written);
    }
    // Text that stands for the source from `source` on (pinyin, a blank, markup).
    // `merge`: a character said for the same source as the one before (一百 for 100) joins
    // its stretch.
    void Add(QStringView text, qsizetype source, bool verbatim, bool merge = false) {
        if (text.isEmpty())
            return;
        if (!result_.stretches.empty() && (verbatim || merge)) {
            EngineText::Stretch &last = result_.stretches.back();
            const bool follows = verbatim
                                     ? last.verbatim && last.sourceStart + last.length == source
                                     : !last.verbatim && last.sourceStart == source && lastMerges_;
            if (follows && last.start + last.length == result_.text.size()) {
                last.length += text.size();
                result_.text += text;
                return;
            }
        }
        result_.stretches.push_back({result_.text.size(), text.size(), source, verbatim});
        result_.text += text;
        lastMerges_ = merge;
    }

private:
    const SpokenText &spoken_;
    EngineText result_;
    bool lastMerges_ = false;
};

QString VoiceStart(const char *voice) {
    return QStringLiteral("<voice name=\"%1\">").arg(QLatin1StringView(voice));
}

} // namespace

EngineText MandarinFrontEnd::ForEngine(QStringView piece) const {
    const SpokenText spoken = TextNormaliser::Normalise(piece, user_.get());
    const QString &text = spoken.text;
    const bool markup = std::any_of(spoken.parts.begin(), spoken.parts.end(), [](const auto &part) {
        return part.kind == SpokenText::Kind::English;
    });
    EngineTextWriter writer(spoken, markup);
    const std::vector<WordReading> words = Words(text, true, &spoken);
    auto word = words.begin();
    bool inMandarin = false;
    const QString mandarinStart = VoiceStart(MandarinVoice);
    const QString englishStart = VoiceStart(EnglishVoice);
    const QStringView voiceEnd = u"</voice>";
    for (qsizetype position = 0; position < text.size();) {
        const SpokenText::Part *part = spoken.PartAt(position);
        if (part && part->kind == SpokenText::Kind::English) {
            // The English words that follow each other, blanks between them, in one element.
            const qsizetype source = part->sourceStart;
            if (inMandarin)
                writer.Add(voiceEnd, source, false);
            inMandarin = false;
            writer.Add(englishStart, source, false);
            const SpokenText::Part *last = part;
            for (const SpokenText::Part *next = part; next;) {
                last = next;
                const qsizetype after = next->start + next->length;
                const SpokenText::Part *gap = spoken.PartAt(after);
                const SpokenText::Part *then =
                    gap ? spoken.PartAt(gap->start + gap->length) : nullptr;
                if (gap && gap->kind == SpokenText::Kind::English)
                    next = gap;
                else if (gap && then && then->kind == SpokenText::Kind::English &&
                         QStringView(text).sliced(gap->start, gap->length).trimmed().isEmpty())
                    next = then;
                else
                    next = nullptr;
            }
            for (const SpokenText::Part *inside = part; inside <= last; ++inside) {
                // Words said one after the other (support@ is "support at"): a blank between.
                if (inside != part && inside->kind == SpokenText::Kind::English &&
                    (inside - 1)->kind == SpokenText::Kind::English)
                    writer.Add(u" ", inside->sourceStart, false);
                writer.Add(QStringView(text).sliced(inside->start, inside->length),
                           inside->sourceStart, false);
            }
            // An element's end belongs to the last thing said in it.
            writer.Add(voiceEnd, last->sourceStart + std::max<qsizetype>(last->sourceLength - 1, 0),
                       false);
            position = last->start + last->length;
            while (word != words.end() && word->start < position)
                ++word;
            continue;
        }
        if (markup && !inMandarin) {
            writer.Add(mandarinStart, spoken.SourcePosition(position), false);
            inMandarin = true;
        }
        while (word != words.end() && word->start + word->length <= position)
            ++word;
        if (word == words.end() || word->start != position || EngineReadsAlike(text, *word)) {
            writer.Copy(position);
            ++position;
            continue;
        }
        // Blanks keep the pinyin apart from the letters, digits and characters around it; each
        // stands, like the syllable after it, for the next character.
        qsizetype at = word->start;
        for (const QString &syllable : word->syllables) {
            int units = 1;
            HanText::CodePointAt(text, at, units);
            const qsizetype source = spoken.SourcePosition(at);
            if (writer.Last().isLetterOrNumber())
                writer.Add(u" ", source, false);
            writer.Add(syllable, source, false);
            at += units;
        }
        position = word->start + word->length;
        if (position < text.size() && text[position].isLetterOrNumber())
            writer.Add(u" ", spoken.SourcePosition(position), false);
    }
    if (inMandarin)
        writer.Add(voiceEnd, std::max<qsizetype>(spoken.sourceSize - 1, 0), false);
    return std::move(writer.Result());
}

QString MandarinFrontEnd::Heard(QStringView piece) const {
    const SpokenText spoken = TextNormaliser::Normalise(piece, user_.get());
    const QString &text = spoken.text;
    const std::vector<WordReading> words = Words(text, true, &spoken);
    QString result;
    auto separate = [&result] {
        if (!result.isEmpty() && !result.endsWith(u' '))
            result += u' ';
    };
    auto word = words.begin();
    for (qsizetype position = 0; position < text.size();) {
        const SpokenText::Part *part = spoken.PartAt(position);
        if (part && part->kind == SpokenText::Kind::English) {
            for (const QString &english : QStringView(text)
                                              .sliced(position, part->length)
                                              .toString()
                                              .split(u' ', Qt::SkipEmptyParts)) {
                separate();
                result += u'{' + english + u'}';
            }
            position += part->length;
            continue;
        }
        while (word != words.end() && word->start + word->length <= position)
            ++word;
        if (word != words.end() && word->start == position && !word->syllables.isEmpty()) {
            for (const QString &syllable : word->syllables) {
                separate();
                result += syllable;
            }
            position += word->length;
            continue;
        }
        // Letters and digits that stand together (pinyin written out, the user's) are one
        // token; every other sign is one of its own.
        auto joins = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
        qsizetype end = position + 1;
        while (joins(text[position]) && end < text.size() && joins(text[end]))
            ++end;
        if (!text[position].isSpace()) {
            separate();
            result += QStringView(text).sliced(position, end - position);
        }
        position = end;
    }
    return result.trimmed();
}

QString MandarinFrontEnd::Pinyin(QStringView text) const {
    // A word's syllables are written together, as pinyin writes words; words are kept apart by
    // blanks, and so are pinyin and the letters or digits around it.
    auto needsBlank = [](QChar c) { return !c.isSpace() && (c.isLetterOrNumber() || c == u' '); };
    QString result;
    qsizetype copied = 0;
    for (const WordReading &word : Words(text)) {
        result += text.mid(copied, word.start - copied);
        if (word.syllables.isEmpty()) {
            result += text.mid(word.start, word.length);
        } else {
            if (!result.isEmpty() && needsBlank(result.back()))
                result += u' ';
            result += word.syllables.join(QString());
            const qsizetype next = word.start + word.length;
            if (next < text.size() && needsBlank(text[next]))
                result += u' ';
        }
        copied = word.start + word.length;
    }
    result += text.mid(copied);
    return result;
}
