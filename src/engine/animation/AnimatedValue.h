#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace com::Ostavel {

class Data;
class Node;

/// One number of one node that a rig or a motion drives, measured from where it rests.
///
/// Whatever else sets the number moves its rest, so a tween can grow or carry a node that is swaying.
class AnimatedValue {
public:
    /// Positions and angles are added to the rest, scales multiply it, and the last two replace it.
    enum class Channel { X, Y, Rotation, Turn, ScaleX, ScaleY, Alpha, Active };

    /// An error at `where` when the node has nothing with that channel.
    AnimatedValue(Node& node, Channel channel, const Data& where);

    bool Drives(const Node& node, Channel channel) const { return _node == &node && _channel == channel; }
    /// Whether it jumps from key to key.
    bool IsStepped() const { return _channel == Channel::Active; }

    /// The value that leaves the node at rest.
    float Neutral();
    /// What was last set, or the neutral value.
    float Current();
    void Set(float value);

private:
    template <class T>
    bool BindAlpha(Node& node);
    void NoticeOthers();

    Handle<Node> _node;
    Channel _channel;
    Lifetime _target;
    std::function<float()> _read;
    std::function<void(float)> _write;

    float _rest = 0;
    float _current = 0;
    float _written = 0;
    bool _hasRest = false;
};

/// Whether a node is so far from the main camera's view that nothing hanging on it can be seen.
bool IsOutOfSight(const Node& node);

}
