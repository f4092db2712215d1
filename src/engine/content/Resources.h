#pragma once

#include "engine/content/Type.h"

namespace com::Ostavel {

class Definition;

/// The assets, by name and class. Each is read on first use and then kept.
///
/// A name is any tail of the asset's path, or of its `alias`, that only one asset of the class has. An asset's own
/// name, its key, is the last segment unless it says `name:`.
class Resources {
public:
    /// Null when there is none. T may be an interface.
    template <class T>
    static T* Find(std::string_view name) {
        return dynamic_cast<T*>(Find(name, &Is<T>));
    }
    /// Throws DataError when there is none.
    template <class T>
    static T& Get(std::string_view name) {
        return *Read<T*>(Data::Text(std::string(name)));
    }

    /// Adds an asset that is not authored as YAML, such as a sprite. Its name is the whole path.
    static Asset& Add(std::string path, std::unique_ptr<Asset> asset);
    /// Reads an authored asset's fields again; the fields its author left out keep their values.
    static void Reread(Asset& asset);

    // For Content and the engine.
    static void Index(const std::string& path, Definition& definition);
    /// Reads one authored asset now; throws DataError when it is faulty.
    static void Load(Definition& definition);
    static void ReleaseAll();

private:
    template <class T>
    friend struct Codec;

    using Filter = bool (*)(Asset*);

    template <class T>
    static bool Is(Asset* asset) {
        return dynamic_cast<T*>(asset) != nullptr;
    }
    static Asset* Find(std::string_view name, Filter filter);
    static Asset* ReadReference(const Data& data, Filter filter, const std::type_info& type);
    static Data WriteReference(const Asset* asset) { return Data::Text(asset ? asset->AssetName() : std::string()); }
};

/// An asset field: its name, or `{ClassName: {fields}}` for a nameless one written in place.
/// An outside document can only name one, and an unknown name is null there.
template <class T>
struct Codec<T*> {
    static constexpr bool Required = true;

    static void Read(T*& value, const Data& data, const ReadContext& context) {
        value = dynamic_cast<T*>(context.lenient && !data.IsNull()
                                     ? Resources::Find(data.AsText(), &Resources::Is<T>)
                                     : Resources::ReadReference(data, &Resources::Is<T>, typeid(T)));
    }
    static Data Write(const T* value) { return Resources::WriteReference(dynamic_cast<const Asset*>(value)); }
};

}
