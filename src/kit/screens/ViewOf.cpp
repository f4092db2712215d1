/*
 * Makes a view's screen from a prefab on demand, shows it, and destroys it once it is hidden.
 * Present obtains a usable screen through LoadFreshScreen, shows it and then runs ShowStart, which
 * stacks it, locks the camera and switches off the nodes of _hideOnShow. HideStart and HideEnd
 * undo those steps. All of them work on _screen, which is set in LoadScreen and cleared in
 * HideEnd.
 */
#include "kit/screens/ViewOf.h"

#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel {

void ScreenView::Describe(Type<ScreenView>& type) {
    type.Extends<Behaviour>()
        .Field("screenPathPrefix", &ScreenView::_screenPathPrefix)
        .FromScene("cameraDrag", &ScreenView::_cameraDrag)
        .Optional("screenContainer", &ScreenView::_screenContainer)
        .Field("hideOnShow", &ScreenView::_hideOnShow)
        .Action("Show", &ScreenView::Present)
        .Action("Hide", &ScreenView::Hide);
}

// The screen is only told to hide; _screen stays set until HideEnd clears it.
void ScreenView::Hide() {
    if (_screen)
        _screen->Hide();
}

Prefab ScreenView::ScreenTemplate() const {
    // Prefix and class name are joined with nothing between them, unless SetScreenTemplate has
    // named a template outright.
    return Prefab::Named(_screenTemplate.empty() ? _screenPathPrefix + Diagnostics::NameOf(_screenClass)
                                                 : _screenTemplate);
}

VerticalDraggableCamera* ScreenView::CameraDrag() const {
    return _cameraDrag;
}

void ScreenView::ShowStart() {
    if (_options.stacked) {
        // What opens last is drawn over its neighbours, whatever their order in the scene.
        if (!_screenContainer)
            GetNode().SetAsLastSibling();
        ViewManager::Add(*_screen, _options.identifier);
    }
    // LockedWhileShown and LeftLocked both lock here; they differ only in HideEnd, where
    // LeftLocked keeps the lock.
    if (_cameraDrag && _options.camera != ViewOptions::Camera::Untouched)
        _cameraDrag->SetMovementLocked(true);
    for (const auto& node : _hideOnShow)
        node->SetActive(false);
}

void ScreenView::HideStart() {
    if (_options.stacked)
        ViewManager::Remove(*_screen);
}

void ScreenView::HideEnd() {
    // _screen is emptied before the node is destroyed, so a later Release for the same screen
    // finds no match and does nothing.
    std::exchange(_screen, nullptr)->GetNode().Destroy();
    if (_cameraDrag && _options.camera == ViewOptions::Camera::LockedWhileShown)
        _cameraDrag->SetMovementLocked(false);
    for (const auto& node : _hideOnShow)
        node->SetActive(true);
}

TransientScreen& ScreenView::LoadScreen() {
    if (_screen)
        return *_screen;
    const Prefab prefab = ScreenTemplate();
    Node& root = prefab.Instantiate(_screenContainer ? _screenContainer.Get() : &GetNode());
    root.SetActive(false);
    auto* screen = root.Get<TransientScreen>();
    // A template named after the class must hold exactly that class. One set by SetScreenTemplate
    // may hold a derived class, so only a missing TransientScreen fails there.
    if (!screen || (_screenTemplate.empty() && typeid(*screen) != _screenClass))
        FailWrongType(prefab.Source(), _screenClass);

    // Both links are set before OnSetup, so a call to LoadScreen from within it returns this
    // screen and does not make a second.
    _screen = screen;
    screen->_context = this;
    screen->OnShow.Subscribe(this, [this] { OnShow.Raise(); });
    screen->OnHide.Subscribe(this, [this] { OnHide.Raise(); });
    screen->OnSetup();
    return *screen;
}

TransientScreen& ScreenView::LoadFreshScreen() {
    while (_screen && _screen->IsHiding())
        _screen->FinishHide();
    // A screen that is hidden but still here is in the middle of raising OnHide.
    if (_screen && _screen->_state == TransientScreen::State::Hidden)
        HideEnd();
    return LoadScreen();
}

void ScreenView::Present() {
    // A handler of OnShow may have closed it again.
    if (TransientScreen& screen = LoadFreshScreen(); screen.Show() && screen.IsVisible())
        ShowStart();
}

// The screen may already have been replaced by LoadFreshScreen, and its successor must not be
// destroyed in its place.
void ScreenView::Release(const TransientScreen& screen) {
    if (_screen == &screen)
        HideEnd();
}

}
