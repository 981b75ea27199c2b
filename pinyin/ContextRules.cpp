// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/ContextRules.h"

namespace ContextRules {

namespace {

// The text of word `i`, empty outside the run.
QStringView WordText(QStringView text, const std::vector<WordReading> &run, qsizetype i) {
    if (i < 0 || i >= qsizetype(run.size()))
        return {};
    return text.mid(run[size_t(i)].start, run[size_t(i)].length);
}

// What stands around a character: the rest of its own word, or the neighbouring words.
struct Surroundings {
    QStringView before;
    QStringView twoBefore;
    QStringView after;
    QStringView twoAfter; // the word after `after`, where `after` is the next word
    bool alone = false;   // the character is a word by itself
};

bool EndsWithAnyOf(QStringView word, QStringView characters) {
    return !word.isEmpty() && characters.contains(word.back());
}

bool StartsWithAnyOf(QStringView word, QStringView characters) {
    return !word.isEmpty() && characters.contains(word.front());
}

// Numbers and demonstratives, after which a character is a measure word.
constexpr QStringView Counting = u"一二两三四五六七八九十百千万几这那每半哪数";
// Subjects, times and adverbs before 得 in the sense "must".
constexpr QStringView BeforeMust = u"你我他她它们咱谁就还也都又总可却倒天年晚早午";
constexpr QStringView Persons = u"你我他她它们咱谁";
// Modal verbs and adverbs before a verb: 可以种, 再种, 去种.
constexpr QStringView BeforeVerb = u"以再去来要会想能在得们我你他她也都还就";

// Readings a character takes before certain words: the reading of `character` when the word
// after it starts with one of `next` (调小, 和面, 量体温, 露了, 中了, 似的, 背着, 教我, …).
struct FollowedBy {
    char16_t character;
    QStringView next;
    const char16_t *reading;
};
constexpr FollowedBy BeforeWords[] = {
    {u'调', u"小大高低好整节配皮匀准快慢亮暗换一", u"tiao2"},
    {u'弹', u"得琴钢吉奏唱起了着过一", u"tan2"},
    {u'量', u"了一体身尺血过着", u"liang2"},
    {u'露', u"了出面馅脸一马底", u"lou4"},
    {u'中', u"了过", u"zhong4"},
    {u'似', u"的", u"shi4"},
    {u'背', u"着起上在", u"bei1"},
    {u'教', u"我你他她书孩", u"jiao1"},
    {u'看', u"孩门守家护管", u"kan1"},
    {u'冲', u"着", u"chong4"},
    {u'待', u"在了着会一过两三四五六七八九十几半", u"dai1"},
    {u'当', u"真作成", u"dang4"},
    {u'藏', u"族羚文语区医", u"zang4"},
    {u'数', u"他她我你", u"shu3"},
    {u'还', u"你我他她", u"huan2"},
    {u'只', u"身字", u"zhi1"},
};

QString ReadingOf(QStringView character, const Surroundings &around) {
    const QStringView before = around.before;
    const QStringView after = around.after;
    const QStringView twoBefore = around.twoBefore;
    const bool last = after.isEmpty();
    for (const FollowedBy &rule : BeforeWords) {
        if (character.front() == rule.character && StartsWithAnyOf(after, rule.next))
            return QString::fromUtf16(rule.reading);
    }
    // 和面, 和泥: knead; not 和面粉, 和泥土 (and).
    if (character == u"和" && (after == u"面" || after == u"泥"))
        return QStringLiteral("huo2");
    // 为难: make things hard; not 为难民 (for the refugees).
    if (character == u"为" && after == u"难")
        return QStringLiteral("wei2");
    if (character == u"地") {
        // An adverb of two characters or more before an action: 高兴地说. After a single
        // character, or a measure word, it is the ground: 这块地. After a doubled character or
        // an idiom (慢慢地走) the split into words has already made it the particle.
        const bool adverbBefore = before.size() >= 2 && !EndsWithAnyOf(before, u"块片亩");
        return adverbBefore && !last ? QStringLiteral("de5") : QStringLiteral("di4");
    }
    if (character == u"得") {
        // 他得了第一名: got; 你得去, 明天得还: must; 跑得快: how.
        // 又得了第一: got; but 吃得了吗: can manage.
        const bool gotSomething = after == u"了" && !around.twoAfter.isEmpty() &&
                                  !StartsWithAnyOf(around.twoAfter, u"吗呢吧么");
        if (gotSomething ||
            (after.startsWith(u"了") && (before.isEmpty() || EndsWithAnyOf(before, Persons))))
            return QStringLiteral("de2");
        // At the start of a clause, before a verb: 得试过才知道.
        if (before.isEmpty())
            return last ? QStringLiteral("de2") : QStringLiteral("dei3");
        // 就得多喝水: must; but 早得多, 晚得多: by far.
        if (EndsWithAnyOf(before, BeforeMust) && !last &&
            !StartsWithAnyOf(after, u"很太真非好不最满") &&
            !(after.startsWith(u"多") && (before == u"早" || before == u"晚")))
            return QStringLiteral("dei3");
        return QStringLiteral("de5");
    }
    if (character == u"着")
        return after.startsWith(u"了") ? QStringLiteral("zhao2") : QStringLiteral("zhe5");
    if (character == u"了") {
        // 受不了, 吃得了吗: can manage.
        const bool potential = (before.endsWith(u"不") && !before.endsWith(u"不得")) ||
                               (before == u"得" && (last || StartsWithAnyOf(after, u"吗呢吧")));
        return potential ? QStringLiteral("liao3") : QStringLiteral("le5");
    }
    if (character == u"还") {
        if (StartsWithAnyOf(after, u"钱给债款书清") || last)
            return QStringLiteral("huan2");
        return QStringLiteral("hai2");
    }
    if (character == u"只") {
        // 有只鸟: a bird.
        const bool measure = (EndsWithAnyOf(before, Counting) || before.endsWith(u"有")) && !last &&
                             !StartsWithAnyOf(after, u"是有要能会好得不");
        return measure ? QStringLiteral("zhi1") : QStringLiteral("zhi3");
    }
    if (character == u"为") {
        // 认为, 成为, 称他为: be, as; 为人 (conduct oneself) too, but not 为人民.
        // 为80%, 为-5℃: is.
        if (EndsWithAnyOf(before,
                          u"认以成作称视选变化转分改评被行难极较最更尤颇广誉整划列译名存") ||
            StartsWithAnyOf(after, u"零一二两三四五六七八九十百千负每") ||
            EndsWithAnyOf(twoBefore, u"称选评视推奉拜任以") || after == u"人")
            return QStringLiteral("wei2");
        return QStringLiteral("wei4");
    }
    if (character == u"长") {
        // 越长越多: grows.
        // 比上月长了: grew.
        if (StartsWithAnyOf(after, u"大高胖得出满成辈") ||
            (around.alone && after == u"了" && EndsWithAnyOf(before, u"月年周天又也都")) ||
            (before.endsWith(u"越") && after.startsWith(u"越")))
            return QStringLiteral("zhang3");
        return QStringLiteral("chang2");
    }
    if (character == u"重") {
        if (StartsWithAnyOf(after, u"新复来做写建逢叠申返演播启修装组读温"))
            return QStringLiteral("chong2");
        return QStringLiteral("zhong4");
    }
    if (character == u"种") {
        if ((StartsWithAnyOf(after, u"树花菜地田草粮瓜豆麦稻果玉棉竹苗了着满上下出") ||
             EndsWithAnyOf(before, BeforeVerb)) &&
            !EndsWithAnyOf(before, Counting))
            return QStringLiteral("zhong4");
        return QStringLiteral("zhong3");
    }
    if (character == u"数") {
        // 数一数, 数钱: count.
        if (StartsWithAnyOf(after, u"一着了钱不得过清") || after == u"数" || before == u"数" ||
            EndsWithAnyOf(before, u"在正要去别再来") ||
            (before.endsWith(u"一") && twoBefore.endsWith(u"数")))
            return QStringLiteral("shu3");
        return QStringLiteral("shu4");
    }
    if (character == u"觉" && (EndsWithAnyOf(before, Counting) || before.endsWith(u"的")))
        return QStringLiteral("jiao4"); // 一觉, 四小时的觉: a sleep
    if (character == u"结" && after.startsWith(u"了") && EndsWithAnyOf(before, u"树藤"))
        return QStringLiteral("jie1"); // 树结了果: bear fruit
    if (character == u"冲" && last && EndsWithAnyOf(before, u"太很真点"))
        return QStringLiteral("chong4"); // 气味有点冲: strong
    // 吐了一口血, 流血了: standing alone at the end of a phrase, as it is said; 血型 is a word
    // even where the table splits it.
    if (character == u"血" && around.alone && (last || StartsWithAnyOf(after, u"了呢啊吧")))
        return QStringLiteral("xie3");
    if (character == u"教" && around.alone)
        return QStringLiteral("jiao1"); // 教大家做菜, 一教三十年: teach
    if (character == u"藏" && around.alone) {
        // 藏着, 藏在: hide; 进藏, 藏族 (matched above): Tibet.
        return EndsWithAnyOf(before, u"进入援西川青") ? QStringLiteral("zang4")
                                                      : QStringLiteral("cang2");
    }
    // The mainland's everyday reading of 谁.
    if (character == u"谁")
        return QStringLiteral("shei2");
    // 似的 is matched above; otherwise 似 is "like": 似水, 似乎 aside (a word).
    if (character == u"似")
        return QStringLiteral("si4");
    // 好啊, 是呀, 说嘛: the particle closing a clause; 啊 at its start is a cry.
    if (last && !before.isEmpty()) {
        if (character == u"啊")
            return QStringLiteral("a5");
        if (character == u"呀")
            return QStringLiteral("ya5");
        if (character == u"嘛")
            return QStringLiteral("ma5");
    }
    if (character == u"当" && last && before.endsWith(u"的"))
        return QStringLiteral("dang4"); // 上了他的当: a trick
    // 请了两天假, 请过假: leave.
    if (character == u"假" && around.alone &&
        ((last && EndsWithAnyOf(before, u"天周月个")) ||
         (EndsWithAnyOf(before, u"过了") && EndsWithAnyOf(twoBefore, u"请休放销"))))
        return QStringLiteral("jia4");
    if (character == u"难" && around.alone && EndsWithAnyOf(before, u"有遭逃避救") &&
        (last || after.startsWith(u"同")))
        return QStringLiteral("nan4"); // 朋友有难: trouble
    if (character == u"干" && around.alone) {
        // 衣服干了, 太干: dry; 干了三年, 我来干: do.
        const bool clauseEnd = last || (after == u"了" && around.twoAfter.isEmpty());
        if (EndsWithAnyOf(before, u"太很真挺好较别晒晾烤吹风") ||
            (clauseEnd && !before.isEmpty() &&
             !EndsWithAnyOf(before, u"你我他她它们咱谁去来要想能会肯敢在正得苦实就才不快猛地")))
            return QStringLiteral("gan1");
    }
    // 两数的差, 二者之差: the difference.
    if (character == u"差" && around.alone && EndsWithAnyOf(before, u"的之"))
        return QStringLiteral("cha1");
    // 走过, 读过书: the particle of having done, after a verb of one character.
    if (character == u"过" && around.alone && before.size() == 1 &&
        !EndsWithAnyOf(before,
                       u"不没要想难太好很刚才都也还就再又已曾经快别能会可错通超越穿跨度闯胜睡") &&
        !StartsWithAnyOf(after, u"来去年节日"))
        return QStringLiteral("guo5");
    if (character == u"行") {
        if (EndsWithAnyOf(before, Counting) && StartsWithAnyOf(after, u"字诗文"))
            return QStringLiteral("hang2");
        return QStringLiteral("xing2");
    }
    return {};
}

// 穿着 is a word for what one wears (她的穿着, 穿着打扮), read chuan1 zhuo2 as the
// dictionary gives it; before what is worn it is 穿 with the particle 着 (穿着一件外套).
void ReadAspectMarker(QStringView text, std::vector<WordReading> &run, qsizetype i) {
    WordReading &word = run[size_t(i)];
    if (WordText(text, run, i) != u"穿着" || word.syllables.size() != 2)
        return;
    const QStringView after = WordText(text, run, i + 1);
    const bool noun = after.isEmpty() || WordText(text, run, i - 1).endsWith(u"的") ||
                      StartsWithAnyOf(after, u"打很十非朴讲得上也是要");
    if (!noun)
        word.syllables[1] = QStringLiteral("zhe5");
}

} // namespace

void Apply(QStringView text, std::vector<WordReading> &run) {
    for (qsizetype i = 0; i < qsizetype(run.size()); ++i) {
        WordReading &word = run[size_t(i)];
        if (word.fixed && !word.userWord)
            ReadAspectMarker(text, run, i);
        if (word.fixed || word.syllables.size() != word.length)
            continue; // fixed, or a word of characters beyond the basic plane
        for (qsizetype k = 0; k < word.length; ++k) {
            Surroundings around;
            around.alone = word.length == 1;
            if (k > 0) {
                around.before = text.mid(word.start, k);
                around.twoBefore = WordText(text, run, i - 1);
            } else {
                around.before = WordText(text, run, i - 1);
                around.twoBefore = WordText(text, run, i - 2);
            }
            around.after = k + 1 < word.length ? text.mid(word.start + k + 1, word.length - k - 1)
                                               : WordText(text, run, i + 1);
            around.twoAfter =
                k + 1 < word.length ? WordText(text, run, i + 1) : WordText(text, run, i + 2);
            const QString reading = ReadingOf(text.mid(word.start + k, 1), around);
            if (!reading.isEmpty())
                word.syllables[k] = reading;
        }
    }
}

} // namespace ContextRules
