// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/UserReadings.h"

#include "pinyin/HanText.h"
#include "pinyin/Syllable.h"

UserReadings UserReadings::Parse(const QByteArray &contents) {
    UserReadings list;
    QString text = QString::fromUtf8(contents);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        if (const qsizetype comment = line.indexOf(u'#'); comment >= 0)
            line = line.left(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString word = equals > 0 ? line.left(equals).trimmed().toString() : QString();
        const QList<char32_t> characters = HanText::CodePoints(word);
        bool valid = HanText::IsAllHan(word);
        QStringList syllables;
        if (valid) {
            for (QStringView written : line.mid(equals + 1).split(u' ', Qt::SkipEmptyParts)) {
                const QString syllable = Syllable::Normalise(written);
                // A syllable needs its tone, as a number (5 for the neutral one) or a mark: one
                // without is more likely forgotten than meant neutral.
                const bool toned =
                    !syllable.isEmpty() && (written.back().isDigit() ||
                                            written.toString().toLower() != syllable.chopped(1));
                valid = valid && toned;
                syllables.append(syllable);
            }
            valid = valid && syllables.size() == characters.size();
        }
        if (!valid) {
            list.malformed_.append({int(index + 1), lines[index].trimmed()});
            continue;
        }
        list.words_.insert(word, syllables);
        list.longest_ = std::max(list.longest_, int(word.size()));
    }
    return list;
}

QStringList UserReadings::Reading(QStringView word) const {
    return words_.value(word.toString());
}

QByteArray UserReadings::ToText() const {
    QString text;
    for (auto entry = words_.cbegin(); entry != words_.cend(); ++entry)
        text += entry.key() + u'=' + entry.value().join(u' ') + u'\n';
    return text.toUtf8();
}
