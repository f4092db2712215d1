/*
 * Turns layer names into numbers that compare in the order of the project's list, and back. The
 * list is read on first use and then kept. A layer holds its distance from "Default", so a
 * default-constructed one needs no lookup.
 */
#include "engine/render/SortingLayer.h"

#include "engine/content/Content.h"

#include <fstream>
#include <sstream>

namespace com::Ostavel {
namespace {

/// The list is a setting of the whole project, so it is read whether or not any content is mounted.
struct Layers {
    Layers() {
        constexpr std::string_view file = "content/sorting.layers.yaml";
        authored =
            Yaml::Parse((std::ostringstream() << std::ifstream(Content::DataFolder() / file).rdbuf()).str(), file);
        for (const Data& name : authored.Items())
            names.push_back(name.AsText());
        defaultIndex = ReadChoice(Data::Text("Default"), names);
    }

    // Must live as long as `names`, which holds views of its text and not copies.
    Data authored;
    std::vector<std::string_view> names;
    int defaultIndex;
};

const Layers& AllLayers() {
    static const Layers layers;
    return layers;
}

}

SortingLayer SortingLayer::Named(std::string_view name) {
    return Read<SortingLayer>(Data::Text(std::string(name)));
}

std::string_view SortingLayer::Name() const {
    return AllLayers().names[AllLayers().defaultIndex + _aboveDefault];
}

void Codec<SortingLayer>::Read(SortingLayer& value, const Data& data, const ReadContext&) {
    // With "Default" at index 2, the first name is stored as -2, and `Name` adds the 2 back.
    value._aboveDefault = ReadChoice(data, AllLayers().names) - AllLayers().defaultIndex;
}

}
