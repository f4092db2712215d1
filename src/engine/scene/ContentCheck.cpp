/*
 * Tries out the mounted content in three rounds, assets, compositions and builds, turning each
 * exception into a message so that one failure does not hide the next.
 */
#include "engine/scene/ContentCheck.h"

#include "engine/content/Composition.h"
#include "engine/content/Resources.h"
#include "engine/scene/TemplateBuilder.h"

#include <set>

namespace com::Ostavel {

std::vector<std::string> CheckContent() {
    // A set reports a message once, however many definitions raise it, and in sorted order.
    std::set<std::string> errors;
    std::set<Definition*> checked;
    const auto each = [&](Definition::Kind kind, const auto& check) {
        for (Definition* definition : Content::All(kind)) {
            try {
                check(*definition);
            } catch (const std::exception& error) {
                errors.insert(error.what());
            }
        }
    };

    each(Definition::Kind::Asset, Resources::Load);
    each(Definition::Kind::Template, [](Definition& definition) {
        if (!NeedsArguments(definition.Source()))
            definition.Composed();
    });
    // Building one can bring up more: those written in place in its fields.
    while (checked.size() < Content::All(Definition::Kind::Template).size()) {
        each(Definition::Kind::Template, [&](Definition& definition) {
            // The insert comes first so that skipped and failing templates count as checked too;
            // otherwise the sizes would never meet and the loop would not end.
            if (checked.insert(&definition).second && !definition.IsUsed() && !NeedsArguments(definition.Source()))
                TemplateBuilder::BuildRoot(Prefab(definition));
        });
    }
    return {errors.begin(), errors.end()};
}

}
