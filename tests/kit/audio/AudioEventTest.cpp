/*
 * Follows sounds from assets written in YAML to the sources that play them. An event names a
 * player and a group, the group turns its volume into a mixer parameter in decibels, and a manager
 * sets the events up and holds the sources. Tests therefore build a manager before they play a
 * sound. Volume and mute are kept in Preferences, so a stored starting state has to be written
 * before the manager is built.
 */
#include "kit/audio/AudioEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "kit/audio/EngineAudioGroup.h"
#include "kit/audio/EngineAudioPlayer.h"
#include "kit/audio/RegisterAudio.h"
#include "platform/device/Preferences.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace com::Ostavel {
namespace {

class AudioEventTest : public EngineTest {
protected:
    AudioEventTest() {
        RegisterAudio();
        Content::MountText("band.assets.yaml", R"(
Desk: {AudioMixer: {}}
Band: {AudioMixerGroup: {mixer: Desk}}
Group: {EngineAudioGroup: {group: Band}}
Tune: {AudioEvent: {group: Group, player: {LoopEngineAudioPlayer: {clip: music/tap-event}}}}
Ping: {AudioEvent: {group: Group, player: {OneShotEngineAudioPlayer: {clip: effects/welcome}}}}
)");
    }

    // Each call makes a new Holder as the parent, so several managers can exist side by side and a
    // global one can be seen to leave its parent. The doubled braces are fmt's escape for single
    // ones.
    Node& BuildManager(bool global = false) {
        return Build(
            fmt::format("AudioManager: {{globalManager: {}, provider: {{EngineAudioProvider: {{mixers: [Desk], "
                        "groups: [Group], events: [Tune, Ping], sourcesContainer: .}}}}}}",
                        global),
            &Node::Create("Holder"));
    }
    static AudioEvent& Sound(std::string_view name) { return Resources::Get<AudioEvent>(name); }
    static EngineAudioGroup& Group() { return Resources::Get<EngineAudioGroup>("Group"); }
    static float Decibels() { return Resources::Get<AudioMixer>("Desk").Parameter("BandVolume"); }
    static auto Playing(Node& node) {
        return std::ranges::count_if(node.GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying);
    }
};

TEST_F(AudioEventTest, AGroupsScaleIsClampedStoredAndAppliedInDecibels) {
    BuildManager();
    EXPECT_EQ(Preferences::GetFloat("BandVolumeScale"), 1);

    // Half the volume is 20 × log10(0.5) = -6.02 dB. Zero has no logarithm and gets the floor of
    // -80, while 1.7 and -1 are first clamped to 1 and 0.
    const std::array<float, 3> cases[] = {{0.5f, 0.5f, -6.02f}, {0, 0, -80}, {1.7f, 1, 0}, {-1, 0, -80}};
    for (const auto& [asked, stored, decibels] : cases) {
        Group().SetVolume(asked);
        // The default of -1 matches no expected value, so a key that was never stored cannot pass
        // for a stored 0.
        EXPECT_EQ(Preferences::GetFloat("BandVolumeScale", -1), stored);
        EXPECT_NEAR(Decibels(), decibels, 0.01);
    }
}

TEST_F(AudioEventTest, AGroupStartsAsStoredAndUnmutesToItsOwnLevel) {
    Preferences::SetInt("BandMute", 1);
    Preferences::SetFloat("BandVolumeScale", 0.5f);
    BuildManager();
    EXPECT_EQ(Decibels(), -80);
    // Muting leaves the stored scale alone, so unmuting returns to the level of 0.5 and not to
    // full volume.
    Group().SetMute(false);
    EXPECT_NEAR(Decibels(), -6.02, 0.01);
    EXPECT_EQ(Preferences::GetInt("BandMute", -1), 0);
}

TEST_F(AudioEventTest, ClipsComeInTheOrderOfTheirMode) {
    for (const auto& [mode, expected] : {std::pair{"SequentialLoop", "12312"}, {"SequentialAndRepeatLast", "12333"}}) {
        const auto player = Read<std::shared_ptr<EngineAudioPlayer>>(Yaml::Parse(
            fmt::format("OneShotEngineAudioPlayer: {{clipMode: {}, clips: [talk-1, talk-2, talk-3]}}", mode), "test"));
        std::string order;
        // The last character of a clip's name is its number, so five picks spell out the order,
        // two of them past the end of the list.
        while (order.size() < 5)
            order += player->GetClip()->AssetName().back();
        EXPECT_EQ(order, expected);
    }
}

TEST_F(AudioEventTest, ThePoolGrowsOnlyWhenAllItsSourcesPlay) {
    Node& manager = BuildManager();
    const PlayingSound first = Sound("Tune").Play();
    Sound("Tune").Play();
    first->Stop();
    Sound("Tune").Play();
    // This handle's sound has already ended. Stopping it again must not touch the sounds started
    // later, so two still play.
    first->Stop();
    EXPECT_EQ(Playing(manager), 2);
    EXPECT_EQ(manager.GetAllInChildren<AudioSource>().size(), 3u);
}

TEST_F(AudioEventTest, AnEmitterFadesAOneShotInAndOutWithItsNode) {
    Node& manager = BuildManager();
    SoundRecorder recorder;
    Node& emitter = Build("AudioEventEmitter: {event: Ping, playOnEnable: true, playWithFade: true, "
                          "stopOnDisable: true, stopWithFade: true}");
    RunSeconds(0.5);
    emitter.SetActive(false);
    // The fade out outlasts this 0.1 s and is over 0.2 s later. The source sits below the manager,
    // so it can go on playing after the emitter's node is switched off.
    RunSeconds(0.1);
    EXPECT_EQ(Playing(manager), 1);
    RunSeconds(0.2);
    EXPECT_EQ(Playing(manager), 0);
    // A source can count as playing and still be silent, so the recording has to show that the
    // fade in reached an audible level.
    EXPECT_GT(Level(recorder.Finish()), -40);
}

TEST_F(AudioEventTest, ASecondManagerLeavesWithoutSilencingTheFirst) {
    Node& first = BuildManager();
    const Handle<Node> second = &BuildManager();
    RunFrames();
    EXPECT_FALSE(second);
    // The second manager has removed itself, and its leaving must not undo the set-up that the
    // first one made.
    EXPECT_TRUE(Sound("Tune").IsSetUp());

    first.Destroy();
    RunFrames();
    // With no manager left, Play must still return something on which Stop can be called.
    Sound("Tune").Play()->Stop();
    Node& global = BuildManager(true);
    // A global manager moves from its Holder to the persistent scene, and the event then plays
    // through its sources.
    EXPECT_EQ(global.Parent(), &Scenes::Persistent());
    Sound("Tune").Play();
    EXPECT_EQ(Playing(global), 1);
}

}
}
