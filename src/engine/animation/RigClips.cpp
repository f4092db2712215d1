/*
 * Reads a rig's clips from content and finds them by name. All clips share one list of driven
 * values, and a clip's tracks run parallel to it: the track at an index belongs to the value at
 * the same index, or is empty when the clip leaves that value alone. The codec reads each clip in
 * turn, then evens out the lengths and checks the followers.
 */
#include "engine/animation/RigClips.h"

#include "engine/scene/Prefab.h"

namespace com::Ostavel {
namespace {

using Channel = AnimatedValue::Channel;

/// In the order of Channel, and then the name for both scales.
constexpr std::array<std::string_view, 9> channelNames = {"x",      "y",     "rotation", "turn", "scaleX",
                                                          "scaleY", "alpha", "active",   "scale"};

// Reads clips one after another into the same rig. The clip and the ease start afresh in each
// Read, while the rig's values pile up.
class ClipReader {
public:
    ClipReader(RigClips& rig, const ReadContext& context) : _rig(rig), _context(context) {}

    RigClips::Clip Read(const std::string& name, const Data& data) {
        _clip = {.name = name};
        _ease = Ease::InOutSine;
        std::vector<const Data::Entry*> nodes;
        for (const Data::Entry& entry : data.Entries()) {
            // Nodes wait until every setting is known, because their tracks need the length and
            // the ease, wherever those are written.
            if (!ReadSetting(entry.key, entry.value))
                nodes.push_back(&entry);
        }
        // A clip of length 0 is allowed if it does not loop; it is a single pose.
        if (_clip.length < 0 || (_clip.loop && _clip.length == 0))
            data.Fail("this clip needs a length above 0");
        for (const Data::Entry* entry : nodes)
            ReadTracks(References::FindNode(KeyOf(*entry), _context), entry->value);
        return std::move(_clip);
    }

private:
    // False means that the key is no setting, and so names a node.
    bool ReadSetting(std::string_view key, const Data& value) {
        if (key == "length")
            _clip.length = value.AsFloat();
        else if (key == "loop")
            _clip.loop = value.AsBool();
        else if (key == "ease")
            _ease = Ostavel::Read<Ease>(value);
        else if (key == "then")
            _clip.then = value.AsText();
        else
            return false;
        return true;
    }

    void ReadTracks(Node& node, const Data& tracks) {
        for (const Data::Entry& entry : tracks.Entries()) {
            const int index = ReadChoice(KeyOf(entry), channelNames);
            // This last name has no Channel of its own, so it must not reach the cast below.
            if (channelNames[index] == "scale") {
                AddTrack(node, Channel::ScaleX, entry.value);
                AddTrack(node, Channel::ScaleY, entry.value);
            } else {
                AddTrack(node, static_cast<Channel>(index), entry.value);
            }
        }
    }

    void AddTrack(Node& node, Channel channel, const Data& keys) {
        auto& values = _rig.values;
        // Equals the size of the list when no clip has driven this channel yet, which is just
        // where the new value is then added.
        const size_t index =
            std::ranges::find_if(values, [&](auto& value) { return value.Drives(node, channel); }) - values.begin();
        if (index == values.size())
            values.emplace_back(node, channel, keys);
        _clip.tracks.resize(values.size());
        // A later entry replaces an earlier one: "scaleX" after "scale" wins for that axis.
        _clip.tracks[index].emplace(keys, _clip.length, _ease);
    }

    RigClips& _rig;
    const ReadContext& _context;
    RigClips::Clip _clip;
    Ease _ease = Ease::InOutSine;
};

}

// The pointer leads into the list of clips, so it holds only while that list is left unchanged.
const RigClips::Clip* RigClips::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const RigClips::Clip& RigClips::Get(const Data& name) const {
    const Clip* clip = Find(name.AsText());
    if (!clip)
        name.Fail(fmt::format("the rig has no clip \"{}\"", name.AsText()));
    return *clip;
}

void Codec<RigClips>::Read(RigClips& value, const Data& data, const ReadContext& context) {
    ClipReader reader(value, context);
    for (const auto& [name, clip] : data.Entries())
        value.clips.push_back(reader.Read(name, clip));
    // A second pass, since a follower may be authored further down and later clips may add values.
    // If the first clip drives two values and the second adds a third, the first gets an empty
    // third track here.
    for (RigClips::Clip& clip : value.clips) {
        clip.tracks.resize(value.values.size());
        if (!clip.then.empty())
            value.Get(data.At(clip.name).At("then"));
    }
}

}
