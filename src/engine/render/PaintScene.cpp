/*
 * Walks the renderers in drawing order and hands those whose bounds meet the camera's view to the
 * painter, once each, or once for each visible piece if they interact with masks.
 */
#include "engine/render/PaintScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"

namespace com::Ostavel {
namespace {

void PaintRenderer(Painter& painter, Renderer& renderer) {
    // Renderers draw in their node's own space, so the transform has to be in place before the
    // call.
    painter.SetTransform(renderer.GetNode().World());
    renderer.Draw(painter);
}

void PaintThroughMasks(Painter& painter, Renderer& renderer, const Rect& shown) {
    // Shared by all calls, so a renderer's Draw must not lead back here while the loop below runs.
    static std::vector<Rect> pieces;
    SpriteMask::Apply(renderer, shown, pieces);
    for (const Rect& piece : pieces) {
        painter.PushClip(piece);
        PaintRenderer(painter, renderer);
        painter.PopClip();
    }
}

}

void PaintScene(Painter& painter, int width, int height) {
    const Rect view = Camera::MainView();
    painter.Begin(view, width, height, Camera::Main() ? Camera::Main()->Background() : Color::Black());

    for (Renderer* renderer : Renderer::InDrawingOrder()) {
        const Rect shown = renderer->Bounds().Intersection(view);
        if (shown.IsEmpty())
            continue;
        if (renderer->GetMaskInteraction() == MaskInteraction::None)
            PaintRenderer(painter, *renderer);
        else
            PaintThroughMasks(painter, *renderer, shown);
    }
}

}
