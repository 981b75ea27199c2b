// The 33 built-in skins. Written by scripts/make-skins from its table of skins:
// change a skin there and run the script again rather than editing this file.
// Each resource is the skin text (palette and style sheet) followed by a zero
// byte and the bundle of its arrow images.
#include "settings/SkinCatalogue.h"

namespace {

// 0: 默认皮肤
constexpr char Skin00[] =
    R"SHE(.SHE
name 默认皮肤
palette
Window #dfe7f1
WindowText #000000
Base #ffffff
AlternateBase #f5f5f5
Text #000000
Button #e3ebf5
ButtonText #10243e
BrightText #ffffff
Light #f4f7fb
Midlight #ebf1f8
Mid #aab0b8
Dark #72767a
Shadow #2d2f31
Highlight #316ac5
HighlightedText #ffffff
ToolTipBase #ffffff
ToolTipText #000000
PlaceholderText #666666
Link #0000ff
LinkVisited #0000ff
Disabled:WindowText #636466
Disabled:Text #6d6d6d
Disabled:ButtonText #606975
sheet
/* 默认皮肤 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #000000;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fb, stop:1 #dfe7f1);
}
QLabel, QCheckBox {
    color: #000000;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0000ff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #5a5a5a;
}
QLabel:disabled, QCheckBox:disabled {
    color: #636466;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #7f9db9;
    border-radius: 3px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #316ac5;
}
QCheckBox::indicator:disabled {
    border-color: #636466;
    background: #eff3f9;
}
QPushButton, QToolButton {
    color: #10243e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
    border-radius: 3px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #3c7fb1;
}
QPushButton:focus, QToolButton:focus {
    border-color: #3c7fb1;
}
QPushButton:hover, QToolButton:hover {
    color: #10243e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #eaf3fd, stop:1 #d6e8fb);
}
QPushButton:pressed, QToolButton:pressed {
    color: #10243e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c5d6ea, stop:1 #dce7f3);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #606975;
    background: #eff3f9;
    border-color: #636466;
}
QComboBox {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
    border-radius: 3px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #3c7fb1;
}
QComboBox:disabled {
    color: #6d6d6d;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #7f9db9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
}
QComboBox::down-arrow {
    image: url(:/she/classic_default/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
    selection-color: #ffffff;
    selection-background-color: #316ac5;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
    selection-color: #ffffff;
    selection-background-color: #316ac5;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #3c7fb1;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6d6d6d;
}
QAbstractItemView {
    color: #000000;
    background: #ffffff;
    alternate-background-color: #f5f5f5;
    selection-color: #ffffff;
    selection-background-color: #316ac5;
}
QHeaderView::section {
    color: #10243e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
    padding: 0px 4px;
}
QGroupBox {
    color: #000000;
    background: #f8fafc;
    border: 1px solid #9fb6cf;
    border-radius: 3px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #000000;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #a7adb5;
    border: 1px solid #a7adb5;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #316ac5;
    border: 1px solid #a7adb5;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #a7adb5;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe8f2);
    border: 1px solid #7f9db9;
    border-radius: 3px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #d2dae3);
}
QSlider::handle:horizontal:focus {
    border-color: #3c7fb1;
}
QScrollBar:vertical {
    background: #eff3f8;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #eff3f8;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ebebeb, stop:0.5 #d1d8e1, stop:1 #bfcad7);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ebebeb, stop:0.5 #d1d8e1, stop:1 #bfcad7);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3ebf5, stop:1 #d0dcea);
    border: 1px solid #7f9db9;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/classic_default/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/classic_default/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/classic_default/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/classic_default/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
    border-radius: 3px;
    text-align: center;
}
QProgressBar::chunk {
    color: #000000;
    background: #4679cb;
}
QMenu {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
}
QMenu::item:selected {
    color: #ffffff;
    background: #316ac5;
}
QMenu::item:disabled {
    color: #737373;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #7f9db9;
}
QToolTip {
    color: #000000;
    background: #ffffff;
    border: 1px solid #7f9db9;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002c\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\220\267Mc \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\372\027K\232\230\324\037\207\000"
    "\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000"
    "\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\220\267"
    "Mc \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022"
    "p\271)\001]\001.\207+P\344;\274\030\000\223\221K\232\243\311a(\000\000\000\000IEND\256B`"
    "\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\220\267Mc \204\2219\005@"
    "l@HQ\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000"
    "J\006K\232\201\203\214W\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012"
    "\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020"
    "\000\000\0009IDATx\332c\220\267Mc \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374"
    "GW\010S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000\260\214"
    "K\232\360a\350^\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\017"
    "\013\356\3224\000c\000l\000a\000s\000s\000i\000c\000_\000d\000e\000f\000a\000u\000l\000t"
    "\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000"
    "o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000"
    "p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000"
    "\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000"
    "\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000"
    "\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000F\000\000\000\000\000"
    "\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000t\000\000\000\000\000\001\000"
    "\000\001S\000\000\000\000\000\000\000\000\000\000\0000\000\000\000\000\000\001\000\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000\\\000\000\000\000\000\001\000\000\000\346"
    "\000\000\000\000\000\000\000\000";

// 1: QQ2008
constexpr char Skin01[] =
    R"SHE(.SHE
name QQ2008
palette
Window #c4e1f7
WindowText #0a2a4a
Base #ffffff
AlternateBase #f5f6f8
Text #0a2a4a
Button #a9d3f5
ButtonText #062743
BrightText #ffffff
Light #ddedfb
Midlight #c3e0f8
Mid #7f9eb8
Dark #546a7a
Shadow #222a31
Highlight #2b7bd0
HighlightedText #000000
ToolTipBase #ffffff
ToolTipText #0a2a4a
PlaceholderText #617283
Link #0050b3
LinkVisited #0050b3
Disabled:WindowText #4c5c6c
Disabled:Text #606e7c
Disabled:ButtonText #465764
sheet
/* QQ2008 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #0a2a4a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6f3fc, stop:1 #c4e1f7);
}
QLabel, QCheckBox {
    color: #0a2a4a;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0050b3;
}
QWidget#主窗口 QLabel#标签2 {
    color: #415c76;
}
QLabel:disabled, QCheckBox:disabled {
    color: #4c5c6c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #4f8fc6;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #3d8ee0;
}
QCheckBox::indicator:disabled {
    border-color: #4c5c6c;
    background: #d4e9fa;
}
QPushButton, QToolButton {
    color: #062743;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #0050b3;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0050b3;
}
QPushButton:hover, QToolButton:hover {
    color: #062743;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4f3fd, stop:0.49 #cce8fc, stop:0.5 #c4e4fb, stop:1 #94cbf5);
}
QPushButton:pressed, QToolButton:pressed {
    color: #062743;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6aaee6, stop:1 #a5d0f3);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #526676;
    background: #d4e9fa;
    border-color: #4c5c6c;
}
QComboBox {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0050b3;
}
QComboBox:disabled {
    color: #606e7c;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #4f8fc6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
}
QComboBox::down-arrow {
    image: url(:/she/qq2008/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
    selection-color: #000000;
    selection-background-color: #2b7bd0;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
    selection-color: #000000;
    selection-background-color: #2b7bd0;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0050b3;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #606e7c;
}
QAbstractItemView {
    color: #0a2a4a;
    background: #ffffff;
    alternate-background-color: #f5f6f8;
    selection-color: #000000;
    selection-background-color: #2b7bd0;
}
QHeaderView::section {
    color: #062743;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
    padding: 0px 4px;
}
QGroupBox {
    color: #0a2a4a;
    background: #eff7fd;
    border: 1px solid #79aedb;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0a2a4a;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #96b3cc;
    border: 1px solid #96b3cc;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #3d8ee0;
    border: 1px solid #96b3cc;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #96b3cc;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cbddeb, stop:0.33 #aacce7, stop:0.67 #9fc6e6, stop:1 #96c9f2);
}
QSlider::handle:horizontal:focus {
    border-color: #0050b3;
}
QScrollBar:vertical {
    background: #e2f0fb;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e2f0fb;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c7d8e6, stop:0.33 #a7c8e2, stop:0.67 #9bc2e1, stop:1 #90c6f1);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c7d8e6, stop:0.33 #a7c8e2, stop:0.67 #9bc2e1, stop:1 #90c6f1);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ebfa, stop:0.49 #b5d9f6, stop:0.5 #a9d3f5, stop:1 #7cbcef);
    border: 1px solid #4f8fc6;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/qq2008/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/qq2008/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/qq2008/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/qq2008/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0a2a4a;
    background: #5099e3;
}
QMenu {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
}
QMenu::item:selected {
    color: #000000;
    background: #2b7bd0;
}
QMenu::item:disabled {
    color: #667584;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #4f8fc6;
}
QToolTip {
    color: #0a2a4a;
    background: #ffffff;
    border: 1px solid #4f8fc6;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Q\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\340\363\357b \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\214\335WO\216\366\012<\000\000"
    "\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000"
    "\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\340\363\357"
    "b \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p"
    "\271)\001]\001.\207+P\344;\274\030\000&WWO\302Ey\310\000\000\000\000IEND\256B`\202\000\000"
    "\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006"
    "\000\000\000\340\221\006\020\000\000\0000IDATx\332c\340\363\357b \204\2219\005@l@HQ\003\020"
    "\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000\334\275WO\277"
    "\313\267\366\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\340\363\357b \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374GW\010"
    "S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000CRWO=\247\005"
    "\227\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\006\007\204S8"
    "\000q\000q\0002\0000\0000\0008\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000"
    "g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r"
    "\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g"
    "\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000"
    "\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000"
    "\000\000\0004\000\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000"
    "\000b\000\000\000\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000\000\036"
    "\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000J\000"
    "\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 2: QQ2009宽边
constexpr char Skin02[] =
    R"SHE(.SHE
name QQ2009宽边
palette
Window #a9d4f3
WindowText #08263f
Base #f7fbff
AlternateBase #edf2f7
Text #08263f
Button #bfe0f8
ButtonText #08263f
BrightText #ffffff
Light #e5f3fc
Midlight #d2e9fa
Mid #8fa8ba
Dark #60707c
Shadow #262d32
Highlight #1f6fb8
HighlightedText #ffffff
ToolTipBase #f7fbff
ToolTipText #08263f
PlaceholderText #5e6f7e
Link #004f9e
LinkVisited #004f9e
Disabled:WindowText #475968
Disabled:Text #5d6b77
Disabled:ButtonText #4d606f
sheet
/* QQ2009宽边 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #08263f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d7ecfb, stop:1 #a9d4f3);
}
QLabel, QCheckBox {
    color: #08263f;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #004f9e;
}
QWidget#主窗口 QLabel#标签2 {
    color: #3c586e;
}
QLabel:disabled, QCheckBox:disabled {
    color: #475968;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #2f7fc1;
    border-radius: 4px;
    background: #f7fbff;
}
QCheckBox::indicator:checked {
    background: #2a86d2;
}
QCheckBox::indicator:disabled {
    border-color: #475968;
    background: #d0e8fa;
}
QPushButton, QToolButton {
    color: #08263f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 3px solid #2f7fc1;
    border-radius: 6px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #004f9e;
}
QPushButton:focus, QToolButton:focus {
    border-color: #004f9e;
}
QPushButton:hover, QToolButton:hover {
    color: #08263f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d3eafc);
}
QPushButton:pressed, QToolButton:pressed {
    color: #08263f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9ccbef, stop:1 #cfe6f9);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #516575;
    background: #d0e8fa;
    border-color: #475968;
}
QComboBox {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #004f9e;
}
QComboBox:disabled {
    color: #5d6b77;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #2f7fc1;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
}
QComboBox::down-arrow {
    image: url(:/she/qq2009_wide/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
    selection-color: #ffffff;
    selection-background-color: #1f6fb8;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
    selection-color: #ffffff;
    selection-background-color: #1f6fb8;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #004f9e;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #5d6b77;
}
QAbstractItemView {
    color: #08263f;
    background: #f7fbff;
    alternate-background-color: #edf2f7;
    selection-color: #ffffff;
    selection-background-color: #1f6fb8;
}
QHeaderView::section {
    color: #08263f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
    padding: 0px 4px;
}
QGroupBox {
    color: #08263f;
    background: #e2f1fc;
    border: 3px solid #2f7fc1;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #08263f;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #81a8c6;
    border: 1px solid #81a8c6;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #2a86d2;
    border: 1px solid #81a8c6;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #81a8c6;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3eaf0, stop:1 #b4d3e9);
}
QSlider::handle:horizontal:focus {
    border-color: #004f9e;
}
QScrollBar:vertical {
    background: #d0e8f9;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #d0e8f9;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #dfe5eb, stop:1 #b0cee4);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe5eb, stop:1 #b0cee4);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9ff, stop:1 #bfe0f8);
    border: 1px solid #2f7fc1;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/qq2009_wide/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/qq2009_wide/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/qq2009_wide/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/qq2009_wide/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #08263f;
    background: #3e92d6;
}
QMenu {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
}
QMenu::item:selected {
    color: #ffffff;
    background: #1f6fb8;
}
QMenu::item:disabled {
    color: #63727f;
    background: #f7fbff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #2f7fc1;
}
QToolTip {
    color: #08263f;
    background: #f7fbff;
    border: 1px solid #2f7fc1;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002[\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\340\365j` \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000B\031R?\231\337\244\222\000\000"
    "\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000"
    "\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\340\365j"
    "` \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p"
    "\271)\001]\001.\207+P\344;\274\030\000\333\204R?\033s\017\223\000\000\000\000IEND\256B`\202"
    "\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011"
    "\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\340\365j` \204\2219\005@l@HQ"
    "\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000\221"
    "\371R?9\027\340\203\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c\340\365j` \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374G"
    "W\010S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000\370\177"
    "R?\345\264*\367\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013"
    "\003\006U\305\000q\000q\0002\0000\0000\0009\000_\000w\000i\000d\000e\000\010\013\327Y\007"
    "\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p"
    "\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007"
    "\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000"
    "\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000"
    "\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000"
    "\003\000\000\000\000\000\000\000\000\000\000\000>\000\000\000\000\000\001\000\000\000p\000"
    "\000\000\000\000\000\000\000\000\000\000l\000\000\000\000\000\001\000\000\001S\000\000\000"
    "\000\000\000\000\000\000\000\000(\000\000\000\000\000\001\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000T\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000"
    "\000\000\000";

// 3: QQ2009无底
constexpr char Skin03[] =
    R"SHE(.SHE
name QQ2009无底
palette
Window #ffffff
WindowText #16324f
Base #ffffff
AlternateBase #f6f7f8
Text #16324f
Button #edf5fd
ButtonText #0a56ad
BrightText #ffffff
Light #f8fbfe
Midlight #f2f8fe
Mid #b2b8be
Dark #767a7e
Shadow #2f3133
Highlight #cfe4fb
HighlightedText #0b2f57
ToolTipBase #ffffff
ToolTipText #16324f
PlaceholderText #62707f
Link #0a63c9
LinkVisited #0a63c9
Disabled:WindowText #66727e
Disabled:Text #5f6a76
Disabled:ButtonText #546e8b
sheet
/* QQ2009无底 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #16324f;
    background: #ffffff;
}
QLabel, QCheckBox {
    color: #16324f;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0a63c9;
}
QWidget#主窗口 QLabel#标签2 {
    color: #50657b;
}
QLabel:disabled, QCheckBox:disabled {
    color: #66727e;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #b9d4ef;
    border-radius: 2px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #4a9be8;
}
QCheckBox::indicator:disabled {
    border-color: #66727e;
    background: #fafcfe;
}
QPushButton, QToolButton {
    color: #0a56ad;
    background: #edf5fd;
    border: 1px solid #edf5fd;
    border-radius: 2px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #7fb4ea;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0a63c9;
}
QPushButton:hover, QToolButton:hover {
    color: #0a56ad;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e2effd, stop:1 #d3e7fb);
}
QPushButton:pressed, QToolButton:pressed {
    color: #0a56ad;
    background: #c9e1fb;
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #546e8b;
    background: #fafcfe;
    border-color: #66727e;
}
QComboBox {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
    border-radius: 2px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0a63c9;
}
QComboBox:disabled {
    color: #5f6a76;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #b9d4ef;
    background: #edf5fd;
}
QComboBox::down-arrow {
    image: url(:/she/qq2009_bare/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
    selection-color: #0b2f57;
    selection-background-color: #cfe4fb;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
    selection-color: #0b2f57;
    selection-background-color: #cfe4fb;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0a63c9;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #5f6a76;
}
QAbstractItemView {
    color: #16324f;
    background: #ffffff;
    alternate-background-color: #f6f7f8;
    selection-color: #0b2f57;
    selection-background-color: #cfe4fb;
}
QHeaderView::section {
    color: #0a56ad;
    background: #edf5fd;
    border: 1px solid #edf5fd;
    padding: 0px 4px;
}
QGroupBox {
    color: #16324f;
    background: transparent;
    border: 1px solid #d5e6f7;
    border-radius: 2px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #16324f;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #d5e6f7;
    border: 1px solid #d5e6f7;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #4a9be8;
    border: 1px solid #d5e6f7;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #d5e6f7;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: #4a9be8;
    border: 1px solid #2f7fc8;
    border-radius: 2px;
}
QSlider::handle:horizontal:hover {
    background: #6eafed;
}
QSlider::handle:horizontal:focus {
    border-color: #0a63c9;
}
QScrollBar:vertical {
    background: #ffffff;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #ffffff;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: #edf5fd;
    border: 1px solid #edf5fd;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: #edf5fd;
    border: 1px solid #edf5fd;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: #dae1e9;
}
QScrollBar::handle:horizontal:hover {
    background: #dae1e9;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: #edf5fd;
    border: 1px solid #edf5fd;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: #edf5fd;
    border: 1px solid #edf5fd;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/qq2009_bare/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/qq2009_bare/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/qq2009_bare/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/qq2009_bare/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
    border-radius: 2px;
    text-align: center;
}
QProgressBar::chunk {
    color: #16324f;
    background: #53a0e9;
}
QMenu {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
}
QMenu::item:selected {
    color: #0b2f57;
    background: #cfe4fb;
}
QMenu::item:disabled {
    color: #66727e;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #b9d4ef;
}
QToolTip {
    color: #16324f;
    background: #ffffff;
    border: 1px solid #b9d4ef;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002[\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\260j\272\300@\010\343\2220\000\342\002|\212\022\200\370"
    "=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000\2254\213"
    "\204(l[\206\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\260j\272\300@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210\377"
    "#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000.\256\213\204\345"
    "/\362\223\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDA"
    "Tx\332c\260j\272\300@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207\342"
    "\004b\024\201\260\002E&\021t\023Q\276\303\211\001\345\024\213\204_\322\351\362\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\260j\272\300"
    "@\0103\220\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337"
    "\243)z\017\025\207+*\000\342\006,\270\200\"\337a`\000K\251\213\204\334J\226l\000\000\000"
    "\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013\003\005\002\345\000q\000q"
    "\0002\0000\0000\0009\000_\000b\000a\000r\000e\000\010\013\327Y\007\000l\000e\000f\000t\000"
    ".\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367"
    "\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000"
    "p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000"
    "\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000"
    "\000\000\000\000\000>\000\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000"
    "\000\000\000l\000\000\000\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000"
    "\000(\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
    "T\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 4: 非主流
constexpr char Skin04[] =
    R"SHE(.SHE
name 非主流
palette
Window #2d1133
WindowText #f7e1f4
Base #120914
AlternateBase #1b121d
Text #fbe3f7
Button #3a1243
ButtonText #ffe6fa
BrightText #ffffff
Light #b0a0b4
Midlight #75597b
Mid #2c0e32
Dark #1d0922
Shadow #0c040d
Highlight #ff4fb8
HighlightedText #1a0f1f
ToolTipBase #120914
ToolTipText #fbe3f7
PlaceholderText #9e8c9c
Link #ff6ec7
LinkVisited #ff6ec7
Disabled:WindowText #948294
Disabled:Text #928191
Disabled:ButtonText #9d889d
sheet
/* 非主流 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #f7e1f4;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a0f1f, stop:0.5 #2d1133, stop:1 #140a18);
}
QLabel, QCheckBox {
    color: #f7e1f4;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #ff6ec7;
}
QWidget#主窗口 QLabel#标签2 {
    color: #d9a7e6;
}
QLabel:disabled, QCheckBox:disabled {
    color: #948294;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #a13c9e;
    border-radius: 0px;
    background: #120914;
}
QCheckBox::indicator:checked {
    background: #ff4fb8;
}
QCheckBox::indicator:disabled {
    border-color: #948294;
    background: #24102a;
}
QPushButton, QToolButton {
    color: #ffe6fa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px dashed #ff4fb8;
    border-radius: 0px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #ff6ec7;
}
QPushButton:focus, QToolButton:focus {
    border-color: #ff6ec7;
}
QPushButton:hover, QToolButton:hover {
    color: #ffe6fa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7a2a88, stop:1 #4d1859);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffe6fa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a0d31, stop:1 #5b1f66);
    border-style: dashed;
}
QPushButton:disabled, QToolButton:disabled {
    color: #927b92;
    background: #24102a;
    border-color: #948294;
}
QComboBox {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
    border-radius: 0px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #ff6ec7;
}
QComboBox:disabled {
    color: #928191;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #a13c9e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
}
QComboBox::down-arrow {
    image: url(:/she/nonmainstream/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
    selection-color: #1a0f1f;
    selection-background-color: #ff4fb8;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
    selection-color: #1a0f1f;
    selection-background-color: #ff4fb8;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #ff6ec7;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #928191;
}
QAbstractItemView {
    color: #fbe3f7;
    background: #120914;
    alternate-background-color: #1b121d;
    selection-color: #1a0f1f;
    selection-background-color: #ff4fb8;
}
QHeaderView::section {
    color: #ffe6fa;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px solid #ff4fb8;
    padding: 0px 4px;
}
QGroupBox {
    color: #ffb3e6;
    background: #170d1b;
    border: 1px dashed #ff4fb8;
    border-radius: 0px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #ffb3e6;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #4d404f;
    border: 1px solid #4d404f;
    border-radius: 0px;
}
QSlider::sub-page:horizontal {
    background: #ff4fb8;
    border: 1px solid #4d404f;
    border-radius: 0px;
}
QSlider::add-page:horizontal {
    background: #4d404f;
    border-radius: 0px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd1f0, stop:1 #ff8fd6);
    border: 1px solid #ff4fb8;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0c4e2, stop:1 #ffa5de);
}
QSlider::handle:horizontal:focus {
    border-color: #ff6ec7;
}
QScrollBar:vertical {
    background: #130a16;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #130a16;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px solid #ff4fb8;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px solid #ff4fb8;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #74417d, stop:1 #58365f);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #74417d, stop:1 #58365f);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px solid #ff4fb8;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5b1f66, stop:1 #3a1243);
    border: 1px solid #ff4fb8;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/nonmainstream/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/nonmainstream/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/nonmainstream/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/nonmainstream/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
    border-radius: 0px;
    text-align: center;
}
QProgressBar::chunk {
    color: #fbe3f7;
    background: #ac367f;
}
QMenu {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
}
QMenu::item:selected {
    color: #1a0f1f;
    background: #ff4fb8;
}
QMenu::item:disabled {
    color: #928191;
    background: #120914;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #a13c9e;
}
QToolTip {
    color: #fbe3f7;
    background: #120914;
    border: 1px solid #a13c9e;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002`\000\000\000\024\000\000\001\336\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\370\337\177\215\201\020\306%a\000\304\005\370\024%\000"
    "\361{ n\300\245\010\244\340?\024cU\244\200\244\340?E&\021\355&\242}\207\201\001i\256\317"
    "\334N\015^\243\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c\370\337\177\215\201\020f EQ\001\0207`\301\005\310\212\014\200\370=\020\377"
    "G\302\357\241\342(\326%\240)J\300\345\246\004t\005\270\034\256@\221\357\360b\000\003(\317"
    "\334/\2640\340\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0001IDATx\332c\370\337\177\215\201\020F\346\024\000\261\001!E\015@\374\036\210\023\010)"
    "\372\017\305\011\304(\002a\005\212L\"\350&\242|\207\023\003\000\271\216\317\334\200\0144"
    "\000\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IH"
    "DR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx"
    "\332c\370\337\177\215\201\020f W\221\002!E\011@\374\037JcU\004S\360\037]!L\201\001\020\277"
    "GS\364\036*\016WT\000\304\015Xp\001E\276\303\300\000 #\317\334\360\3025G\000\000\000\000"
    "IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\015\017a\345=\000n\000o\000n\000m"
    "\000a\000i\000n\000s\000t\000r\000e\000a\000m\000\010\013\327Y\007\000l\000e\000f\000t\000"
    ".\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367"
    "\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000"
    "p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000"
    "\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000"
    "\000\000\000\000\000B\000\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000"
    "\000\000\000p\000\000\000\000\000\001\000\000\001T\000\000\000\000\000\000\000\000\000\000"
    "\000,\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
    "X\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 5: 木头框
constexpr char Skin05[] =
    R"SHE(.SHE
name 木头框
palette
Window #c99760
WindowText #2b1607
Base #fff6e6
AlternateBase #f7eddd
Text #2b1607
Button #6b4226
ButtonText #fff1da
BrightText #ffffff
Light #c4b3a8
Midlight #977b67
Mid #50321c
Dark #362113
Shadow #150d08
Highlight #7a4a22
HighlightedText #ffffff
ToolTipBase #fff6e6
ToolTipText #2b1607
PlaceholderText #7a6a5b
Link #571900
LinkVisited #571900
Disabled:WindowText #3f2b19
Disabled:Text #75695b
Disabled:ButtonText #c7c6c5
sheet
/* 木头框 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #2b1607;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c9955c, stop:0.12 #d6a56c, stop:0.2 #c58f55, stop:0.33 #d9ab74, stop:0.45 #c99760, stop:0.58 #dcae78, stop:0.7 #c48e57, stop:0.82 #d4a36b, stop:1 #c69159);
}
QLabel, QCheckBox {
    color: #2b1607;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #571900;
}
QWidget#主窗口 QLabel#标签2 {
    color: #46280f;
}
QLabel:disabled, QCheckBox:disabled {
    color: #3f2b19;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #6b4226;
    border-radius: 4px;
    background: #fff6e6;
}
QCheckBox::indicator:checked {
    background: #8b5a2b;
}
QCheckBox::indicator:disabled {
    border-color: #3f2b19;
    background: #ad7c4c;
}
QPushButton, QToolButton {
    color: #fff1da;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a33, stop:0.5 #6b4226, stop:1 #54321b);
    border: 2px solid #3b220f;
    border-radius: 5px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #5c1a00;
}
QPushButton:focus, QToolButton:focus {
    border-color: #5c1a00;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9c6a3f, stop:0.5 #7a4d2c, stop:1 #603a20);
}
QPushButton:pressed, QToolButton:pressed {
    color: #fff1da;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a2b15, stop:1 #6b4226);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #201b16;
    background: #ad7c4c;
    border-color: #3f2b19;
}
QComboBox {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #5c1a00;
}
QComboBox:disabled {
    color: #75695b;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #6b4226;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a33, stop:0.5 #6b4226, stop:1 #54321b);
}
QComboBox::down-arrow {
    image: url(:/she/wood/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
    selection-color: #ffffff;
    selection-background-color: #7a4a22;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
    selection-color: #ffffff;
    selection-background-color: #7a4a22;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #5c1a00;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #75695b;
}
QAbstractItemView {
    color: #2b1607;
    background: #fff6e6;
    alternate-background-color: #f7eddd;
    selection-color: #ffffff;
    selection-background-color: #7a4a22;
}
QHeaderView::section {
    color: #fff1da;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a33, stop:0.5 #6b4226, stop:1 #54321b);
    border: 1px solid #3b220f;
    padding: 0px 4px;
}
QGroupBox {
    color: #3b1d05;
    background: transparent;
    border: 4px ridge #5a3717;
    border-radius: 5px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #3b1d05;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #5a3a1e;
    border: 1px solid #5a3a1e;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #8b5a2b;
    border: 1px solid #5a3a1e;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #5a3a1e;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4d28a, stop:1 #c9962f);
    border: 1px solid #5a3a1e;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e5c582, stop:1 #d4ab59);
}
QSlider::handle:horizontal:focus {
    border-color: #5c1a00;
}
QScrollBar:vertical {
    background: #e8cfa6;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e8cfa6;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #a8743f, stop:1 #7f5129);
    border: 1px solid #3b220f;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8743f, stop:1 #7f5129);
    border: 1px solid #3b220f;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #b5895c, stop:1 #926b49);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b5895c, stop:1 #926b49);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a33, stop:0.5 #6b4226, stop:1 #54321b);
    border: 1px solid #3b220f;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a33, stop:0.5 #6b4226, stop:1 #54321b);
    border: 1px solid #3b220f;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/wood/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/wood/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/wood/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/wood/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #2b1607;
    background: #a8815a;
}
QMenu {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
}
QMenu::item:selected {
    color: #ffffff;
    background: #7a4a22;
}
QMenu::item:disabled {
    color: #75695b;
    background: #fff6e6;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #6b4226;
}
QToolTip {
    color: #2b1607;
    background: #fff6e6;
    border: 1px solid #6b4226;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002O\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c8\271\177'\003!\214K\302\000\210\013\360)J\000\342\367"
    "@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000'\367\304"
    "\311$'P\254\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c8\271\177'\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217\204"
    "\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\301b\304\311\357I{u"
    "\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015IHDR\000"
    "\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDATx\332c8"
    "\271\177'\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210Q\004\302"
    "\012\024\231D\320MD\371\016'\006\000w\327\304\311\267\347k\240\000\000\000\000IEND\256B`"
    "\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c8\271\177'\003!\314@\256\""
    "\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034\256"
    "\250\000\210\033\260\340\002\212|\207\201\001\336]\304\311\013MK=\000\000\000\000IEND\256"
    "B`\202\000\003\000\000y\345\000s\000h\000e\000\004\000\007\346T\000w\000o\000o\000d\000\010"
    "\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000"
    "n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000"
    "g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001"
    "\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001"
    "\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004"
    "\000\000\000\003\000\000\000\000\000\000\000\000\000\000\0000\000\000\000\000\000\001\000"
    "\000\000q\000\000\000\000\000\000\000\000\000\000\000^\000\000\000\000\000\001\000\000\001"
    "U\000\000\000\000\000\000\000\000\000\000\000\032\000\000\000\000\000\001\000\000\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000F\000\000\000\000\000\001\000\000\000\347\000"
    "\000\000\000\000\000\000\000";

// 6: 酷派炫绿
constexpr char Skin06[] =
    R"SHE(.SHE
name 酷派炫绿
palette
Window #12291b
WindowText #d9ffe6
Base #07110b
AlternateBase #0f1b14
Text #d9ffe6
Button #143822
ButtonText #c8ffd9
BrightText #ffffff
Light #a1afa7
Midlight #5a7464
Mid #0f2a1a
Dark #0a1c11
Shadow #040b07
Highlight #39ff88
HighlightedText #04140a
ToolTipBase #07110b
ToolTipText #d9ffe6
PlaceholderText #85a08e
Link #39ff88
LinkVisited #39ff88
Disabled:WindowText #7d9887
Disabled:Text #7a9483
Disabled:ButtonText #82a28c
sheet
/* 酷派炫绿 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #d9ffe6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0d1a12, stop:1 #12291b);
}
QLabel, QCheckBox {
    color: #d9ffe6;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #39ff88;
}
QWidget#主窗口 QLabel#标签2 {
    color: #9be8b8;
}
QLabel:disabled, QCheckBox:disabled {
    color: #7d9887;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #1fae5a;
    border-radius: 4px;
    background: #07110b;
}
QCheckBox::indicator:checked {
    background: #39ff88;
}
QCheckBox::indicator:disabled {
    border-color: #7d9887;
    background: #0f2317;
}
QPushButton, QToolButton {
    color: #c8ffd9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
    border-radius: 8px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #39ff88;
}
QPushButton:focus, QToolButton:focus {
    border-color: #39ff88;
}
QPushButton:hover, QToolButton:hover {
    color: #c8ffd9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a6a43, stop:1 #1a4a2d);
}
QPushButton:pressed, QToolButton:pressed {
    color: #c8ffd9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b2315, stop:1 #1f4d31);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #6c9178;
    background: #0f2317;
    border-color: #7d9887;
}
QComboBox {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #39ff88;
}
QComboBox:disabled {
    color: #7a9483;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #1fae5a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
}
QComboBox::down-arrow {
    image: url(:/she/coolpad_green/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
    selection-color: #04140a;
    selection-background-color: #39ff88;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
    selection-color: #04140a;
    selection-background-color: #39ff88;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #39ff88;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #7a9483;
}
QAbstractItemView {
    color: #d9ffe6;
    background: #07110b;
    alternate-background-color: #0f1b14;
    selection-color: #04140a;
    selection-background-color: #39ff88;
}
QHeaderView::section {
    color: #c8ffd9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
    padding: 0px 4px;
}
QGroupBox {
    color: #6dffa6;
    background: #0b1710;
    border: 1px solid #1fae5a;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #6dffa6;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #445e4e;
    border: 1px solid #445e4e;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #39ff88;
    border: 1px solid #445e4e;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #445e4e;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8ffd9, stop:1 #39ff88);
    border: 1px solid #39ff88;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #bcf0cc, stop:1 #36f080);
}
QSlider::handle:horizontal:focus {
    border-color: #39ff88;
}
QScrollBar:vertical {
    background: #0c1d13;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #0c1d13;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #416850, stop:1 #375643);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #416850, stop:1 #375643);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4d31, stop:1 #143822);
    border: 1px solid #39ff88;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/coolpad_green/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/coolpad_green/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/coolpad_green/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/coolpad_green/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #d9ffe6;
    background: #1d7c43;
}
QMenu {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
}
QMenu::item:selected {
    color: #04140a;
    background: #39ff88;
}
QMenu::item:disabled {
    color: #7a9483;
    background: #07110b;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #1fae5a;
}
QToolTip {
    color: #d9ffe6;
    background: #07110b;
    border: 1px solid #1fae5a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002_\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\260\374\337\301@\010\343\2220\000\342\002|\212\022\200"
    "\370=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000g\374"
    "\233\370\376\367\240\037\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012"
    "\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020"
    "\000\000\0009IDATx\332c\260\374\337\301@\0103\220\242\250\000\210\033\260\340\002dE\006@"
    "\374\036\210\377#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000"
    "\001v\233\370+\210yU\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0000IDATx\332c\260\374\337\301@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204"
    "\024\375\207\342\004b\024\201\260\002E&\021t\023Q\276\303\211\001\267\334\233\370$k\034\031"
    "\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000"
    "\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\260"
    "\374\337\301@\0103\220\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300"
    "\000\210\337\243)z\017\025\207+*\000\342\006,\270\200\"\337a`\000\036q\233\370\026o]R\000"
    "\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\015\016\222\346\376\000"
    "c\000o\000o\000l\000p\000a\000d\000_\000g\000r\000e\000e\000n\000\010\013\327Y\007\000l\000"
    "e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000"
    "g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG"
    "\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000"
    "\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000"
    "\000\000\000\000\000\000\000\000\000\000B\000\000\000\000\000\001\000\000\000p\000\000\000"
    "\000\000\000\000\000\000\000\000p\000\000\000\000\000\001\000\000\001S\000\000\000\000\000"
    "\000\000\000\000\000\000,\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000X\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000"
    "\000";

// 7: QQ影音
constexpr char Skin07[] =
    R"SHE(.SHE
name QQ影音
palette
Window #1c1e22
WindowText #e8ecf1
Base #17191c
AlternateBase #1f2125
Text #e8ecf1
Button #33373d
ButtonText #f2f5f8
BrightText #ffffff
Light #adafb1
Midlight #707377
Mid #26292e
Dark #1a1c1e
Shadow #0a0b0c
Highlight #2f8fd8
HighlightedText #1a1a1a
ToolTipBase #17191c
ToolTipText #e8ecf1
PlaceholderText #94989c
Link #5cc8ff
LinkVisited #5cc8ff
Disabled:WindowText #999da2
Disabled:Text #8a8d91
Disabled:ButtonText #a1a4a7
sheet
/* QQ影音 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #e8ecf1;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2e3136, stop:1 #1c1e22);
}
QLabel, QCheckBox {
    color: #e8ecf1;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #5cc8ff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #aeb8c4;
}
QLabel:disabled, QCheckBox:disabled {
    color: #999da2;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #4a4f57;
    border-radius: 4px;
    background: #17191c;
}
QCheckBox::indicator:checked {
    background: #5cc8ff;
}
QCheckBox::indicator:disabled {
    border-color: #999da2;
    background: #303338;
}
QPushButton, QToolButton {
    color: #f2f5f8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #5cc8ff;
}
QPushButton:focus, QToolButton:focus {
    border-color: #5cc8ff;
}
QPushButton:hover, QToolButton:hover {
    color: #f2f5f8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a606a, stop:1 #3e434a);
}
QPushButton:pressed, QToolButton:pressed {
    color: #f2f5f8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #23262b, stop:1 #3a3e45);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #9c9fa2;
    background: #303338;
    border-color: #999da2;
}
QComboBox {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #5cc8ff;
}
QComboBox:disabled {
    color: #8a8d91;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #4a4f57;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
}
QComboBox::down-arrow {
    image: url(:/she/qq_player/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
    selection-color: #1a1a1a;
    selection-background-color: #2f8fd8;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
    selection-color: #1a1a1a;
    selection-background-color: #2f8fd8;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #5cc8ff;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #8a8d91;
}
QAbstractItemView {
    color: #e8ecf1;
    background: #17191c;
    alternate-background-color: #1f2125;
    selection-color: #1a1a1a;
    selection-background-color: #2f8fd8;
}
QHeaderView::section {
    color: #f2f5f8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
    padding: 0px 4px;
}
QGroupBox {
    color: #8fd9ff;
    background: #26292d;
    border: 1px solid #4a4f57;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #8fd9ff;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #4f5256;
    border: 1px solid #4f5256;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #5cc8ff;
    border: 1px solid #4f5256;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #4f5256;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f5f8, stop:1 #b9c2cc);
    border: 1px solid #15171a;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3e6e9, stop:1 #aeb6c0);
}
QSlider::handle:horizontal:focus {
    border-color: #5cc8ff;
}
QScrollBar:vertical {
    background: #1a1c1f;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #1a1c1f;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #656970, stop:1 #52555a);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #656970, stop:1 #52555a);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4f57, stop:1 #33373d);
    border: 1px solid #15171a;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/qq_player/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/qq_player/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/qq_player/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/qq_player/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #e8ecf1;
    background: #366882;
}
QMenu {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
}
QMenu::item:selected {
    color: #1a1a1a;
    background: #2f8fd8;
}
QMenu::item:disabled {
    color: #8a8d91;
    background: #17191c;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #4a4f57;
}
QToolTip {
    color: #e8ecf1;
    background: #17191c;
    border: 1px solid #4a4f57;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c8\177\355\036\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\276Y"
    "\331\253-\000\3211\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c8\177\355\036\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361"
    "{ \376\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000W\323\331"
    "\253\345Y\266\025\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0001IDATx\332c8\177\355\036\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212"
    "\023\210Q\004\302\012\024\231D\320MD\371\016'\006\000\016H\331\253\344\313<\261\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c8\177\355\036"
    "\003!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246"
    "\350=T\034\256\250\000\210\033\260\340\002\212|\207\201\001t\316\331\253\200iS\312\000\000"
    "\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\011\006r\177\"\000q\000q\000"
    "_\000p\000l\000a\000y\000e\000r\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000"
    "g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r"
    "\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g"
    "\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000"
    "\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000"
    "\000\000\000:\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000"
    "\000h\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000$\000"
    "\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000P\000\000"
    "\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 8: 黑色风格
constexpr char Skin08[] =
    R"SHE(.SHE
name 黑色风格
palette
Window #141414
WindowText #f2f2f2
Base #000000
AlternateBase #0a0a0a
Text #f2f2f2
Button #242424
ButtonText #ffffff
BrightText #ffffff
Light #a7a7a7
Midlight #666666
Mid #1b1b1b
Dark #121212
Shadow #070707
Highlight #606060
HighlightedText #ffffff
ToolTipBase #000000
ToolTipText #f2f2f2
PlaceholderText #919191
Link #ffffff
LinkVisited #ffffff
Disabled:WindowText #8e8e8e
Disabled:Text #858585
Disabled:ButtonText #8c8c8c
sheet
/* 黑色风格 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #f2f2f2;
    background: #141414;
}
QLabel, QCheckBox {
    color: #f2f2f2;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #ffffff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #c8c8c8;
}
QLabel:disabled, QCheckBox:disabled {
    color: #8e8e8e;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #4a4a4a;
    border-radius: 3px;
    background: #000000;
}
QCheckBox::indicator:checked {
    background: #d0d0d0;
}
QCheckBox::indicator:disabled {
    border-color: #8e8e8e;
    background: #191919;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
    border-radius: 3px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #ffffff;
}
QPushButton:focus, QToolButton:focus {
    border-color: #ffffff;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4a4a, stop:1 #303030);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #101010, stop:1 #2a2a2a);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #8c8c8c;
    background: #191919;
    border-color: #8e8e8e;
}
QComboBox {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
    border-radius: 3px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #ffffff;
}
QComboBox:disabled {
    color: #858585;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #4a4a4a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
}
QComboBox::down-arrow {
    image: url(:/she/black/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
    selection-color: #ffffff;
    selection-background-color: #606060;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
    selection-color: #ffffff;
    selection-background-color: #606060;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #ffffff;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #858585;
}
QAbstractItemView {
    color: #f2f2f2;
    background: #000000;
    alternate-background-color: #0a0a0a;
    selection-color: #ffffff;
    selection-background-color: #606060;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
    padding: 0px 4px;
}
QGroupBox {
    color: #ffffff;
    background: #0d0d0d;
    border: 1px solid #4a4a4a;
    border-radius: 3px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #ffffff;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #4c4c4c;
    border: 1px solid #4c4c4c;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #d0d0d0;
    border: 1px solid #4c4c4c;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #4c4c4c;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #b0b0b0);
    border: 1px solid #5a5a5a;
    border-radius: 3px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e2e2e2, stop:1 #c0c0c0);
}
QSlider::handle:horizontal:focus {
    border-color: #ffffff;
}
QScrollBar:vertical {
    background: #0a0a0a;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #0a0a0a;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #585858, stop:1 #454545);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #585858, stop:1 #454545);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a3a3a, stop:1 #242424);
    border: 1px solid #5a5a5a;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/black/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/black/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/black/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/black/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
    border-radius: 3px;
    text-align: center;
}
QProgressBar::chunk {
    color: #f2f2f2;
    background: #686868;
}
QMenu {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
}
QMenu::item:selected {
    color: #ffffff;
    background: #606060;
}
QMenu::item:disabled {
    color: #858585;
    background: #000000;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #4a4a4a;
}
QToolTip {
    color: #f2f2f2;
    background: #000000;
    border: 1px solid #4a4a4a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Q\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332cx\360\340\001\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\277\315"
    "\342\330]\2431Z\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332cx\360\340\001\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376"
    "\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000YG\342\330]\335"
    "\243\220\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDA"
    "Tx\332cx\360\340\001\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210"
    "Q\004\302\012\024\231D\320MD\371\016'\006\000\017\274\342\330\037\264@\263\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332cx\360\340\001\003"
    "!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350"
    "=T\034\256\250\000\210\033\260\340\002\212|\207\201\001vB\342\330`\016\013?\000\000\000\000"
    "IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\005\000i'\233\000b\000l\000a\000c"
    "\000k\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000"
    "d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000"
    ".\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002"
    "\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\0002\000\000\000"
    "\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000`\000\000\000\000\000"
    "\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000\034\000\000\000\000\000\001"
    "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000H\000\000\000\000\000\001\000"
    "\000\000\347\000\000\000\000\000\000\000\000";

// 9: MSN
constexpr char Skin09[] =
    R"SHE(.SHE
name MSN
palette
Window #c6e6de
WindowText #0d3328
Base #ffffff
AlternateBase #f5f7f6
Text #0d3328
Button #8fd0b8
ButtonText #062a1d
BrightText #ffffff
Light #d2ece3
Midlight #b1decd
Mid #6b9c8a
Dark #48685c
Shadow #1d2a25
Highlight #1f7a5c
HighlightedText #ffffff
ToolTipBase #ffffff
ToolTipText #0d3328
PlaceholderText #637871
Link #00703c
LinkVisited #00703c
Disabled:WindowText #4e615c
Disabled:Text #62726e
Disabled:ButtonText #40534c
sheet
/* MSN */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #0d3328;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eaf6f2, stop:1 #c6e6de);
}
QLabel, QCheckBox {
    color: #0d3328;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #00703c;
}
QWidget#主窗口 QLabel#标签2 {
    color: #2f5a4d;
}
QLabel:disabled, QCheckBox:disabled {
    color: #4e615c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #6fb39c;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #2e9e75;
}
QCheckBox::indicator:disabled {
    border-color: #4e615c;
    background: #cfebe1;
}
QPushButton, QToolButton {
    color: #062a1d;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
    border-radius: 6px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #00703c;
}
QPushButton:focus, QToolButton:focus {
    border-color: #00703c;
}
QPushButton:hover, QToolButton:hover {
    color: #062a1d;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8f1e8, stop:0.49 #b5e4d2, stop:0.5 #a9e0cb, stop:1 #74c9a8);
}
QPushButton:pressed, QToolButton:pressed {
    color: #062a1d;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4fa584, stop:1 #8fd0b8);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #50685f;
    background: #cfebe1;
    border-color: #4e615c;
}
QComboBox {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #00703c;
}
QComboBox:disabled {
    color: #62726e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #6fb39c;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
}
QComboBox::down-arrow {
    image: url(:/she/msn/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
    selection-color: #ffffff;
    selection-background-color: #1f7a5c;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
    selection-color: #ffffff;
    selection-background-color: #1f7a5c;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #00703c;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #62726e;
}
QAbstractItemView {
    color: #0d3328;
    background: #ffffff;
    alternate-background-color: #f5f7f6;
    selection-color: #ffffff;
    selection-background-color: #1f7a5c;
}
QHeaderView::section {
    color: #062a1d;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
    padding: 0px 4px;
}
QGroupBox {
    color: #0d3328;
    background: #f1f9f7;
    border: 1px solid #79bfa6;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0d3328;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #98b9b0;
    border: 1px solid #98b9b0;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #2e9e75;
    border: 1px solid #98b9b0;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #98b9b0;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c1dcd2, stop:0.33 #95c9b6, stop:0.67 #86c4ad, stop:1 #7fc6ab);
}
QSlider::handle:horizontal:focus {
    border-color: #00703c;
}
QScrollBar:vertical {
    background: #e2f2ee;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e2f2ee;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #bdd7cd, stop:0.33 #91c5b2, stop:0.67 #84bfa9, stop:1 #77c3a6);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #bdd7cd, stop:0.33 #91c5b2, stop:0.67 #84bfa9, stop:1 #77c3a6);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #cdeadf, stop:0.49 #9ed6c2, stop:0.5 #8fd0b8, stop:1 #5fb896);
    border: 1px solid #3d8f74;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/msn/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/msn/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/msn/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/msn/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0d3328;
    background: #43a883;
}
QMenu {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
}
QMenu::item:selected {
    color: #ffffff;
    background: #1f7a5c;
}
QMenu::item:disabled {
    color: #62726e;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #6fb39c;
}
QToolTip {
    color: #0d3328;
    background: #ffffff;
    border: 1px solid #6fb39c;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002K\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\220I\360b \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\325kL\336\356\215\240Q\000\000"
    "\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000"
    "\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\220I\360"
    "b \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p"
    "\271)\001]\001.\207+P\344;\274\030\000n\345L\336\030\004xB\000\000\000\000IEND\256B`\202"
    "\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011"
    "\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\220I\360b \204\2219\005@l@HQ"
    "\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000%ZL"
    "\336\000_w}\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\220I\360b \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374GW\010S`\000"
    "\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000\213\340L\336\012\277"
    "\262&\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\003\000\000t"
    "\236\000m\000s\000n\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010"
    "\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000"
    "g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000"
    "\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000"
    ".\000\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000\\\000"
    "\000\000\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000\000\030\000\000"
    "\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000D\000\000\000"
    "\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 10: Aero
constexpr char Skin10[] =
    R"SHE(.SHE
name Aero
palette
Window #cfe2f5
WindowText #0c2340
Base #fbfdff
AlternateBase #f1f4f7
Text #0c2340
Button #cfe6fb
ButtonText #0c2340
BrightText #ffffff
Light #ecf5fd
Midlight #ddeefc
Mid #9bacbc
Dark #68737e
Shadow #292e32
Highlight #3399ff
HighlightedText #000000
ToolTipBase #fbfdff
ToolTipText #0c2340
PlaceholderText #677485
Link #0b4f9c
LinkVisited #0b4f9c
Disabled:WindowText #4e5a68
Disabled:Text #606a78
Disabled:ButtonText #546170
sheet
/* Aero */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #0c2340;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f2fb, stop:0.5 #cfe2f5, stop:1 #bcd6f0);
}
QLabel, QCheckBox {
    color: #0c2340;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0b4f9c;
}
QWidget#主窗口 QLabel#标签2 {
    color: #43576f;
}
QLabel:disabled, QCheckBox:disabled {
    color: #4e5a68;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #8bb3dc;
    border-radius: 4px;
    background: #fbfdff;
}
QCheckBox::indicator:checked {
    background: #4aa3f0;
}
QCheckBox::indicator:disabled {
    border-color: #4e5a68;
    background: #e1eefb;
}
QPushButton, QToolButton {
    color: #0c2340;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
    border-radius: 5px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #0b4f9c;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0b4f9c;
}
QPushButton:hover, QToolButton:hover {
    color: #0c2340;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f9fe, stop:0.49 #e7f3fd, stop:0.5 #e3f1fd, stop:1 #b7d9f6);
}
QPushButton:pressed, QToolButton:pressed {
    color: #0c2340;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8ebde8, stop:1 #c2ddf5);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #586676;
    background: #e1eefb;
    border-color: #4e5a68;
}
QComboBox {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0b4f9c;
}
QComboBox:disabled {
    color: #606a78;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #8bb3dc;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
}
QComboBox::down-arrow {
    image: url(:/she/aero/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
    selection-color: #000000;
    selection-background-color: #3399ff;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
    selection-color: #000000;
    selection-background-color: #3399ff;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0b4f9c;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #606a78;
}
QAbstractItemView {
    color: #0c2340;
    background: #fbfdff;
    alternate-background-color: #f1f4f7;
    selection-color: #000000;
    selection-background-color: #3399ff;
}
QHeaderView::section {
    color: #0c2340;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
    padding: 0px 4px;
}
QGroupBox {
    color: #0c2340;
    background: #eef5fc;
    border: 1px solid #9fc2e6;
    border-radius: 5px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0c2340;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #90a9c4;
    border: 1px solid #90a9c4;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #4aa3f0;
    border: 1px solid #90a9c4;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #90a9c4;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafdff, stop:0.49 #f6fbff, stop:0.5 #f5faff, stop:1 #cde3f7);
    border: 1px solid #6a9fd4;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ebeef0, stop:0.33 #e7ecf0, stop:0.67 #e6ebf0, stop:1 #c1d5e8);
}
QSlider::handle:horizontal:focus {
    border-color: #0b4f9c;
}
QScrollBar:vertical {
    background: #dceaf8;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #dceaf8;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d6e0e9, stop:0.33 #c5d6e8, stop:0.67 #bed4e7, stop:1 #9abddd);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d6e0e9, stop:0.33 #c5d6e8, stop:0.67 #bed4e7, stop:1 #9abddd);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f4fd, stop:0.49 #d6e9fc, stop:0.5 #cfe6fb, stop:1 #a7cdf0);
    border: 1px solid #6a9fd4;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/aero/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/aero/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/aero/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/aero/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0c2340;
    background: #4aa3f0;
}
QMenu {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
}
QMenu::item:selected {
    color: #000000;
    background: #3399ff;
}
QMenu::item:disabled {
    color: #667180;
    background: #fbfdff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #8bb3dc;
}
QToolTip {
    color: #0c2340;
    background: #fbfdff;
    border: 1px solid #8bb3dc;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002M\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\320\215\237\302@\010\343\2220\000\342\002|\212\022\200"
    "\370=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000X\025"
    "iX.\004\242U\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\320\215\237\302@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210"
    "\377#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000\361\200iX\324"
    "*\230\010\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDA"
    "Tx\332c\320\215\237\302@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207"
    "\342\004b\024\201\260\002E&\021t\023Q\276\303\211\001\247\365iX\360\034 \372\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\320\215\237\302"
    "@\0103\220\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337"
    "\243)z\017\025\207+*\000\342\006,\270\200\"\337a`\000\016\212iX7jnd\000\000\000\000IEND\256"
    "B`\202\000\003\000\000y\345\000s\000h\000e\000\004\000\006|\217\000a\000e\000r\000o\000\010"
    "\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000"
    "n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000"
    "g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001"
    "\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001"
    "\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004"
    "\000\000\000\003\000\000\000\000\000\000\000\000\000\000\0000\000\000\000\000\000\001\000"
    "\000\000p\000\000\000\000\000\000\000\000\000\000\000^\000\000\000\000\000\001\000\000\001"
    "S\000\000\000\000\000\000\000\000\000\000\000\032\000\000\000\000\000\001\000\000\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000F\000\000\000\000\000\001\000\000\000\346\000"
    "\000\000\000\000\000\000\000";

// 11: 华硕风格
constexpr char Skin11[] =
    R"SHE(.SHE
name 华硕风格
palette
Window #0e141c
WindowText #e3ecf5
Base #0b1016
AlternateBase #14191f
Text #e3ecf5
Button #2c3642
ButtonText #f0f6fc
BrightText #ffffff
Light #abafb3
Midlight #6b727b
Mid #212832
Dark #161b21
Shadow #090b0d
Highlight #0092c7
HighlightedText #1a1a1a
ToolTipBase #0b1016
ToolTipText #e3ecf5
PlaceholderText #8d949c
Link #00c2ff
LinkVisited #00c2ff
Disabled:WindowText #89929c
Disabled:Text #828991
Disabled:ButtonText #99a0a7
sheet
/* 华硕风格 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #e3ecf5;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1b2430, stop:1 #0e141c);
}
QLabel, QCheckBox {
    color: #e3ecf5;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #00c2ff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #a6b8c9;
}
QLabel:disabled, QCheckBox:disabled {
    color: #89929c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #3c4a59;
    border-radius: 2px;
    background: #0b1016;
}
QCheckBox::indicator:checked {
    background: #00c2ff;
}
QCheckBox::indicator:disabled {
    border-color: #89929c;
    background: #202935;
}
QPushButton, QToolButton {
    color: #f0f6fc;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
    border-radius: 2px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #00c2ff;
}
QPushButton:focus, QToolButton:focus {
    border-color: #00c2ff;
}
QPushButton:hover, QToolButton:hover {
    color: #f0f6fc;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d6c7c, stop:1 #37434f);
}
QPushButton:pressed, QToolButton:pressed {
    color: #f0f6fc;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f2731, stop:1 #3b4754);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #8e969d;
    background: #202935;
    border-color: #89929c;
}
QComboBox {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
    border-radius: 2px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #00c2ff;
}
QComboBox:disabled {
    color: #828991;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #3c4a59;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
}
QComboBox::down-arrow {
    image: url(:/she/asus/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
    selection-color: #1a1a1a;
    selection-background-color: #0092c7;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
    selection-color: #1a1a1a;
    selection-background-color: #0092c7;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #00c2ff;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #828991;
}
QAbstractItemView {
    color: #e3ecf5;
    background: #0b1016;
    alternate-background-color: #14191f;
    selection-color: #1a1a1a;
    selection-background-color: #0092c7;
}
QHeaderView::section {
    color: #f0f6fc;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
    padding: 0px 4px;
}
QGroupBox {
    color: #7fdfff;
    background: #151d27;
    border: 1px solid #3c4a59;
    border-radius: 2px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #7fdfff;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #434a52;
    border: 1px solid #434a52;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #00c2ff;
    border: 1px solid #434a52;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #434a52;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6edf4, stop:1 #9fb0c2);
    border: 1px solid #8fa3b8;
    border-radius: 2px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8dfe5, stop:1 #b2c0ce);
}
QSlider::handle:horizontal:focus {
    border-color: #00c2ff;
}
QScrollBar:vertical {
    background: #0c1219;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #0c1219;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #66717d, stop:1 #4c545e);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #66717d, stop:1 #4c545e);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4b5866, stop:1 #2c3642);
    border: 1px solid #8fa3b8;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/asus/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/asus/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/asus/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/asus/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
    border-radius: 2px;
    text-align: center;
}
QProgressBar::chunk {
    color: #e3ecf5;
    background: #06698a;
}
QMenu {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
}
QMenu::item:selected {
    color: #1a1a1a;
    background: #0092c7;
}
QMenu::item:disabled {
    color: #828991;
    background: #0b1016;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #3c4a59;
}
QToolTip {
    color: #e3ecf5;
    background: #0b1016;
    border: 1px solid #3c4a59;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002O\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332cXy\363=\003!\214K\302\000\210\013\360)J\000\342\367@\334"
    "\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\365\230\323\371"
    "\357\314\254P\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332cXy\363=\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217\204"
    "\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\217\022\323\371\272"
    "\335\323\323\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "1IDATx\332cXy\363=\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210"
    "Q\004\302\012\024\231D\320MD\371\016'\006\000E\207\323\371\034\271\352l\000\000\000\000I"
    "END\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332cXy\363=\003!\314@"
    "\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034"
    "\256\250\000\210\033\260\340\002\212|\207\201\001\254\015\323\371\334i\342b\000\000\000\000"
    "IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\004\000\006\212\303\000a\000s\000"
    "u\000s\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000"
    "d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000"
    ".\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002"
    "\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\0000\000\000\000"
    "\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000^\000\000\000\000\000"
    "\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000\032\000\000\000\000\000\001"
    "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000F\000\000\000\000\000\001\000"
    "\000\000\347\000\000\000\000\000\000\000\000";

// 12: 中国风
constexpr char Skin12[] =
    R"SHE(.SHE
name 中国风
palette
Window #ecdcb8
WindowText #1a1410
Base #fffaf0
AlternateBase #f6f1e7
Text #1a1410
Button #9b0f14
ButtonText #ffe9a8
BrightText #ffffff
Light #d79fa1
Midlight #b9575a
Mid #740b0f
Dark #4e080a
Shadow #1f0304
Highlight #9b0f14
HighlightedText #ffe9a8
ToolTipBase #fffaf0
ToolTipText #1a1410
PlaceholderText #76706a
Link #a4000f
LinkVisited #a4000f
Disabled:WindowText #645e54
Disabled:Text #6e6963
Disabled:ButtonText #c8c5c1
sheet
/* 中国风 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #1a1410;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6ecd6, stop:1 #ecdcb8);
}
QLabel, QCheckBox {
    color: #1a1410;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #a4000f;
}
QWidget#主窗口 QLabel#标签2 {
    color: #4a3a2a;
}
QLabel:disabled, QCheckBox:disabled {
    color: #645e54;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #9b0f14;
    border-radius: 0px;
    background: #fffaf0;
}
QCheckBox::indicator:checked {
    background: #b3121a;
}
QCheckBox::indicator:disabled {
    border-color: #645e54;
    background: #dbaa9c;
}
QPushButton, QToolButton {
    color: #ffe9a8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8161d, stop:1 #9b0f14);
    border: 2px solid #5c0a0d;
    border-radius: 0px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #a4000f;
}
QPushButton:focus, QToolButton:focus {
    border-color: #a4000f;
}
QPushButton:hover, QToolButton:hover {
    color: #fff8e5;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9282f, stop:1 #ab151b);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffe9a8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7d0b10, stop:1 #b01218);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #473d31;
    background: #dbaa9c;
    border-color: #645e54;
}
QComboBox {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
    border-radius: 0px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #a4000f;
}
QComboBox:disabled {
    color: #6e6963;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #9b0f14;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8161d, stop:1 #9b0f14);
}
QComboBox::down-arrow {
    image: url(:/she/chinese/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
    selection-color: #ffe9a8;
    selection-background-color: #9b0f14;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
    selection-color: #ffe9a8;
    selection-background-color: #9b0f14;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #a4000f;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6e6963;
}
QAbstractItemView {
    color: #1a1410;
    background: #fffaf0;
    alternate-background-color: #f6f1e7;
    selection-color: #ffe9a8;
    selection-background-color: #9b0f14;
}
QHeaderView::section {
    color: #ffe9a8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8161d, stop:1 #9b0f14);
    border: 1px solid #5c0a0d;
    padding: 0px 4px;
}
QGroupBox {
    color: #8a000c;
    background: transparent;
    border: 4px double #9b0f14;
    border-radius: 0px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #8a000c;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #2b2118;
    border: 1px solid #2b2118;
    border-radius: 0px;
}
QSlider::sub-page:horizontal {
    background: #b3121a;
    border: 1px solid #2b2118;
    border-radius: 0px;
}
QSlider::add-page:horizontal {
    background: #2b2118;
    border-radius: 0px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd76a, stop:1 #c9962f);
    border: 1px solid #5c0a0d;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0ca64, stop:1 #d4ab59);
}
QSlider::handle:horizontal:focus {
    border-color: #a4000f;
}
QScrollBar:vertical {
    background: #eadbb8;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #eadbb8;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3a2e24, stop:1 #1a1410);
    border: 1px solid #5c0a0d;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a2e24, stop:1 #1a1410);
    border: 1px solid #5c0a0d;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #584d45, stop:1 #3c3734);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #584d45, stop:1 #3c3734);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8161d, stop:1 #9b0f14);
    border: 1px solid #5c0a0d;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c8161d, stop:1 #9b0f14);
    border: 1px solid #5c0a0d;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/chinese/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/chinese/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/chinese/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/chinese/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
    border-radius: 0px;
    text-align: center;
}
QProgressBar::chunk {
    color: #1a1410;
    background: #ce6365;
}
QMenu {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
}
QMenu::item:selected {
    color: #ffe9a8;
    background: #9b0f14;
}
QMenu::item:disabled {
    color: #747069;
    background: #fffaf0;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #9b0f14;
}
QToolTip {
    color: #1a1410;
    background: #fffaf0;
    border: 1px solid #9b0f14;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002U\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332cx\270}\007\003!\214K\302\000\210\013\360)J\000\342\367"
    "@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000H\246\311"
    "\210\207\214;=\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332cx\270}\007\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217"
    "\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\342\021\311\210"
    "P\317\204\312\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "1IDATx\332cx\270}\007\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023"
    "\210Q\004\302\012\024\231D\320MD\371\016'\006\000\230\206\311\210\260\220Q\264\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332cx\270}\007\003"
    "!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350"
    "=T\034\256\250\000\210\033\260\340\002\212|\207\201\001\377\014\311\210%\013\356\207\000"
    "\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\007\011\360LU\000c\000"
    "h\000i\000n\000e\000s\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000"
    "\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i"
    "\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000"
    "\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000"
    "\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000"
    "\0006\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000d\000"
    "\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000 \000\000\000"
    "\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000L\000\000\000\000"
    "\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 13: Vista草绿
constexpr char Skin13[] =
    R"SHE(.SHE
name Vista草绿
palette
Window #cfeab3
WindowText #15300a
Base #ffffff
AlternateBase #f6f7f5
Text #15300a
Button #9ed46a
ButtonText #0f2606
BrightText #ffffff
Light #d8eec3
Midlight #bbe197
Mid #769f50
Dark #4f6a35
Shadow #202a15
Highlight #4c9a1a
HighlightedText #1a1a1a
ToolTipBase #ffffff
ToolTipText #15300a
PlaceholderText #687661
Link #2b6a00
LinkVisited #2b6a00
Disabled:WindowText #53614c
Disabled:Text #657160
Disabled:ButtonText #45533b
sheet
/* Vista草绿 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #15300a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef8e4, stop:1 #cfeab3);
}
QLabel, QCheckBox {
    color: #15300a;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #2b6a00;
}
QWidget#主窗口 QLabel#标签2 {
    color: #3b5a26;
}
QLabel:disabled, QCheckBox:disabled {
    color: #53614c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #7fb654;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #5fae2a;
}
QCheckBox::indicator:disabled {
    border-color: #53614c;
    background: #d6edbf;
}
QPushButton, QToolButton {
    color: #0f2606;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #2b6a00;
}
QPushButton:focus, QToolButton:focus {
    border-color: #2b6a00;
}
QPushButton:hover, QToolButton:hover {
    color: #0f2606;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #def2c9, stop:0.49 #bfe697, stop:0.5 #b5e286, stop:1 #82c94b);
}
QPushButton:pressed, QToolButton:pressed {
    color: #0f2606;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5ca52c, stop:1 #94cf62);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #56684a;
    background: #d6edbf;
    border-color: #53614c;
}
QComboBox {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #2b6a00;
}
QComboBox:disabled {
    color: #657160;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #7fb654;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
}
QComboBox::down-arrow {
    image: url(:/she/vista_grass/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
    selection-color: #1a1a1a;
    selection-background-color: #4c9a1a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
    selection-color: #1a1a1a;
    selection-background-color: #4c9a1a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #2b6a00;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #657160;
}
QAbstractItemView {
    color: #15300a;
    background: #ffffff;
    alternate-background-color: #f6f7f5;
    selection-color: #1a1a1a;
    selection-background-color: #4c9a1a;
}
QHeaderView::section {
    color: #0f2606;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
    padding: 0px 4px;
}
QGroupBox {
    color: #15300a;
    background: #f4faed;
    border: 1px solid #8cc266;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #15300a;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #a0bc89;
    border: 1px solid #a0bc89;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #5fae2a;
    border: 1px solid #a0bc89;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #a0bc89;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c6deb1, stop:0.33 #a1cd76, stop:0.67 #95c764, stop:1 #8cc661);
}
QSlider::handle:horizontal:focus {
    border-color: #2b6a00;
}
QScrollBar:vertical {
    background: #e7f4d9;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e7f4d9;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c2d9ad, stop:0.33 #9dc974, stop:0.67 #91c362, stop:1 #85c358);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c2d9ad, stop:0.33 #9dc974, stop:0.67 #91c362, stop:1 #85c358);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d3ecbc, stop:0.49 #abda7e, stop:0.5 #9ed46a, stop:1 #6fb83a);
    border: 1px solid #4f8f24;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/vista_grass/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/vista_grass/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/vista_grass/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/vista_grass/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #15300a;
    background: #5fae2a;
}
QMenu {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
}
QMenu::item:selected {
    color: #1a1a1a;
    background: #4c9a1a;
}
QMenu::item:disabled {
    color: #6b7866;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #7fb654;
}
QToolTip {
    color: #15300a;
    background: #ffffff;
    border: 1px solid #7fb654;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002[\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c0H\020` \204qI\030\000q\001>E\011@\374\036\210\033p)\002"
    ")\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\025\306@\330{\213k\353\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c0H\020` \204\031H"
    "QT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p\271)\001]\001"
    ".\207+P\344;\274\030\000\2571@\330\273\257\001\205\000\000\000\000IEND\256B`\202\000\000"
    "\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006"
    "\000\000\000\340\221\006\020\000\000\0000IDATx\332c0H\020` \204\2219\005@l@HQ\003\020\277"
    "\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000e\246@\330\255\315"
    "\360\336\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDA"
    "Tx\332c0H\020` \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374GW\010S`\000\304"
    "\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000\314,@\330s\023\320\316"
    "\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013\007\244\235\343"
    "\000v\000i\000s\000t\000a\000_\000g\000r\000a\000s\000s\000\010\013\327Y\007\000l\000e\000"
    "f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000"
    "\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u"
    "\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000"
    "\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000"
    "\000\000\000\000\000\000\000\000\000>\000\000\000\000\000\001\000\000\000p\000\000\000\000"
    "\000\000\000\000\000\000\000l\000\000\000\000\000\001\000\000\001S\000\000\000\000\000\000"
    "\000\000\000\000\000(\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\000T\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 14: office2007
constexpr char Skin14[] =
    R"SHE(.SHE
name office2007
palette
Window #bfd5ee
WindowText #15283f
Base #ffffff
AlternateBase #f6f6f7
Text #15283f
Button #dbe6f4
ButtonText #15283f
BrightText #ffffff
Light #f1f5fb
Midlight #e6eef7
Mid #a4acb7
Dark #6e737a
Shadow #2c2e31
Highlight #ffd66b
HighlightedText #15283f
ToolTipBase #ffffff
ToolTipText #15283f
PlaceholderText #68717e
Link #15428b
LinkVisited #15428b
Disabled:WindowText #4d5866
Disabled:Text #656e77
Disabled:ButtonText #5a6674
sheet
/* office2007 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #15283f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dbe8f7, stop:1 #bfd5ee);
}
QLabel, QCheckBox {
    color: #15283f;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #15428b;
}
QWidget#主窗口 QLabel#标签2 {
    color: #3b4f66;
}
QLabel:disabled, QCheckBox:disabled {
    color: #4d5866;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #a5bfdf;
    border-radius: 3px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #6b9bd8;
}
QCheckBox::indicator:disabled {
    border-color: #4d5866;
    background: #dbe7f6;
}
QPushButton, QToolButton {
    color: #15283f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
    border-radius: 3px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #e3a21a;
}
QPushButton:focus, QToolButton:focus {
    border-color: #e3a21a;
}
QPushButton:hover, QToolButton:hover {
    color: #15283f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff8dc, stop:0.5 #ffe6a0, stop:1 #ffd66b);
}
QPushButton:pressed, QToolButton:pressed {
    color: #15283f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f8b74a, stop:1 #fbd27d);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #5a6674;
    background: #dbe7f6;
    border-color: #4d5866;
}
QComboBox {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
    border-radius: 3px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #e3a21a;
}
QComboBox:disabled {
    color: #656e77;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #a5bfdf;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
}
QComboBox::down-arrow {
    image: url(:/she/office2007/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
    selection-color: #15283f;
    selection-background-color: #ffd66b;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
    selection-color: #15283f;
    selection-background-color: #ffd66b;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #e3a21a;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #656e77;
}
QAbstractItemView {
    color: #15283f;
    background: #ffffff;
    alternate-background-color: #f6f6f7;
    selection-color: #15283f;
    selection-background-color: #ffd66b;
}
QHeaderView::section {
    color: #15283f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
    padding: 0px 4px;
}
QGroupBox {
    color: #15283f;
    background: #e8f0fa;
    border: 1px solid #9ebbe0;
    border-radius: 3px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #15283f;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #94aac2;
    border: 1px solid #94aac2;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #6b9bd8;
    border: 1px solid #94aac2;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #94aac2;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
    border-radius: 3px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4e8ed, stop:0.5 #ced8e5, stop:1 #bacbe0);
}
QSlider::handle:horizontal:focus {
    border-color: #e3a21a;
}
QScrollBar:vertical {
    background: #dfeaf6;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #dfeaf6;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e0e3e8, stop:0.5 #c9d4e0, stop:1 #b6c7db);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0e3e8, stop:0.5 #c9d4e0, stop:1 #b6c7db);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.5 #dbe6f4, stop:1 #c6d8ee);
    border: 1px solid #8ba7cc;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/office2007/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/office2007/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/office2007/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/office2007/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
    border-radius: 3px;
    text-align: center;
}
QProgressBar::chunk {
    color: #15283f;
    background: #6b9bd8;
}
QMenu {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
}
QMenu::item:selected {
    color: #15283f;
    background: #ffd66b;
}
QMenu::item:disabled {
    color: #6b747f;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #a5bfdf;
}
QToolTip {
    color: #15283f;
    background: #ffffff;
    border: 1px solid #a5bfdf;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\020u\352f \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\206\201U\272\276\3414\033\000\000"
    "\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000"
    "\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\020u\352"
    "f \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p"
    "\271)\001]\001.\207+P\344;\274\030\000\037\373U\272z\337\207\201\000\000\000\000IEND\256"
    "B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\020u\352f \204\2219\005@"
    "l@HQ\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000"
    "\326aU\272H\356P0\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c\020u\352f \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374GW\010"
    "S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000<\366U\2725Q"
    "\255\207\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\012\017\226"
    "\352\267\000o\000f\000f\000i\000c\000e\0002\0000\0000\0007\000\010\013\327Y\007\000l\000"
    "e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000"
    "g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG"
    "\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000"
    "\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000"
    "\000\000\000\000\000\000\000\000\000\000<\000\000\000\000\000\001\000\000\000p\000\000\000"
    "\000\000\000\000\000\000\000\000j\000\000\000\000\000\001\000\000\001S\000\000\000\000\000"
    "\000\000\000\000\000\000&\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000R\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000"
    "\000";

// 15: 小型轿车
constexpr char Skin15[] =
    R"SHE(.SHE
name 小型轿车
palette
Window #c9ccd2
WindowText #15171a
Base #ffffff
AlternateBase #f6f6f6
Text #15171a
Button #a8001a
ButtonText #ffffff
BrightText #ffffff
Light #dc99a3
Midlight #c24c5f
Mid #7e0014
Dark #54000d
Shadow #220005
Highlight #c8001e
HighlightedText #ffffff
ToolTipBase #ffffff
ToolTipText #15171a
PlaceholderText #737476
Link #a7000e
LinkVisited #a7000e
Disabled:WindowText #545558
Disabled:Text #6b6c6e
Disabled:ButtonText #c8c6c6
sheet
/* 小型轿车 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #15171a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f3f5, stop:0.5 #c9ccd2, stop:1 #e3e5e9);
}
QLabel, QCheckBox {
    color: #15171a;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #a7000e;
}
QWidget#主窗口 QLabel#标签2 {
    color: #3d4249;
}
QLabel:disabled, QCheckBox:disabled {
    color: #545558;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #8a9099;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #d3001f;
}
QCheckBox::indicator:disabled {
    border-color: #545558;
    background: #dcaab3;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
    border-radius: 10px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #b0000f;
}
QPushButton:focus, QToolButton:focus {
    border-color: #b0000f;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0142d, stop:1 #b0001c);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7e0014, stop:1 #b8001e);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #474041;
    background: #dcaab3;
    border-color: #545558;
}
QComboBox {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #b0000f;
}
QComboBox:disabled {
    color: #6b6c6e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #8a9099;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
}
QComboBox::down-arrow {
    image: url(:/she/compact_car/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
    selection-color: #ffffff;
    selection-background-color: #c8001e;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
    selection-color: #ffffff;
    selection-background-color: #c8001e;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #b0000f;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6b6c6e;
}
QAbstractItemView {
    color: #15171a;
    background: #ffffff;
    alternate-background-color: #f6f6f6;
    selection-color: #ffffff;
    selection-background-color: #c8001e;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
    padding: 0px 4px;
}
QGroupBox {
    color: #15171a;
    background: #f7f7f8;
    border: 1px solid #8a9099;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #15171a;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #4a4e55;
    border: 1px solid #4a4e55;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #d3001f;
    border: 1px solid #4a4e55;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #4a4e55;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #b8bcc3);
    border: 1px solid #4a4e55;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #adb1b7);
}
QSlider::handle:horizontal:focus {
    border-color: #b0000f;
}
QScrollBar:vertical {
    background: #f1f2f4;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f1f2f4;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #da3347, stop:1 #b5263c);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #da3347, stop:1 #b5263c);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d40f27, stop:1 #a8001a);
    border: 1px solid #5d0010;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/compact_car/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/compact_car/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/compact_car/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/compact_car/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #15171a;
    background: #e04c62;
}
QMenu {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
}
QMenu::item:selected {
    color: #ffffff;
    background: #c8001e;
}
QMenu::item:disabled {
    color: #717274;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #8a9099;
}
QToolTip {
    color: #15171a;
    background: #ffffff;
    border: 1px solid #8a9099;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002]\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332cx\264\377\010\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\233\012"
    "\320-r\207\350a\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332cx\264\377\010\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376"
    "\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\0004\204\320-R\367"
    "\3760\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015I"
    "HDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDAT"
    "x\332cx\264\377\010\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210"
    "Q\004\302\012\024\231D\320MD\371\016'\006\000\352\352\320-3\235|\356\000\000\000\000IEND"
    "\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000"
    "\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332cx\264\377\010\003!\314"
    "@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034"
    "\256\250\000\210\033\260\340\002\212|\207\201\001Q\177\320-$\327\260\034\000\000\000\000"
    "IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013\007~\221B\000c\000o\000m\000p"
    "\000a\000c\000t\000_\000c\000a\000r\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000"
    "n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247"
    "\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n"
    "\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000"
    "\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000"
    "\000\000\000\000>\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000"
    "\000\000l\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000"
    "(\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000T\000"
    "\000\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 16: 小城墨黑
constexpr char Skin16[] =
    R"SHE(.SHE
name 小城墨黑
palette
Window #1a1a1a
WindowText #ebe7df
Base #f3efe6
AlternateBase #eae6dd
Text #111111
Button #111111
ButtonText #f2eee6
BrightText #ffffff
Light #a0a0a0
Midlight #585858
Mid #0d0d0d
Dark #080808
Shadow #030303
Highlight #1a1a1a
HighlightedText #f3efe6
ToolTipBase #f3efe6
ToolTipText #111111
PlaceholderText #6b6a66
Link #6c675e
LinkVisited #6c675e
Disabled:WindowText #9a9794
Disabled:Text #656360
Disabled:ButtonText #908e8a
sheet
/* 小城墨黑 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #ebe7df;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b2b2b, stop:0.5 #1a1a1a, stop:1 #0d0d0d);
}
QLabel, QCheckBox {
    color: #ebe7df;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #f0e6d2;
}
QWidget#主窗口 QLabel#标签2 {
    color: #bdb6a8;
}
QLabel:disabled, QCheckBox:disabled {
    color: #9a9794;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #8c8477;
    border-radius: 1px;
    background: #f3efe6;
}
QCheckBox::indicator:checked {
    background: #8c8477;
}
QCheckBox::indicator:disabled {
    border-color: #9a9794;
    background: #232323;
}
QPushButton, QToolButton {
    color: #f2eee6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b3b3b, stop:1 #111111);
    border: 1px solid #8c8477;
    border-radius: 1px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #f0e6d2;
}
QPushButton:focus, QToolButton:focus {
    border-color: #f0e6d2;
}
QPushButton:hover, QToolButton:hover {
    color: #f2eee6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4d4d4d, stop:1 #1e1e1e);
}
QPushButton:pressed, QToolButton:pressed {
    color: #f2eee6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #050505, stop:1 #2a2a2a);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #908e8a;
    background: #232323;
    border-color: #9a9794;
}
QComboBox {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
    border-radius: 1px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #f0e6d2;
}
QComboBox:disabled {
    color: #656360;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #8c8477;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b3b3b, stop:1 #111111);
}
QComboBox::down-arrow {
    image: url(:/she/ink_black/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
    selection-color: #f3efe6;
    selection-background-color: #1a1a1a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
    selection-color: #f3efe6;
    selection-background-color: #1a1a1a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #f0e6d2;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #656360;
}
QAbstractItemView {
    color: #111111;
    background: #f3efe6;
    alternate-background-color: #eae6dd;
    selection-color: #f3efe6;
    selection-background-color: #1a1a1a;
}
QHeaderView::section {
    color: #f2eee6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b3b3b, stop:1 #111111);
    border: 1px solid #8c8477;
    padding: 0px 4px;
}
QGroupBox {
    color: #f0e6d2;
    background: transparent;
    border: 1px solid #6b645a;
    border-radius: 1px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #f0e6d2;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #050505;
    border: 1px solid #050505;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #8c8477;
    border: 1px solid #050505;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #050505;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3efe6, stop:1 #bdb6a8);
    border: 1px solid #8c8477;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4e1d8, stop:1 #cac5b9);
}
QSlider::handle:horizontal:focus {
    border-color: #f0e6d2;
}
QScrollBar:vertical {
    background: #807e7a;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #807e7a;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5a5a5a, stop:1 #3a3a3a);
    border: 1px solid #8c8477;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a5a5a, stop:1 #3a3a3a);
    border: 1px solid #8c8477;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #737373, stop:1 #585858);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #737373, stop:1 #585858);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b3b3b, stop:1 #111111);
    border: 1px solid #8c8477;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b3b3b, stop:1 #111111);
    border: 1px solid #8c8477;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/ink_black/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/ink_black/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/ink_black/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/ink_black/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
    border-radius: 1px;
    text-align: center;
}
QProgressBar::chunk {
    color: #111111;
    background: #8c8477;
}
QMenu {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
}
QMenu::item:selected {
    color: #f3efe6;
    background: #1a1a1a;
}
QMenu::item:disabled {
    color: #6b6966;
    background: #f3efe6;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #8c8477;
}
QToolTip {
    color: #111111;
    background: #f3efe6;
    border: 1px solid #8c8477;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c\270q\3610\003!\214K\302\000\210\013\360)J\000\342\367"
    "@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\0120\322"
    "d}\201\036\314\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c\270q\3610\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217"
    "\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\243\233\322d\206"
    "\250y\262\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDA"
    "Tx\332c\270q\3610\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210"
    "Q\004\302\012\024\231D\320MD\371\016'\006\000Z\020\322dfI\262Z\000\000\000\000IEND\256B`"
    "\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\270q\3610\003!\314@\256\""
    "\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034\256"
    "\250\000\210\033\260\340\002\212|\207\201\001\300\226\322dd\252g \000\000\000\000IEND\256"
    "B`\202\000\003\000\000y\345\000s\000h\000e\000\011\001Y\307;\000i\000n\000k\000_\000b\000"
    "l\000a\000c\000k\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006"
    "\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000"
    "h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014"
    "\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000:\000"
    "\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000h\000\000\000"
    "\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000$\000\000\000\000\000"
    "\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000P\000\000\000\000\000\001"
    "\000\000\000\347\000\000\000\000\000\000\000\000";

// 17: 经典回味
constexpr char Skin17[] =
    R"SHE(.SHE
name 经典回味
palette
Window #d4d0c8
WindowText #000000
Base #ffffff
AlternateBase #f5f5f5
Text #000000
Button #d4d0c8
ButtonText #000000
BrightText #ffffff
Light #eeece9
Midlight #e1ded8
Mid #9f9c96
Dark #6a6864
Shadow #2a2a28
Highlight #0a246a
HighlightedText #ffffff
ToolTipBase #ffffff
ToolTipText #000000
PlaceholderText #666666
Link #000080
LinkVisited #000080
Disabled:WindowText #565551
Disabled:Text #6d6d6d
Disabled:ButtonText #5a5855
sheet
/* 经典回味 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #000000;
    background: #d4d0c8;
}
QLabel, QCheckBox {
    color: #000000;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #000080;
}
QWidget#主窗口 QLabel#标签2 {
    color: #404040;
}
QLabel:disabled, QCheckBox:disabled {
    color: #565551;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #808080;
    border-radius: 0px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #0a246a;
}
QCheckBox::indicator:disabled {
    border-color: #565551;
    background: #d4d0c8;
}
QPushButton, QToolButton {
    color: #000000;
    background: #d4d0c8;
    border: 2px outset #a8a59e;
    border-radius: 0px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #000000;
}
QPushButton:focus, QToolButton:focus {
    border-color: #000080;
}
QPushButton:hover, QToolButton:hover {
    color: #000000;
    background: #dedad3;
}
QPushButton:pressed, QToolButton:pressed {
    color: #000000;
    background: #c8c4bc;
    border-style: inset;
}
QPushButton:disabled, QToolButton:disabled {
    color: #5a5855;
    background: #d4d0c8;
    border-color: #565551;
}
QComboBox {
    color: #000000;
    background: #ffffff;
    border: 1px solid #808080;
    border-radius: 0px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #000080;
}
QComboBox:disabled {
    color: #6d6d6d;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #808080;
    background: #d4d0c8;
}
QComboBox::down-arrow {
    image: url(:/she/classic/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #000000;
    background: #ffffff;
    border: 1px solid #808080;
    selection-color: #ffffff;
    selection-background-color: #0a246a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #000000;
    background: #ffffff;
    border: 2px inset #808080;
    selection-color: #ffffff;
    selection-background-color: #0a246a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #000080;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6d6d6d;
}
QAbstractItemView {
    color: #000000;
    background: #ffffff;
    alternate-background-color: #f5f5f5;
    selection-color: #ffffff;
    selection-background-color: #0a246a;
}
QHeaderView::section {
    color: #000000;
    background: #d4d0c8;
    border: 1px solid #a8a59e;
    padding: 0px 4px;
}
QGroupBox {
    color: #000000;
    background: #e3e0db;
    border: 2px groove #9c998f;
    border-radius: 0px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #000000;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #808080;
    border: 1px solid #808080;
    border-radius: 0px;
}
QSlider::sub-page:horizontal {
    background: #0a246a;
    border: 1px solid #808080;
    border-radius: 0px;
}
QSlider::add-page:horizontal {
    background: #808080;
    border-radius: 0px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: #d4d0c8;
    border: 1px solid #404040;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: #c7c4bc;
}
QSlider::handle:horizontal:focus {
    border-color: #000080;
}
QScrollBar:vertical {
    background: #e6e3dd;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e6e3dd;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: #d4d0c8;
    border: 1px solid #a8a59e;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: #d4d0c8;
    border: 1px solid #a8a59e;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: #c3bfb8;
}
QScrollBar::handle:horizontal:hover {
    background: #c3bfb8;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: #d4d0c8;
    border: 1px solid #a8a59e;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: #d4d0c8;
    border: 1px solid #a8a59e;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/classic/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/classic/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/classic/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/classic/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #000000;
    background: #ffffff;
    border: 1px solid #808080;
    border-radius: 0px;
    text-align: center;
}
QProgressBar::chunk {
    color: #000000;
    background: #6c7ca6;
}
QMenu {
    color: #000000;
    background: #ffffff;
    border: 1px solid #808080;
}
QMenu::item:selected {
    color: #ffffff;
    background: #0a246a;
}
QMenu::item:disabled {
    color: #737373;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #808080;
}
QToolTip {
    color: #000000;
    background: #ffffff;
    border: 1px solid #808080;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\0023\000\000\000\024\000\000\001\275\000\000\000e\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\000,IDATx\332c`\240\000\030\000q\001>\005\011@\374\036\210\033\360)"
    "\370\017\305X\025) )\370O\221ID\273\211h\337a\000\000\003W\0168\315.\205\217\000\000\000"
    "\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c`\2406(\000\342"
    "\006,\270\000Y\221\001\020\277\007\342\377H\370=T\034\005$\240)J\300em\002!\0050\240\300"
    "@3\000\000\234\302\0168x\247G%\000\000\000\000IEND\256B`\202\000\000\000e\211PNG\015\012"
    "\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221"
    "\006\020\000\000\000,IDATx\332c` \021\024\000\261\001!E\015@\374\036\210\023\010)\372\017"
    "\305\011\304(\002a\005\212L\"\350&\242|\207\023\000\000S7\0168\345\301js\000\000\000\000"
    "IEND\256B`\202\000\000\000f\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000-IDATx\332c`\240%P \244 \001"
    "\210\377Ci\274\012\376\343Rh\000\304\357\321\024\275\207\212\303A\001\0207`\301\005\324\365"
    ".\000\271\275\0168\316u\3674\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000"
    "h\000e\000\007\012(\2513\000c\000l\000a\000s\000s\000i\000c\000\010\013\327Y\007\000l\000"
    "e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000"
    "g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG"
    "\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000"
    "\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000"
    "\000\000\000\000\000\000\000\000\000\0006\000\000\000\000\000\001\000\000\000i\000\000\000"
    "\000\000\000\000\000\000\000\000d\000\000\000\000\000\001\000\000\001?\000\000\000\000\000"
    "\000\000\000\000\000\000 \000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000L\000\000\000\000\000\001\000\000\000\326\000\000\000\000\000\000\000"
    "\000";

// 18: 优雅风格
constexpr char Skin18[] =
    R"SHE(.SHE
name 优雅风格
palette
Window #e4d3df
WindowText #2e1a2a
Base #fffafd
AlternateBase #f7f1f5
Text #2e1a2a
Button #6b3f63
ButtonText #fff5fb
BrightText #ffffff
Light #c4b2c1
Midlight #977992
Mid #502f4a
Dark #362032
Shadow #150d14
Highlight #6b3f63
HighlightedText #fff5fb
ToolTipBase #fffafd
ToolTipText #2e1a2a
PlaceholderText #7c6e78
Link #6e2a5f
LinkVisited #6e2a5f
Disabled:WindowText #5f555c
Disabled:Text #70666e
Disabled:ButtonText #c7c6c7
sheet
/* 优雅风格 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #2e1a2a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5eef3, stop:1 #e4d3df);
}
QLabel, QCheckBox {
    color: #2e1a2a;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #6e2a5f;
}
QWidget#主窗口 QLabel#标签2 {
    color: #5a4656;
}
QLabel:disabled, QCheckBox:disabled {
    color: #5f555c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #b89aae;
    border-radius: 4px;
    background: #fffafd;
}
QCheckBox::indicator:checked {
    background: #b0869f;
}
QCheckBox::indicator:disabled {
    border-color: #5f555c;
    background: #ccbac8;
}
QPushButton, QToolButton {
    color: #fff5fb;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
    border-radius: 9px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #6e2a5f;
}
QPushButton:focus, QToolButton:focus {
    border-color: #6e2a5f;
}
QPushButton:hover, QToolButton:hover {
    color: #fff5fb;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7b4d72, stop:1 #5e3757);
}
QPushButton:pressed, QToolButton:pressed {
    color: #fff5fb;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a2946, stop:1 #6b3f63);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #454144;
    background: #ccbac8;
    border-color: #5f555c;
}
QComboBox {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #6e2a5f;
}
QComboBox:disabled {
    color: #70666e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #b89aae;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
}
QComboBox::down-arrow {
    image: url(:/she/elegant/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
    selection-color: #fff5fb;
    selection-background-color: #6b3f63;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
    selection-color: #fff5fb;
    selection-background-color: #6b3f63;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #6e2a5f;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #70666e;
}
QAbstractItemView {
    color: #2e1a2a;
    background: #fffafd;
    alternate-background-color: #f7f1f5;
    selection-color: #fff5fb;
    selection-background-color: #6b3f63;
}
QHeaderView::section {
    color: #fff5fb;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
    padding: 0px 4px;
}
QGroupBox {
    color: #6b3f63;
    background: #f8f2f6;
    border: 1px solid #c8a9bd;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #6b3f63;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #b6a5b2;
    border: 1px solid #b6a5b2;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #b0869f;
    border: 1px solid #b6a5b2;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #b6a5b2;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7e7c6, stop:1 #d9bc84);
    border: 1px solid #6b3f63;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8d9ba, stop:1 #ccb17c);
}
QSlider::handle:horizontal:focus {
    border-color: #6e2a5f;
}
QScrollBar:vertical {
    background: #f2e6ee;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f2e6ee;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #9c7393, stop:1 #815c7a);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9c7393, stop:1 #815c7a);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a5a80, stop:1 #6b3f63);
    border: 1px solid #4a2743;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/elegant/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/elegant/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/elegant/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/elegant/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #2e1a2a;
    background: #b0869f;
}
QMenu {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
}
QMenu::item:selected {
    color: #fff5fb;
    background: #6b3f63;
}
QMenu::item:disabled {
    color: #776c74;
    background: #fffafd;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #b89aae;
}
QToolTip {
    color: #2e1a2a;
    background: #fffafd;
    border: 1px solid #b89aae;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002U\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c8\275\347\004\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\007\311"
    "\3117\304O\177\344\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c8\275\347\004\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361"
    "{ \376\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\2414\311"
    "7\207d`\363\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "1IDATx\332c8\275\347\004\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023"
    "\210Q\004\302\012\024\231D\320MD\371\016'\006\000W\251\3117\210\274S\256\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c8\275\347\004\003"
    "!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350"
    "=T\034\256\250\000\210\033\260\340\002\212|\207\201\001\276/\3117\\$\276\207\000\000\000"
    "\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\007\014+\330\224\000e\000l\000"
    "e\000g\000a\000n\000t\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010"
    "\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000"
    "g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000"
    "\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000"
    "6\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000d\000\000"
    "\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000 \000\000\000\000"
    "\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000L\000\000\000\000\000"
    "\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 19: 灰蓝享受
constexpr char Skin19[] =
    R"SHE(.SHE
name 灰蓝享受
palette
Window #c7d0da
WindowText #1b2632
Base #f7f9fb
AlternateBase #eef1f3
Text #1b2632
Button #465d77
ButtonText #ffffff
BrightText #ffffff
Light #b5bec9
Midlight #7e8ea0
Mid #344659
Dark #232e3c
Shadow #0e1318
Highlight #4f6d8d
HighlightedText #ffffff
ToolTipBase #f7f9fb
ToolTipText #1b2632
PlaceholderText #686e75
Link #2d4f73
LinkVisited #2d4f73
Disabled:WindowText #52585e
Disabled:Text #656a70
Disabled:ButtonText #d9d9da
sheet
/* 灰蓝享受 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #1b2632;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3e8ee, stop:1 #c7d0da);
}
QLabel, QCheckBox {
    color: #1b2632;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #2d4f73;
}
QWidget#主窗口 QLabel#标签2 {
    color: #3f4d5c;
}
QLabel:disabled, QCheckBox:disabled {
    color: #52585e;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #93a4b6;
    border-radius: 4px;
    background: #f7f9fb;
}
QCheckBox::indicator:checked {
    background: #5d7590;
}
QCheckBox::indicator:disabled {
    border-color: #52585e;
    background: #b4beca;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #2d4f73;
}
QPushButton:focus, QToolButton:focus {
    border-color: #2d4f73;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #50698a, stop:1 #3f5570);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d526a, stop:1 #51698a);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #414344;
    background: #b4beca;
    border-color: #52585e;
}
QComboBox {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #2d4f73;
}
QComboBox:disabled {
    color: #656a70;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #93a4b6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
}
QComboBox::down-arrow {
    image: url(:/she/grey_blue/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
    selection-color: #ffffff;
    selection-background-color: #4f6d8d;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
    selection-color: #ffffff;
    selection-background-color: #4f6d8d;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #2d4f73;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #656a70;
}
QAbstractItemView {
    color: #1b2632;
    background: #f7f9fb;
    alternate-background-color: #eef1f3;
    selection-color: #ffffff;
    selection-background-color: #4f6d8d;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
    padding: 0px 4px;
}
QGroupBox {
    color: #1b2632;
    background: #eaeef3;
    border: 1px solid #93a4b6;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #1b2632;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #9ca6b0;
    border: 1px solid #9ca6b0;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #5d7590;
    border: 1px solid #9ca6b0;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #9ca6b0;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7d91a6, stop:1 #6b7d92);
}
QSlider::handle:horizontal:focus {
    border-color: #2d4f73;
}
QScrollBar:vertical {
    background: #dfe4ea;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #dfe4ea;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #758aa1, stop:1 #62758b);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #758aa1, stop:1 #62758b);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5d7590, stop:1 #465d77);
    border: 1px solid #2f4052;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/grey_blue/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/grey_blue/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/grey_blue/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/grey_blue/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #1b2632;
    background: #7c8fa5;
}
QMenu {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
}
QMenu::item:selected {
    color: #ffffff;
    background: #4f6d8d;
}
QMenu::item:disabled {
    color: #6b7177;
    background: #f7f9fb;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #93a4b6;
}
QToolTip {
    color: #1b2632;
    background: #f7f9fb;
    border: 1px solid #93a4b6;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c8w\345&\003!\214K\302\000\210\013\360)J\000\342\367@\334"
    "\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\030\326\327#9"
    "d\354\305\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDA"
    "Tx\332c8w\345&\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217\204\337"
    "C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\262A\327#\346s\256\255\000"
    "\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015IHDR\000\000"
    "\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDATx\332c8w\345"
    "&\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210Q\004\302\012\024"
    "\231D\320MD\371\016'\006\000h\266\327#\336\274M\336\000\000\000\000IEND\256B`\202\000\000"
    "\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006"
    "\000\000\000\340\221\006\020\000\000\0009IDATx\332c8w\345&\003!\314@\256\"\005B\212\022\200"
    "\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034\256\250\000\210\033\260"
    "\340\002\212|\207\201\001\317<\327#\340F\370\303\000\000\000\000IEND\256B`\202\000\003\000"
    "\000y\345\000s\000h\000e\000\011\014\365N\265\000g\000r\000e\000y\000_\000b\000l\000u\000"
    "e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000"
    "o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000"
    "p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000"
    "\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000"
    "\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000"
    "\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000:\000\000\000\000\000"
    "\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000h\000\000\000\000\000\001\000"
    "\000\001U\000\000\000\000\000\000\000\000\000\000\000$\000\000\000\000\000\001\000\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000P\000\000\000\000\000\001\000\000\000\347"
    "\000\000\000\000\000\000\000\000";

// 20: 宝石酷蓝
constexpr char Skin20[] =
    R"SHE(.SHE
name 宝石酷蓝
palette
Window #061a42
WindowText #e6f0ff
Base #03112b
AlternateBase #0c1a33
Text #e6f0ff
Button #1a50c0
ButtonText #ffffff
BrightText #ffffff
Light #a3b9e6
Midlight #5f84d3
Mid #143c90
Dark #0d2860
Shadow #051026
Highlight #7fe3ff
HighlightedText #03112b
ToolTipBase #03112b
ToolTipText #e6f0ff
PlaceholderText #8b97aa
Link #7fe3ff
LinkVisited #7fe3ff
Disabled:WindowText #8397ba
Disabled:Text #808ca0
Disabled:ButtonText #ccd4e4
sheet
/* 宝石酷蓝 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #e6f0ff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0a2a66, stop:1 #061a42);
}
QLabel, QCheckBox {
    color: #e6f0ff;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #7fe3ff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #a9c2ea;
}
QLabel:disabled, QCheckBox:disabled {
    color: #8397ba;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #2a64c4;
    border-radius: 4px;
    background: #03112b;
}
QCheckBox::indicator:checked {
    background: #37b4ff;
}
QCheckBox::indicator:disabled {
    border-color: #8397ba;
    background: #0f3581;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
    border-radius: 6px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #7fe3ff;
}
QPushButton:focus, QToolButton:focus {
    border-color: #7fe3ff;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a5fd0, stop:0.49 #2256c8, stop:0.5 #1a4fc0, stop:1 #1449b5);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0a2f80, stop:1 #1a4fb8);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #99a9c9;
    background: #0f3581;
    border-color: #8397ba;
}
QComboBox {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #7fe3ff;
}
QComboBox:disabled {
    color: #808ca0;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #2a64c4;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
}
QComboBox::down-arrow {
    image: url(:/she/sapphire/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
    selection-color: #03112b;
    selection-background-color: #7fe3ff;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
    selection-color: #03112b;
    selection-background-color: #7fe3ff;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #7fe3ff;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #808ca0;
}
QAbstractItemView {
    color: #e6f0ff;
    background: #03112b;
    alternate-background-color: #0c1a33;
    selection-color: #03112b;
    selection-background-color: #7fe3ff;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
    padding: 0px 4px;
}
QGroupBox {
    color: #9eeaff;
    background: #082151;
    border: 1px solid #2a64c4;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #9eeaff;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #3e5071;
    border: 1px solid #3e5071;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #37b4ff;
    border: 1px solid #3e5071;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #3e5071;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6f7ff, stop:1 #7fe3ff);
    border: 1px solid #5fb6ff;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8e8f0, stop:1 #77d5f0);
}
QSlider::handle:horizontal:focus {
    border-color: #7fe3ff;
}
QScrollBar:vertical {
    background: #041636;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #041636;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5980d1, stop:0.33 #4470cb, stop:0.67 #3c6ac9, stop:1 #3359ad);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5980d1, stop:0.33 #4470cb, stop:0.67 #3c6ac9, stop:1 #3359ad);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c6ac9, stop:0.49 #2357c2, stop:0.5 #1a50c0, stop:1 #0f3c9e);
    border: 1px solid #5fb6ff;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/sapphire/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/sapphire/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/sapphire/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/sapphire/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #e6f0ff;
    background: #206ba0;
}
QMenu {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
}
QMenu::item:selected {
    color: #03112b;
    background: #7fe3ff;
}
QMenu::item:disabled {
    color: #808ca0;
    background: #03112b;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #2a64c4;
}
QToolTip {
    color: #e6f0ff;
    background: #03112b;
    border: 1px solid #2a64c4;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002W\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c\230\367\352?\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000w\322"
    "\332\357\311\210\227\260\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012"
    "\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020"
    "\000\000\0009IDATx\332c\230\367\352?\003!\314@\212\242\002 n\300\202\013\220\025\031\000"
    "\361{ \376\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\021"
    "L\332\357\257,\004\030\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012"
    "\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020"
    "\000\000\0001IDATx\332c\230\367\352?\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364"
    "\037\212\023\210Q\004\302\012\024\231D\320MD\371\016'\006\000\307\262\332\357\262:\017\020"
    "\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000"
    "\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\230"
    "\367\352?\003!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003"
    " ~\217\246\350=T\034\256\250\000\210\033\260\340\002\212|\207\201\001.G\332\357\310x\326"
    "\"\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\010\010v\377\245"
    "\000s\000a\000p\000p\000h\000i\000r\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000"
    "p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246"
    "\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000"
    "n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000"
    "\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000"
    "\000\000\000\0008\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000"
    "\000\000f\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000"
    "\"\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000N\000"
    "\000\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 21: 机械灰白
constexpr char Skin21[] =
    R"SHE(.SHE
name 机械灰白
palette
Window #d8d8d4
WindowText #1c1c1c
Base #fdfdfc
AlternateBase #f4f4f3
Text #111111
Button #c8c8c8
ButtonText #111111
BrightText #ffffff
Light #e9e9e9
Midlight #d8d8d8
Mid #969696
Dark #646464
Shadow #282828
Highlight #4a4a4a
HighlightedText #ffffff
ToolTipBase #fdfdfc
ToolTipText #111111
PlaceholderText #6f6f6f
Link #3a3a3a
LinkVisited #3a3a3a
Disabled:WindowText #5c5c5c
Disabled:Text #696969
Disabled:ButtonText #4e4e4e
sheet
/* 机械灰白 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #1c1c1c;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0ee, stop:0.5 #d8d8d4, stop:1 #e8e8e5);
}
QLabel, QCheckBox {
    color: #1c1c1c;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #3a3a3a;
}
QWidget#主窗口 QLabel#标签2 {
    color: #404040;
}
QLabel:disabled, QCheckBox:disabled {
    color: #5c5c5c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #7a7a7a;
    border-radius: 1px;
    background: #fdfdfc;
}
QCheckBox::indicator:checked {
    background: #5a5a5a;
}
QCheckBox::indicator:disabled {
    border-color: #5c5c5c;
    background: #e4e4e3;
}
QPushButton, QToolButton {
    color: #111111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 2px solid #6e6e6e;
    border-radius: 1px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #3a3a3a;
}
QPushButton:focus, QToolButton:focus {
    border-color: #3a3a3a;
}
QPushButton:hover, QToolButton:hover {
    color: #111111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.45 #e8e8e8, stop:0.55 #d4d4d4, stop:1 #f0f0f0);
}
QPushButton:pressed, QToolButton:pressed {
    color: #111111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #bdbdbd, stop:1 #dadada);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #626262;
    background: #e4e4e3;
    border-color: #5c5c5c;
}
QComboBox {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
    border-radius: 1px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #3a3a3a;
}
QComboBox:disabled {
    color: #696969;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #7a7a7a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
}
QComboBox::down-arrow {
    image: url(:/she/mechanical/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
    selection-color: #ffffff;
    selection-background-color: #4a4a4a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
    selection-color: #ffffff;
    selection-background-color: #4a4a4a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #3a3a3a;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #696969;
}
QAbstractItemView {
    color: #111111;
    background: #fdfdfc;
    alternate-background-color: #f4f4f3;
    selection-color: #ffffff;
    selection-background-color: #4a4a4a;
}
QHeaderView::section {
    color: #111111;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 1px solid #6e6e6e;
    padding: 0px 4px;
}
QGroupBox {
    color: #1c1c1c;
    background: #f5f5f3;
    border: 2px groove #8a8a8a;
    border-radius: 1px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #1c1c1c;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #8a8a8a;
    border: 1px solid #8a8a8a;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #5a5a5a;
    border: 1px solid #8a8a8a;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #8a8a8a;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #d0d0d0, stop:1 #a8a8a8);
    border: 1px solid #4a4a4a;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:0.5 #c4c4c4, stop:1 #b9b9b9);
}
QSlider::handle:horizontal:focus {
    border-color: #3a3a3a;
}
QScrollBar:vertical {
    background: #f2f2f0;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f2f2f0;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 1px solid #6e6e6e;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 1px solid #6e6e6e;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e6e6e6, stop:0.33 #cacaca, stop:0.67 #b8b8b8, stop:1 #d4d4d4);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6e6e6, stop:0.33 #cacaca, stop:0.67 #b8b8b8, stop:1 #d4d4d4);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 1px solid #6e6e6e;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:0.45 #dcdcdc, stop:0.55 #c8c8c8, stop:1 #e6e6e6);
    border: 1px solid #6e6e6e;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/mechanical/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/mechanical/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/mechanical/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/mechanical/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
    border-radius: 1px;
    text-align: center;
}
QProgressBar::chunk {
    color: #111111;
    background: #838382;
}
QMenu {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
}
QMenu::item:selected {
    color: #ffffff;
    background: #4a4a4a;
}
QMenu::item:disabled {
    color: #6f6f6f;
    background: #fdfdfc;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #7a7a7a;
}
QToolTip {
    color: #111111;
    background: #fdfdfc;
    border: 1px solid #7a7a7a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\320\322\322b \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000\006\2576\026\323\246\214\373\000"
    "\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000"
    "\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\320\322"
    "\322b \204\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022"
    "p\271)\001]\001.\207+P\344;\274\030\000\240\0326\026\0048\232\257\000\000\000\000IEND\256"
    "B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\320\322\322b \204\2219\005"
    "@l@HQ\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000"
    "V\2176\026\241\307\277\200\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032"
    "\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006"
    "\020\000\000\0009IDATx\332c\320\322\322b \204\031\310U\244@HQ\002\020\377\207\322X\025\301"
    "\024\374GW\010S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\000"
    "\275\0256\026X\306\353U\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000"
    "e\000\012\016\212\216\\\000m\000e\000c\000h\000a\000n\000i\000c\000a\000l\000\010\013\327"
    "Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000."
    "\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000"
    "\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000"
    "\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000"
    "\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000"
    "\000\000\003\000\000\000\000\000\000\000\000\000\000\000<\000\000\000\000\000\001\000\000"
    "\000p\000\000\000\000\000\000\000\000\000\000\000j\000\000\000\000\000\001\000\000\001S\000"
    "\000\000\000\000\000\000\000\000\000\000&\000\000\000\000\000\001\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000\000\000R\000\000\000\000\000\001\000\000\000\346\000\000\000"
    "\000\000\000\000\000";

// 22: 家园回味
constexpr char Skin22[] =
    R"SHE(.SHE
name 家园回味
palette
Window #e2d3a8
WindowText #2a2412
Base #fffbef
AlternateBase #f6f2e6
Text #2a2412
Button #476126
ButtonText #ffffff
BrightText #ffffff
Light #b5c0a8
Midlight #7e9067
Mid #35491c
Dark #243013
Shadow #0e1308
Highlight #a0522d
HighlightedText #ffffff
ToolTipBase #fffbef
ToolTipText #2a2412
PlaceholderText #726e5f
Link #6b3a12
LinkVisited #6b3a12
Disabled:WindowText #5c5849
Disabled:Text #6e6a5e
Disabled:ButtonText #d9d9d8
sheet
/* 家园回味 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #2a2412;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3ead2, stop:1 #e2d3a8);
}
QLabel, QCheckBox {
    color: #2a2412;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #6b3a12;
}
QWidget#主窗口 QLabel#标签2 {
    color: #4e4428;
}
QLabel:disabled, QCheckBox:disabled {
    color: #5c5849;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #a8945e;
    border-radius: 4px;
    background: #fffbef;
}
QCheckBox::indicator:checked {
    background: #b5653a;
}
QCheckBox::indicator:disabled {
    border-color: #5c5849;
    background: #bfc19e;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
    border-radius: 6px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #6b3a12;
}
QPushButton:focus, QToolButton:focus {
    border-color: #6b3a12;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #587430, stop:1 #455e24);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d5420, stop:1 #526e2c);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #43433e;
    background: #bfc19e;
    border-color: #5c5849;
}
QComboBox {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #6b3a12;
}
QComboBox:disabled {
    color: #6e6a5e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #a8945e;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
}
QComboBox::down-arrow {
    image: url(:/she/homestead/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
    selection-color: #ffffff;
    selection-background-color: #a0522d;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
    selection-color: #ffffff;
    selection-background-color: #a0522d;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #6b3a12;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6e6a5e;
}
QAbstractItemView {
    color: #2a2412;
    background: #fffbef;
    alternate-background-color: #f6f2e6;
    selection-color: #ffffff;
    selection-background-color: #a0522d;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
    padding: 0px 4px;
}
QGroupBox {
    color: #6b3a12;
    background: #f7f0dc;
    border: 1px solid #a8945e;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #6b3a12;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #8a7446;
    border: 1px solid #8a7446;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #b5653a;
    border: 1px solid #8a7446;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #8a7446;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3d6, stop:1 #d8b878);
    border: 1px solid #6b5a30;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0e4c9, stop:1 #cbad71);
}
QSlider::handle:horizontal:focus {
    border-color: #6b3a12;
}
QScrollBar:vertical {
    background: #f0e7cc;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f0e7cc;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #779053, stop:1 #637947);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #779053, stop:1 #637947);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5f7d35, stop:1 #476126);
    border: 1px solid #3e5522;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/homestead/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/homestead/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/homestead/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/homestead/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #2a2412;
    background: #c07c55;
}
QMenu {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
}
QMenu::item:selected {
    color: #ffffff;
    background: #a0522d;
}
QMenu::item:disabled {
    color: #757163;
    background: #fffbef;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #a8945e;
}
QToolTip {
    color: #2a2412;
    background: #fffbef;
    border: 1px solid #a8945e;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c\270v\351\004\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\333U"
    "\323\250\006f\200\232\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c\270v\351\004\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361"
    "{ \376\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000t\317\323"
    "\250\014\327%\036\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0001IDATx\332c\270v\351\004\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212"
    "\023\210Q\004\302\012\024\231D\320MD\371\016'\006\000+D\323\250.\362\205w\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\270v\351\004\003"
    "!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350"
    "=T\034\256\250\000\210\033\260\340\002\212|\207\201\001\221\312\323\250(\364\203\323\000"
    "\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\011\003\312u\264\000h"
    "\000o\000m\000e\000s\000t\000e\000a\000d\000\010\013\327Y\007\000l\000e\000f\000t\000.\000"
    "p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246"
    "\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000"
    "n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000"
    "\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000"
    "\000\000\000\000:\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000"
    "\000\000h\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000"
    "$\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000P\000"
    "\000\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 23: 四方典蓝
constexpr char Skin23[] =
    R"SHE(.SHE
name 四方典蓝
palette
Window #e8eef7
WindowText #0c1f3d
Base #ffffff
AlternateBase #f5f6f7
Text #0c1f3d
Button #1f4e9e
ButtonText #ffffff
BrightText #ffffff
Light #a5b8d8
Midlight #6283bb
Mid #173a76
Dark #10274f
Shadow #061020
Highlight #1f4e9e
HighlightedText #ffffff
ToolTipBase #ffffff
ToolTipText #0c1f3d
PlaceholderText #687384
Link #0033a0
LinkVisited #0033a0
Disabled:WindowText #5e697b
Disabled:Text #67707e
Disabled:ButtonText #c6c7c8
sheet
/* 四方典蓝 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #0c1f3d;
    background: #e8eef7;
}
QLabel, QCheckBox {
    color: #0c1f3d;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0033a0;
}
QWidget#主窗口 QLabel#标签2 {
    color: #334766;
}
QLabel:disabled, QCheckBox:disabled {
    color: #5e697b;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #1f4e9e;
    border-radius: 0px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #1f4e9e;
}
QCheckBox::indicator:disabled {
    border-color: #5e697b;
    background: #acbedc;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: #1f4e9e;
    border: 2px solid #0c2a66;
    border-radius: 0px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #0033a0;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0033a0;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: #2b5fb8;
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: #163a7a;
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #404347;
    background: #acbedc;
    border-color: #5e697b;
}
QComboBox {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
    border-radius: 0px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0033a0;
}
QComboBox:disabled {
    color: #67707e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #1f4e9e;
    background: #1f4e9e;
}
QComboBox::down-arrow {
    image: url(:/she/square_blue/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
    selection-color: #ffffff;
    selection-background-color: #1f4e9e;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
    selection-color: #ffffff;
    selection-background-color: #1f4e9e;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0033a0;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #67707e;
}
QAbstractItemView {
    color: #0c1f3d;
    background: #ffffff;
    alternate-background-color: #f5f6f7;
    selection-color: #ffffff;
    selection-background-color: #1f4e9e;
}
QHeaderView::section {
    color: #ffffff;
    background: #1f4e9e;
    border: 1px solid #0c2a66;
    padding: 0px 4px;
}
QGroupBox {
    color: #0c1f3d;
    background: #f0f4fa;
    border: 2px solid #1f4e9e;
    border-radius: 0px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0c1f3d;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #0c2a66;
    border: 1px solid #0c2a66;
    border-radius: 0px;
}
QSlider::sub-page:horizontal {
    background: #1f4e9e;
    border: 1px solid #0c2a66;
    border-radius: 0px;
}
QSlider::add-page:horizontal {
    background: #0c2a66;
    border-radius: 0px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: #ffffff;
    border: 1px solid #0c2a66;
    border-radius: 0px;
}
QSlider::handle:horizontal:hover {
    background: #f0f0f0;
}
QSlider::handle:horizontal:focus {
    border-color: #0033a0;
}
QScrollBar:vertical {
    background: #d3deee;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #d3deee;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: #6f8fc6;
    border: 1px solid #0c2a66;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: #6f8fc6;
    border: 1px solid #0c2a66;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: #85a0cf;
}
QScrollBar::handle:horizontal:hover {
    background: #85a0cf;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: #1f4e9e;
    border: 1px solid #0c2a66;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: #1f4e9e;
    border: 1px solid #0c2a66;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/square_blue/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/square_blue/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/square_blue/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/square_blue/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
    border-radius: 0px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0c1f3d;
    background: #6d8cc0;
}
QMenu {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
}
QMenu::item:selected {
    color: #ffffff;
    background: #1f4e9e;
}
QMenu::item:disabled {
    color: #67707e;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #1f4e9e;
}
QToolTip {
    color: #0c1f3d;
    background: #ffffff;
    border: 1px solid #1f4e9e;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Y\000\000\000\024\000\000\001\333\000\000\000k\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0002IDATx\332c\370\377\377?\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\001\014`U\244\360\037\025\220o\022\321n\"\332w\030\030\000\363\005\000"
    "T\006\211\257*\000\000\000\000IEND\256B`\202\000\000\000q\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0008IDATx\332c\370\377\377?\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361\373"
    "\377\250\340=T\034\305\272\0044E\011\270\334\224\200\256\000\227\303\025(\362\035^\014\000"
    "\214\177\000T\321\210~\303\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032"
    "\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006"
    "\020\000\000\0000IDATx\332c\370\377\377?\003!\214\314)\000b\003B\212\032\200\370=\020'\020"
    "R\004\003\011\304(\002\001\005\212L\"\350&\242|\207\023\003\000B\364\000T`:\274\000\000\000"
    "\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000"
    "\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\370\377\377"
    "?\003!\314@\256\"\005B\212\022\376C@\002.E0\005\377\321\025\302\024\030\000\361{4E\357\241"
    "\342pE\005@\334\200\005\027P\344;\014\014\000\251z\000T\344\305\324\303\000\000\000\000I"
    "END\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013\010@\204\265\000s\000q\000u\000"
    "a\000r\000e\000_\000b\000l\000u\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000"
    "n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247"
    "\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n"
    "\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000"
    "\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000"
    "\000\000\000\000>\000\000\000\000\000\001\000\000\000o\000\000\000\000\000\000\000\000\000"
    "\000\000l\000\000\000\000\000\001\000\000\001Q\000\000\000\000\000\000\000\000\000\000\000"
    "(\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000T\000"
    "\000\000\000\000\001\000\000\000\344\000\000\000\000\000\000\000\000";

// 24: Vista酷黑
constexpr char Skin24[] =
    R"SHE(.SHE
name Vista酷黑
palette
Window #0f1114
WindowText #eef2f7
Base #0b0c0e
AlternateBase #141517
Text #eef2f7
Button #3c4048
ButtonText #ffffff
BrightText #ffffff
Light #b1b3b6
Midlight #76797f
Mid #2d3036
Dark #1e2024
Shadow #0c0d0e
Highlight #2b7ec1
HighlightedText #000000
ToolTipBase #0b0c0e
ToolTipText #eef2f7
PlaceholderText #93969a
Link #8fd3ff
LinkVisited #8fd3ff
Disabled:WindowText #96999f
Disabled:Text #888a8e
Disabled:ButtonText #abadaf
sheet
/* Vista酷黑 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #eef2f7;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a2d33, stop:1 #0f1114);
}
QLabel, QCheckBox {
    color: #eef2f7;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #8fd3ff;
}
QWidget#主窗口 QLabel#标签2 {
    color: #b7c0cc;
}
QLabel:disabled, QCheckBox:disabled {
    color: #96999f;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #4a505a;
    border-radius: 4px;
    background: #0b0c0e;
}
QCheckBox::indicator:checked {
    background: #4aa8e8;
}
QCheckBox::indicator:disabled {
    border-color: #96999f;
    background: #2f3339;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #8fd3ff;
}
QPushButton:focus, QToolButton:focus {
    border-color: #8fd3ff;
}
QPushButton:hover, QToolButton:hover {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d79a6, stop:0.49 #2b6a99, stop:0.5 #1f5a87, stop:1 #143d5c);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b2a40, stop:1 #1f5a87);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #9c9ea1;
    background: #2f3339;
    border-color: #96999f;
}
QComboBox {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #8fd3ff;
}
QComboBox:disabled {
    color: #888a8e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #4a505a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
}
QComboBox::down-arrow {
    image: url(:/she/vista_black/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
    selection-color: #000000;
    selection-background-color: #2b7ec1;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
    selection-color: #000000;
    selection-background-color: #2b7ec1;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #8fd3ff;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #888a8e;
}
QAbstractItemView {
    color: #eef2f7;
    background: #0b0c0e;
    alternate-background-color: #141517;
    selection-color: #000000;
    selection-background-color: #2b7ec1;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
    padding: 0px 4px;
}
QGroupBox {
    color: #9fdcff;
    background: #1f2126;
    border: 1px solid #4a505a;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #9fdcff;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #47494d;
    border: 1px solid #47494d;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #4aa8e8;
    border: 1px solid #47494d;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #47494d;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f1f4f7, stop:0.49 #e4e9f0, stop:0.5 #e0e6ee, stop:1 #8e98a6);
    border: 1px solid #000000;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3e5e8, stop:0.33 #d6dbe2, stop:0.67 #d3d8e0, stop:1 #a5adb8);
}
QSlider::handle:horizontal:focus {
    border-color: #8fd3ff;
}
QScrollBar:vertical {
    background: #0d0e11;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #0d0e11;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #7a7d83, stop:0.33 #62656b, stop:0.67 #595d63, stop:1 #36373b);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7a7d83, stop:0.33 #62656b, stop:0.67 #595d63, stop:1 #36373b);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63666d, stop:0.49 #464a51, stop:0.5 #3c4048, stop:1 #121418);
    border: 1px solid #000000;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/vista_black/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/vista_black/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/vista_black/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/vista_black/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #eef2f7;
    background: #34719c;
}
QMenu {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
}
QMenu::item:selected {
    color: #000000;
    background: #2b7ec1;
}
QMenu::item:disabled {
    color: #888a8e;
    background: #0b0c0e;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #4a505a;
}
QToolTip {
    color: #eef2f7;
    background: #0b0c0e;
    border: 1px solid #4a505a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002]\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c\270\361\340\025\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000#\330"
    "\343z\010\024T\344\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c\270\361\340\025\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361"
    "{ \376\217\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\275C\343"
    "zl\201\353R\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "1IDATx\332c\270\361\340\025\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212"
    "\023\210Q\004\302\012\024\231D\320MD\371\016'\006\000s\270\343z\257\010\025,\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\270\361\340\025"
    "\003!\314@\256\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246"
    "\350=T\034\256\250\000\210\033\260\340\002\212|\207\201\001\332>\343zU\020\012\307\000\000"
    "\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013\007\2432\333\000v\000"
    "i\000s\000t\000a\000_\000b\000l\000a\000c\000k\000\010\013\327Y\007\000l\000e\000f\000t\000"
    ".\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367"
    "\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000"
    "p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000"
    "\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000"
    "\000\000\000\000\000>\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000"
    "\000\000\000l\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000"
    "\000(\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
    "T\000\000\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 25: 另类经典
constexpr char Skin25[] =
    R"SHE(.SHE
name 另类经典
palette
Window #cde3df
WindowText #10302c
Base #fffdf8
AlternateBase #f5f5f0
Text #10302c
Button #145c54
ButtonText #ffffff
BrightText #ffffff
Light #a1bebb
Midlight #5a8d87
Mid #0f453f
Dark #0a2e2a
Shadow #041211
Highlight #e0761e
HighlightedText #000000
ToolTipBase #fffdf8
ToolTipText #10302c
PlaceholderText #657571
Link #a14000
LinkVisited #a14000
Disabled:WindowText #4e5e5c
Disabled:Text #63706d
Disabled:ButtonText #c5c7c7
sheet
/* 另类经典 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #10302c;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6f2f0, stop:1 #cde3df);
}
QLabel, QCheckBox {
    color: #10302c;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #a14000;
}
QWidget#主窗口 QLabel#标签2 {
    color: #2f4d49;
}
QLabel:disabled, QCheckBox:disabled {
    color: #4e5e5c;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #5f9a93;
    border-radius: 4px;
    background: #fffdf8;
}
QCheckBox::indicator:checked {
    background: #e0761e;
}
QCheckBox::indicator:disabled {
    border-color: #4e5e5c;
    background: #a7c5c1;
}
QPushButton, QToolButton {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
    border-radius: 12px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #b34700;
}
QPushButton:focus, QToolButton:focus {
    border-color: #b34700;
}
QPushButton:hover, QToolButton:hover {
    color: #000000;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f08a2e, stop:1 #d9701a);
}
QPushButton:pressed, QToolButton:pressed {
    color: #000000;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c4610f, stop:1 #d9701a);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #3f4443;
    background: #a7c5c1;
    border-color: #4e5e5c;
}
QComboBox {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #b34700;
}
QComboBox:disabled {
    color: #63706d;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #5f9a93;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
}
QComboBox::down-arrow {
    image: url(:/she/alt_classic/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
    selection-color: #000000;
    selection-background-color: #e0761e;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
    selection-color: #000000;
    selection-background-color: #e0761e;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #b34700;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #63706d;
}
QAbstractItemView {
    color: #10302c;
    background: #fffdf8;
    alternate-background-color: #f5f5f0;
    selection-color: #000000;
    selection-background-color: #e0761e;
}
QHeaderView::section {
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
    padding: 0px 4px;
}
QGroupBox {
    color: #145c54;
    background: #eff6f3;
    border: 1px solid #5f9a93;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #145c54;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #145c54;
    border: 1px solid #145c54;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #e0761e;
    border: 1px solid #145c54;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #145c54;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ffd2a6);
    border: 1px solid #8f4308;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #f0c59c);
}
QSlider::handle:horizontal:focus {
    border-color: #b34700;
}
QScrollBar:vertical {
    background: #e6f0ec;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #e6f0ec;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #418e85, stop:1 #37746e);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #418e85, stop:1 #37746e);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f7a70, stop:1 #145c54);
    border: 1px solid #0b3c37;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/alt_classic/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/alt_classic/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/alt_classic/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/alt_classic/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #10302c;
    background: #e27d29;
}
QMenu {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
}
QMenu::item:selected {
    color: #000000;
    background: #e0761e;
}
QMenu::item:disabled {
    color: #63706d;
    background: #fffdf8;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #5f9a93;
}
QToolTip {
    color: #10302c;
    background: #fffdf8;
    border: 1px solid #5f9a93;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002]\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c\330q\356\014\003!\214K\302\000\210\013\360)J\000\342"
    "\367@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000\237\007"
    "\312*=Y[\302\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\330q\356\014\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217"
    "\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\0008\201\312*\340W\024"
    "<\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015IHDR\000"
    "\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDATx\332c\330"
    "q\356\014\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023\210Q\004\302"
    "\012\024\231D\320MD\371\016'\006\000\356\347\312*\242\022>\007\000\000\000\000IEND\256B`"
    "\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000"
    "\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\330q\356\014\003!\314@\256"
    "\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034\256"
    "\250\000\210\033\260\340\002\212|\207\201\001U|\312*WN\016M\000\000\000\000IEND\256B`\202"
    "\000\003\000\000y\345\000s\000h\000e\000\013\012\370\335S\000a\000l\000t\000_\000c\000l\000"
    "a\000s\000s\000i\000c\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010"
    "\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000"
    "g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000"
    "\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000"
    ">\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000\000\000\000\000\000l\000\000"
    "\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000\000\000\000(\000\000\000\000"
    "\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000T\000\000\000\000\000"
    "\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 26: 可爱粉白
constexpr char Skin26[] =
    R"SHE(.SHE
name 可爱粉白
palette
Window #ffe3f0
WindowText #4a1030
Base #ffffff
AlternateBase #f8f5f7
Text #4a1030
Button #ffb3d1
ButtonText #5a0f33
BrightText #ffffff
Light #ffe1ed
Midlight #ffcadf
Mid #bf869d
Dark #805a68
Shadow #33242a
Highlight #ff85b5
HighlightedText #3a0620
ToolTipBase #ffffff
ToolTipText #4a1030
PlaceholderText #8b6a7c
Link #c2185b
LinkVisited #c2185b
Disabled:WindowText #7c606f
Disabled:Text #7c6371
Disabled:ButtonText #674956
sheet
/* 可爱粉白 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #4a1030;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff7fb, stop:1 #ffe3f0);
}
QLabel, QCheckBox {
    color: #4a1030;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #c2185b;
}
QWidget#主窗口 QLabel#标签2 {
    color: #7a3a5a;
}
QLabel:disabled, QCheckBox:disabled {
    color: #7c606f;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #ffa6c9;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #ff85b5;
}
QCheckBox::indicator:disabled {
    border-color: #7c606f;
    background: #ffe3ee;
}
QPushButton, QToolButton {
    color: #5a0f33;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd6e8, stop:1 #ffb3d1);
    border: 2px solid #ff85b5;
    border-radius: 12px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #c2185b;
}
QPushButton:focus, QToolButton:focus {
    border-color: #c2185b;
}
QPushButton:hover, QToolButton:hover {
    color: #5a0f33;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe6f1, stop:1 #ffc6dd);
}
QPushButton:pressed, QToolButton:pressed {
    color: #5a0f33;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff9cc4, stop:1 #ffc6dd);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #815b6c;
    background: #ffe3ee;
    border-color: #7c606f;
}
QComboBox {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #c2185b;
}
QComboBox:disabled {
    color: #7c6371;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #ffa6c9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd6e8, stop:1 #ffb3d1);
}
QComboBox::down-arrow {
    image: url(:/she/cute_pink/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
    selection-color: #3a0620;
    selection-background-color: #ff85b5;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
    selection-color: #3a0620;
    selection-background-color: #ff85b5;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #c2185b;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #7c6371;
}
QAbstractItemView {
    color: #4a1030;
    background: #ffffff;
    alternate-background-color: #f8f5f7;
    selection-color: #3a0620;
    selection-background-color: #ff85b5;
}
QHeaderView::section {
    color: #5a0f33;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd6e8, stop:1 #ffb3d1);
    border: 1px solid #ff85b5;
    padding: 0px 4px;
}
QGroupBox {
    color: #c2185b;
    background: #fffafc;
    border: 1px solid #ffb3d1;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #c2185b;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #ffd6e8;
    border: 1px solid #ffd6e8;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #ff85b5;
    border: 1px solid #ffd6e8;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #ffd6e8;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ffd6e8);
    border: 1px solid #ff6fa8;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #f0c9da);
}
QSlider::handle:horizontal:focus {
    border-color: #c2185b;
}
QScrollBar:vertical {
    background: #fff0f6;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #fff0f6;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffc6dd, stop:1 #ff9cc4);
    border: 1px solid #ff85b5;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffc6dd, stop:1 #ff9cc4);
    border: 1px solid #ff85b5;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ebb6cb, stop:1 #ffabcd);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ebb6cb, stop:1 #ffabcd);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd6e8, stop:1 #ffb3d1);
    border: 1px solid #ff85b5;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd6e8, stop:1 #ffb3d1);
    border: 1px solid #ff85b5;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/cute_pink/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/cute_pink/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/cute_pink/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/cute_pink/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #4a1030;
    background: #ff85b5;
}
QMenu {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
}
QMenu::item:selected {
    color: #3a0620;
    background: #ff85b5;
}
QMenu::item:disabled {
    color: #846978;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #ffa6c9;
}
QToolTip {
    color: #4a1030;
    background: #ffffff;
    border: 1px solid #ffa6c9;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002W\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\330g\235\303@\010\343\2220\000\342\002|\212\022\200\370"
    "=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000\321c\177"
    "-\203|\371^\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\330g\235\303@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210\377"
    "#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000j\335\177-!\372d"
    "\307\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015IH"
    "DR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDATx"
    "\332c\330g\235\303@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207\342\004"
    "b\024\201\260\002E&\021t\023Q\276\303\211\001!R\177-4\267gb\000\000\000\000IEND\256B`\202"
    "\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011"
    "\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\330g\235\303@\0103\220\253H\201"
    "\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337\243)z\017\025\207"
    "+*\000\342\006,\270\200\"\337a`\000\207\330\177-3\366J\202\000\000\000\000IEND\256B`\202"
    "\000\003\000\000y\345\000s\000h\000e\000\011\012\266\275\313\000c\000u\000t\000e\000_\000"
    "p\000i\000n\000k\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006"
    "\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000"
    "h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014"
    "\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000:\000"
    "\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000h\000\000\000"
    "\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000\000$\000\000\000\000\000"
    "\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000P\000\000\000\000\000\001"
    "\000\000\000\346\000\000\000\000\000\000\000\000";

// 27: QQ游戏
constexpr char Skin27[] =
    R"SHE(.SHE
name QQ游戏
palette
Window #0288d1
WindowText #031829
Base #ffffff
AlternateBase #f5f6f7
Text #04223a
Button #ffb300
ButtonText #3a2300
BrightText #ffffff
Light #ffe199
Midlight #ffca4c
Mid #bf8600
Dark #805a00
Shadow #332400
Highlight #ffb300
HighlightedText #3a2300
ToolTipBase #ffffff
ToolTipText #04223a
PlaceholderText #637482
Link #031829
LinkVisited #031829
Disabled:WindowText #091922
Disabled:Text #63717d
Disabled:ButtonText #394334
sheet
/* QQ游戏 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #031829;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4fc3f7, stop:1 #0288d1);
}
QLabel, QCheckBox {
    color: #031829;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #031829;
}
QWidget#主窗口 QLabel#标签2 {
    color: #031829;
}
QLabel:disabled, QCheckBox:disabled {
    color: #091922;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #0277bd;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #ffb300;
}
QCheckBox::indicator:disabled {
    border-color: #091922;
    background: #84bead;
}
QPushButton, QToolButton {
    color: #3a2300;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
    border: 2px solid #b36b00;
    border-radius: 10px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #04223a;
}
QPushButton:focus, QToolButton:focus {
    border-color: #04223a;
}
QPushButton:hover, QToolButton:hover {
    color: #3a2300;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff08a, stop:1 #ffc933);
}
QPushButton:pressed, QToolButton:pressed {
    color: #3a2300;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f59f00, stop:1 #ffd24d);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #394334;
    background: #84bead;
    border-color: #091922;
}
QComboBox {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #04223a;
}
QComboBox:disabled {
    color: #63717d;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #0277bd;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
}
QComboBox::down-arrow {
    image: url(:/she/qq_game/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
    selection-color: #3a2300;
    selection-background-color: #ffb300;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
    selection-color: #3a2300;
    selection-background-color: #ffb300;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #04223a;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #63717d;
}
QAbstractItemView {
    color: #04223a;
    background: #ffffff;
    alternate-background-color: #f5f6f7;
    selection-color: #3a2300;
    selection-background-color: #ffb300;
}
QHeaderView::section {
    color: #3a2300;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
    border: 1px solid #b36b00;
    padding: 0px 4px;
}
QGroupBox {
    color: #031829;
    background: #b3e5fc;
    border: 2px solid #ffffff;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #031829;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #01579b;
    border: 1px solid #01579b;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #ffb300;
    border: 1px solid #01579b;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #01579b;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ffe066);
    border: 1px solid #b36b00;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #f0d360);
}
QSlider::handle:horizontal:focus {
    border-color: #04223a;
}
QScrollBar:vertical {
    background: #80c4e8;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #80c4e8;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffe066, stop:1 #ffb300);
    border: 1px solid #b36b00;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
    border: 1px solid #b36b00;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ebce5e, stop:1 #eba500);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ebce5e, stop:1 #eba500);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
    border: 1px solid #b36b00;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe066, stop:1 #ffb300);
    border: 1px solid #b36b00;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/qq_game/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/qq_game/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/qq_game/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/qq_game/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #04223a;
    background: #ffb300;
}
QMenu {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
}
QMenu::item:selected {
    color: #3a2300;
    background: #ffb300;
}
QMenu::item:disabled {
    color: #63717d;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #0277bd;
}
QToolTip {
    color: #04223a;
    background: #ffffff;
    border: 1px solid #0277bd;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002S\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c`\014\237\315@\010\343\2220\000\342\002|\212\022\200\370"
    "=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000\375\221["
    "\033\244\3528|\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c`\014\237\315@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210"
    "\377#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000\227\013[\033"
    "\202v\350\315\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "0IDATx\332c`\014\237\315@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207"
    "\342\004b\024\201\260\002E&\021t\023Q\276\303\211\001M\200[\033z\314p%\000\000\000\000IE"
    "ND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c`\014\237\315@\010"
    "3\220\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337\243"
    ")z\017\025\207+*\000\342\006,\270\200\"\337a`\000\264\006[\033\010\373\016\005\000\000\000"
    "\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\007\010u\330\325\000q\000q\000"
    "_\000g\000a\000m\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010"
    "\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000"
    "g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000"
    "\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000"
    "6\000\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000d\000\000"
    "\000\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000\000 \000\000\000\000"
    "\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000L\000\000\000\000\000"
    "\001\000\000\000\346\000\000\000\000\000\000\000\000";

// 28: 皇家晶蓝
constexpr char Skin28[] =
    R"SHE(.SHE
name 皇家晶蓝
palette
Window #0a1847
WindowText #f3f0e0
Base #fdfaf0
AlternateBase #f3f1e9
Text #0a1847
Button #2a46ab
ButtonText #ffe9a6
BrightText #ffffff
Light #aab5dd
Midlight #6a7ec4
Mid #203480
Dark #152356
Shadow #080e22
Highlight #1a2f80
HighlightedText #ffe9a6
ToolTipBase #fdfaf0
ToolTipText #0a1847
PlaceholderText #666c84
Link #806c2f
LinkVisited #806c2f
Disabled:WindowText #a0a6b9
Disabled:Text #656b7d
Disabled:ButtonText #c4c4c7
sheet
/* 皇家晶蓝 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #f3f0e0;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #14286e, stop:0.5 #0a1847, stop:1 #1a3285);
}
QLabel, QCheckBox {
    color: #f3f0e0;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #ffd75e;
}
QWidget#主窗口 QLabel#标签2 {
    color: #d8d2b8;
}
QLabel:disabled, QCheckBox:disabled {
    color: #a0a6b9;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #d4af37;
    border-radius: 4px;
    background: #fdfaf0;
}
QCheckBox::indicator:checked {
    background: #d4af37;
}
QCheckBox::indicator:disabled {
    border-color: #a0a6b9;
    background: #1b3180;
}
QPushButton, QToolButton {
    color: #ffe9a6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 2px solid #d4af37;
    border-radius: 5px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #ffd75e;
}
QPushButton:focus, QToolButton:focus {
    border-color: #ffd75e;
}
QPushButton:hover, QToolButton:hover {
    color: #fff6db;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f6ac5, stop:0.49 #3857be, stop:0.5 #3050bb, stop:1 #22399a);
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffe9a6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #101e55, stop:1 #24389a);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #a4a4a9;
    background: #1b3180;
    border-color: #a0a6b9;
}
QComboBox {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #ffd75e;
}
QComboBox:disabled {
    color: #656b7d;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #d4af37;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
}
QComboBox::down-arrow {
    image: url(:/she/royal_blue/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
    selection-color: #ffe9a6;
    selection-background-color: #1a2f80;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
    selection-color: #ffe9a6;
    selection-background-color: #1a2f80;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #ffd75e;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #656b7d;
}
QAbstractItemView {
    color: #0a1847;
    background: #fdfaf0;
    alternate-background-color: #f3f1e9;
    selection-color: #ffe9a6;
    selection-background-color: #1a2f80;
}
QHeaderView::section {
    color: #ffe9a6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 1px solid #d4af37;
    padding: 0px 4px;
}
QGroupBox {
    color: #ffd75e;
    background: #101f5a;
    border: 1px solid #d4af37;
    border-radius: 5px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #ffd75e;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #050d2b;
    border: 1px solid #050d2b;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #d4af37;
    border: 1px solid #050d2b;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #050d2b;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3c4, stop:1 #d4af37);
    border: 1px solid #7a5c00;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0e4b8, stop:1 #ddbf5f);
}
QSlider::handle:horizontal:focus {
    border-color: #ffd75e;
}
QScrollBar:vertical {
    background: #8c96ba;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #8c96ba;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 1px solid #d4af37;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 1px solid #d4af37;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #657ac3, stop:0.33 #5168ba, stop:0.67 #4a62b8, stop:1 #3c4e93);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #657ac3, stop:0.33 #5168ba, stop:0.67 #4a62b8, stop:1 #3c4e93);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 1px solid #d4af37;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a62b8, stop:0.49 #324dae, stop:0.5 #2a46ab, stop:1 #1a2f80);
    border: 1px solid #d4af37;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/royal_blue/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/royal_blue/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/royal_blue/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/royal_blue/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0a1847;
    background: #d4af37;
}
QMenu {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
}
QMenu::item:selected {
    color: #ffe9a6;
    background: #1a2f80;
}
QMenu::item:disabled {
    color: #6b7184;
    background: #fdfaf0;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #d4af37;
}
QToolTip {
    color: #0a1847;
    background: #fdfaf0;
    border: 1px solid #d4af37;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002Z\000\000\000\024\000\000\001\336\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\370\177=\216\201\020\306%a\000\304\005\370\024%\000\361"
    "{ n\300\245\010\244\340?\024cU\244\200\244\340?E&\021\355&\242}\207\201\001\246\300\300\254"
    "\215]\364I\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\370\177=\216\201\020f EQ\001\0207`\301\005\310\212\014\200\370=\020\377G\302"
    "\357\241\342(\326%\240)J\300\345\246\004t\005\270\034\256@\221\357\360b\000@:\300\254\223"
    "\333\210+\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0001IDA"
    "Tx\332c\370\177=\216\201\020F\346\024\000\261\001!E\015@\374\036\210\023\010)\372\017\305"
    "\011\304(\002a\005\212L\"\350&\242|\207\023\003\000\366\240\300\254\327|t\030\000\000\000"
    "\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011"
    "\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\370\177=\216"
    "\201\020f W\221\002!E\011@\374\037JcU\004S\360\037]!L\201\001\020\277GS\364\036*\016WT\000"
    "\304\015Xp\001E\276\303\300\000]5\300\254[P\252\302\000\000\000\000IEND\256B`\202\000\003"
    "\000\000y\345\000s\000h\000e\000\012\010*\276U\000r\000o\000y\000a\000l\000_\000b\000l\000"
    "u\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000"
    "d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000"
    ".\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002"
    "\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002"
    "\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000<\000\000\000"
    "\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000j\000\000\000\000\000"
    "\001\000\000\001T\000\000\000\000\000\000\000\000\000\000\000&\000\000\000\000\000\001\000"
    "\000\000\000\000\000\000\000\000\000\000\000\000\000\000R\000\000\000\000\000\001\000\000"
    "\000\346\000\000\000\000\000\000\000\000";

// 29: 简洁褐绿
constexpr char Skin29[] =
    R"SHE(.SHE
name 简洁褐绿
palette
Window #efeadf
WindowText #2c2418
Base #fbf9f4
AlternateBase #f3f0eb
Text #2c2418
Button #6b7f3a
ButtonText #000000
BrightText #ffffff
Light #c4ccb0
Midlight #97a575
Mid #505f2c
Dark #36401d
Shadow #15190c
Highlight #7a5c3a
HighlightedText #ffffff
ToolTipBase #fbf9f4
ToolTipText #2c2418
PlaceholderText #726d65
Link #3d5a1e
LinkVisited #3d5a1e
Disabled:WindowText #6a645b
Disabled:Text #6e6a62
Disabled:ButtonText #040404
sheet
/* 简洁褐绿 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #2c2418;
    background: #efeadf;
}
QLabel, QCheckBox {
    color: #2c2418;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #3d5a1e;
}
QWidget#主窗口 QLabel#标签2 {
    color: #4d4333;
}
QLabel:disabled, QCheckBox:disabled {
    color: #6a645b;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #9a8a6a;
    border-radius: 2px;
    background: #fbf9f4;
}
QCheckBox::indicator:checked {
    background: #7a5c3a;
}
QCheckBox::indicator:disabled {
    border-color: #6a645b;
    background: #c7caae;
}
QPushButton, QToolButton {
    color: #000000;
    background: #6b7f3a;
    border: 1px solid #4d5c28;
    border-radius: 2px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #3d5a1e;
}
QPushButton:focus, QToolButton:focus {
    border-color: #3d5a1e;
}
QPushButton:hover, QToolButton:hover {
    color: #1a1a1a;
    background: #7c9244;
}
QPushButton:pressed, QToolButton:pressed {
    color: #ffffff;
    background: #556630;
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #505146;
    background: #c7caae;
    border-color: #6a645b;
}
QComboBox {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
    border-radius: 2px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #3d5a1e;
}
QComboBox:disabled {
    color: #6e6a62;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #9a8a6a;
    background: #6b7f3a;
}
QComboBox::down-arrow {
    image: url(:/she/brown_green/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
    selection-color: #ffffff;
    selection-background-color: #7a5c3a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
    selection-color: #ffffff;
    selection-background-color: #7a5c3a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #3d5a1e;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6e6a62;
}
QAbstractItemView {
    color: #2c2418;
    background: #fbf9f4;
    alternate-background-color: #f3f0eb;
    selection-color: #ffffff;
    selection-background-color: #7a5c3a;
}
QHeaderView::section {
    color: #000000;
    background: #6b7f3a;
    border: 1px solid #4d5c28;
    padding: 0px 4px;
}
QGroupBox {
    color: #5a4426;
    background: #f3efe6;
    border: 1px solid #b5a684;
    border-radius: 2px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #5a4426;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #9a8a6a;
    border: 1px solid #9a8a6a;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #7a5c3a;
    border: 1px solid #9a8a6a;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #9a8a6a;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: #7a5c3a;
    border: 1px solid #4d3a22;
    border-radius: 2px;
}
QSlider::handle:horizontal:hover {
    background: #957d61;
}
QSlider::handle:horizontal:focus {
    border-color: #3d5a1e;
}
QScrollBar:vertical {
    background: #f5f2ea;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f5f2ea;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: #6b7f3a;
    border: 1px solid #4d5c28;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: #6b7f3a;
    border: 1px solid #4d5c28;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: #819258;
}
QScrollBar::handle:horizontal:hover {
    background: #819258;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: #6b7f3a;
    border: 1px solid #4d5c28;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: #6b7f3a;
    border: 1px solid #4d5c28;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/brown_green/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/brown_green/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/brown_green/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/brown_green/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
    border-radius: 2px;
    text-align: center;
}
QProgressBar::chunk {
    color: #2c2418;
    background: #a18b72;
}
QMenu {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
}
QMenu::item:selected {
    color: #ffffff;
    background: #7a5c3a;
}
QMenu::item:disabled {
    color: #747069;
    background: #fbf9f4;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #9a8a6a;
}
QToolTip {
    color: #2c2418;
    background: #fbf9f4;
    border: 1px solid #9a8a6a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002[\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\260\322\221b \204qI\030\000q\001>E\011@\374\036\210\033"
    "p)\002)\370\017\305X\025) )\370O\221ID\273\211h\337a`\000z}6\270R\350[\005\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\260\322\221b \204"
    "\031HQT\000\304\015Xp\001\262\"\003 ~\017\304\377\221\360{\2508\212u\011h\212\022p\271)\001"
    "]\001.\207+P\344;\274\030\000\023\3676\270\325\312\227\304\000\000\000\000IEND\256B`\202"
    "\000\000\000i\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011"
    "\010\006\000\000\000\340\221\006\020\000\000\0000IDATx\332c\260\322\221b \204\2219\005@l"
    "@HQ\003\020\277\007\342\004B\212\376Cq\0021\212@X\201\"\223\010\272\211(\337\341\304\000"
    "\312]6\270q[\274\237\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000"
    "\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000"
    "\000\0009IDATx\332c\260\322\221b \204\031\310U\244@HQ\002\020\377\207\322X\025\301\024\374"
    "GW\010S`\000\304\357\321\024\275\207\212\303\025\025\000q\003\026\\@\221\35700\0000\3626"
    "\270\224W\354z\000\000\000\000IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\013"
    "\004\215\246~\000b\000r\000o\000w\000n\000_\000g\000r\000e\000e\000n\000\010\013\327Y\007"
    "\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p"
    "\000n\000g\000\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007"
    "\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000"
    "\001\000\000\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000"
    "\002\000\000\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000"
    "\003\000\000\000\000\000\000\000\000\000\000\000>\000\000\000\000\000\001\000\000\000p\000"
    "\000\000\000\000\000\000\000\000\000\000l\000\000\000\000\000\001\000\000\001S\000\000\000"
    "\000\000\000\000\000\000\000\000(\000\000\000\000\000\001\000\000\000\000\000\000\000\000"
    "\000\000\000\000\000\000\000T\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000"
    "\000\000\000";

// 30: 古典希望
constexpr char Skin30[] =
    R"SHE(.SHE
name 古典希望
palette
Window #e6dab8
WindowText #1f2a22
Base #fffcf2
AlternateBase #f6f4ea
Text #1f2a22
Button #1d4a3e
ButtonText #f6e7b8
BrightText #ffffff
Light #a5b7b2
Midlight #618078
Mid #16382e
Dark #0e251f
Shadow #060f0c
Highlight #8a6a2a
HighlightedText #ffffff
ToolTipBase #fffcf2
ToolTipText #1f2a22
PlaceholderText #6d7169
Link #0f5a4a
LinkVisited #0f5a4a
Disabled:WindowText #595c53
Disabled:Text #6a6d66
Disabled:ButtonText #b7b7b2
sheet
/* 古典希望 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #1f2a22;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5efdc, stop:1 #e6dab8);
}
QLabel, QCheckBox {
    color: #1f2a22;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0f5a4a;
}
QWidget#主窗口 QLabel#标签2 {
    color: #404a3e;
}
QLabel:disabled, QCheckBox:disabled {
    color: #595c53;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #a88a4a;
    border-radius: 4px;
    background: #fffcf2;
}
QCheckBox::indicator:checked {
    background: #2f6b5a;
}
QCheckBox::indicator:disabled {
    border-color: #595c53;
    background: #b4bead;
}
QPushButton, QToolButton {
    color: #f6e7b8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 2px solid #8a6a2a;
    border-radius: 7px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #0f5a4a;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0f5a4a;
}
QPushButton:hover, QToolButton:hover {
    color: #fffefb;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b806c, stop:1 #255a4b);
}
QPushButton:pressed, QToolButton:pressed {
    color: #f6e7b8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #143a30, stop:1 #255a4b);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #4b4a3e;
    background: #b4bead;
    border-color: #595c53;
}
QComboBox {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0f5a4a;
}
QComboBox:disabled {
    color: #6a6d66;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #a88a4a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
}
QComboBox::down-arrow {
    image: url(:/she/classical_hope/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
    selection-color: #ffffff;
    selection-background-color: #8a6a2a;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
    selection-color: #ffffff;
    selection-background-color: #8a6a2a;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0f5a4a;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #6a6d66;
}
QAbstractItemView {
    color: #1f2a22;
    background: #fffcf2;
    alternate-background-color: #f6f4ea;
    selection-color: #ffffff;
    selection-background-color: #8a6a2a;
}
QHeaderView::section {
    color: #f6e7b8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 1px solid #8a6a2a;
    padding: 0px 4px;
}
QGroupBox {
    color: #0f5a4a;
    background: #f8f4e4;
    border: 3px ridge #a88a4a;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0f5a4a;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #6b5a30;
    border: 1px solid #6b5a30;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #2f6b5a;
    border: 1px solid #6b5a30;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #6b5a30;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6e7b8, stop:1 #c9a55a);
    border: 1px solid #6b5420;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e7d9ad, stop:1 #d4b77b);
}
QSlider::handle:horizontal:focus {
    border-color: #0f5a4a;
}
QScrollBar:vertical {
    background: #f2ebd5;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f2ebd5;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 1px solid #8a6a2a;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 1px solid #8a6a2a;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4e8173, stop:1 #3f655b);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4e8173, stop:1 #3f655b);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 1px solid #8a6a2a;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6b5a, stop:1 #1d4a3e);
    border: 1px solid #8a6a2a;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/classical_hope/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/classical_hope/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/classical_hope/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/classical_hope/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #1f2a22;
    background: #789e8f;
}
QMenu {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
}
QMenu::item:selected {
    color: #ffffff;
    background: #8a6a2a;
}
QMenu::item:disabled {
    color: #70746d;
    background: #fffcf2;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #a88a4a;
}
QToolTip {
    color: #1f2a22;
    background: #fffcf2;
    border: 1px solid #a88a4a;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002c\000\000\000\024\000\000\001\337\000\000\000m\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0004IDATx\332c8\262{\031\003!\214K\302\000\210\013\360)J\000\342\367"
    "@\334\200K\021H\301\177(\306\252H\001I\301\177\212L\"\332MD\373\016\003\003\000d\207\273"
    "\355\230\227Y\373\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c8\262{\031\003!\314@\212\242\002 n\300\202\013\220\025\031\000\361{ \376\217"
    "\204\337C\305Q\254K@S\224\200\313M\011\350\012p9\\\201\"\337\341\305\000\375\362\273\355"
    "\213D\0171\000\000\000\000IEND\256B`\202\000\000\000j\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "1IDATx\332c8\262{\031\003!\214\314)\000b\003B\212\032\200\370=\020'\020R\364\037\212\023"
    "\210Q\004\302\012\024\231D\320MD\371\016'\006\000\264g\273\3550'\236Q\000\000\000\000IEN"
    "D\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000"
    "\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c8\262{\031\003!\314@\256"
    "\"\005B\212\022\200\370?\224\306\252\010\246\340?\272B\230\002\003 ~\217\246\350=T\034\256"
    "\250\000\210\033\260\340\002\212|\207\201\001\032\374\273\355\011;\216\226\000\000\000\000"
    "IEND\256B`\202\000\003\000\000y\345\000s\000h\000e\000\016\0050\323\305\000c\000l\000a\000"
    "s\000s\000i\000c\000a\000l\000_\000h\000o\000p\000e\000\010\013\327Y\007\000l\000e\000f\000"
    "t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015"
    "\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000"
    ".\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000\000\000"
    "\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000\000\000"
    "\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000\000\000"
    "\000\000\000\000\000\000\000D\000\000\000\000\000\001\000\000\000q\000\000\000\000\000\000"
    "\000\000\000\000\000r\000\000\000\000\000\001\000\000\001U\000\000\000\000\000\000\000\000"
    "\000\000\000.\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000Z\000\000\000\000\000\001\000\000\000\347\000\000\000\000\000\000\000\000";

// 31: 可爱经典蓝
constexpr char Skin31[] =
    R"SHE(.SHE
name 可爱经典蓝
palette
Window #d6eeff
WindowText #0d2f4f
Base #ffffff
AlternateBase #f5f7f8
Text #0d2f4f
Button #cfeaff
ButtonText #0a3a66
BrightText #ffffff
Light #ecf7ff
Midlight #ddf0ff
Mid #9bb0bf
Dark #687580
Shadow #292f33
Highlight #5fb0f5
HighlightedText #04223d
ToolTipBase #ffffff
ToolTipText #0d2f4f
PlaceholderText #637586
Link #0b5cab
LinkVisited #0b5cab
Disabled:WindowText #576876
Disabled:Text #62717e
Disabled:ButtonText #516577
sheet
/* 可爱经典蓝 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #0d2f4f;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3faff, stop:1 #d6eeff);
}
QLabel, QCheckBox {
    color: #0d2f4f;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #0b5cab;
}
QWidget#主窗口 QLabel#标签2 {
    color: #305472;
}
QLabel:disabled, QCheckBox:disabled {
    color: #576876;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #8ccaf9;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #5fb0f5;
}
QCheckBox::indicator:disabled {
    border-color: #576876;
    background: #e8f5ff;
}
QPushButton, QToolButton {
    color: #0a3a66;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #cfeaff, stop:1 #a9d8ff);
    border: 2px solid #5fb0f5;
    border-radius: 13px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #0b5cab;
}
QPushButton:focus, QToolButton:focus {
    border-color: #0b5cab;
}
QPushButton:hover, QToolButton:hover {
    color: #0a3a66;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #def1ff, stop:1 #bfe2ff);
}
QPushButton:pressed, QToolButton:pressed {
    color: #0a3a66;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #93cbf7, stop:1 #c7e6ff);
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #556a7d;
    background: #e8f5ff;
    border-color: #576876;
}
QComboBox {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #0b5cab;
}
QComboBox:disabled {
    color: #62717e;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #8ccaf9;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #cfeaff, stop:1 #a9d8ff);
}
QComboBox::down-arrow {
    image: url(:/she/cute_blue/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
    selection-color: #04223d;
    selection-background-color: #5fb0f5;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
    selection-color: #04223d;
    selection-background-color: #5fb0f5;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #0b5cab;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #62717e;
}
QAbstractItemView {
    color: #0d2f4f;
    background: #ffffff;
    alternate-background-color: #f5f7f8;
    selection-color: #04223d;
    selection-background-color: #5fb0f5;
}
QHeaderView::section {
    color: #0a3a66;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #cfeaff, stop:1 #a9d8ff);
    border: 1px solid #5fb0f5;
    padding: 0px 4px;
}
QGroupBox {
    color: #0b5cab;
    background: #f8fcff;
    border: 1px solid #a9d8ff;
    border-radius: 6px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0b5cab;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #cfeaff;
    border: 1px solid #cfeaff;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #5fb0f5;
    border: 1px solid #cfeaff;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #cfeaff;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #bfe2ff);
    border: 1px solid #3a97e6;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, stop:1 #b4d4f0);
}
QSlider::handle:horizontal:focus {
    border-color: #0b5cab;
}
QScrollBar:vertical {
    background: #eef8ff;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #eef8ff;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #bfe2ff, stop:1 #93cbf7);
    border: 1px solid #5fb0f5;
    border-radius: 3px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #bfe2ff, stop:1 #93cbf7);
    border: 1px solid #5fb0f5;
    border-radius: 3px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #b0d0eb, stop:1 #87bbe3);
}
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b0d0eb, stop:1 #87bbe3);
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #cfeaff, stop:1 #a9d8ff);
    border: 1px solid #5fb0f5;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #cfeaff, stop:1 #a9d8ff);
    border: 1px solid #5fb0f5;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/cute_blue/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/cute_blue/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/cute_blue/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/cute_blue/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #0d2f4f;
    background: #5fb0f5;
}
QMenu {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
}
QMenu::item:selected {
    color: #04223d;
    background: #5fb0f5;
}
QMenu::item:disabled {
    color: #62717e;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #8ccaf9;
}
QToolTip {
    color: #0d2f4f;
    background: #ffffff;
    border: 1px solid #8ccaf9;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002W\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c\320\252<\310@\010\343\2220\000\342\002|\212\022\200\370"
    "=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000R\323~\334"
    "\024x\366\370\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000"
    "\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\000"
    "9IDATx\332c\320\252<\310@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210\377"
    "#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000\354>~\334\340\023"
    "\017~\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015I"
    "HDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDAT"
    "x\332c\320\252<\310@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207\342"
    "\004b\024\201\260\002E&\021t\023Q\276\303\211\001\242\263~\334IyD\301\000\000\000\000IEN"
    "D\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000"
    "\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c\320\252<\310@\0103\220"
    "\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337\243)z\017"
    "\025\207+*\000\342\006,\270\200\"\337a`\000\011H~\334a\034\337\335\000\000\000\000IEND\256"
    "B`\202\000\003\000\000y\345\000s\000h\000e\000\011\012\265F5\000c\000u\000t\000e\000_\000"
    "b\000l\000u\000e\000\010\013\327Y\007\000l\000e\000f\000t\000.\000p\000n\000g\000\010\006"
    "\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000\011\015\367\246\247\000r\000i\000g\000"
    "h\000t\000.\000p\000n\000g\000\006\007\303WG\000u\000p\000.\000p\000n\000g\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000\000"
    "\000\002\000\000\000\001\000\000\000\002\000\000\000\000\000\000\000\000\000\000\000\014"
    "\000\002\000\000\000\004\000\000\000\003\000\000\000\000\000\000\000\000\000\000\000:\000"
    "\000\000\000\000\001\000\000\000p\000\000\000\000\000\000\000\000\000\000\000h\000\000\000"
    "\000\000\001\000\000\001S\000\000\000\000\000\000\000\000\000\000\000$\000\000\000\000\000"
    "\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000P\000\000\000\000\000\001"
    "\000\000\000\346\000\000\000\000\000\000\000\000";

// 32: 清爽白蓝
constexpr char Skin32[] =
    R"SHE(.SHE
name 清爽白蓝
palette
Window #fbfdff
WindowText #1a2b3c
Base #ffffff
AlternateBase #f6f7f7
Text #1a2b3c
Button #eaf4ff
ButtonText #0b4a8a
BrightText #ffffff
Light #f7fbff
Midlight #f0f7ff
Mid #b0b7bf
Dark #757a80
Shadow #2f3133
Highlight #cce5ff
HighlightedText #0b2a4a
ToolTipBase #ffffff
ToolTipText #1a2b3c
PlaceholderText #6a737c
Link #006fd6
LinkVisited #006fd6
Disabled:WindowText #666e76
Disabled:Text #676e76
Disabled:ButtonText #566b82
sheet
/* 清爽白蓝 */
QWidget#主窗口, QWidget#设置窗口, QDialog {
    color: #1a2b3c;
    background: #fbfdff;
}
QLabel, QCheckBox {
    color: #1a2b3c;
    background: transparent;
}
QWidget#主窗口 QLabel#标签1 {
    color: #006fd6;
}
QWidget#主窗口 QLabel#标签2 {
    color: #44586c;
}
QLabel:disabled, QCheckBox:disabled {
    color: #666e76;
}
QCheckBox {
    spacing: 4px;
}
QCheckBox::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #b8d8f5;
    border-radius: 4px;
    background: #ffffff;
}
QCheckBox::indicator:checked {
    background: #3d9bf0;
}
QCheckBox::indicator:disabled {
    border-color: #666e76;
    background: #f6faff;
}
QPushButton, QToolButton {
    color: #0b4a8a;
    background: #eaf4ff;
    border: 1px solid #9cc9f2;
    border-radius: 4px;
    padding: 0px 2px;
}
QPushButton:default {
    border-color: #006fd6;
}
QPushButton:focus, QToolButton:focus {
    border-color: #006fd6;
}
QPushButton:hover, QToolButton:hover {
    color: #0b4a8a;
    background: #d8ebff;
}
QPushButton:pressed, QToolButton:pressed {
    color: #0b4a8a;
    background: #c2e0ff;
    border-style: solid;
}
QPushButton:disabled, QToolButton:disabled {
    color: #5a7189;
    background: #f6faff;
    border-color: #666e76;
}
QComboBox {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
    border-radius: 4px;
    padding: 0px 4px;
}
QComboBox:hover, QComboBox:focus {
    border-color: #006fd6;
}
QComboBox:disabled {
    color: #676e76;
}
QComboBox::drop-down {
    subcontrol-origin: border;
    subcontrol-position: center right;
    width: 16px;
    border-left: 1px solid #b8d8f5;
    background: #eaf4ff;
}
QComboBox::down-arrow {
    image: url(:/she/fresh_white_blue/down.png);
    width: 9px;
    height: 9px;
}
QComboBox QAbstractItemView {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
    selection-color: #0b2a4a;
    selection-background-color: #cce5ff;
    outline: 0px;
}
QPlainTextEdit, QTextEdit, QLineEdit {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
    selection-color: #0b2a4a;
    selection-background-color: #cce5ff;
}
QPlainTextEdit:focus, QTextEdit:focus, QLineEdit:focus {
    border-color: #006fd6;
}
QPlainTextEdit:disabled, QTextEdit:disabled, QLineEdit:disabled {
    color: #676e76;
}
QAbstractItemView {
    color: #1a2b3c;
    background: #ffffff;
    alternate-background-color: #f6f7f7;
    selection-color: #0b2a4a;
    selection-background-color: #cce5ff;
}
QHeaderView::section {
    color: #0b4a8a;
    background: #eaf4ff;
    border: 1px solid #9cc9f2;
    padding: 0px 4px;
}
QGroupBox {
    color: #0b4a8a;
    background: transparent;
    border: 1px solid #cfe3f7;
    border-radius: 4px;
    margin-top: 7px;
}
QGroupBox::title {
    color: #0b4a8a;
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 3px;
}
QSlider::groove:horizontal {
    height: 5px;
    background: #d8ebff;
    border: 1px solid #d8ebff;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #3d9bf0;
    border: 1px solid #d8ebff;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #d8ebff;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 11px;
    margin: -5px 0px;
    background: #3d9bf0;
    border: 1px solid #2a82d6;
    border-radius: 4px;
}
QSlider::handle:horizontal:hover {
    background: #64aff3;
}
QSlider::handle:horizontal:focus {
    border-color: #006fd6;
}
QScrollBar:vertical {
    background: #f3f8fd;
    width: 16px;
    margin: 16px 0px 16px 0px;
    border: none;
}
QScrollBar:horizontal {
    background: #f3f8fd;
    height: 16px;
    margin: 0px 16px 0px 16px;
    border: none;
}
QScrollBar::handle:vertical {
    background: #b8d8f5;
    border: 1px solid #9cc9f2;
    border-radius: 0px;
    min-height: 24px;
    margin: 1px;
}
QScrollBar::handle:horizontal {
    background: #b8d8f5;
    border: 1px solid #9cc9f2;
    border-radius: 0px;
    min-width: 24px;
    margin: 1px;
}
QScrollBar::handle:vertical:hover {
    background: #a9c7e1;
}
QScrollBar::handle:horizontal:hover {
    background: #a9c7e1;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 16px;
    subcontrol-origin: margin;
    background: #eaf4ff;
    border: 1px solid #9cc9f2;
}
QScrollBar::add-line:vertical {
    subcontrol-position: bottom;
}
QScrollBar::sub-line:vertical {
    subcontrol-position: top;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 16px;
    subcontrol-origin: margin;
    background: #eaf4ff;
    border: 1px solid #9cc9f2;
}
QScrollBar::add-line:horizontal {
    subcontrol-position: right;
}
QScrollBar::sub-line:horizontal {
    subcontrol-position: left;
}
QScrollBar::up-arrow:vertical {
    image: url(:/she/fresh_white_blue/up.png);
    width: 9px;
    height: 9px;
}
QScrollBar::down-arrow:vertical {
    image: url(:/she/fresh_white_blue/down.png);
    width: 9px;
    height: 9px;
}
QScrollBar::left-arrow:horizontal {
    image: url(:/she/fresh_white_blue/left.png);
    width: 9px;
    height: 9px;
}
QScrollBar::right-arrow:horizontal {
    image: url(:/she/fresh_white_blue/right.png);
    width: 9px;
    height: 9px;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QProgressBar {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
    border-radius: 4px;
    text-align: center;
}
QProgressBar::chunk {
    color: #1a2b3c;
    background: #3d9bf0;
}
QMenu {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
}
QMenu::item:selected {
    color: #0b2a4a;
    background: #cce5ff;
}
QMenu::item:disabled {
    color: #6e757e;
    background: #ffffff;
}
QMenu::separator {
    height: 1px;
    margin: 3px 6px;
    background: #b8d8f5;
}
QToolTip {
    color: #1a2b3c;
    background: #ffffff;
    border: 1px solid #b8d8f5;
}
)SHE"
    "\000"
    "qres\000\000\000\002\000\000\002e\000\000\000\024\000\000\001\335\000\000\000l\211PNG\015"
    "\012\032\012\000\000\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340"
    "\221\006\020\000\000\0003IDATx\332c0\357\271\301@\010\343\2220\000\342\002|\212\022\200\370"
    "=\0207\340R\004R\360\037\212\261*R@R\360\237\"\223\210v\023\321\276\303\300\000\252\177\220"
    "Co\245\241\353\000\000\000\000IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000"
    "\000\015IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000"
    "\0009IDATx\332c0\357\271\301@\0103\220\242\250\000\210\033\260\340\002dE\006@\374\036\210"
    "\377#\341\367Pq\024\353\022\320\024%\340rS\002\272\002\\\016W\240\310wx1\000C\371\220C\314"
    "\214\337W\000\000\000\000IEND\256B`\202\000\000\000i\211PNG\015\012\032\012\000\000\000\015"
    "IHDR\000\000\000\011\000\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0000IDA"
    "Tx\332c0\357\271\301@\010#s\012\200\330\200\220\242\006 ~\017\304\011\204\024\375\207\342"
    "\004b\024\201\260\002E&\021t\023Q\276\303\211\001\372_\220C\266\361r\366\000\000\000\000"
    "IEND\256B`\202\000\000\000r\211PNG\015\012\032\012\000\000\000\015IHDR\000\000\000\011\000"
    "\000\000\011\010\006\000\000\000\340\221\006\020\000\000\0009IDATx\332c0\357\271\301@\010"
    "3\220\253H\201\220\242\004 \376\017\245\261*\202)\370\217\256\020\246\300\000\210\337\243"
    ")z\017\025\207+*\000\342\006,\270\200\"\337a`\000`\364\220CF\0019\237\000\000\000\000IEN"
    "D\256B`\202\000\003\000\000y\345\000s\000h\000e\000\020\011cN\225\000f\000r\000e\000s\000"
    "h\000_\000w\000h\000i\000t\000e\000_\000b\000l\000u\000e\000\010\013\327Y\007\000l\000e\000"
    "f\000t\000.\000p\000n\000g\000\010\006\341Z'\000d\000o\000w\000n\000.\000p\000n\000g\000"
    "\011\015\367\246\247\000r\000i\000g\000h\000t\000.\000p\000n\000g\000\006\007\303WG\000u"
    "\000p\000.\000p\000n\000g\000\000\000\000\000\002\000\000\000\001\000\000\000\001\000\000"
    "\000\000\000\000\000\000\000\000\000\000\000\002\000\000\000\001\000\000\000\002\000\000"
    "\000\000\000\000\000\000\000\000\000\014\000\002\000\000\000\004\000\000\000\003\000\000"
    "\000\000\000\000\000\000\000\000\000H\000\000\000\000\000\001\000\000\000p\000\000\000\000"
    "\000\000\000\000\000\000\000v\000\000\000\000\000\001\000\000\001S\000\000\000\000\000\000"
    "\000\000\000\000\0002\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000\000"
    "\000\000\000\000^\000\000\000\000\000\001\000\000\000\346\000\000\000\000\000\000\000\000";

constexpr QByteArrayView Resource(const char *data, qsizetype size) {
    return QByteArrayView(data, size - 1);
}

} // namespace

const std::array<SkinEntry, SkinCount> &SkinCatalogue() {
    static constexpr std::array<SkinEntry, SkinCount> catalogue{{
        {u"默认皮肤", Resource(Skin00, sizeof Skin00)},
        {u"QQ2008", Resource(Skin01, sizeof Skin01)},
        {u"QQ2009宽边", Resource(Skin02, sizeof Skin02)},
        {u"QQ2009无底", Resource(Skin03, sizeof Skin03)},
        {u"非主流", Resource(Skin04, sizeof Skin04)},
        {u"木头框", Resource(Skin05, sizeof Skin05)},
        {u"酷派炫绿", Resource(Skin06, sizeof Skin06)},
        {u"QQ影音", Resource(Skin07, sizeof Skin07)},
        {u"黑色风格", Resource(Skin08, sizeof Skin08)},
        {u"MSN", Resource(Skin09, sizeof Skin09)},
        {u"Aero", Resource(Skin10, sizeof Skin10)},
        {u"华硕风格", Resource(Skin11, sizeof Skin11)},
        {u"中国风", Resource(Skin12, sizeof Skin12)},
        {u"Vista草绿", Resource(Skin13, sizeof Skin13)},
        {u"office2007", Resource(Skin14, sizeof Skin14)},
        {u"小型轿车", Resource(Skin15, sizeof Skin15)},
        {u"小城墨黑", Resource(Skin16, sizeof Skin16)},
        {u"经典回味", Resource(Skin17, sizeof Skin17)},
        {u"优雅风格", Resource(Skin18, sizeof Skin18)},
        {u"灰蓝享受", Resource(Skin19, sizeof Skin19)},
        {u"宝石酷蓝", Resource(Skin20, sizeof Skin20)},
        {u"机械灰白", Resource(Skin21, sizeof Skin21)},
        {u"家园回味", Resource(Skin22, sizeof Skin22)},
        {u"四方典蓝", Resource(Skin23, sizeof Skin23)},
        {u"Vista酷黑", Resource(Skin24, sizeof Skin24)},
        {u"另类经典", Resource(Skin25, sizeof Skin25)},
        {u"可爱粉白", Resource(Skin26, sizeof Skin26)},
        {u"QQ游戏", Resource(Skin27, sizeof Skin27)},
        {u"皇家晶蓝", Resource(Skin28, sizeof Skin28)},
        {u"简洁褐绿", Resource(Skin29, sizeof Skin29)},
        {u"古典希望", Resource(Skin30, sizeof Skin30)},
        {u"可爱经典蓝", Resource(Skin31, sizeof Skin31)},
        {u"清爽白蓝", Resource(Skin32, sizeof Skin32)},
    }};
    return catalogue;
}
