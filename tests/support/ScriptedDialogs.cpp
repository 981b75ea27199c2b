// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"

namespace {

// Records every box in the script's `boxes` list, in the order shown.
class ScriptedBoxes final : public MessageBoxPresenter {
public:
    explicit ScriptedBoxes(ScriptedDialogs &script) : script_(script) {}
    bool Ask(QWidget *, const QString &question, const QString &title) override {
        script_.boxes.append({question, title, MessageBoxes::Icon::Question, true});
        // An empty queue answers Yes; otherwise the next scripted answer is used up. For example,
        // boxAnswers {false} makes the first question No and every later one Yes.
        return script_.boxAnswers.isEmpty() || script_.boxAnswers.dequeue();
    }
    void Tell(QWidget *, const QString &text, const QString &title,
              MessageBoxes::Icon icon) override {
        script_.boxes.append({text, title, icon, false});
    }

private:
    ScriptedDialogs &script_;
};

class ScriptedFileDialogs final : public FileDialogPresenter {
public:
    explicit ScriptedFileDialogs(ScriptedDialogs &script) : script_(script) {}
    // The dialog is recorded before it is answered, so cancelled dialogs appear in `dialogs` too.
    std::optional<FileDialogs::Choice> Present(QWidget *, const FileDialogUnit &unit) override {
        script_.dialogs.append(unit);
        std::optional<QString> path;
        // When fileAnswerer is set, fileAnswers is never consulted or used up.
        if (script_.fileAnswerer)
            path = script_.fileAnswerer(unit);
        else if (!script_.fileAnswers.isEmpty())
            path = script_.fileAnswers.dequeue();
        // A filter is taken for every dialog, cancelled or not. With fileAnswers {nullopt,
        // "a.wav"} and filterAnswers {2}, the cancelled first dialog uses up the 2, and "a.wav"
        // comes with filter 0.
        const int filter = script_.filterAnswers.isEmpty() ? 0 : script_.filterAnswers.dequeue();
        // No answer, or a scripted nullopt, reads as a cancelled dialog.
        if (!path)
            return std::nullopt;
        return FileDialogs::Choice(*path, filter);
    }

private:
    ScriptedDialogs &script_;
};

// Notes "open " and the address, and always reports success.
class RecordingBrowser final : public WebBrowser {
public:
    explicit RecordingBrowser(QStringList &requests) : requests_(requests) {}
    bool Open(const QUrl &address) override {
        requests_ << QStringLiteral("open ") + address.toString();
        return true;
    }

private:
    QStringList &requests_;
};

class RecordingDrive final : public CdDrive {
public:
    explicit RecordingDrive(QStringList &requests) : requests_(requests) {}
    void Request(CdTray::Action action) override {
        // Any action other than Eject is noted as "close".
        requests_ << (action == CdTray::Action::Eject ? QStringLiteral("eject")
                                                      : QStringLiteral("close"));
    }

private:
    QStringList &requests_;
};

} // namespace

// The presenters keep references to this script and to `requests`, and the mixer source shares
// `mixers`' log.
Facilities ScriptedDialogs::MakeFacilities(const Paths &paths, const RecordedMixers &mixers) {
    Facilities facilities(paths);
    facilities.messageBoxes = std::make_unique<ScriptedBoxes>(*this);
    facilities.fileDialogs = std::make_unique<ScriptedFileDialogs>(*this);
    facilities.browser = std::make_unique<RecordingBrowser>(requests);
    facilities.cdDrive = std::make_unique<RecordingDrive>(requests);
    facilities.mixers = mixers.MakeSource();
    // The real ones: tests look at what they do on screen; LayerCalls records them.
    facilities.opacity = WindowEffects::CreateSystemOpacity();
    facilities.tray = TrayNotify::CreateDesktopTray();
    facilities.skins = SkinEngine::CreateSkinEngine();
    return facilities;
}
