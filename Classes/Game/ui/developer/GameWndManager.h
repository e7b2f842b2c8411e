// Keeps windows by name, so that a developer can open, close and prod them from anywhere.
#pragma once

#include <map>
#include <string>

#include "Common/Singleton.h"
#include "Game/ui/view/Zan_LayerWindowEx.h"

/// A name that is not registered is passed over.
class GameWndManager : public Singleton<GameWndManager> {
public:
    /// Takes the place of any window of that name.
    void RegisterWnd(std::string name, Ref<Zan_LayerWindowEx> window);
    Zan_LayerWindowEx* QueryWnd(std::string_view name) const;

    /// Nothing when the window is open already.
    void OpenWnd(std::string_view name, Node& parent);
    void CloseWnd(std::string_view name);
    void SwapWnd(std::string_view name, Node& parent);
    void DirtyWnd(std::string_view name);
    void SendLocalMessage(std::string_view name, int message, engine::Object* argument = nullptr);

    /// Closes and forgets the window. It lives to the end of the frame, so it may release itself.
    void ReleaseWnd(std::string_view name);
    void ReleaseAll();

private:
    std::map<std::string, Ref<Zan_LayerWindowEx>, std::less<>> windows_;
};
