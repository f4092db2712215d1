/*
 * Looks templates up by name in Content and turns them into live nodes: TemplateBuilder first
 * makes an inert copy, and a separate step then activates it.
 */
#include "engine/scene/Prefab.h"

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateBuilder.h"

namespace com::Ostavel {

Prefab Prefab::Named(std::string_view name) {
    return Prefab(Content::Get(Definition::Kind::Template, Data::Text(std::string(name))));
}

Prefab Prefab::Find(std::string_view name) {
    Definition* definition = Content::Find(Definition::Kind::Template, name);
    return definition ? Prefab(*definition) : Prefab();
}

std::string_view Prefab::Name() const {
    return _definition ? _definition->Name() : "";
}

const Data& Prefab::Source() const {
    // Instantiating an empty prefab ends here too: BuildUnder has by then added a node to the
    // parent, and takes it out again when this throws.
    if (!_definition)
        throw std::logic_error("used an empty prefab");
    return _definition->Composed();
}

Node& Prefab::Instantiate(NodeRef parent) const {
    // The copy is complete before Activate lets hooks run, so a hook finds every node of it with
    // its fields already read.
    Node& node = TemplateBuilder::BuildUnder(parent.Get() ? *parent : Scenes::Active(), *this);
    TemplateBuilder::Activate(node);
    return node;
}

void Codec<Prefab>::Read(Prefab& value, const Data& data, const ReadContext&) {
    if (data.IsNull())
        value = {};
    else
        value = Prefab(data.IsMap() ? Content::InPlace(data) : Content::Get(Definition::Kind::Template, data));
}

}
