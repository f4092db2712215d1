/*
 * Plays clips through an AudioSource and judges them by voice handles, by recorded levels or
 * sample by sample. Without a recorder, playing time follows the simulated clock; a SoundRecorder
 * made before the sound starts takes down the mix until Finish. Decode reads a file directly,
 * which gives the streaming test its reference and the last test the raw data for its limits on
 * loudness and seams.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisReader.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace com::Ostavel {
namespace {

class AudioTest : public EngineTest {
protected:
    static AudioClip* Clip(std::string_view name) { return &Resources::Get<AudioClip>(name); }

    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

// Reads from the start with looping on, so extraFrames past the end are taken from the beginning
// again. Sizes count samples, not frames: a frame has one sample for each channel.
Samples Decode(const std::filesystem::path& file, size_t extraFrames = 0) {
    VorbisReader reader(file);
    Samples samples((reader.Frames() + extraFrames) * reader.Channels());
    EXPECT_EQ(reader.Read(samples, true).size(), samples.size());
    return samples;
}

TEST_F(AudioTest, WithoutAnOutputClipsEndOnTheEnginesClock) {
    source.SetClip(Clip("effects/welcome"));
    source.SetPitch(2);
    source.Play();
    RunSeconds(source.Clip()->Length() / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    const Handle<AudioVoice> voice = source.Play();
    RunSeconds(10);
    EXPECT_TRUE(voice);
    source.GetNode().Destroy();
    RunFrames();
    EXPECT_FALSE(voice);
}

TEST_F(AudioTest, AnUnknownClipIsAContentError) {
    EXPECT_THAT([&] { Build("\nAudioSource: {clip: effects/kazoo}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(":2: unknown AudioClip")));
}

TEST_F(AudioTest, AOneShotKeepsTheSettingsItBeganWith) {
    const auto record = [&](bool retune) {
        SoundRecorder recorder;
        // An earlier recording may have left volume 0 and pitch 2 behind.
        source.SetVolume(1);
        source.SetPitch(1);
        source.PlayOneShot(Clip("effects/collect"));
        if (retune) {
            // The first shot is already under way and the second begins at volume 0, so neither
            // may change the level.
            source.SetVolume(0);
            source.SetPitch(2);
            source.PlayOneShot(Clip("effects/warning"));
        }
        RunSeconds(2);
        return Level(recorder.Finish());
    };
    const double alone = record(false);
    // Two silent recordings would be equal as well, so the sound has to be heard first.
    EXPECT_GT(alone, -45);
    EXPECT_NEAR(record(true), alone, 0.01);
}

TEST_F(AudioTest, GroupAndMasterLevelsAddUp) {
    Content::MountText("mix.assets.yaml", "{Desk: {AudioMixer: {}}, Band: {AudioMixerGroup: {mixer: Desk}}}");
    AudioMixerGroup& group = Resources::Get<AudioMixerGroup>("Band");
    const auto record = [&](float band, float master) {
        SoundRecorder recorder;
        group.Mixer().SetParameter("BandVolume", band);
        group.Mixer().SetParameter("MasterVolume", master);
        source.SetGroup(&group);
        source.PlayOneShot(Clip("effects/collect"));
        RunSeconds(2);
        return Level(recorder.Finish());
    };
    // -4 and -2 make -6. Each recording sets both parameters itself, so it doesn't matter which
    // one is made first.
    EXPECT_NEAR(record(-4, -2), record(0, 0) - 6, 0.1);
    EXPECT_LT(record(0, -80), -90);
}

TEST_F(AudioTest, StreamedMusicReachesTheMixUnbrokenAcrossItsLoop) {
    SoundRecorder recorder;
    source.SetClip(Clip("music/chest-opened"));
    source.SetLoop(true);
    source.Play();
    RunSeconds(source.Clip()->Length() + 2);

    const Samples heard = recorder.Finish();
    const Samples written = Decode(source.Clip()->File(), 44100);
    ASSERT_GT(heard.size(), written.size());
    // The mixer's limiter looks a little ahead, which delays everything alike.
    double leastError = 0;
    for (size_t delay = 0; delay <= 200; delay += 2) {
        // Takes the last 4 * 44100 samples, in stereo the second before the loop point and the
        // second after it. The delay grows by 2 to keep left and right matched.
        Samples error(4 * 44100);
        for (size_t i = 0, at = written.size() - error.size(); i < error.size(); ++i, ++at)
            error[i] = static_cast<std::int16_t>(heard[at + delay] - written[at]);
        leastError = std::min(leastError, Level(error));
    }
    EXPECT_LT(leastError, -70);
}

TEST_F(AudioTest, NoSoundIsSilentOrClipsAndNoMusicHasASeam) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::DataFolder() / "sound")) {
        if (entry.is_directory())
            continue;
        SCOPED_TRACE(entry.path());
        ++checked;
        const Samples samples = Decode(entry.path());
        EXPECT_THAT(Level(samples), testing::AllOf(testing::Gt(-32), testing::Lt(-14)));
        EXPECT_LT(std::ranges::max(samples), 30000);
        EXPECT_GT(std::ranges::min(samples), -30000);
        if (entry.path().parent_path().filename() != "music")
            continue;

        // 441 stereo frames at 44100 a second.
        constexpr size_t tenMilliseconds = 882;
        const std::span all(samples);
        EXPECT_GT(Level(all.last(tenMilliseconds)), -50);
        EXPECT_GT(Level(all.first(tenMilliseconds)), Level(all.last(tenMilliseconds)) - 6);
        // The first sample and the last one of the same channel, two from the end, must nearly
        // meet, or the loop would click.
        EXPECT_NEAR(samples.front(), samples[samples.size() - 2], 400);
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(checked, 0);
}

}
}
