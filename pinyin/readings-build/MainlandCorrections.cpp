// SPDX-License-Identifier: GPL-3.0-or-later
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
    {u"尽力", "jin4 li4"},
    {u"尽头", "jin4 tou2"},
    {u"身为", "shen1 wei2"},
    {u"沦为", "lun2 wei2"},
    {u"为期", "wei2 qi1"},
    {u"定为", "ding4 wei2"},
    {u"甚为", "shen4 wei2"},
    {u"较差", "jiao4 cha4"},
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
    // The neutral tone the mainland gives a word's last syllable and the Taiwanese list
    // does not (知道 zhi1 dao5).
    {u"知道", "zhi1 dao5"},
    {u"事情", "shi4 qing5"},
    {u"先生", "xian1 sheng5"},
    {u"学生", "xue2 sheng5"},
    {u"关系", "guan1 xi5"},
    {u"打算", "da3 suan5"},
    {u"名字", "ming2 zi5"},
    {u"生意", "sheng1 yi5"},
    {u"太阳", "tai4 yang5"},
    {u"漂亮", "piao4 liang5"},
    {u"月亮", "yue4 liang5"},
    {u"聪明", "cong1 ming5"},
    {u"客气", "ke4 qi5"},
    {u"舒服", "shu1 fu5"},
    {u"厉害", "li4 hai5"},
    {u"老实", "lao3 shi5"},
    {u"本事", "ben3 shi5"},
    {u"粮食", "liang2 shi5"},
    {u"笑话", "xiao4 hua5"},
    {u"招呼", "zhao1 hu5"},
    {u"打听", "da3 ting5"},
    {u"买卖", "mai3 mai5"},
    {u"葡萄", "pu2 tao5"},
    {u"馒头", "man2 tou5"},
    {u"媳妇", "xi2 fu5"},
    {u"凉快", "liang2 kuai5"},
    {u"痛快", "tong4 kuai5"},
    {u"使唤", "shi3 huan5"},
    {u"稀罕", "xi1 han5"},
    {u"忙活", "mang2 huo5"},
    {u"队伍", "dui4 wu5"},
    {u"吩咐", "fen1 fu5"},
    {u"嘱咐", "zhu3 fu5"},
    {u"早晨", "zao3 chen5"},
    {u"报酬", "bao4 chou5"},
    {u"火候", "huo3 hou5"},
    {u"侍候", "shi4 hou5"},
    {u"甘蔗", "gan1 zhe5"},
    {u"蜈蚣", "wu2 gong5"},
    {u"锅巴", "guo1 ba5"},
    {u"娘子", "niang2 zi5"},
    {u"木匠", "mu4 jiang5"},
    {u"石匠", "shi2 jiang5"},
    // And the full tone where the Taiwanese list has the neutral one.
    {u"去年", "qu4 nian2"},
    // 不 and the doubled verb in the neutral tone, as the mainland says them.
    {u"对不起", "dui4 bu5 qi3"},
    {u"差不多", "cha4 bu5 duo1"},
    {u"了不起", "liao3 bu5 qi3"},
    {u"看不起", "kan4 bu5 qi3"},
    {u"对不住", "dui4 bu5 zhu4"},
    {u"来不及", "lai2 bu5 ji2"},
    {u"忍不住", "ren3 bu5 zhu4"},
    {u"问问", "wen4 wen5"},
    {u"想想", "xiang3 xiang5"},
    {u"说说", "shuo1 shuo5"},
    {u"试试", "shi4 shi5"},
    {u"听听", "ting1 ting5"},
    {u"聊聊", "liao2 liao5"},
    {u"尝尝", "chang2 chang5"},
    {u"谈谈", "tan2 tan5"},
    {u"找找", "zhao3 zhao5"},
    // Words the lists read otherwise than 现代汉语词典.
    {u"不予", "bu4 yu3"},
    {u"给予", "ji3 yu3"},
    {u"裂开", "lie4 kai1"},
    {u"下载", "xia4 zai4"},
    {u"故事", "gu4 shi5"},
    {u"整个", "zheng3 ge4"},
    {u"玉米", "yu4 mi3"},
    {u"倒时差", "dao3 shi2 cha1"},
    {u"便宜", "pian2 yi5"},
    {u"便宜没好货", "pian2 yi5 mei2 hao3 huo4"},
    {u"洗发", "xi3 fa4"},
    {u"洗发水", "xi3 fa4 shui3"},
    {u"多个", "duo1 ge4"},
    {u"一个", "yi1 ge4"},
    {u"第一个", "di4 yi1 ge4"},
    {u"一言为定", "yi1 yan2 wei2 ding4"},
    // Idioms the corpus knows and no dictionary reads.
    {u"好吃懒做", "hao4 chi1 lan3 zuo4"},
    {u"自力更生", "zi4 li4 geng1 sheng1"},
    {u"降妖除魔", "xiang2 yao1 chu2 mo2"},
    {u"助人为乐", "zhu4 ren2 wei2 le4"},
};

} // namespace

void ApplyMainlandCorrections(WordReadingMap &words) {
    // 睡不着, 用得着: whether one manages to, always zhao2, though the lists may give the
    // reading of 着数 (zhao1).
    for (auto it = words.begin(); it != words.end(); ++it) {
        if ((it.key().endsWith(u"不着") || it.key().endsWith(u"得着")) &&
            it.value().size() == it.key().size() && it.value().back() == u"zhao1")
            it.value().back() = QStringLiteral("zhao2");
    }
    for (const Correction &correction : Corrections) {
        words.insert(QString::fromUtf16(correction.word),
                     QString::fromLatin1(correction.reading).split(u' '));
    }
}
