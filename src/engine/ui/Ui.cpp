/*
 * Makes the UI's component types known to content and ties its work to the application's frame
 * phases, pause and stop. The hooks are free functions and lambdas without an owner.
 */
#include "engine/ui/Ui.h"

#include "engine/content/Type.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Effects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiParticles.h"

namespace com::Ostavel {

void InstallUi() {
    Types::Register<Canvas, CanvasGroup, Clip, Image, TouchArea, ShadowEffect, ShineEffect, Slider, ScrollView>();
    Types::Register<VerticalLayout, HorizontalLayout, GridLayout, LayoutElement, SizeFitter, SafeAreaFitter>();
    Types::Register<PointerTrigger, Collider, UiParticles>();

    Application::On(FramePhase::Input).Subscribe(nullptr, &Input::Advance);
    Application::On(FramePhase::UiEvents).Subscribe(nullptr, &EventSystem::Process);
    // Scrolling comes last, so that the views work with the content sizes this frame's layout has
    // produced.
    Application::On(FramePhase::Layout).Subscribe(nullptr, [] {
        Canvas::FollowCamera();
        Layout::RebuildAll();
        ScrollView::AdvanceAll();
    });
    // Window passes on no pointer events while paused, so a finger lifted then would otherwise
    // stay down.
    Application::OnPauseChange.Subscribe(nullptr, [](bool paused) {
        if (paused)
            Input::CancelTouches();
    });
    Application::OnStop.Subscribe(nullptr, &EventSystem::Reset);
}

}
