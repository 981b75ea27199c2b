// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/ToneChanges.h"

#include "pinyin/SayingTables.h"

namespace ToneChanges {

namespace {

// Characters that say a number: 一 beside them is a digit (一九九八, 十一, 一点五).
constexpr QStringView Numerals = u"零〇一二三四五六七八九十两幺";
// After 一, words that number rather than count: 一月, 一号, 一楼, 一等奖, 一流, 一季度, 一审.
constexpr QStringView Numbering = u"月号楼等流季审";
// After 一, the signs of arithmetic and scores: 一加一, 一比零.
constexpr QStringView Arithmetic = u"加减乘除比";
// Complements after 不 that make it "cannot": 分不清, 抽不出, 连不上, 说不定.
// 不见 and 不到 are left out: far more often "not meet" and "less than" (好久不见, 不到一个月).
constexpr QStringView Complements = u"清出上下起动开住完懂掉成惯及定透";
// Words before 不 that make it the plain negation, whatever follows: 我不上班, 也不出门.
constexpr QStringView Adverbs = u"我你他她它们咱谁也都还就才又再很太最更可并决绝仍总从永了";

// A syllable of the run with the character it reads.
struct Sound {
    QChar character;
    QString *syllable;
    bool userWord = false;
    bool lastOfWord = false;
    qsizetype position = 0;
    bool alone = false; // a word of one character
    qsizetype word = 0; // which word of the run
};

int Tone(const QString &syllable) {
    return syllable.isEmpty() ? 0 : syllable.back().digitValue();
}

void SetTone(QString &syllable, int tone) {
    if (!syllable.isEmpty() && syllable.back().isDigit())
        syllable.back() = QChar(u'0' + tone);
}

} // namespace

void Apply(QStringView text, std::vector<WordReading> &run,
           const std::function<bool(qsizetype)> &keepsTone) {
    std::vector<Sound> sounds;
    for (qsizetype index = 0; index < qsizetype(run.size()); ++index) {
        WordReading &word = run[size_t(index)];
        // Characters beyond the basic plane, or a word without a reading: nothing to align.
        if (word.syllables.size() != word.length) {
            for (qsizetype k = 0; k < word.length; ++k)
                sounds.push_back({text[word.start + k], nullptr, word.userWord, false,
                                  word.start + k, word.length == 1, index});
            continue;
        }
        for (qsizetype k = 0; k < word.length; ++k)
            sounds.push_back({text[word.start + k], &word.syllables[k], word.userWord,
                              k + 1 == word.length && word.length > 1, word.start + k,
                              word.length == 1, index});
    }
    auto character = [&](qsizetype i) {
        return i >= 0 && i < qsizetype(sounds.size()) ? sounds[size_t(i)].character : QChar();
    };
    for (qsizetype i = 0; i < qsizetype(sounds.size()); ++i) {
        Sound &sound = sounds[size_t(i)];
        const QChar c = sound.character;
        if ((c != u'一' && c != u'不') || !sound.syllable || sound.userWord ||
            (keepsTone && keepsTone(sound.position)))
            continue;
        QString &syllable = *sound.syllable;
        const int tone = Tone(syllable);
        if (tone == 5)
            continue; // neutral in the word itself: 对不起, 差不多
        const QChar before = character(i - 1);
        const QChar after = character(i + 1);
        // 看一看, 是不是, 好不好, 愣了一愣.
        // But 一步一步: a count, again.
        const bool doubled = !before.isNull() && before != u'一' && character(i - 2) != u'一' &&
                             (before == after || (before == u'了' && character(i - 2) == after));
        if (doubled) {
            SetTone(syllable, 5);
            continue;
        }
        const Sound *next = i + 1 < qsizetype(sounds.size()) ? &sounds[size_t(i + 1)] : nullptr;
        const int nextTone = next && next->syllable ? Tone(*next->syllable) : 0;
        if (c == u'不') {
            // 分不清, 抽不出, 连不上: can't manage, with the neutral 不 of the complement.
            // The verb is a word of its own before it, or one word with it (分不清).
            const bool complement =
                i > 0 && !Adverbs.contains(before) && Complements.contains(after) &&
                character(i - 2) != u'一' &&
                (sounds[size_t(i - 1)].alone || sounds[size_t(i - 1)].word == sound.word);
            if (complement) {
                SetTone(syllable, 5);
                continue;
            }
            SetTone(syllable, nextTone == 4 ? 2 : 4);
            continue;
        }
        // 唯一一个: the 一 of the word before counts nothing.
        const bool numeralBefore =
            Numerals.contains(before) && !(before == u'一' && sounds[size_t(i - 1)].lastOfWord);
        // 一百, 一万 count, whatever stands before them (比一百零二).
        const bool counting = QStringView(u"百千万亿").contains(after) && !numeralBefore;
        // 周一, 星期一: Monday, where no measure word follows (每周一次 counts).
        const bool weekday = QStringView(u"周期拜").contains(before) && !after.isNull() &&
                             !SayingTables::MeasureWords.contains(after);
        // 凌晨一点: one o'clock.
        const bool clock = after == u'点' && QStringView(u"晨午上晚夜到至").contains(before);
        const bool number =
            numeralBefore || weekday || clock || before == u'点' ||
            ((before == u'第' || before == u'之') && !counting) ||
            ((after == u'到' || after == u'至') && Numerals.contains(character(i + 2))) ||
            (Arithmetic.contains(before) && sounds[size_t(i - 1)].alone && !counting &&
             !SayingTables::MeasureWords.contains(after)) ||
            Numerals.contains(after) || Numbering.contains(after) || Arithmetic.contains(after) ||
            (after == u'点' && Numerals.contains(character(i + 2))) ||
            ((after == u'日' || after == u'号') && before == u'月') ||
            (after == u'年' && character(i + 2) == u'级');
        if (number || sound.lastOfWord || nextTone == 0) {
            SetTone(syllable, 1);
            continue;
        }
        // Before a neutral syllable the tone it has of its own decides; most are fourth (个,
        // 下, 会儿).
        SetTone(syllable, nextTone == 4 || nextTone == 5 ? 2 : 4);
    }
}

} // namespace ToneChanges
