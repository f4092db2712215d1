/*
 * Compares the title bars of the listed groups with a line just below the sticky bar and moves
 * them in or out of it. Refresh makes the comparison and starts the slides through TakeTitle and
 * GiveTitleBack. A title that the bar has taken is inactive, and that flag is what tells later
 * calls which way it can still go. _currentMenuGroup is the group whose text and sprite
 * ShowCurrentTitle copies.
 */
#include "kit/widgets/StickyTitle.h"

#include "engine/core/Routines.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel {
namespace {

/// In world units.
constexpr float reach = 0.3f;
constexpr float slideTime = 0.1f;

}

void StickyTitle::Describe(Type<StickyTitle>& type) {
    type.Extends<Behaviour>().Field("titleText", &StickyTitle::_titleText).Action("Refresh", &StickyTitle::Refresh);
}

void StickyTitle::OnCreate() {
    Localization::OnLocalizeEvent.Subscribe(this, [this] {
        // A composed title has to be renewed before it is copied, or the bar would show the former
        // language.
        if (_currentMenuGroup)
            _currentMenuGroup->ForceLocalize();
        ShowCurrentTitle();
    });
}

void StickyTitle::Insert(MenuGroup& group, size_t index) {
    // The index may be at most the present size, which appends.
    _menuGroups.emplace(_menuGroups.begin() + static_cast<std::ptrdiff_t>(index), &group);
    if (_menuGroups.size() == 1)
        MakeCurrent(group);
}

void StickyTitle::Remove(const MenuGroup& group) {
    const auto listed = std::ranges::find(_menuGroups, &group, &Handle<MenuGroup>::Get);
    if (listed == _menuGroups.end())
        return;
    const auto next = _menuGroups.erase(listed);
    // With A, B and C listed, removing a current B passes the title to C, and removing a current C
    // passes it to B.
    if (_currentMenuGroup.Get() == &group && !_menuGroups.empty())
        MakeCurrent(next == _menuGroups.end() ? *_menuGroups.back() : **next);
}

void StickyTitle::Refresh() {
    // For a bar at y = 4 the line lies at 3.7: a title at 3.8 has passed, one at 3.6 has not.
    const float line = GetNode().Position().y - reach;
    bool hasGoneBack = false;
    for (size_t index = 0; index < _menuGroups.size(); ++index) {
        MenuGroup& group = *_menuGroups[index];
        const Node& title = group.TitlePanel();
        const bool hasPassed = title.Position().y >= line;
        // Without the tween test, each movement of the list would start the slide again.
        if (hasPassed && title.IsActiveSelf() && !Tweens::IsTweening(&title)) {
            // The first group's title is never given back, as no group before it could take over
            // the bar.
            TakeTitle(group);
        } else if (!hasPassed && !title.IsActiveSelf() && index > 0) {
            // Of several that come back at once, the one in sight lies above the first.
            if (!std::exchange(hasGoneBack, true)) {
                _currentMenuGroup = _menuGroups[index - 1];
                ShowCurrentTitle();
            }
            GiveTitleBack(group);
        }
    }
}

void StickyTitle::MakeCurrent(MenuGroup& group) {
    _currentMenuGroup = &group;
    ShowCurrentTitle();
    group.TitlePanel().SetActive(false);
}

// Both slides end with another look, because the list may have turned round and stopped meanwhile.

void StickyTitle::TakeTitle(MenuGroup& group) {
    _currentMenuGroup = &group;
    Node& title = group.TitlePanel();
    Tweens::MoveY(title, GetNode().Position().y, slideTime).OnComplete(this, [this, &title] {
        // Returns the title to its own place in the group, because Refresh goes on reading its
        // position while it is inactive.
        title.SetAnchoredPosition({});
        title.SetActive(false);
        // The bar changes its text only now that the title has reached it.
        ShowCurrentTitle();
        Refresh();
    });
}

void StickyTitle::GiveTitleBack(const MenuGroup& group) {
    Node& title = group.TitlePanel();
    // Starts on top of the bar and slides from there to its own place.
    title.SetPosition(GetNode().Position());
    title.SetActive(true);
    Tweens::AnchorMove(title, {}, slideTime).OnComplete(this, [this] {
        Routines::OnNextFrame(this, [this] { Refresh(); });
    });
}

void StickyTitle::ShowCurrentTitle() {
    if (!_currentMenuGroup)
        return;
    _titleText->SetText(_currentMenuGroup->TitleText().GetText());
    GetNode().Get<Image>()->SetSprite(_currentMenuGroup->TitlePanel().Get<Image>()->GetSprite());
}

}
