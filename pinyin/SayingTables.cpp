// SPDX-License-Identifier: GPL-3.0-or-later
#include "pinyin/SayingTables.h"

namespace SayingTables {

namespace {

// Rows are tried longest written form first, so every multi-character form sits above its own
// prefix ("m²", "min" and "mAh" above "m", "°C" above "°"). Both spellings "mL"/"ml" and "kW"/"kw"
// are listed and map to the same word. Rows marked true are said by the English voice, so "kb" is
// said as "K B" like "KB".
constexpr Unit UnitRows[] = {
    {u"km/h", u"公里每小时"},
    {u"km²", u"平方公里"},
    {u"mAh", u"毫安时"},
    {u"kHz", u"千赫兹"},
    {u"MHz", u"兆赫兹"},
    {u"GHz", u"吉赫兹"},
    {u"m/s", u"米每秒"},
    {u"cm²", u"平方厘米"},
    {u"cm³", u"立方厘米"},
    {u"min", u"分钟"},
    {u"m²", u"平方米"},
    {u"m³", u"立方米"},
    {u"°C", u"摄氏度"},
    {u"°F", u"华氏度"},
    {u"km", u"公里"},
    {u"cm", u"厘米"},
    {u"mm", u"毫米"},
    {u"kg", u"千克"},
    {u"mg", u"毫克"},
    {u"mL", u"毫升"},
    {u"ml", u"毫升"},
    {u"kW", u"千瓦"},
    {u"kw", u"千瓦"},
    {u"Hz", u"赫兹"},
    {u"GB", u"G B", true},
    {u"MB", u"M B", true},
    {u"KB", u"K B", true},
    {u"TB", u"T B", true},
    {u"kb", u"K B", true},
    {u"℃", u"摄氏度"},
    {u"℉", u"华氏度"},
    {u"㎡", u"平方米"},
    {u"㎥", u"立方米"},
    {u"㎞", u"公里"},
    {u"㎏", u"千克"},
    {u"㎎", u"毫克"},
    {u"㎜", u"毫米"},
    {u"㎝", u"厘米"},
    {u"°", u"度"},
    {u"m", u"米"},
    {u"g", u"克"},
    {u"t", u"吨"},
    {u"L", u"升"},
    {u"W", u"瓦"},
    {u"V", u"伏"},
    {u"h", u"小时"},
};

// The single-character signs ¥ and ￥ both say 元, and a bare "$" says 美元; "HK$", "US$" and "NT$"
// carry their own words.
constexpr Currency CurrencyRows[] = {
    {u"HK$", u"港元"}, {u"US$", u"美元"}, {u"NT$", u"新台币"}, {u"¥", u"元"},
    {u"￥", u"元"},    {u"$", u"美元"},   {u"€", u"欧元"},     {u"£", u"英镑"},
};

// "手机" and "手机号" both appear, which is harmless for a yes/no test such as Detail::EndsWithAny: it
// returns on the first word that matches.
constexpr const char16_t *DigitStringBeforeRows[] = {
    u"电话",   u"手机", u"号码", u"编号", u"房间", u"航班", u"车次",   u"尾号",
    u"验证码", u"单号", u"账号", u"学号", u"工号", u"邮编", u"密码",   u"座机",
    u"分机",   u"热线", u"拨打", u"致电", u"QQ",   u"卡号", u"房号",   u"证号",
    u"微信",   u"呼叫", u"来电", u"单元", u"码",   u"拨",   u"手机号", u"电话号",
};
// Single characters that also come before ordinary amounts, so they count only before five digits
// or more: 打10086 is spelled, but 是12 is not.
constexpr const char16_t *LongDigitStringBeforeRows[] = {u"打", u"号", u"是"};
constexpr const char16_t *DigitStringAfterRows[] = {u"房间", u"室", u"号房", u"次列车", u"航班"};
// "了" alone already ends "过了" as well.
constexpr const char16_t *YearCountBeforeRows[] = {u"历时", u"长达", u"经过", u"过了", u"约",
                                                   u"近",   u"已有", u"持续", u"多达", u"了"};
// "以" covers phrasing such as 以3:2获胜.
constexpr const char16_t *ScoreBeforeRows[] = {u"比分", u"比例尺", u"比例", u"比数",
                                               u"以",   u"战成",   u"打成", u"比",
                                               u"成绩", u"赔率",   u"战平"};
constexpr const char16_t *ScoreAfterRows[] = {u"获胜", u"取胜",   u"战胜",  u"击败", u"胜",
                                              u"负",   u"落败",   u"告负",  u"赢",   u"输",
                                              u"战平", u"的比分", u"的比例"};

// `written` is one UTF-16 unit, compared with a single character in Saying::SayAt. The minus sign
// and '*' are not here: SayAt handles them itself, '*' only between two digits.
constexpr Operator OperatorRows[] = {
    {u'+', u"加"},     {u'×', u"乘"},   {u'÷', u"除以"}, {u'=', u"等于"},     {u'≈', u"约等于"},
    {u'≠', u"不等于"}, {u'<', u"小于"}, {u'>', u"大于"}, {u'≤', u"小于等于"}, {u'≥', u"大于等于"},
};

// Capitalised acronyms that are said as words instead of being spelled letter by letter, such as
// "OK" or "NASA".
constexpr const char16_t *CapitalWordRows[] = {u"COVID", u"NASA",  u"NATO", u"OPEC",  u"UNESCO",
                                               u"FIFA",  u"ASEAN", u"OK",   u"LINUX", u"WIFI"};

} // namespace

// Each accessor returns a span over a constant array with static storage, so the span stays valid
// for the whole run of the program.
std::span<const Unit> Units() {
    return UnitRows;
}
std::span<const Currency> Currencies() {
    return CurrencyRows;
}
std::span<const char16_t *const> DigitStringBefore() {
    return DigitStringBeforeRows;
}
std::span<const char16_t *const> LongDigitStringBefore() {
    return LongDigitStringBeforeRows;
}
std::span<const char16_t *const> DigitStringAfter() {
    return DigitStringAfterRows;
}
std::span<const char16_t *const> YearCountBefore() {
    return YearCountBeforeRows;
}
std::span<const char16_t *const> ScoreBefore() {
    return ScoreBeforeRows;
}
std::span<const char16_t *const> ScoreAfter() {
    return ScoreAfterRows;
}
std::span<const Operator> Operators() {
    return OperatorRows;
}
std::span<const char16_t *const> CapitalWords() {
    return CapitalWordRows;
}

} // namespace SayingTables
