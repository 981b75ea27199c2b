// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_skins/SkinsTest.h"

// Reuses the per-skin rows, so every skin in the catalogue is checked.
void SkinsTest::textReadsOnEveryBackgroundTheSkinDefines_data() {
    everyResourceIsASkinThatCanBeFoundAgain_data();
}

void SkinsTest::textReadsOnEveryBackgroundTheSkinDefines() {
    QFETCH(int, number);
    const SkinEngine::Skin skin = ParsedSkin(number);
    QVERIFY(!skin.styleSheet.isEmpty());
    // UnreadablePairs returns one line for each text and background pair that fails. The lines are
    // joined into the failure message, so a single run reports every pair of a skin.
    const QStringList failures = UnreadablePairs(skin);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void SkinsTest::everyKindOfControlOfBothWindowsIsStyled_data() {
    everyResourceIsASkinThatCanBeFoundAgain_data();
}

void SkinsTest::everyKindOfControlOfBothWindowsIsStyled() {
    QFETCH(int, number);
    TestWindow f;
    MainWindow &main = *f.window;
    SettingsWindow settings(f.facilities);
    // Choosing index 3 and sixty lines of text gives the combo box a selection and gives the text
    // box and its scroll bar content to draw.
    settings.组合框1->setCurrentIndex(3);
    main.Controls().文本->setPlainText(QStringLiteral("朗读的内容\n").repeated(60));

    // Each control is labelled by its kind so that a failure names it. The popup's view and the
    // text box's viewport are used because they are the surfaces that get painted.
    const std::pair<const char *, QWidget *> controls[] = {
        {"QPushButton", main.Controls().朗读},
        {"QPushButton (settings)", settings.按钮2},
        {"QLabel", main.Controls().标签3},
        {"QLabel (settings)", settings.标签5},
        {"QComboBox", settings.组合框1},
        {"QComboBox popup", settings.组合框1->view()},
        {"QSlider", settings.滑块条1},
        {"QGroupBox", main.Controls().分组框2},
        {"QPlainTextEdit", main.Controls().文本->viewport()},
        {"QCheckBox", settings.选择框1},
        {"QScrollBar", main.Controls().文本->verticalScrollBar()},
    };
    // Each control is polished before it is grabbed so that the current sheet and palette are in
    // effect. The images come back in the order of the controls, and the index loop below depends
    // on that order.
    auto grabAll = [&] {
        QList<QImage> images;
        for (const auto &[kind, control] : controls) {
            control->ensurePolished();
            images << control->grab().toImage();
        }
        return images;
    };
    // The same widgets are grabbed first in the platform look, attached by the empty resource,
    // then in the skin. For each control, ChangedShare must be above 0.05.
    Attach(*f.facilities.skins, {});
    const QList<QImage> platform = grabAll();
    AttachNumber(*f.facilities.skins, number);
    const QList<QImage> skinned = grabAll();
    for (qsizetype i = 0; i < platform.size(); ++i)
        QVERIFY2(ChangedShare(platform[i], skinned[i]) > 0.05, controls[i].first);
}

void SkinsTest::theSentenceBeingHeardStandsOutAndReadsInEverySkin_data() {
    everyResourceIsASkinThatCanBeFoundAgain_data();
}

void SkinsTest::theSentenceBeingHeardStandsOutAndReadsInEverySkin() {
    QFETCH(int, number);
    TestWindow f;
    // The window attaches the stored skin as it starts; this one comes after.
    MainWindow &main = *f.window;
    // The window attached its stored skin as it was created, and this later attach replaces it.
    AttachNumber(*f.facilities.skins, number);
    const QString sentence = QStringLiteral("这一句正在朗读。");
    main.Controls().文本->setPlainText(sentence + QStringLiteral("\n下一句还没有读到。"));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Clicking 朗读 starts the reading. HearSentence then reports the span right after
    // OpeningSentence as being heard, and processEvents delivers that report so the highlight is
    // marked before the checks.
    QTest::mouseClick(main.Controls().朗读, Qt::LeftButton);
    f.speech.HearSentence(OpeningSentence.size(), OpeningSentence.size() + sentence.size());
    QCoreApplication::processEvents();
    QVERIFY(main.findChild<ReadingHighlight *>()->Marked());

    const QPalette &palette = main.Controls().文本->palette();
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // The mark colour is derived from the application's highlight colour and the box's text and
    // base colours. The text must reach a contrast ratio of at least 4.5 against it.
    const QColor mark =
        ReadingHighlightColour(QApplication::palette().color(QPalette::Highlight), text, base);
    QVERIFY2(ContrastRatio(text, mark) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(text.name(), mark.name())));

    // On screen: the first line carries the mark's colour, the second line the box's own
    // background, which is the colour the contrast was worked out against.
    const QImage shot =
        main.Controls().文本->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTextCursor first(main.Controls().文本->document());
    const QRect firstLine = main.Controls().文本->cursorRect(first);
    // Position 0 lies on the first line. Moving past the sentence and its newline reaches the
    // second line: the sentence has 8 characters, so the position is 9.
    first.setPosition(int(sentence.size()) + 1);
    const QRect secondLine = main.Controls().文本->cursorRect(first);
    // Returns the fraction of pixels that exactly match the colour, taken over a strip from 2 to
    // 79 pixels right of the line's left edge and the line's full height, clipped to the shot. If
    // the strip is empty, the result is 0.
    auto share = [&](const QRect &line, const QColor &colour) {
        int hits = 0;
        int all = 0;
        for (int x = line.left() + 2; x < line.left() + 80 && x < shot.width(); ++x) {
            for (int y = line.top(); y <= line.bottom() && y < shot.height(); ++y) {
                ++all;
                hits += QColor(shot.pixel(x, y)) == colour;
            }
        }
        return all ? double(hits) / all : 0.0;
    };
    QVERIFY2(share(firstLine, mark) > 0.3, qPrintable(mark.name()));
    QVERIFY2(share(secondLine, base) > 0.3, qPrintable(base.name()));
    // The mark must not spill onto the second line.
    QVERIFY(share(secondLine, mark) < 0.05);
    // Screenshots are saved only for skins 0, 8, 16, 24 and 32.
    if (number % 8 == 0)
        SaveShot(main.grab().toImage(), QStringLiteral("reading-mark-%1.png").arg(number));
}
