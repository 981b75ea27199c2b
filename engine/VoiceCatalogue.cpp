// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/VoiceCatalogue.h"

#include <QFileInfo>
#include <QSet>

#include <array>
#include <utility>

namespace {

// Pairs an eSpeak language code with the Chinese name the voice list shows for it; a voice's place
// in LanguageNames becomes its rank when sorting.
struct LanguageName {
    const char *language;
    const char16_t *name;
};

// In the order the voice list shows them: the languages a Chinese reader most likely wants.
constexpr std::array LanguageNames{
    LanguageName{"en-gb", u"英语（英国）"},
    LanguageName{"en-us", u"英语（美国）"},
    LanguageName{"ja", u"日语"},
    LanguageName{"ko", u"韩语"},
    LanguageName{"fr-fr", u"法语（法国）"},
    LanguageName{"de", u"德语"},
    LanguageName{"es", u"西班牙语（西班牙）"},
    LanguageName{"es-419", u"西班牙语（拉丁美洲）"},
    LanguageName{"ru", u"俄语"},
    LanguageName{"it", u"意大利语"},
    LanguageName{"pt", u"葡萄牙语（葡萄牙）"},
    LanguageName{"pt-br", u"葡萄牙语（巴西）"},
    LanguageName{"vi", u"越南语（北部）"},
    LanguageName{"vi-vn-x-central", u"越南语（中部）"},
    LanguageName{"vi-vn-x-south", u"越南语（南部）"},
    LanguageName{"th", u"泰语"},
    LanguageName{"ms", u"马来语"},
    LanguageName{"id", u"印度尼西亚语"},
    LanguageName{"my", u"缅甸语"},
    LanguageName{"hak", u"客家话"},
    LanguageName{"ar", u"阿拉伯语"},
    LanguageName{"hi", u"印地语"},
    LanguageName{"nl", u"荷兰语"},
    LanguageName{"sv", u"瑞典语"},
    LanguageName{"da", u"丹麦语"},
    LanguageName{"nb", u"挪威语"},
    LanguageName{"fi", u"芬兰语"},
    LanguageName{"pl", u"波兰语"},
    LanguageName{"cs", u"捷克语"},
    LanguageName{"hu", u"匈牙利语"},
    LanguageName{"el", u"希腊语"},
    LanguageName{"tr", u"土耳其语"},
    LanguageName{"uk", u"乌克兰语"},
    LanguageName{"he", u"希伯来语"},
    LanguageName{"fa", u"波斯语"},
    LanguageName{"ro", u"罗马尼亚语"},
    LanguageName{"la", u"拉丁语"},
    LanguageName{"eo", u"世界语"},
    LanguageName{"en-gb-scotland", u"英语（苏格兰）"},
    LanguageName{"en-029", u"英语（加勒比）"},
    LanguageName{"en-us-nyc", u"英语（美国纽约）"},
    LanguageName{"fr-be", u"法语（比利时）"},
    LanguageName{"fr-ch", u"法语（瑞士）"},
};

// eSpeak's variant that turns its male voices into a female one.
constexpr char FemaleVariant[] = "+f3";

// Each matching eSpeak voice becomes two entries: `male` names the plain identifier, `female`
// names it with FemaleVariant appended.
struct ChineseVoice {
    const char *fileName; // last part of the eSpeak identifier
    const char16_t *male;
    const char16_t *female;
};

constexpr std::array ChineseVoices{
    ChineseVoice{"cmn-Latn-pinyin", u"普通话（男声）", u"普通话（女声）"},
    ChineseVoice{"yue", u"粤语（男声）", u"粤语（女声）"},
};

// With no '/', lastIndexOf gives -1, so mid(0) returns the whole identifier; "sit/yue" gives
// "yue".
QByteArray FileNameOf(const QByteArray &identifier) {
    return identifier.mid(identifier.lastIndexOf('/') + 1);
}

// Compared exactly against lowercase codes; these voices are skipped in the general list because
// the ChineseVoices loop already added them.
bool IsChineseLanguage(const QByteArray &language) {
    // Both Cantonese voices and both Mandarin ones: offered once, above everything else.
    return language == "cmn" || language == "cmn-latn-pinyin" || language == "yue";
}

// A free name is kept as is; a taken one gets the identifier in parentheses, then a counter from
// 2. With "德语" taken and identifier "gmw/de", the result is "德语 (gmw/de)", or "德语 (gmw/de) 2" if
// that is taken too.
QString Unique(QString name, const QByteArray &identifier, const QSet<QString> &taken) {
    if (!taken.contains(name))
        return name;
    const QString withIdentifier =
        name + QStringLiteral(" (%1)").arg(QString::fromUtf8(identifier));
    name = withIdentifier;
    for (int n = 2; taken.contains(name); ++n)
        name = withIdentifier + QStringLiteral(" %1").arg(n);
    return name;
}

} // namespace

// The database is looked for as a file either directly in /usr/share/mbrola/ or in a subfolder of
// its own name: for "de4", /usr/share/mbrola/de4 or /usr/share/mbrola/de4/de4.
bool MbrolaVoiceInstalled(const QByteArray &identifier) {
    // "mb/mb-de4" speaks through the MBROLA database "de4".
    QByteArray database = FileNameOf(identifier);
    if (database.startsWith("mb-"))
        database = database.mid(3);
    const QString name = QString::fromUtf8(database);
    for (const QString &folder : {QStringLiteral("/usr/share/mbrola/"),
                                  QStringLiteral("/usr/share/mbrola/%1/").arg(name)}) {
        if (QFileInfo(folder + name).isFile())
            return true;
    }
    return false;
}

QList<VoiceChoice>
BuildVoiceCatalogue(const QList<EngineVoice> &voices,
                    const std::function<bool(const QByteArray &identifier)> &mbrolaInstalled) {
    QList<VoiceChoice> result;
    QSet<QString> taken;
    // Every name goes through `taken`, so each name in `result` differs from all earlier ones.
    auto add = [&](const QString &name, const QByteArray &engineVoice) {
        const QString unique = Unique(name, engineVoice, taken);
        taken.insert(unique);
        result.append({unique, engineVoice});
    };

    // The outer loop fixes the order, Mandarin before Cantonese; the break keeps only the first
    // eSpeak voice whose file name matches without regard to case, and no entry is added when none
    // matches.
    for (const ChineseVoice &chinese : ChineseVoices) {
        for (const EngineVoice &voice : voices) {
            if (FileNameOf(voice.identifier).compare(chinese.fileName, Qt::CaseInsensitive) != 0)
                continue;
            add(QString::fromUtf16(chinese.male), voice.identifier);
            add(QString::fromUtf16(chinese.female), voice.identifier + FemaleVariant);
            break;
        }
    }

    QList<std::pair<qsizetype, const EngineVoice *>> named;
    QList<const EngineVoice *> unnamed;
    for (const EngineVoice &voice : voices) {
        if (IsChineseLanguage(voice.language))
            continue;
        // An "mb/" voice is kept only when the callback exists and returns true; an empty callback
        // drops every MBROLA voice.
        if (voice.identifier.startsWith("mb/") &&
            !(mbrolaInstalled && mbrolaInstalled(voice.identifier)))
            continue;
        // The rank is the index of the first table entry whose code equals the voice's language
        // byte for byte, or -1 when none does.
        qsizetype rank = -1;
        for (qsizetype i = 0; i < qsizetype(LanguageNames.size()); ++i) {
            if (voice.language == LanguageNames[i].language) {
                rank = i;
                break;
            }
        }
        if (rank >= 0)
            named.append({rank, &voice});
        else
            unnamed.append(&voice);
    }
    // A stable sort keeps eSpeak's order among voices of one language; the second such voice gets
    // the same Chinese name, and Unique then adds its identifier.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[rank, voice] : named)
        add(QString::fromUtf16(LanguageNames[rank].name), voice->identifier);
    // Voices without a Chinese name follow in eSpeak's order: underscores become spaces, runs of
    // whitespace collapse, and an empty result falls back to the identifier.
    for (const EngineVoice *voice : unnamed) {
        QString name = voice->name;
        name.replace(u'_', u' ');
        name = name.simplified();
        if (name.isEmpty())
            name = QString::fromUtf8(voice->identifier);
        add(name, voice->identifier);
    }
    return result;
}
