#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/IGeneratorPanel.h"
#include "kit/cameras/VerticalDraggableCamera.h"

#include <gtest/gtest.h>

namespace com::Ostavel::Mirefold {

/// Shows a link as if it had unlocked, and gives what a finger sees of it: the disc, or the face inside its slot.
inline Node& Reveal(Node& link) {
    link.SetActive(true);
    Node* face = link.Find("Link");
    if (face)
        face->SetActive(true);
    return face ? *face : link;
}

/// Shows a column and each link in it.
inline std::vector<Node*> RevealColumn(Node& column) {
    column.SetActive(true);
    std::vector<Node*> links;
    for (const auto& link : column.Children())
        links.push_back(&Reveal(*link));
    return links;
}

/// The links stand over the tower wherever it scrolls, so no floor may have a button where a link can stand. Scrolls
/// the tower over its whole range and fails where a link, with its caption, lies over a floor's button and price.
/// Gives the number of places looked at.
inline int ExpectNoLinkOverAButtonAtAnyScroll(const std::vector<Node*>& links) {
    const auto area = [](const Node& link) {
        Rect rect = link.WorldRect();
        for (const Graphic* part : link.GetAllInChildren<Graphic>())
            if (part->IsActiveInHierarchy())
                rect = rect.Union(part->GetNode().WorldRect());
        return rect;
    };
    GeneratorsView& tower = *Scenes::Find<GeneratorsView>();
    std::vector<Node*> buttons;
    for (const auto& floor : tower.GeneratorsPanels()) {
        Node& content = dynamic_cast<FloorContent&>(floor->CurrentPanel()).GetNode();
        for (const char* button : {"Canvas/Upgrade", "Canvas/Boost", "Canvas/Expand", "Canvas/Purchase"})
            if (Node* node = content.Find(button))
                buttons.push_back(node);
    }
    EXPECT_GE(buttons.size(), 10u);

    VerticalDraggableCamera& camera = tower.GetDraggableCamera();
    int places = 0;
    for (float y = camera.MaxPosition(); y >= camera.MinPosition(); y -= 0.02f, ++places) {
        camera.MoveTo({camera.GetNode().Position().x, y});
        Canvas::FollowCamera();
        for (const Node* link : links)
            for (const Node* button : buttons)
                if (area(*link).Overlaps(button->WorldRect())) {
                    ADD_FAILURE() << link->Parent()->Name() << "/" << link->Name() << " over "
                                  << button->Parent()->Parent()->Parent()->Name() << "'s " << button->Name()
                                  << " with the camera at " << y;
                    return places;
                }
    }
    return places;
}

}
