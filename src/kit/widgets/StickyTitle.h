#pragma once

#include "kit/widgets/MenuGroup.h"

namespace com::Ostavel {

/// The title bar that stays put above a list of MenuGroups and names the one in sight. A group's own bar slides into
/// it on passing, and out again on the way back.
class StickyTitle : public Behaviour {
public:
    /// Bind the action `Refresh` to the list's movement.
    static void Describe(Type<StickyTitle>& type);

    // The groups, top first. The first ever listed becomes current.
    void Add(MenuGroup& group) { Insert(group, _menuGroups.size()); }
    void Insert(MenuGroup& group, size_t index);
    /// When it was current, the group that takes its place becomes so.
    void Remove(const MenuGroup& group);

    /// After the list has moved.
    void Refresh();
    /// After a title has changed.
    void ShowCurrentTitle();

private:
    void OnCreate() override;

    void MakeCurrent(MenuGroup& group);
    void TakeTitle(MenuGroup& group);
    void GiveTitleBack(const MenuGroup& group);

    Handle<Text> _titleText;

    std::vector<Handle<MenuGroup>> _menuGroups;
    Handle<MenuGroup> _currentMenuGroup;
};

}
