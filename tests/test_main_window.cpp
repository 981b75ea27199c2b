// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as declared: every control, its caption, place, state and settings;
// the voice list; the Chinese standard buttons; Esc; the fade where the platform shows no
// translucent window.
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

// Runs each check against a TestWindow fixture built fresh inside the test, so no state carries
// from one test function or data row to the next, apart from translations installed on the
// application.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsHaveTheirDeclaredCaptionsAndPlaces_data();
    void controlsHaveTheirDeclaredCaptionsAndPlaces();
    void initialStatesAndSettings();
    void chineseCaptionsRenderWithARealCjkFont();
    void voiceListShowsTheEngineVoicesFirstSelected();
    void voiceListStaysEmptyWithoutVoices();
    void standardButtonsSpeakChinese();
    void escapeClosesTheWindowAndStopsSpeech();
    void fadeLeavesTheWindowOpaqueWhereThePlatformShowsNoTranslucency();
};

// Each row's tag is the object name the control is found by, and its caption and geometry are what
// that control must show once the window is built.
void MainWindowTest::controlsHaveTheirDeclaredCaptionsAndPlaces_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // The caption arrives as UTF-8 bytes and is converted, and the place is left, top, width,
    // height in the parent's coordinates: 文本 at (-4, 34) sized 534×326 starts four pixels left of
    // its parent's edge.
    auto row = [](const char *unit, const char *caption, int l, int t, int w, int h) {
        QTest::newRow(unit) << QString::fromUtf8(caption) << QRect(l, t, w, h);
    };
    // Rows for the text edit, voice list, slider and empty group box give an empty caption, since
    // CaptionOf yields nothing for them or the edit's text is not compared.
    row("文本", "", -4, 34, 534, 326);
    // Declared "请输入需要阅读的文字"; the welcome text written at creation already turned it
    // into the invitation to read.
    row("标签1", "点击 开始朗读 即可开始朗读内容", 145, 5, 253, 24);
    row("助手", "", 261, 368, 266, 20);
    row("标签2", "请选择朗读助手：", 165, 370, 94, 16);
    row("按钮1", "导 入 外 部 文 本", 11, 363, 142, 29);
    row("朗读", "开 始 朗 读", 12, 397, 141, 29);
    row("停止", "停 止 朗 读", 164, 398, 141, 29);
    row("导出", "导出声音文件", 280, 342, 111, 29);
    row("按钮4", "设  置", 392, 377, 92, 29);
    row("标签3", "朗读速度：", 17, 322, 59, 19);
    row("速度", "", 74, 319, 359, 25);
    row("分组框2", "", 72, 296, 296, 48);
    // The caption holds a CR LF pair between the two lines, and the comparison is exact, so the
    // button's text must keep both characters.
    row("按钮2", "附加功能\r\n→→→→", 464, 2, 64, 30);
    row("分组框1", "附加功能", 368, 72, 80, 128);
    row("按钮3", "弹出光驱", 464, 56, 64, 25);
    row("按钮5", "关闭光驱", 464, 96, 64, 25);
    row("按钮6", "清空内容", 216, 152, 64, 25);
    row("按钮7", "还原内容", 216, 192, 64, 25);
    row("按钮9", "导出文本", 216, 232, 64, 25);
    row("按钮8", "主  页", 216, 272, 64, 25);
}

// Reads the visible text by widget kind; a combo box, slider or any other kind yields an empty
// string, and for the text edit the result is its whole content.
QString CaptionOf(QWidget *control) {
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return box->title();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control))
        return edit->toPlainText();
    return QString();
}

void MainWindowTest::controlsHaveTheirDeclaredCaptionsAndPlaces() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    TestWindow f;
    // The row's data tag doubles as the object name, so renaming a control breaks its row with the
    // tag as the failure message.
    auto *control = f.window->findChild<QWidget *>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY2(control, QTest::currentDataTag());
    QCOMPARE(control->geometry(), geometry);
    // The edit's content is left out; every other control's caption must match exactly.
    if (!qobject_cast<QPlainTextEdit *>(control))
        QCOMPARE(CaptionOf(control), caption);
    // Screen readers announce every control by a name.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QVERIFY(!button->text().isEmpty());
    else if (qobject_cast<QComboBox *>(control) || qobject_cast<QSlider *>(control) ||
             qobject_cast<QPlainTextEdit *>(control))
        QVERIFY(!control->accessibleName().isEmpty());
}

void MainWindowTest::initialStatesAndSettings() {
    TestWindow f;
    MainWindow &window = *f.window;
    QCOMPARE(window.size(), QSize(548, 458));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Tovik朗读助手----")));

    auto *read = window.findChild<QPushButton *>(QStringLiteral("朗读"));
    auto *stop = window.findChild<QPushButton *>(QStringLiteral("停止"));
    // Before anything is spoken only reading is offered: stop starts disabled.
    QVERIFY(read->isEnabled());
    QVERIFY(!stop->isEnabled());
    QVERIFY(read->isDefault());

    auto *speed = window.findChild<QSlider *>(QStringLiteral("速度"));
    QCOMPARE(speed->orientation(), Qt::Horizontal);
    QCOMPARE(speed->minimum(), 1);
    QCOMPARE(speed->maximum(), 50);
    QCOMPARE(speed->value(), 25); // nothing stored yet: the normal speed
    QCOMPARE(speed->pageStep(), 5);
    QCOMPARE(speed->singleStep(), 1);

    auto *voices = window.findChild<QComboBox *>(QStringLiteral("助手"));
    QVERIFY(!voices->isEditable());

    auto *status = window.findChild<QLabel *>(QStringLiteral("标签1"));
    QCOMPARE(status->alignment(), Qt::AlignCenter);
    // QFont::pixelSize returns -1 when a size was set in points, so these checks also require the
    // fonts to be sized in pixels.
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(status->font().pixelSize(), 14);
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("文本"));
    QCOMPARE(text->font().pixelSize(), 13);
    QCOMPARE(text->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(
        window.findChild<QLabel *>(QStringLiteral("标签2"))->palette().color(QPalette::WindowText),
        QColor(90, 90, 90));

    // Both timers must exist under these names; 时钟1 is the one the fade test watches.
    for (const char *timer : {"时钟1", "时钟2"}) {
        auto *clock = window.findChild<QTimer *>(QString::fromUtf8(timer));
        QVERIFY2(clock, timer);
    }
    QCOMPARE(window.Controls().导入文本.title,
             QStringLiteral("请选择 Quenra朗读助手 TXT文件位置："));
    QCOMPARE(window.Controls().导出文本.title,
             QStringLiteral("请选择 Quenra朗读助手 文本保存位置："));
    QCOMPARE(window.Controls().声音.title, QStringLiteral("请选择 Quenra朗读声音文件 保存目录："));
    // The declared WAV filter first, the other sound formats after it.
    QCOMPARE(FileDialogs::NameFilters(window.Controls().声音.formats).first(),
             QStringLiteral("Quenra朗读声音文件 (*.wav)"));
    QCOMPARE(FileDialogs::NameFilters(window.Controls().声音.formats).size(), 4);
    QCOMPARE(FileDialogs::NameFilters(window.Controls().导入文本.formats).size(), 7);
    QCOMPARE(FileDialogs::NameFilters(window.Controls().导入文本.formats).first(),
             QStringLiteral("Quenra朗读文本-TXT (*.txt)"));
}

// The font a character of a caption is drawn with: the control's own, or the one Qt falls back
// to where that has no glyph for it, as the control's painting picks it.
QRawFont FontDrawing(QChar character, const QFont &font) {
    // Lays the single character out on one line so Qt's font fallback picks the font as painting
    // would; glyphRuns then gives one run per font used.
    QTextLayout layout(QString(character), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph index 0 is the font's missing-glyph box, so a run holding it, or a layout that did not
    // come out as exactly one run, counts as no font found.
    if (runs.size() != 1 || runs[0].glyphIndexes().value(0) == 0)
        return QRawFont(); // no font of the machine has the character
    return runs[0].rawFont();
}

void MainWindowTest::chineseCaptionsRenderWithARealCjkFont() {
    TestWindow f;
    // Counts only Han characters that passed, so the floor below measures real Chinese text
    // checked.
    int chineseCharacters = 0;
    // Walks every child widget, including the text edit, whose whole content CaptionOf returns.
    for (QWidget *control : f.window->findChildren<QWidget *>()) {
        const QString caption = CaptionOf(control);
        for (QChar c : caption) {
            // Below U+2000 lie ASCII, Latin and the like, which any font draws; arrows such as →
            // (U+2192), fullwidth punctuation such as ： and all Han characters are checked.
            if (c.unicode() < 0x2000)
                continue;
            const QString where = control->objectName() + u' ' + c;
            const QRawFont drawn = FontDrawing(c, control->font());
            QVERIFY2(drawn.isValid() && drawn.supportsCharacter(c), qPrintable(where));
            // Non-Han characters such as → or （ only need to be drawable by some font.
            if (c.script() != QChar::Script_Han)
                continue;
            // A Chinese character comes from a font made for Chinese, not from a stray
            // glyph of some other font.
            const QList<QFontDatabase::WritingSystem> systems = drawn.supportedWritingSystems();
            QVERIFY2(systems.contains(QFontDatabase::SimplifiedChinese) ||
                         systems.contains(QFontDatabase::TraditionalChinese),
                     qPrintable(where + u' ' + drawn.familyName()));
            ++chineseCharacters;
        }
    }
    // The captions were there to be looked at.
    QVERIFY2(chineseCharacters > 50, qPrintable(QString::number(chineseCharacters)));
}

void MainWindowTest::voiceListShowsTheEngineVoicesFirstSelected() {
    // The second argument is the engine's voice list; the empty name in the middle must survive as
    // an empty item, and the order must be kept.
    TestWindow f({}, {QStringLiteral("普通话（男声）"), QString(), QStringLiteral("粤语（男声）")});
    RecordingSpeech &speech = f.speech;
    auto *voices = f.window->findChild<QComboBox *>(QStringLiteral("助手"));
    QCOMPARE(voices->count(), 3);
    QCOMPARE(voices->itemText(0), QStringLiteral("普通话（男声）"));
    QCOMPARE(voices->itemText(1), QString());
    QCOMPARE(voices->itemText(2), QStringLiteral("粤语（男声）"));
    QCOMPARE(voices->currentIndex(), 0);
    // Prepared before listing; no voice is chosen on the engine yet.
    QCOMPARE(speech.calls.mid(0, 2), QStringList({"Prepare", "ListVoices"}));
    // Joining the calls and searching the text catches any call whose name contains SelectVoice.
    QVERIFY(!speech.calls.join(u' ').contains(QStringLiteral("SelectVoice")));
}

void MainWindowTest::voiceListStaysEmptyWithoutVoices() {
    TestWindow f({}, QStringList());
    auto *voices = f.window->findChild<QComboBox *>(QStringLiteral("助手"));
    QCOMPARE(voices->count(), 0);
    // -1 is QComboBox's index when it holds no items.
    QCOMPARE(voices->currentIndex(), -1);
}

void MainWindowTest::standardButtonsSpeakChinese() {
    // Installs the translations on the application itself, so they stay in force for the test
    // functions run after this one.
    QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Save);
    // Checked with contains rather than equality, so an accelerator marker or other decoration
    // around the word still passes.
    QVERIFY2(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")),
             qPrintable(box.button(QMessageBox::Yes)->text()));
    QVERIFY(box.button(QMessageBox::No)->text().contains(QStringLiteral("否")));
    QVERIFY(box.button(QMessageBox::Ok)->text().contains(QStringLiteral("确定")));
    QVERIFY(box.button(QMessageBox::Save)->text().contains(QStringLiteral("保存")));
}

void MainWindowTest::escapeClosesTheWindowAndStopsSpeech() {
    // Shown for real, because the key must reach an active window.
    TestWindow f({.show = true});
    MainWindow &window = *f.window;
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    // The key goes to whichever widget holds focus, or to the window when none does, just as a
    // user's key press would.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Escape);
    // Closing may wait for the fade out, hence the long wait of up to 8 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 8000);
    QVERIFY(f.speech.calls.contains(QStringLiteral("Stop")));
}

void MainWindowTest::fadeLeavesTheWindowOpaqueWhereThePlatformShowsNoTranslucency() {
    // Only the offscreen platform is known here to refuse translucency, so other platforms skip.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("needs the headless platform");
    // It refuses a translucent window, as Wayland does, with a warning at every change: the
    // window is never asked to be one, and the fade runs its course all the same.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("opacity"), QRegularExpression::CaseInsensitiveOption));
    TestWindow f({.show = true, .deleteOnClose = true});
    MainWindow *window = f.window;
    // The fade in starts as soon as the window is shown, driven by 时钟1.
    QVERIFY(window->Controls().时钟1->isActive());
    QCOMPARE(window->windowOpacity(), 1.0);
    // When the timer stops the fade has finished, and its level must have reached 256 while the
    // opacity never left 1.0.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Controls().时钟1->isActive(), 10000);
    QCOMPARE(window->FadeLevel(), 256);
    QCOMPARE(window->windowOpacity(), 1.0);

    // Closing starts the fade out, with deletion on close still pending.
    window->close();
    // Waits until either the window is gone or its fade level has dropped to zero or below; the
    // next line then requires that it was the fade that finished first, so the window outlives its
    // fade.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull() || window->FadeLevel() <= 0, 5000);
    QVERIFY(!f.window.isNull());
    QCOMPARE(window->windowOpacity(), 1.0);
    // Once the fade has finished, the delete-on-close option must destroy the window, which the
    // fixture's guarded pointer shows by turning null.
    QTRY_VERIFY(f.window.isNull());
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
