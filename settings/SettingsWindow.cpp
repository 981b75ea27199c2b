// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsWindow.h"

#include "platform/ControlDeclaration.h"
#include "platform/Facilities.h"
#include "platform/ProductInfo.h"
#include "platform/ProgramVersion.h"
#include "settings/SkinCatalogue.h"
#include "settings/Skins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>

namespace {

QPointer<SettingsWindow> &TheWindow() {
    static QPointer<SettingsWindow> window;
    return window;
}

QString SupportText() {
    QString digits = ProductInfo::ContactPhone();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return QStringLiteral("请大家多多支持：") + ProductInfo::HomePage() + QStringLiteral(" QQ") +
           digits;
}

void ApplyChosenSkin(const QComboBox &skinList, SkinAttacher &engine) {
    // With no item chosen (-1) the skin in effect stays and is attached again.
    AttachSkin(engine, skinList.currentIndex());
}

} // namespace

SettingsWindow::SettingsWindow(Facilities &facilities)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      facilities_(facilities) {
    setAttribute(Qt::WA_DeleteOnClose);
    DeclareControls();
    WireEvents();
    RunCreationSequence();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::DeclareControls() {
    setObjectName(QStringLiteral("设置窗口"));
    setWindowTitle(QStringLiteral("设置"));
    setFixedSize(380, 213);
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());

    // The frame first, so the buttons it surrounds stack above it.
    分组框1 = Declare<QGroupBox>(this, "分组框1", 9, 62, 177, 46);

    标签1 = DeclareLabel(this, "标签1", QStringLiteral("选择皮肤："), 8, 8, 57, 18);
    组合框1 = Declare<QComboBox>(this, "组合框1", 67, 9, 221, 20);
    组合框1->setEditable(false);
    for (const SkinEntry &skin : SkinCatalogue())
        组合框1->addItem(skin.name.toString());
    组合框1->setCurrentIndex(-1);
    组合框1->setAccessibleName(QStringLiteral("选择皮肤："));
    标签1->setBuddy(组合框1);

    选择框1 = Declare<QCheckBox>(this, "选择框1", 297, 10, 70, 18);
    选择框1->setText(QStringLiteral("Aero特效"));
    选择框1->setChecked(false);
    选择框1->setEnabled(false);

    标签2 = DeclareLabel(this, "标签2", QStringLiteral("朗读音量："), 6, 46, 53, 18);
    滑块条1 = Declare<QSlider>(this, "滑块条1", 62, 48, 229, 19);
    滑块条1->setOrientation(Qt::Horizontal);
    滑块条1->setRange(1, 101);
    滑块条1->setValue(51);
    滑块条1->setPageStep(5);
    滑块条1->setSingleStep(1);
    滑块条1->setAccessibleName(QStringLiteral("朗读音量："));
    标签2->setBuddy(滑块条1);
    标签3 = DeclareLabel(this, "标签3", QStringLiteral("当前音量："), 291, 44, 84, 24);

    按钮1 = DeclareButton(this, "按钮1", QStringLiteral("确 定"), 18, 73, 69, 29);
    按钮1->setDefault(true);
    按钮2 = DeclareButton(this, "按钮2", QStringLiteral("应 用"), 108, 73, 69, 29);
    按钮3 = DeclareButton(this, "按钮3", QStringLiteral("取 消"), 282, 73, 69, 29);
    按钮3->setDefault(true);

    系统音量1 = facilities_.mixers->Create();

    标签4 = DeclareLabel(this, "标签4",
                         QStringLiteral("当前Tovik朗读助手 版本为： " TOVIK_SHOWN_VERSION), 3, 108,
                         200, 20);
    标签5 = DeclareLabel(this, "标签5", QStringLiteral("此版本为最高版本"), 64, 144, 256, 16);
    标签6 = DeclareLabel(this, "标签6", SupportText(), 56, 160, 344, 32);
    标签6->setWordWrap(true);

    for (QWidget *control : {static_cast<QWidget *>(组合框1), static_cast<QWidget *>(滑块条1),
                             static_cast<QWidget *>(按钮1), static_cast<QWidget *>(按钮2),
                             static_cast<QWidget *>(按钮3)})
        control->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(组合框1, 滑块条1);
    setTabOrder(滑块条1, 按钮1);
    setTabOrder(按钮1, 按钮2);
    setTabOrder(按钮2, 按钮3);
}

void SettingsWindow::WireEvents() {
    volume_ = {
        this, 滑块条1, 标签3, 系统音量1.get(), facilities_.messageBoxes.get(), &facilities_.paths};
    connect(滑块条1, &QSlider::valueChanged, this, [this] { OnVolumeSliderChanged(volume_); });
    connect(按钮2, &QPushButton::clicked, this,
            [this] { OnApplySkinClicked(*组合框1, *facilities_.skins); });
    connect(按钮1, &QPushButton::clicked, this, [this] {
        OnConfirmSkinClicked(*组合框1, *this, *facilities_.skins, facilities_.paths);
    });
    connect(按钮3, &QPushButton::clicked, this, &QWidget::close);

    // Esc and the close box close the window just as "取 消" does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SettingsWindow::RunCreationSequence() {
    RestoreVolumeSlider(volume_);
    // The list shows the skin in effect, also one applied and never stored.
    组合框1->setCurrentIndex(FindSkinNumber(*facilities_.skins).value_or(-1));
}

SettingsWindow *ShowSettingsWindow(Facilities &facilities) {
    QPointer<SettingsWindow> &window = TheWindow();
    // A closed window lingers hidden until its deletion comes round: it counts as gone.
    if (!window || !window->isVisible()) {
        window = new SettingsWindow(facilities);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

SettingsWindow *OpenSettingsWindow() {
    return TheWindow();
}

void OnApplySkinClicked(QComboBox &skinList, SkinAttacher &engine) {
    ApplyChosenSkin(skinList, engine);
}

void OnConfirmSkinClicked(QComboBox &skinList, QWidget &window, SkinAttacher &engine,
                          const Paths &paths) {
    ApplyChosenSkin(skinList, engine);
    StoreSkinNumber(paths, skinList.currentIndex());
    window.close();
}
