// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saying of one piece, shared by the files that say its numbers and its Latin words.
#include "pinyin/SayingTables.h"
#include "pinyin/SpokenText.h"
#include "pinyin/UserReadings.h"

#include <QString>

#include <span>

namespace TextNormaliser::Detail {

using Kind = SpokenText::Kind;

inline bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
inline bool IsLatin(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
inline bool IsUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
inline bool IsCircled(QChar c) {
    return c >= u'\u2460' && c <= u'\u249B';
}
// The number a circled or bracketed figure stands for: ① 1, ⑴ 1, ⒈ 1.
inline int CircledValue(QChar c) {
    return (c.unicode() - 0x2460) % 20 + 1;
}

// Full-width digits, letters and the signs written with numbers, as their ordinary forms; one
// unit each, so positions stay.
bool StartsWithAny(QStringView text, std::span<const char16_t *const> words);
bool EndsWithAny(QStringView text, std::span<const char16_t *const> words);

class Builder {
public:
    explicit Builder(QStringView source) : source_(source) {
        spoken_.sourceSize = source.size();
        spoken_.text.reserve(source.size() + source.size() / 4);
    }
    // The kind of the last part, and where its source ends.
    bool LastNamedEndsAt(qsizetype position) const {
        return !spoken_.parts.empty() && spoken_.parts.back().kind == Kind::Named &&
               copied_ == position;
    }
    qsizetype Copied() const { return copied_; }
    void CopyUpTo(qsizetype position) {
        if (position <= copied_)
            return;
        Append(Kind::Written, source_.sliced(copied_, position - copied_), position);
    }
    // `said` stands for the source from where the copy stopped up to `sourceEnd`.
    void Say(Kind kind, QStringView said, qsizetype sourceEnd) {
        if (said.isEmpty() || sourceEnd <= copied_)
            return;
        Append(kind, said, sourceEnd);
    }
    SpokenText Finish() {
        CopyUpTo(source_.size());
        return std::move(spoken_);
    }

private:
    void Append(Kind kind, QStringView text, qsizetype sourceEnd) {
        spoken_.parts.push_back(
            {spoken_.text.size(), text.size(), copied_, sourceEnd - copied_, kind});
        spoken_.text += text;
        copied_ = sourceEnd;
    }

    QStringView source_;
    SpokenText spoken_;
    qsizetype copied_ = 0;
};

// A number as written: digits with an optional grouping and decimals.
struct WrittenNumber {
    qsizetype end = 0;
    QString whole;
    QString decimals;
    bool grouped = false;
    bool Plain() const { return decimals.isEmpty() && !grouped; }
};

class Saying {
public:
    Saying(QStringView source, const QString &folded, const UserReadings *user)
        : text_(folded), builder_(source), user_(user) {}

    SpokenText Run() {
        qsizetype at = 0;
        while (at < text_.size()) {
            const qsizetype next = SayAt(at);
            at = next > at ? next : at + 1;
        }
        return builder_.Finish();
    }

private:
    QChar At(qsizetype index) const {
        return index >= 0 && index < text_.size() ? text_[index] : QChar();
    }
    // Up to `count` characters of the source before `at`, without the blanks, colons and
    // copulas that stand between a word and its number (电话：, 验证码是).
    QStringView Before(qsizetype at, qsizetype count = 6) const {
        qsizetype end = at;
        while (end > 0 && QStringView(u" :：是为").contains(text_[end - 1]))
            --end;
        const qsizetype begin = std::max<qsizetype>(0, end - count);
        return QStringView(text_).sliced(begin, end - begin);
    }
    QStringView After(qsizetype at, qsizetype count = 6) const {
        while (at < text_.size() && text_[at] == u' ')
            ++at;
        return QStringView(text_).sliced(at, std::min<qsizetype>(count, text_.size() - at));
    }
    qsizetype DigitsEnd(qsizetype at) const {
        while (at < text_.size() && IsDigit(text_[at]))
            ++at;
        return at;
    }
    qsizetype LatinEnd(qsizetype at) const {
        while (at < text_.size() && IsLatin(text_[at]))
            ++at;
        return at;
    }
    QStringView Slice(qsizetype begin, qsizetype end) const {
        return QStringView(text_).sliced(begin, end - begin);
    }
    void Say(Kind kind, qsizetype from, QStringView said, qsizetype end) {
        builder_.CopyUpTo(from);
        builder_.Say(kind, said, end);
    }

    qsizetype SayAt(qsizetype at);
    qsizetype SayNumber(qsizetype from, qsizetype at);
    qsizetype SayDate(qsizetype at);
    qsizetype SayClock(qsizetype from, qsizetype at);
    qsizetype SayDigitString(qsizetype from, qsizetype at);
    qsizetype SayQuantity(qsizetype from, qsizetype at, bool negative);
    qsizetype SayLatin(qsizetype at);
    qsizetype SayAddress(qsizetype at, qsizetype end);
    qsizetype SayCurrency(qsizetype at);
    WrittenNumber ReadNumber(qsizetype at) const;
    const SayingTables::Unit *UnitAt(qsizetype at) const;

    const QString &text_;
    Builder builder_;
    const UserReadings *user_;
};

} // namespace TextNormaliser::Detail
