/*
 * Runs the game's audio controller on the sound content alone and checks which tracks play, what
 * can be heard and which switches are saved. The music depends on the state of ScenesManager,
 * which the fixture sets to Active before any controller starts; the first test sets it back to
 * see the music wait. Tracks tells what is playing by clip name, while the mute test records the
 * output and measures it, since a muted source may go on playing.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/scenes/ScenesManager.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/audio/RegisterGameAudio.h"
#include "kit/audio/AudioEvent.h"
#include "kit/audio/RegisterAudio.h"
#include "platform/device/Preferences.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace com::Ostavel::Mirefold {
namespace {

using HalcyraFramework::ScenesManager;

class GameAudioTest : public EngineTest {
protected:
    GameAudioTest() {
        RegisterAudio();
        RegisterGameAudio();
        Content::Mount(Content::DataFolder() / "content/sound");
        ScenesManager::SetCurrentState(ScenesManager::EState::Active);
    }

    GameAudioController& StartController() {
        auto& controller = Prefab::Named("GameAudio").Instantiate<GameAudioController>();
        // Gives the new controller a frame to start before a test uses it.
        RunFrames();
        return controller;
    }
    static std::vector<std::string> Tracks() {
        std::vector<std::string> tracks;
        for (AudioSource* source : GameAudioController::Instance()->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip())
                tracks.emplace_back(LastSegment(source->Clip()->AssetName()));
        }
        return tracks;
    }
};

TEST_F(GameAudioTest, TheMusicWaitsForTheSceneAndEachTrackFadesIntoTheNext) {
    ScenesManager::SetCurrentState(ScenesManager::EState::LoadingModules);
    GameAudioController& audio = StartController();
    // Stopping before anything plays must not cancel the music that waits for the scene: it starts
    // as soon as the state turns Active, with no frame run in between.
    audio.StopMusic();
    EXPECT_THAT(Tracks(), testing::IsEmpty());
    ScenesManager::SetCurrentState(ScenesManager::EState::Active);
    EXPECT_THAT(Tracks(), testing::ElementsAre("game"));

    audio.PlayCardsPackClosedMusic();
    audio.PlayCardsPackOpenedMusic();
    RunSeconds(0.1);
    // During the fade all three tracks overlap, even the closed chest's, which was replaced in the
    // same frame that it began.
    EXPECT_THAT(Tracks(), testing::ElementsAre("game", "chest-closed", "chest-opened"));
    RunSeconds(0.2);
    EXPECT_THAT(Tracks(), testing::ElementsAre("chest-opened"));

    audio.StopMusic();
    ScenesManager::SetCurrentState(ScenesManager::EState::LoadingScene);
    RunSeconds(0.3);
    EXPECT_THAT(Tracks(), testing::IsEmpty());
}

TEST_F(GameAudioTest, TheSwitchesAndTheAdvertsMuteDecideWhatIsHeard) {
    // Must be set before the controller starts, which takes its switches from the preferences.
    Preferences::SetInt("MusicMute", 1);
    SoundRecorder recorder;
    GameAudioController& audio = StartController();
    EXPECT_FALSE(audio.IsMusicOn());
    std::vector<bool> changes;
    audio.OnMusicOnChange.Subscribe(nullptr, [&](bool on) { changes.push_back(on); });

    // Each action with whether anything is heard in the half second after it. The second
    // SetMusicOn(true) comes under the mute and must not break through it.
    const std::pair<Callback, bool> steps[] = {
        {[] {}, false},
        {[&] { audio.PlayWelcomeSound(); }, true},
        {[&] { audio.SetSoundOn(false); }, false},
        {[&] { audio.SetMusicOn(true); }, true},
        {[&] { audio.SetMute(true); }, false},
        {[&] { audio.SetMusicOn(true); }, false},
        {[&] { audio.SetMute(false); }, true},
    };
    for (const auto& [act, isHeard] : steps) {
        act();
        RunSeconds(0.5);
    }

    constexpr size_t halfSecond = 44100;
    const Samples heard = recorder.Finish();
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Takes the middle half of each step, away from the fades at its edges: step 1 covers
        // samples 44100 to 88200, and 55125 to 77175 of them are measured.
        const auto middle = std::span(heard).subspan(i * halfSecond + halfSecond / 4, halfSecond / 2);
        EXPECT_EQ(Level(middle) > -70, steps[i].second) << "step " << i;
    }
    // The music was switched on twice and muted in between, but only the first call changed the
    // switch.
    EXPECT_THAT(changes, testing::ElementsAre(true));
    EXPECT_EQ(Preferences::GetInt("SfxMute"), 1);
}

TEST_F(GameAudioTest, ASecondControllerGivesWayToTheFirst) {
    GameAudioController& first = StartController();
    // A handle, since the second controller is destroyed while the test runs and a reference to it
    // would dangle.
    const Handle<GameAudioController> second = &Prefab::Named("GameAudio").Instantiate<GameAudioController>();
    RunSeconds(0.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameAudioController::Instance(), &first);
    EXPECT_THAT(Tracks(), testing::ElementsAre("game"));
}

TEST_F(GameAudioTest, EveryAudioEventIsListedByTheManager) {
    StartController();
    for (const Definition* definition : Content::All(Definition::Kind::Asset)) {
        const AudioEvent* event = Resources::Find<AudioEvent>(definition->Path());
        // Find gives null for an asset that is no audio event, and such assets pass.
        EXPECT_TRUE(!event || event->IsSetUp()) << definition->Path();
    }
}

}
}
