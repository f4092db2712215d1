#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace com::Ostavel {

class Data;

/// A component that sizes its node or arranges the children. While enabled it does so at the end of every frame,
/// so nothing has to announce a change; while disabled it leaves everything where it is.
class Layout : public Behaviour {
public:
    /// Brings every layout on and below a node up to date now, for code that goes on to read sizes or positions.
    static void Rebuild(Node& node);
    static void RebuildAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange() = 0;
    /// Lets a child's own layouts settle its size.
    static void Settle(Node& node);

private:
    void ArrangeOnce();
    static void ArrangeTree(Node& node);

    std::uint64_t _pass = 0;
    int _depth = 0;
};

/// Gives its node the preferred width or height of the text or image on it.
class SizeFitter : public Layout {
public:
    static void Describe(Type<SizeFitter>& type);

private:
    void Arrange() override;

    bool _width = false;
    bool _height = false;
};

/// Keeps its node inside the part of the screen that no notch or rounded corner hides. The parent must cover the
/// screen.
class SafeAreaFitter : public Layout {
public:
    /// In screen points. The whole screen unless the host says otherwise.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

protected:
    void OnCreate() override { Arrange(); }
    void Arrange() override;
};

/// How the layout group above treats this node.
class LayoutElement : public Behaviour {
public:
    static void Describe(Type<LayoutElement>& type);

    /// The group neither moves the node nor makes room for it.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignore) { _ignore = ignore; }
    /// Above 0, the node's share of the length that the others in a row or column leave free.
    float Flex() const { return _flex; }

private:
    bool _ignore = false;
    float _flex = 0;
};

/// Places its active children one after another, each at its own size. It anchors them to its top left, and moves
/// them only when their places change, so a child can be tweened about in a group that is otherwise at rest.
class LayoutGroup : public Layout {
public:
    struct Padding {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static void Describe(Type<LayoutGroup>& type);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }

protected:
    /// A child and the room it gets, measured rightwards and downwards from the top left of the content.
    struct Slot {
        Node* node;
        float flex;
        Vector2 size;
        Vector2 corner;
    };

    explicit LayoutGroup(Vector2 align) : _align(align) {}
    void OnEnable() override;

    /// Sizes the children and fills in their slots. Returns the size of them all together.
    virtual Vector2 Place(std::vector<Slot>& slots, Vector2 room) = 0;
    /// Whether `fit` changes the width rather than the height.
    virtual bool GrowsSideways() const { return false; }
    /// The share of spare room that goes to the left of, and above, the content.
    Vector2 Lean() const;

private:
    struct Placed {
        Handle<Node> node;
        Vector2 position;
    };

    void ReadAlign(const Data& place);
    void Arrange() final;
    void Move(Vector2 origin);

    Padding _padding;
    /// Where the content lies in spare room, as a pivot does in its rectangle.
    Vector2 _align;
    /// The node takes the length of its content.
    bool _fit = false;
    std::vector<Slot> _slots;
    std::vector<Placed> _placed;
};

/// The common part of rows and columns.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    LineLayout(bool horizontal, Vector2 align) : LayoutGroup(align), _horizontal(horizontal) {}

private:
    Vector2 Place(std::vector<Slot>& slots, Vector2 room) override;
    bool GrowsSideways() const override { return _horizontal; }

    bool _horizontal;
    float _spacing = 0;
    /// The children take the whole breadth of the line.
    bool _stretch = false;
};

/// A column, from the top down.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(false, {0.5f, 1}) {}
};

/// A row, from left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(true, {0.5f, 0.5f}) {}
};

/// Rows of equal cells. Each child is given the cell's size.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Vector2{0.5f, 1}) {}
    static void Describe(Type<GridLayout>& type);

    Vector2 CellSize() const { return _cell; }
    Vector2 Spacing() const { return _spacing; }

private:
    Vector2 Place(std::vector<Slot>& slots, Vector2 room) override;

    Vector2 _cell{100, 100};
    Vector2 _spacing;
    /// 0 for as many as fit.
    int _columns = 0;
    bool _centerLastRow = false;
};

}
