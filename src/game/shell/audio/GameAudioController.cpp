/*
 * Plays the game's music and cues through an audio manager and keeps one live instance for callers
 * to reach statically. OnCreate claims that instance and ties three screen events to sounds; Start
 * then reads the mute state of both groups and begins the game music, at once or on the scenes
 * manager's next state change. Cues go through PlayAudio and are forgotten, while tracks go
 * through PlayMusic, which keeps the current one so that it can be faded out later.
 */
#include "game/shell/audio/GameAudioController.h"

#include "engine/content/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/core/scenes/ScenesManager.h"
#include "kit/audio/AudioEvent.h"
#include "kit/audio/AudioManager.h"
#include "kit/screens/ScreenSounds.h"

namespace com::Ostavel::Mirefold {
namespace {

using HalcyraFramework::ScenesManager;

constexpr float musicFadeSeconds = 0.2f;

}

void GameAudioController::Describe(Type<GameAudioController>& type) {
    using Self = GameAudioController;
    type.Extends<Component>()
        .Field("audioManager", &Self::_audioManager)
        .Field("musicGroup", &Self::_musicGroup)
        .Field("sfxGroup", &Self::_sfxGroup)
        .Field("gameMusic", &Self::_gameMusicEvent)
        .Field("tapEventMusic", &Self::_tapEventMusicEvent)
        .Field("openedChestMusic", &Self::_openedChestMusicEvent)
        .Field("closedChestMusic", &Self::_closedChestMusicEvent)
        .Field("bagAppear", &Self::_bagAppearEvent)
        .Field("bagOpen", &Self::_bagOpenEvent)
        .Field("chestDrop", &Self::_chestDropEvent)
        .Field("chestJump", &Self::_chestJumpEvent)
        .Field("chestOpen", &Self::_chestOpenEvent)
        .Field("collect", &Self::_collectEvent)
        .Field("curtainDown", &Self::_curtainDownEvent)
        .Field("curtainUp", &Self::_curtainUpEvent)
        .Field("expansion", &Self::_expansionEvent)
        .Field("levelMultiplier", &Self::_levelMultiplierEvent)
        .Field("newCardEpic", &Self::_newCardEpicEvent)
        .Field("newCardLegendary", &Self::_newCardLegendaryEvent)
        .Field("newCardNormal", &Self::_newCardNormalEvent)
        .Field("softCurrencySpend", &Self::_softCurrencySpendEvent)
        .Field("tapEventAppear", &Self::_tapEventAppearEvent)
        .Field("tapEventEnd", &Self::_tapEventEndEvent)
        .Field("tapEventStart", &Self::_tapEventStartEvent)
        .Field("timeBoostMultiplier", &Self::_timeBoostMultiplierEvent)
        .Field("missionComplete", &Self::_missionCompleteEvent)
        .Field("spinWheel", &Self::_spinWheelEvent)
        .Field("buyRecipe", &Self::_buyRecipeEvent)
        .Field("cardQuantitySlider", &Self::_cardQuantitySliderEvent)
        .Field("claimButton", &Self::_claimButtonEvent)
        .Field("closeButton", &Self::_closeButtonEvent)
        .Field("genericButton", &Self::_genericButtonEvent)
        .Field("panelClose", &Self::_panelCloseEvent)
        .Field("panelOpen", &Self::_panelOpenEvent)
        .Field("switchButton", &Self::_switchButtonEvent)
        .Field("tabButton", &Self::_tabButtonEvent)
        .Field("upgradeCard", &Self::_upgradeCardEvent)
        .Field("warning", &Self::_warningEvent)
        .Field("welcome", &Self::_welcomeEvent);
}

// The first instance wins: a later one destroys its own node and returns before subscribing, so a
// screen sound is not played once per copy.
void GameAudioController::OnCreate() {
    if (_instance)
        return GetNode().Destroy();
    _instance = this;
    ScreenSounds::OnOpen.Subscribe(this, &GameAudioController::PlayGenericButtonSound);
    ScreenSounds::OnClose.Subscribe(this, &GameAudioController::PlayCloseButtonSound);
    ScreenSounds::OnRefusal.Subscribe(this, &GameAudioController::PlayWarningSound);
}

// The check keeps a copy that OnCreate turned away from starting a second track.
void GameAudioController::Start() {
    if (_instance != this)
        return;
    // A switch is the inverse of its group's mute flag. The fields are written directly, so this
    // first reading raises no change event.
    _isSoundOn = !_sfxGroup->IsMute();
    _isMusicOn = !_musicGroup->IsMute();
    if (ScenesManager::IsActive())
        PlayGameMusic();
    else
        ScenesManager::OnStateChange.SubscribeOnce(this, &GameAudioController::PlayGameMusic);
}

// A rejected copy must leave the live instance in place, so only the holder clears it.
void GameAudioController::OnDestroy() {
    if (_instance == this)
        _instance = nullptr;
}

void GameAudioController::SetMusicOn(bool on) {
    // The exchange stores the new value and hands back the old, so a repeated setting neither
    // touches the group nor raises the event.
    if (std::exchange(_isMusicOn, on) == on)
        return;
    _audioManager->SetGroupMute(*_musicGroup, !on);
    OnMusicOnChange.Raise(on);
}

void GameAudioController::SetSoundOn(bool on) {
    if (std::exchange(_isSoundOn, on) == on)
        return;
    _audioManager->SetGroupMute(*_sfxGroup, !on);
    OnSoundOnChange.Raise(on);
}

// Works on the manager as a whole and leaves the two switches as they are, so the player's choices
// outlast it.
void GameAudioController::SetMute(bool mute) {
    _audioManager->SetMute(mute);
}

// Null only fades out the present track. The same event passed twice fades out and begins again,
// as nothing compares it with what is playing.
void GameAudioController::PlayMusic(AudioEvent* event) {
    StopMusic();
    if (event)
        _currentMusic = _audioManager->Play(*event, musicFadeSeconds);
}

void GameAudioController::StopMusic() {
    // With no track held this does nothing, so PlayMusic can call it before the very first one.
    if (const PlayingSound music = std::move(_currentMusic))
        music->Stop(musicFadeSeconds);
}

void GameAudioController::PlayAudio(AudioEvent* event) {
    if (event)
        _audioManager->Play(*event);
}

}
