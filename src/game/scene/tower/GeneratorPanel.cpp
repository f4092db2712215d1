/*
 * Builds one floor around a generator and moves its curtain. The generator's level decides which
 * content is instantiated, closed at 0 and opened otherwise; Open swaps the one for the other, and
 * Expand lowers the curtain while the next step is prepared. Both end in Reveal, which hides the
 * curtain and lets the expansion show its parts. The frame, mask and curtain take their layer and
 * order from here, and a change of layer is passed on to the content.
 */
#include "game/scene/tower/GeneratorPanel.h"

#include "engine/content/Resources.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/production/generators/GeneratorModel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

namespace {

// Floor 0 draws at order -12 and floor 3 at -9, so a higher index draws later.
constexpr int firstFloorOrder = -12;
// Local heights of the curtain group, and the seconds it takes for one way between them.
constexpr float curtainUp = 0.5f;
constexpr float curtainDown = -0.5f;
constexpr float curtainTime = 0.25f;

}

void FloorForeground::Describe(Type<FloorForeground>& type) {
    type.Field("sprite", &FloorForeground::_sprite);
}

void GeneratorPanel::Describe(Type<GeneratorPanel>& type) {
    type.Extends<Behaviour>()
        .Field("sortingLayerId", &GeneratorPanel::_sortingLayerId)
        .Field("canvasSortingLayerId", &GeneratorPanel::_canvasSortingLayerId)
        .Field("foreground", &GeneratorPanel::_foreground)
        .Field("curtainRenderer", &GeneratorPanel::_curtainRenderer)
        .Field("curtainIconRenderer", &GeneratorPanel::_curtainIconRenderer);
}

void GeneratorPanel::Init(GeneratorsView& context, Generator& generator) {
    _context = &context;
    _generator = &generator;
    CreateContent();

    const auto& foreground =
        Resources::Get<FloorForeground>(fmt::format("{}Foreground{}", context.ScreenPathPrefix(), generator.Index()));
    for (const auto& side : _foreground)
        side->SetSprite(foreground.GetSprite());
    _curtainIconRenderer->SetSprite(generator.Model().Icon());
    _orderInLayer = firstFloorOrder + generator.Index();
    SortFrame();

    _expandGenerator = context.ExpandGeneratorsModule().Controllers().at(generator.Index());
    _expandGenerator->GetNode().SetParent(&GetNode());
    // The content comes last, when the order and the expansion track that it can ask the floor for
    // are set.
    _currentPanel->Init(*this);

    // A shop already owned starts with the curtain as Reveal leaves it, without a move or a sound.
    if (generator.Level() != 0) {
        Curtain().SetLocalPosition({0, curtainUp});
        Curtain().SetActive(false);
        _curtainIconRenderer->SetActive(true);
    }
}

GeneratorsView& GeneratorPanel::Context() const {
    return *_context;
}

// The level must have left 0 by now, or CreateContent would build the closed panel again.
void GeneratorPanel::Open() {
    _currentPanel->Destroy();
    // The content listens first: it is the track's opening that swaps its expand button for the upgrade button.
    CreateContent();
    _currentPanel->Init(*this);
    _expandGenerator->Open();
    _expandGenerator->PrepareExpandComponents();

    _curtainMove = Tweens::LocalMoveY(Curtain(), curtainUp, curtainTime)
                       .SetEase(Ease::InOutQuad)
                       .OnComplete(this, &GeneratorPanel::Reveal);
    GameAudioController::Instance()->PlayCurtainUpSound();
}

void GeneratorPanel::Expand() {
    // A shop that is several steps behind can be expanded again before its curtain is up.
    _curtainMove.Complete();
    _expandGenerator->Expand();
    // Init and Reveal leave the curtain inactive, and its fall would not be seen.
    Curtain().SetActive(true);
    // Takes 1.5 seconds: 0.25 down, 1 closed and 0.25 up. The parts are prepared once the curtain
    // is down, so the change stays hidden behind it.
    _curtainMove = Tweens::Sequence(this)
                       .AppendCallback([] { GameAudioController::Instance()->PlayCurtainDownSound(); })
                       .Append(Tweens::LocalMoveY(Curtain(), curtainDown, curtainTime))
                       .AppendCallback([this] { _expandGenerator->PrepareExpandComponents(); })
                       .AppendInterval(1)
                       .AppendCallback([] { GameAudioController::Instance()->PlayCurtainUpSound(); })
                       .Append(Tweens::LocalMoveY(Curtain(), curtainUp, curtainTime))
                       .OnComplete(this, &GeneratorPanel::Reveal);
}

SpriteRenderer& GeneratorPanel::CurtainRenderer() const {
    return *_curtainRenderer;
}

SpriteRenderer& GeneratorPanel::CurtainIconRenderer() const {
    return *_curtainIconRenderer;
}

// Frame and content must both move, or one floor would draw in two layers.
void GeneratorPanel::SetSortingLayerId(SortingLayer layer) {
    _sortingLayerId = layer;
    SortFrame();
    _currentPanel->SetSortingLayer(layer);
}

void GeneratorPanel::SetCanvasSortingLayerId(SortingLayer layer) {
    _canvasSortingLayerId = layer;
    _currentPanel->SetCanvasSortingLayer(layer);
}

void GeneratorPanel::Sort(Renderer& renderer) const {
    renderer.SetSortingLayer(_sortingLayerId);
    renderer.SetSortingOrder(_orderInLayer);
}

void GeneratorPanel::CreateContent() {
    const char* name = _generator->Level() != 0 ? "OpenedGeneratorPanel" : "ClosedGeneratorPanel";
    // The new content still needs its Init, which Init and Open give it once the floor is ready.
    _currentPanel = &Prefab::Named(_context->ScreenPathPrefix() + name).Instantiate<FloorContent>(this);
}

/// The curtain goes with the mask, outside whose layer it would not show at all.
void GeneratorPanel::SortFrame() {
    SpriteMask& mask = *Handle<SpriteMask>(GetNode().Get<SpriteMask>());
    mask.SetSortingLayer(_sortingLayerId);
    // Floor 3, at order -9, gets the range from -10 to -9, which keeps its mask off the orders of
    // its neighbours.
    mask.SetFrontOrder(_orderInLayer);
    mask.SetBackOrder(_orderInLayer - 1);
    for (const auto& side : _foreground)
        Sort(*side);
    for (SpriteRenderer* renderer : Curtain().GetAllInChildren<SpriteRenderer>())
        Sort(*renderer);
}

Node& GeneratorPanel::Curtain() const {
    return *_curtainRenderer->GetNode().Parent();
}

void GeneratorPanel::Reveal() {
    _curtainIconRenderer->SetActive(true);
    Curtain().SetActive(false);
    _expandGenerator->ExpandComponents();
}

}
