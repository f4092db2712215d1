/*
 * Owns the assets in one list and finds them through three indexes: by last path segment, by
 * definition, and by the address of the Data they were written in. An authored asset has two
 * stages: Create makes the bare object, which is enough to test its class, and Complete reads its
 * fields when it is handed out. Index has to run before Find or Load can reach an authored asset.
 * Pointers handed out stay valid until ReleaseAll.
 */
#include "engine/content/Resources.h"

#include "engine/content/Composition.h"

#include <fmt/format.h>
#include <unordered_map>

namespace com::Ostavel {
namespace {

/// One asset. It is created when its class is asked about, and read when it is handed out.
struct Slot {
    Definition* definition = nullptr;
    Asset* asset = nullptr;
    bool isRead = false;
};

struct Name {
    std::string path;
    std::shared_ptr<Slot> slot;
};

/// By the last segment of their paths.
std::multimap<std::string, Name, std::less<>> names;
// The slot is shared with `names`, so a definition indexed under several paths is still one asset.
std::unordered_map<const Definition*, std::shared_ptr<Slot>> authored;
/// Those written in place, by where: every copy of a template shares them.
std::unordered_map<const Data*, Asset*> nameless;
std::vector<std::unique_ptr<Asset>> assets;

const Data::Entry& ClassEntry(Definition& definition) {
    const Data& composed = definition.Composed();
    const Data::Entry* found = nullptr;
    for (const Data::Entry& entry : composed.Entries()) {
        if (entry.key == "name" || entry.key == "alias")
            continue;
        // A second type key fails here as well, and the error points at that second key.
        if (found || !IsTypeKey(entry.key))
            entry.value.Fail(fmt::format("unexpected \"{}\": an asset is one TypeName: {{fields}}", entry.key));
        found = &entry;
    }
    if (!found)
        composed.Fail("an asset needs a TypeName: {fields}");
    return *found;
}

Asset& Keep(std::unique_ptr<Object> object, const Data& where) {
    // The check comes before release(), so an object of the wrong class is still freed when the
    // error is thrown.
    if (!dynamic_cast<Asset*>(object.get()))
        FailWrongType(where, typeid(Asset));
    return *assets.emplace_back(static_cast<Asset*>(object.release()));
}

Asset& Create(Slot& slot) {
    if (!slot.asset) {
        const auto& [type, fields] = ClassEntry(*slot.definition);
        slot.asset = &Keep(Types::Get(type, fields).create(), fields);
        const Data* name = slot.definition->Composed().Find("name");
        slot.asset->SetAssetName(name ? name->AsText() : std::string(slot.definition->Name()));
    }
    return *slot.asset;
}

Asset& Complete(Slot& slot) {
    Asset& asset = Create(slot);
    // The flag is set before reading so that a cycle ends: if A refers to B and B to A, the inner
    // request gets the unfinished A instead of recursing forever.
    if (!std::exchange(slot.isRead, true)) {
        const auto& [type, fields] = ClassEntry(*slot.definition);
        try {
            Types::Get(type, fields).Read(asset, fields, {});
            asset.OnLoad();
        } catch (...) {
            // The next to ask gets the error too, rather than a half-read asset.
            slot.isRead = false;
            throw;
        }
    }
    return asset;
}

}

Asset* Resources::Find(std::string_view name, Filter filter) {
    const Name* match = nullptr;
    const Name* rival = nullptr;
    for (auto [entry, end] = names.equal_range(LastSegment(name)); entry != end; ++entry) {
        const Name& candidate = entry->second;
        // The filter needs an object to test, so the candidate is created here but its fields are
        // not read. Assets of another class drop out and cannot make a name ambiguous.
        if (!IsPathTail(candidate.path, name) || !filter(&Create(*candidate.slot)))
            continue;
        if (candidate.path == name)
            return &Complete(*candidate.slot);
        // The same slot under a second path is no rival. Ambiguity is reported after the loop,
        // because a later candidate may still match the whole path and win.
        if (!match || match->slot != candidate.slot)
            rival = std::exchange(match, &candidate);
    }
    if (rival)
        throw DataError(fmt::format("\"{}\" could be {} or {}", name, rival->path, match->path));
    return match ? &Complete(*match->slot) : nullptr;
}

Asset* Resources::ReadReference(const Data& data, Filter filter, const std::type_info& type) {
    if (data.IsNull())
        return nullptr;
    if (data.IsMap()) {
        // The key is the address of `data`, so the Data must stay in place for its asset to be
        // found again. The entry is made after OnLoad, so a read that threw is tried afresh next
        // time.
        if (!nameless.contains(&data)) {
            Asset& asset = Keep(Types::ReadObject(data, {}), data);
            asset.SetAssetName(asset.TypeName());
            asset.OnLoad();
            nameless[&data] = &asset;
        }
        if (!filter(nameless[&data]))
            FailWrongType(data, type);
        return nameless[&data];
    }
    Asset* asset = Find(data.AsText(), filter);
    if (!asset)
        data.Fail(fmt::format("unknown {} \"{}\"", Diagnostics::NameOf(type), data.AsText()));
    return asset;
}

Asset& Resources::Add(std::string path, std::unique_ptr<Asset> asset) {
    Asset& kept = *assets.emplace_back(std::move(asset));
    kept.SetAssetName(path);
    // The segment comes from the asset's own copy of the name, since `path` is moved from in this
    // same call. The slot has no definition and starts as read, so Complete returns the asset
    // without looking for one.
    names.emplace(LastSegment(kept.AssetName()), Name{std::move(path), std::make_shared<Slot>(nullptr, &kept, true)});
    return kept;
}

void Resources::Reread(Asset& asset) {
    // Only assets made from a definition are found here; added and nameless ones are left alone.
    // The object stays the same, so pointers to it remain valid, and OnLoad runs again.
    const auto found = std::ranges::find(authored, &asset, [](const auto& entry) { return entry.second->asset; });
    if (found == authored.end())
        return;
    found->second->isRead = false;
    Complete(*found->second);
}

void Resources::Index(const std::string& path, Definition& definition) {
    std::shared_ptr<Slot>& slot = authored[&definition];
    if (!slot)
        slot = std::make_shared<Slot>(&definition);
    names.emplace(LastSegment(path), Name{path, slot});
}

void Resources::Load(Definition& definition) {
    if (const auto found = authored.find(&definition); found != authored.end())
        Complete(*found->second);
}

void Resources::ReleaseAll() {
    names.clear();
    authored.clear();
    nameless.clear();
    // The newest asset goes first. Each is taken off the list before its destructor runs, so the
    // list never holds one that is half destroyed.
    while (!assets.empty()) {
        const auto last = std::move(assets.back());
        assets.pop_back();
    }
}

}
