/*
 * Handlers for the read-aloud buttons and for lost sound output, all acting on the same
 * ReadingControls. OnReadClicked hands the chosen voice and the framed content to the engine and
 * swaps the buttons. OnStopClicked and OnSoundOutputFailed swap them back. The enabled 停止 button
 * is the shared sign that a reading is under way.
 */
#include "speech/ReadAloud.h"

#include "platform/MessageBoxes.h"
#include "speech/ReadingControls.h"
#include "speech/SpeechSynth.h"
#include "text/TextBackup.h"
#include "text/TextContent.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void OnReadClicked(const ReadingControls &controls, SpeechSynth &speech) {
    // Empty content gets only a prompt but still falls through to the backup below.
    if (IsContentEmpty(*controls.文本)) {
        MessageBoxes::Show(controls.window, QStringLiteral("请输入需要朗读的内容！"),
                           QStringLiteral("QVt"), MessageBoxes::OkOnly);
    } else {
        // Qt's currentIndex() is -1 when the combo box has no item selected.
        if (controls.助手->currentIndex() == -1) {
            // Without a voice nothing is read and the backup stays as it was.
            MessageBoxes::Show(controls.window, QStringLiteral("请选择朗读助手"), QString(),
                               MessageBoxes::OkOnly);
            return;
        }
        speech.SelectVoice(controls.助手->currentText());
        speech.Speak(0, OpeningSentence + ContentOf(*controls.文本) + ClosingSentence);
        controls.标签1->setText(QStringLiteral("正在朗读中……"));
        // OnSoundOutputFailed reads this enabled state to tell whether a reading is still running.
        controls.停止->setEnabled(true);
        controls.朗读->setEnabled(false);
    }
    // This runs after a reading starts and also after the empty-content prompt, so an empty text
    // is backed up too.
    SaveTextBackupInBackground(ContentOf(*controls.文本));
}

void OnStopClicked(const ReadingControls &controls, SpeechSynth &speech) {
    speech.Stop();
    controls.标签1->setText(QStringLiteral("朗读已终止！"));
    controls.朗读->setEnabled(true);
    controls.停止->setEnabled(false);
}

void OnSoundOutputFailed(const ReadingControls &controls, bool &told) {
    // The failure may come in after the user stopped the reading already.
    if (controls.停止->isEnabled()) {
        controls.标签1->setText(QStringLiteral("朗读已终止！"));
        controls.朗读->setEnabled(true);
        controls.停止->setEnabled(false);
    }
    // `told` outlives the call, so only the first failure in a run shows the box, while the
    // buttons are reset on every failure.
    if (told)
        return;
    told = true;
    MessageBoxes::Show(controls.window, NoSoundOutputText, QString(), MessageBoxes::IconWarning);
}
