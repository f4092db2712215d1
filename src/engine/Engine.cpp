/*
 * Brings the engine's systems up in a fixed order and takes them down again. The constructor
 * starts the application before it installs anything on top. The destructor unloads the scenes
 * before it stops the application, then releases the resources, and unmounts the content only
 * after that.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Motion.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Routines.h"
#include "engine/localization/Localization.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace com::Ostavel {

Engine::Engine(const Clock& clock) {
    Application::Start(clock);
    Types::Register<Component>();
    Lifecycle::Install();
    Scenes::Install();
    Routines::Install();
    Tweens::Install();
    Localization::Install();
    InstallDrawing();
    InstallUi();
    Audio::Install();
    Types::Register<Rig, Animator, Motion>();
    Types::Register<Text, TextStyle>();
}

Engine::~Engine() {
    Scenes::UnloadAll();
    Application::Stop();
    Resources::ReleaseAll();
    Content::UnmountAll();
}

}
