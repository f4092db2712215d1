#pragma once

#include "engine/ui/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace com::Ostavel::Drive {

/// What a player can see and touch at one moment. It holds plain pointers, so it must not outlive the frame.
/// Points here are the script's: 1080x1920 units from the top left.
class Sight {
public:
    /// Something that a target names and that is not hidden.
    struct Finding {
        Node* node = nullptr;
        Vector2 center;
        /// Each text on or below the node.
        std::vector<std::string> texts;
        /// Whether a touch on it is meant to do something.
        bool tappable = false;
        /// Where a finger gets at it; none while it is covered, and then `obstacle` says by what.
        std::optional<Vector2> reach;
        std::string obstacle;
    };

    Sight();

    /// Everything that a quoted text, a term (`@Terms_Accept`) or the tail of a path names, the best choice first:
    /// within reach before covered, the whole text before a part of it, then from the top left.
    std::vector<Finding> Find(std::string_view target) const;
    /// Each thing that a finger can get at and that reacts to it.
    std::vector<Finding> Tappables() const;
    /// A point on each thing that a finger can get at and that reacts to it.
    std::vector<Vector2> TappablePoints() const;
    /// The open screens, then a line for each text and tappable thing.
    std::string Describe() const;
    /// A line for each text in sight that shrank below this font size to fit its box, or sticks out of it.
    std::vector<std::string> CrampedTexts(float smallest) const;

    /// Whether `words` occurs in `text` without splitting a word or a number.
    static bool Says(std::string_view text, std::string_view words);
    /// Between the script's points and screen points, either way.
    static Vector2 Flip(Vector2 point);

private:
    /// One graphic, sprite or collider on screen.
    struct Mark {
        Node* node;
        /// In the world.
        Rect area;
        float alpha = 1;
        const Canvas* canvas = nullptr;
        Appearance appearance;
        std::string text;
        bool isCollider = false;
    };

    void AddCanvas(const Canvas& canvas);
    const Mark* BlockerAt(Vector2 world) const;
    /// Whether a panel or a dimmer of at least this alpha lies over the whole mark.
    bool IsBehindPanel(const Mark& mark, float alpha) const;
    bool IsLarge(const Rect& area) const;

    std::optional<Finding> Examine(Node& node) const;
    void FindReach(Finding& finding, const std::vector<const Mark*>& marks) const;
    std::vector<Node*> TappableNodes() const;
    std::string ShortPath(const Node& node) const;
    Vector2 ToScript(Vector2 world) const;

    Rect _view;
    /// Back to front.
    std::vector<Mark> _marks;
    /// The nodes of the marks and all above them.
    std::vector<Node*> _nodes;
};

}
