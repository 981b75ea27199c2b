#include "pinyin/readings-build/MainlandCorrections.h"

namespace {

struct Correction {
    const char16_t *word;
    const char *reading; // a syllable per character, tones as the dictionary writes them
};

// The commonest words first. Add a word here when the reading tool shows it wrong and the
// dictionary says so; a reading that depends on the sentence belongs in the context rules.
constexpr Correction Corrections[] = {
    {u"看看", "kan4 kan5"},
    {u"不好", "bu4 hao3"},
    {u"高中", "gao1 zhong1"},
    {u"供应", "gong1 ying4"},
    {u"好处", "hao3 chu4"},
    {u"尽量", "jin3 liang4"},
    {u"尽快", "jin3 kuai4"},
    {u"口号", "kou3 hao4"},
    {u"当场", "dang1 chang3"},
    {u"肚子", "du4 zi5"},
    {u"悄悄", "qiao1 qiao1"},
    {u"静悄悄", "jing4 qiao1 qiao1"},
    {u"好事", "hao3 shi4"},
    {u"应付", "ying4 fu5"},
    {u"相差", "xiang1 cha4"},
    {u"散发", "san4 fa1"},
    {u"强行", "qiang2 xing2"},
    {u"场地", "chang3 di4"},
    {u"操场", "cao1 chang3"},
    {u"下场", "xia4 chang3"},
    {u"当头", "dang1 tou2"},
    {u"要领", "yao4 ling3"},
    {u"分量", "fen4 liang5"},
    {u"结实", "jie1 shi5"},
    {u"答应", "da1 ying5"},
    {u"无与伦比", "wu2 yu3 lun2 bi3"},
    {u"好玩", "hao3 wan2"},
    {u"中式", "zhong1 shi4"},
    {u"扫兴", "sao3 xing4"},
    {u"施舍", "shi1 she3"},
    {u"笼子", "long2 zi5"},
    {u"扇子", "shan4 zi5"},
    {u"好生", "hao3 sheng1"},
    {u"落空", "luo4 kong1"},
    {u"衡量", "heng2 liang2"},
    {u"饭量", "fan4 liang4"},
    {u"船只", "chuan2 zhi1"},
    {u"进藏", "jin4 zang4"},
    {u"故事片", "gu4 shi5 pian4"},
    {u"杆子", "gan1 zi5"},
    {u"刁难", "diao1 nan4"},
    {u"兴起", "xing1 qi3"},
    {u"连累", "lian2 lei3"},
    {u"冲劲", "chong4 jin4"},
    {u"好吃懒做", "hao4 chi1 lan3 zuo4"},
    {u"自力更生", "zi4 li4 geng1 sheng1"},
    {u"降妖除魔", "xiang2 yao1 chu2 mo2"},
    {u"助人为乐", "zhu4 ren2 wei2 le4"},
};

} // namespace

void ApplyMainlandCorrections(WordReadingMap &words) {
    for (const Correction &correction : Corrections) {
        words.insert(QString::fromUtf16(correction.word),
                     QString::fromLatin1(correction.reading).split(u' '));
    }
}
