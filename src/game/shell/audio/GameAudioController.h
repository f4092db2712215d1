/*
 * Gives the rest of the game a named method for each sound, so that callers need not know the
 * audio events behind them. The named methods pass a field filled from content to PlayMusic or
 * PlayAudio, and both accept null. Music is exclusive, since a new track replaces the one held in
 * the current music field, whereas cues may overlap and cannot be stopped from here. The switches
 * act on the music and effects groups, apart from the overall mute.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {
class AudioManager;
}

namespace com::Ostavel::Mirefold {

/// The game's one entry for sound: every cue, the music, and the player's two switches.
class GameAudioController : public Component {
public:
    static void Describe(Type<GameAudioController>& type);

    /// The play scene's controller; null in the other scenes.
    static Handle<GameAudioController> Instance() { return _instance; }

    // The player's switches, remembered between starts.
    bool IsMusicOn() const { return _isMusicOn; }
    // The group is muted or unmuted before the event is raised, so listeners run with the new
    // state in force.
    void SetMusicOn(bool on);
    bool IsSoundOn() const { return _isSoundOn; }
    void SetSoundOn(bool on);
    // Carries the new state, true for on. It reports changes only, so a listener that needs the
    // present state reads the getter first.
    Event<bool> OnMusicOnChange;
    Event<bool> OnSoundOnChange;

    /// Silences everything while an advertisement plays.
    void SetMute(bool mute);

    // Music. One track fades into the next.
    void PlayMusic(AudioEvent* event);
    void PlayGameMusic() { PlayMusic(_gameMusicEvent); }
    // Replaces the game music instead of playing over it. Nothing in this class goes back by
    // itself, so the caller has to ask for the game music again afterwards.
    void PlayTapEventMusic() { PlayMusic(_tapEventMusicEvent); }
    void PlayCardsPackOpenedMusic() { PlayMusic(_openedChestMusicEvent); }
    void PlayCardsPackClosedMusic() { PlayMusic(_closedChestMusicEvent); }
    // Fades out the held track and starts no other.
    void StopMusic();

    /// For a cue that belongs to something else, such as a card's rarity. Null plays nothing.
    void PlayAudio(AudioEvent* event);

    // Buttons and panels.
    void PlayGenericButtonSound() { PlayAudio(_genericButtonEvent); }
    // OnCreate ties this to the closing of screens, so a screen that raises that event should not
    // call it as well, or the sound plays twice.
    void PlayCloseButtonSound() { PlayAudio(_closeButtonEvent); }
    // Also played when a screen raises its refusal event, through the subscription made in
    // OnCreate.
    void PlayWarningSound() { PlayAudio(_warningEvent); }
    void PlayPanelOpenSound() { PlayAudio(_panelOpenEvent); }
    void PlayPanelCloseSound() { PlayAudio(_panelCloseEvent); }
    void PlaySwitchSound() { PlayAudio(_switchButtonEvent); }
    void PlayTabButtonSound() { PlayAudio(_tabButtonEvent); }
    void PlayClaimButtonSound() { PlayAudio(_claimButtonEvent); }

    // Shops.
    void PlaySoftCurrencySpendSound() { PlayAudio(_softCurrencySpendEvent); }
    void PlayLevelMultiplierSound() { PlayAudio(_levelMultiplierEvent); }
    void PlayCollectSound() { PlayAudio(_collectEvent); }
    void PlayCurtainUpSound() { PlayAudio(_curtainUpEvent); }
    void PlayCurtainDownSound() { PlayAudio(_curtainDownEvent); }
    void PlayExpansionSound() { PlayAudio(_expansionEvent); }
    void PlayBuyRecipeSound() { PlayAudio(_buyRecipeEvent); }

    // Events and rewards.
    void PlayTimeBoostMultiplierSound() { PlayAudio(_timeBoostMultiplierEvent); }
    void PlayTapEventAppearSound() { PlayAudio(_tapEventAppearEvent); }
    void PlayTapEventStartSound() { PlayAudio(_tapEventStartEvent); }
    void PlayTapEventEndSound() { PlayAudio(_tapEventEndEvent); }
    void PlayMissionCompleteSound() { PlayAudio(_missionCompleteEvent); }
    void PlaySpinWheelSound() { PlayAudio(_spinWheelEvent); }
    void PlayBagAppearSound() { PlayAudio(_bagAppearEvent); }
    void PlayBagOpenSound() { PlayAudio(_bagOpenEvent); }
    void PlayWelcomeSound() { PlayAudio(_welcomeEvent); }

    // Chests and cards.
    void PlayChestDropSound() { PlayAudio(_chestDropEvent); }
    void PlayChestJumpSound() { PlayAudio(_chestJumpEvent); }
    void PlayChestOpenSound() { PlayAudio(_chestOpenEvent); }
    void PlayNewCardNormalSound() { PlayAudio(_newCardNormalEvent); }
    void PlayNewCardEpicSound() { PlayAudio(_newCardEpicEvent); }
    void PlayNewCardLegendarySound() { PlayAudio(_newCardLegendaryEvent); }
    void PlayUpgradeCardSound() { PlayAudio(_upgradeCardEvent); }
    void PlayCardQuantitySliderSound() { PlayAudio(_cardQuantitySliderEvent); }
    /// A chest leaves without a sound.
    void PlayGoAwayChestSound() {}

protected:
    // Has to run before Start, which compares itself with the instance claimed here.
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shared by all copies: set by the first to be created and cleared when that same one is
    // destroyed.
    static inline Handle<GameAudioController> _instance;

    // These three are used without a null check, so content must fill them: Start reads both
    // groups, and every sound goes through the manager.
    Handle<AudioManager> _audioManager;
    IAudioGroup* _musicGroup = nullptr;
    IAudioGroup* _sfxGroup = nullptr;

    // A music field may stay null; asking for its track then just fades out the current one.
    AudioEvent* _gameMusicEvent = nullptr;
    AudioEvent* _tapEventMusicEvent = nullptr;
    AudioEvent* _openedChestMusicEvent = nullptr;
    AudioEvent* _closedChestMusicEvent = nullptr;

    // Content fills the cues under the names given in Describe. One left null is silent, because
    // PlayAudio skips it. A new cue needs a field here, an entry in Describe and a method above.
    AudioEvent* _bagAppearEvent = nullptr;
    AudioEvent* _bagOpenEvent = nullptr;
    AudioEvent* _chestDropEvent = nullptr;
    AudioEvent* _chestJumpEvent = nullptr;
    AudioEvent* _chestOpenEvent = nullptr;
    AudioEvent* _collectEvent = nullptr;
    AudioEvent* _curtainDownEvent = nullptr;
    AudioEvent* _curtainUpEvent = nullptr;
    AudioEvent* _expansionEvent = nullptr;
    AudioEvent* _levelMultiplierEvent = nullptr;
    AudioEvent* _newCardEpicEvent = nullptr;
    AudioEvent* _newCardLegendaryEvent = nullptr;
    AudioEvent* _newCardNormalEvent = nullptr;
    AudioEvent* _softCurrencySpendEvent = nullptr;
    AudioEvent* _tapEventAppearEvent = nullptr;
    AudioEvent* _tapEventEndEvent = nullptr;
    AudioEvent* _tapEventStartEvent = nullptr;
    AudioEvent* _timeBoostMultiplierEvent = nullptr;
    AudioEvent* _missionCompleteEvent = nullptr;
    AudioEvent* _spinWheelEvent = nullptr;
    AudioEvent* _buyRecipeEvent = nullptr;
    AudioEvent* _cardQuantitySliderEvent = nullptr;
    AudioEvent* _claimButtonEvent = nullptr;
    AudioEvent* _closeButtonEvent = nullptr;
    AudioEvent* _genericButtonEvent = nullptr;
    AudioEvent* _panelCloseEvent = nullptr;
    AudioEvent* _panelOpenEvent = nullptr;
    AudioEvent* _switchButtonEvent = nullptr;
    AudioEvent* _tabButtonEvent = nullptr;
    AudioEvent* _upgradeCardEvent = nullptr;
    AudioEvent* _warningEvent = nullptr;
    AudioEvent* _welcomeEvent = nullptr;

    // Both hold these defaults only until Start replaces them with the state of the groups.
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    // The track begun last, kept so that StopMusic can fade it out.
    PlayingSound _currentMusic;
};

}
