#pragma once

namespace com::Ostavel {

/// A component whose content has a natural size, which layouts and size fitters give it.
/// They ask every frame, so an answer that is costly to work out must be kept.
class IPreferredSize {
public:
    virtual float PreferredWidth() = 0;
    /// At the node's present width.
    virtual float PreferredHeight() = 0;

protected:
    ~IPreferredSize() = default;
};

} // namespace com::Ostavel
