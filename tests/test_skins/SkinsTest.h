// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 33 built-in skins and the skin engine: the resources, the readability of every
// text colour a skin defines, and what the engine does to real windows on the screen.
// With TOVIK_SHOT_DIR set, the on-screen test also saves its screenshots there.
#include "app/MainWindow.h"
#include "platform/IniFile.h"
#include "platform/SkinEngine.h"
#include "reading/HighlightColour.h"
#include "reading/ReadAloud.h"
#include "reading/ReadingHighlight.h"
#include "settings/SettingsWindow.h"
#include "settings/SkinCatalogue.h"
#include "settings/Skins.h"
#include "support/TestWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <map>
#include <set>

namespace skins_shared {

// Names in catalogue order; a name's index is its skin number as stored and listed, 0 to 32.
const QStringList SkinNames = {
    "默认皮肤",   "QQ2008",   "QQ2009宽边", "QQ2009无底", "非主流",   "木头框",   "酷派炫绿",
    "QQ影音",     "黑色风格", "MSN",        "Aero",       "华硕风格", "中国风",   "Vista草绿",
    "office2007", "小型轿车", "小城墨黑",   "经典回味",   "优雅风格", "灰蓝享受", "宝石酷蓝",
    "机械灰白",   "家园回味", "四方典蓝",   "Vista酷黑",  "另类经典", "可爱粉白", "QQ游戏",
    "皇家晶蓝",   "简洁褐绿", "古典希望",   "可爱经典蓝", "清爽白蓝"};

// ----------------------------------------------------------------- WCAG 2 contrast

inline double RelativeLuminance(const QColor &colour) {
    // Linearises one sRGB channel in 0..1: values up to 0.03928 scale linearly, and values above
    // follow the 2.4 power curve. The weighted sum gives 0 for black and 1 for white.
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter luminance plus 0.05 over the darker plus 0.05, so the result runs from 1 for equal
// colours to 21 for black on white, (1 + 0.05) / (0 + 0.05). The order of the arguments does not
// matter.
inline double Contrast(const QColor &a, const QColor &b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ----------------------------------------------------------------- style sheet reading

struct Rule {
    // Each selector of the comma list, with its whitespace simplified.
    QStringList selectors;
    // Property to value, both trimmed; a property repeated within one block keeps its last value.
    std::map<QString, QString> declarations;
};

// Comments are removed first, non-greedily, so two comments do not swallow the text between them.
// Each block is a run without braces followed by a brace pair with no braces inside. Declarations
// are split at semicolons and then at their first colon, so a value may hold further colons, while
// pieces with no colon or a leading colon are dropped.
inline QList<Rule> ParseSheet(QString sheet) {
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                    QRegularExpression::DotMatchesEverythingOption));
    QList<Rule> rules;
    static const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    for (const auto &match : block.globalMatch(sheet)) {
        Rule rule;
        for (const QString &selector : match.captured(1).split(u','))
            rule.selectors << selector.simplified();
        for (const QString &declaration : match.captured(2).split(u';')) {
            const qsizetype colon = declaration.indexOf(u':');
            if (colon > 0)
                rule.declarations[declaration.left(colon).trimmed()] =
                    declaration.mid(colon + 1).trimmed();
        }
        rules << rule;
    }
    return rules;
}

// Every opaque colour a value names: a plain colour, or each stop of a gradient.
inline QList<QColor> ColoursIn(const QString &value) {
    QList<QColor> colours;
    // Tokens are six- or three-digit hex, rgb() or rgba() calls, or lowercase words; words that
    // are not colour names, such as stop or solid, yield nothing.
    static const QRegularExpression token(
        QStringLiteral("#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b|rgba?\\([^)]*\\)|\\b[a-z]+\\b"));
    for (const auto &match : token.globalMatch(value)) {
        const QString text = match.captured(0);
        QColor colour;
        if (text.startsWith(QStringLiteral("rgb"))) {
            // The call's arguments become red, green, blue and an alpha fraction scaled to 0..255,
            // so rgba(0,0,0,0.5) gets alpha 127 and is left out below.
            const QStringList parts = text.mid(text.indexOf(u'(') + 1).chopped(1).split(u',');
            if (parts.size() >= 3)
                colour = QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(),
                                parts[2].trimmed().toInt(),
                                parts.size() == 4 ? int(parts[3].trimmed().toDouble() * 255) : 255);
        } else if (text.startsWith(u'#') || QColor::isValidColorName(text)) {
            colour = QColor::fromString(text);
        }
        // Invalid and translucent colours are dropped.
        if (colour.isValid() && colour.alpha() == 255)
            colours << colour;
    }
    return colours;
}

// The opaque colours of all three background properties of one rule, in that order; a gradient
// contributes every stop.
inline QList<QColor> BackgroundsOf(const Rule &rule) {
    QList<QColor> colours;
    for (const char *property : {"background", "background-color", "alternate-background-color"}) {
        const auto found = rule.declarations.find(QString::fromLatin1(property));
        if (found != rule.declarations.end())
            colours << ColoursIn(found->second);
    }
    return colours;
}

// The first opaque colour the property names, or nothing when the property is absent or names no
// such colour.
inline std::optional<QColor> ColourOf(const Rule &rule, const char *property) {
    const auto found = rule.declarations.find(QString::fromLatin1(property));
    if (found == rule.declarations.end())
        return std::nullopt;
    const QList<QColor> colours = ColoursIn(found->second);
    return colours.isEmpty() ? std::nullopt : std::optional<QColor>(colours.first());
}

// "QPushButton:hover" -> "QPushButton"; sub-controls stay ("QMenu::item:selected" ->
// "QMenu::item").
inline QString WithoutStates(const QString &selector) {
    // Removes each single-colon word that has no colon next to it, so pseudo-states go but a
    // double-colon sub-control stays.
    static const QRegularExpression state(QStringLiteral("(?<!:):(?!:)[a-z-]+"));
    return QString(selector).remove(state);
}

// Only the last part of a descendant selector counts; for example, "QComboBox QAbstractItemView"
// is judged by QAbstractItemView alone.
inline bool ShowsText(const QString &selector) {
    // Parts that carry no text of their own.
    static const QRegularExpression decoration(QStringLiteral(
        "::(groove|handle|sub-page|add-page|add-line|sub-line|drop-down|down-arrow|up-arrow|"
        "left-arrow|right-arrow|indicator|separator)"));
    const QString last = selector.section(u' ', -1);
    if (last.contains(decoration))
        return false;
    return !last.startsWith(QStringLiteral("QScrollBar")) &&
           !last.startsWith(QStringLiteral("QSlider"));
}

// Every text colour paired with every background it can be drawn on, as failures.
inline QStringList UnreadablePairs(const SkinEngine::Skin &skin) {
    QStringList failures;
    auto check = [&](const QColor &text, const QColor &background, const QString &where) {
        const double ratio = Contrast(text, background);
        if (ratio < 4.5)
            failures << QStringLiteral("%1: %2 on %3 is %4:1")
                            .arg(where, text.name(), background.name())
                            .arg(ratio, 0, 'f', 2);
    };

    const QPalette &palette = skin.palette;
    // Palette roles pairing text with its background, checked in both the active and the disabled
    // group.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::PlaceholderText, QPalette::Base}};
    for (const auto group : {QPalette::Active, QPalette::Disabled}) {
        for (const auto &[text, background] : pairs)
            check(palette.color(group, text), palette.color(group, background),
                  QStringLiteral("palette %1/%2 (group %3)").arg(text).arg(background).arg(group));
    }

    const QList<Rule> rules = ParseSheet(skin.styleSheet);
    // What text without a background of its own stands on: the windows and the frames.
    QList<QColor> surfaces{palette.color(QPalette::Window)};
    // Per selector, the backgrounds and the text colour from the last rule that names the selector
    // and sets them; these serve rules that set only one of the two.
    std::map<QString, QList<QColor>> backgroundBySelector;
    std::map<QString, QColor> colourBySelector;
    for (const Rule &rule : rules) {
        for (const QString &selector : rule.selectors) {
            // Only single-part selectors of the two windows or of QDialog count as window
            // surfaces.
            const bool window =
                !selector.contains(u' ') && (selector.contains(QStringLiteral("#主窗口")) ||
                                             selector.contains(QStringLiteral("#设置窗口")) ||
                                             selector == QStringLiteral("QDialog"));
            if (window || selector == QStringLiteral("QGroupBox"))
                surfaces << BackgroundsOf(rule);
            if (!BackgroundsOf(rule).isEmpty())
                backgroundBySelector[selector] = BackgroundsOf(rule);
            if (const auto colour = ColourOf(rule, "color"))
                colourBySelector[selector] = *colour;
        }
    }

    // Second pass, per selector: the text colour is the rule's own. Where the rule paints a
    // background on a part that shows text but sets no colour, the colour comes from the same
    // selector without states, and finding none is a failure.
    for (const Rule &rule : rules) {
        const QString where = rule.selectors.join(QStringLiteral(", "));
        const QList<QColor> own = BackgroundsOf(rule);
        for (const QString &selector : rule.selectors) {
            std::optional<QColor> text = ColourOf(rule, "color");
            if (!text && !own.isEmpty() && ShowsText(selector)) {
                const auto inherited = colourBySelector.find(WithoutStates(selector));
                if (inherited == colourBySelector.end()) {
                    failures << where + QStringLiteral(": a background without a text colour");
                    // This skips only this selector; the selection check after the loop still runs
                    // for the rule.
                    continue;
                }
                text = inherited->second;
            }
            if (!text)
                continue;
            // With no background of its own, text is measured against the state-free selector's
            // backgrounds, for example QPushButton:hover against QPushButton's. It falls back to
            // every surface when there is no such entry or the selector is already state-free.
            QList<QColor> backgrounds = own;
            if (backgrounds.isEmpty()) {
                const auto base = backgroundBySelector.find(WithoutStates(selector));
                backgrounds = base != backgroundBySelector.end() && base->first != selector
                                  ? base->second
                                  : surfaces;
            }
            for (const QColor &background : backgrounds)
                check(*text, background, selector);
        }
        const auto selectionText = ColourOf(rule, "selection-color");
        const auto selection = ColourOf(rule, "selection-background-color");
        // A selection text colour without its background, or a background without its text colour,
        // is a failure; a full pair is measured.
        if (selectionText.has_value() != selection.has_value())
            failures << where + QStringLiteral(": selection colours come in pairs");
        else if (selection)
            check(*selectionText, *selection, where + QStringLiteral(" (selection)"));
    }
    return failures;
}

// Declared ahead so that SheetColour can use it before its definition.
inline SkinEngine::Skin ParsedSkin(int number);

// The colour a skin gives one selector, as its sheet says.
inline QColor SheetColour(int number, const QString &selector) {
    // Returns the colour of the first rule that lists exactly this selector with an opaque color,
    // or an invalid QColor when there is none.
    for (const Rule &rule : ParseSheet(ParsedSkin(number).styleSheet)) {
        if (rule.selectors.contains(selector)) {
            if (const auto colour = ColourOf(rule, "color"))
                return *colour;
        }
    }
    return QColor();
}

inline SkinEngine::Skin ParsedSkin(int number) {
    // A resource that does not parse yields a value-initialised Skin.
    const auto skin = SkinEngine::Parse(SkinCatalogue()[number].resource);
    return skin ? *skin : SkinEngine::Skin{};
}

inline void Attach(SkinAttacher &engine, const QByteArray &resource) {
    engine.ApplySkin(resource);
}

// Attaches the resource of the catalogue entry with this number, converted to bytes.
inline void AttachNumber(SkinAttacher &engine, int number) {
    Attach(engine, SkinCatalogue()[number].resource.toByteArray());
}

// Share of pixels whose colour differs noticeably between two images of one size.
inline double ChangedShare(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 changed = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            const int difference = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                                             std::abs(qGreen(p[column]) - qGreen(q[column])),
                                             std::abs(qBlue(p[column]) - qBlue(q[column]))});
            changed += difference >= 16;
        }
    }
    return double(changed) / (double(x.width()) * x.height());
}

// Empty when the variable is unset, which turns saving off.
inline QString ShotFolder() {
    return qEnvironmentVariable("TOVIK_SHOT_DIR");
}

// Makes the folder if needed. A failed save fails the running test through QVERIFY, which returns
// from this function.
inline void SaveShot(const QImage &image, const QString &name) {
    if (ShotFolder().isEmpty())
        return;
    QDir().mkpath(ShotFolder());
    QVERIFY(image.save(QDir(ShotFolder()).filePath(name)));
}

// SHA-256 of each skin resource as the skins were first released. Moving how the build writes
// the skins must leave every byte of them alone; a deliberate change to a skin updates its line.
const char *const ReleasedSkinHashes[SkinCount] = {
    "b31aae02d320d1c3dcdeff3e152c15538a8d2f21b2bced9698e5f0975b3d8183", // 0
    "1f6fcbd4effd1aa99e9eb5dd79a45d6d72db728d7a5628efb2b29d14a29be381", // 1
    "7abfddf8a3dc1943fc9dea7de68cec59828a6062f26dae0db37799c5c07d29b5", // 2
    "4808aaeebd53dc2112e8a31ee6dbb8f60ce990aac3026f0c7dc7f2e79fd9dffb", // 3
    "120544eed17b997190acfed590d41d2e4b08f6a00cffb74450786100d20af8d6", // 4
    "99dd2effdc6a83c038f6ad4ed1a69b6c919f86d3ccb3df7b7e9457324e7aae7d", // 5
    "0603ee54866560d6bd2da7b112256aae3cd575080b1134c3628907b8ccf4d121", // 6
    "54f78af0d4a98b4eba94f619f61bae65c82f7fce16242b99ba637c67dfec76bf", // 7
    "5d687d139e86f87926549f974ffc9c294fbf5657e50ce1ddb9c9e0cd4e026bf0", // 8
    "52aa9409b22d97afc7eb8b75e263391cb58db7586209632d81d1e054ebaef5dd", // 9
    "1a46b7920c8cd1c8fb3b7dbf4a765cbd196351be220586a24a69587b6aff6bf6", // 10
    "80547cc031bb741a0965b43afc01493c052eb6f6cc3e2eb86ff9ac458f867f93", // 11
    "4e62aa6791e1486d413641ef45fc16b8b128730b3140699533a34f91d9d533a4", // 12
    "c30f262a168f0ab111e1c03b41030c710d51bda1c62ce54908e4d0eb11d4cad7", // 13
    "80ad5b83f728ea22d6486739c3cc809749b00911ce2367009adacc15acfaf091", // 14
    "f199c8642d6fcadbfb59934f71942054e3eb8602826640588bb9e05a8612b1a1", // 15
    "70465e498365e7b7cbce8b263dfc00daa32c9297dafba283119d965035f288a8", // 16
    "b1881da4e01d12ed7691523398a42f7e3ad4ca269207fb036227b7106e8922fe", // 17
    "39097f1016c75818c30924f6de8517c2da1360a77bb139df7307a33a6a8d1410", // 18
    "69349fcfd78571092204d5fab48eb2b3f17a6e84a62594e1bf6b014827bf2889", // 19
    "20ee085551162ff5e77b71a7460d8a89b0b96db78fc6749344851fe21d0d952a", // 20
    "1b3f194006e8592b352c9657aa1f71525431003077a0d7103a257344ea2db149", // 21
    "8d3980fe604605b5cb93009418590e9d0bfe7d0acccf02c75e83a1aac0bf72a7", // 22
    "e1d0a0915ba3b4963fdb0b82ba4952e5760f9dc41c32b6df55f140e70d48eabe", // 23
    "ad834fa42adfa1d63a180ef68c5ee54ff3a360194e208409e9c93a3483ca9a49", // 24
    "35838b6489bb8cefce70d64542e0f91e34c485a41901bcfcf1e1e132a17fe0c7", // 25
    "67fb34e67a123d27aafb9c5fc8dca3984d2a619ec4fe185636a6dc2b47f254da", // 26
    "d27314206bf1a80ae2bb03032d1ce56b7746d6cfb7059451d03cd8568bbfd5d4", // 27
    "a6a7d780f4b08e36cee5340bcdd5e2aeabb002d106940482daca6ddc59b3656e", // 28
    "b1417e04361ecf76e67e25f150d927d69a2db48af1a27a2149d04eecb9665b72", // 29
    "a26bba88d6df3456f8923408d12e848c7bbfa809ee42b775b50579df85cfef58", // 30
    "12178d8ed19d6b6b2986d8e1e50c5cd4dfbf7b567e7f52937c0dd8d9ac8bf24c", // 31
    "9307c978605dec3b5297580b8eed591ffc8f0d20ba1a9145dcb37bebd0664fa7", // 32
};

} // namespace skins_shared

using namespace skins_shared;

// Qt Test runs each private slot as a test, calls init before and cleanup after each one, and
// takes rows from the matching _data slot.
class SkinsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void catalogueListsTheNamesInOrder();
    void everyResourceIsASkinThatCanBeFoundAgain_data();
    void everyResourceIsASkinThatCanBeFoundAgain();
    void noTwoResourcesAreAlike();
    void resourcesAreByteForByteTheReleasedOnes();
    void textReadsOnEveryBackgroundTheSkinDefines_data();
    void textReadsOnEveryBackgroundTheSkinDefines();
    void everyKindOfControlOfBothWindowsIsStyled_data();
    void everyKindOfControlOfBothWindowsIsStyled();
    void storedSkinTextSelectsExactly_data();
    void storedSkinTextSelectsExactly();
    void eachAttachReplacesTheSkinAlsoInWindowsOpenedLater();
    void anEmptyResourceBringsBackThePlatformLook();
    void aResourceThatIsNoSkinChangesNothing();
    void theLookGoesWithTheEngine();
    void screenshotsOfBothWindowsDifferFromSkinToSkin();
    void theSentenceBeingHeardStandsOutAndReadsInEverySkin_data();
    void theSentenceBeingHeardStandsOutAndReadsInEverySkin();

private:
    // The skin engine of a test that makes no window; one with a window attaches through the
    // window's.
    std::unique_ptr<SkinAttacher> skins_;
};
