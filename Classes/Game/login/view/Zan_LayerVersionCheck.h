// The resource update over the title picture. When it is done, the login takes its place.
#pragma once

#include "Game/login/data/VersionManager.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerVersionCheck : public Zan_LayerWindow {
public:
    Zan_LayerVersionCheck();

private:
    /// What has become of the files that this check found.
    enum class Download { notAsked, waiting, running };

    void bind(LayoutBinder& layout) override;
    /// Starts the check, or starts it over.
    void onResetWnd() override;
    void tick(float seconds) override;

    void updateStatus();
    void enterLogin();
    void askToDownload(uint64_t bytes);
    void onCommit();
    void offerRetry(std::string_view text);
    void showProgress(std::string_view text, uint64_t part, uint64_t whole);

    Member<Label> description_, percent_;
    Member<ProgressTimer> bar_;
    Member<MenuItem> retry_;
    std::optional<VersionManager> manager_;
    Download download_ = Download::notAsked;
};
