// The frame in which the main scene shows the adventure's window.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerMainCampaign : public Zan_LayerWindow, public Voiced<Voice::campaign> {
public:
    /// The type is only recorded.
    explicit Zan_LayerMainCampaign(int campaignType);

    /// Takes the place of any window that is in the frame.
    void pushFunctionLayer(Ref<Zan_LayerWindow> window);

    int getCampaignType() const { return campaignType_; }
    void setCampaignType(int type) { campaignType_ = type; }

private:
    int campaignType_;
};
