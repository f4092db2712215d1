#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace com::Ostavel {

template <class T>
class Type;

/// The base of what content can create by type name: components, assets and polymorphic values.
class Object : public Tracked {
public:
    static void Describe(Type<Object>&) {}

    /// The class's name without namespaces.
    std::string TypeName() const;
};

/// Shared data with a name. There is one instance per name, it lives as long as the engine, and a plain pointer is
/// the way to hold it.
class Asset : public Object {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    /// Runs after the fields were read. Assets that refer to each other may not be complete yet.
    virtual void OnLoad() {}

private:
    std::string _assetName;
};

}
