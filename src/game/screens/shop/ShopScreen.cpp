/*
 * Builds the shop's list over many frames and scrolls it to a wanted section. OnSetup starts
 * DoSetup, which adds the sections in turn, giving each one's title to the sticky title panel, and
 * at the end uses the stored snap target. Deals can also join later, from an event, so they are
 * placed by index and not by order of arrival. The tiles call back into the screen for press
 * checks and for their own removal.
 */
#include "game/screens/shop/ShopScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/services/deals/DealsModule.h"
#include "game/screens/collection/packs/CardsPackPanel.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/discounts/SpecialDiscountShopSkin.h"
#include "game/screens/shop/offers/CurrencyPackPanel.h"
#include "game/screens/shop/offers/DealPanel.h"
#include "game/screens/shop/offers/FreeCurrencyPackPanel.h"
#include "game/screens/shop/offers/PiggyBankPanel.h"
#include "game/screens/shop/offers/TimeJumpPanel.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/shop/ShopModule.h"
#include "kit/input/PointerInputController.h"
#include "kit/widgets/StickyTitle.h"

namespace com::Ostavel::Mirefold {
namespace {

// Must match the number of columns the two grids really lay out, since the section heights are
// worked out from it.
constexpr int tilesPerRow = 3;
constexpr float snapTime = 0.2f;

// How much higher than its grid a section is.
constexpr float hardCurrencyPacksMargin = 300;
constexpr float timeJumpsMargin = 250;

/// How far past a section's pivot the list is scrolled.
float SnapOffset(EShopGroup group) {
    // Added to the section's depth, so a negative value stops short of it: at a depth of 1000, a
    // deal scrolls to 570 and hard currency to 1030.
    switch (group) {
    case EShopGroup::Deal:
    case EShopGroup::CardsPacks: return -430;
    case EShopGroup::HardCurrencyPacks: return 30;
    case EShopGroup::TimeJumps: return -270;
    default: return 0;
    }
}

/// Counts the rows itself, because a grid is not laid out while the shop is unshown.
void FitGroup(const MenuGroup& group, const GridLayout& grid, float margin) {
    // Rounds up, so that a part row counts as a whole one: 7 tiles give (7 + 2) / 3 = 3 rows.
    const int rows = (grid.GetNode().ChildCount() + tilesPerRow - 1) / tilesPerRow;
    // There is one gap fewer than there are rows: 3 rows of 400 with a spacing of 20 give 3 * 420
    // - 20 = 1240. The grid needs at least one tile, as none would give minus one spacing.
    const float height = static_cast<float>(rows) * (grid.CellSize().y + grid.Spacing().y) - grid.Spacing().y;
    group.GetNode().SetSize({group.GetNode().Size().x, height + margin});
}

}

void ShopScreen::Describe(Type<ShopScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("titlePanel", &ShopScreen::_titlePanel)
        .Field("shopScrollRect", &ShopScreen::_shopScrollRect)
        .Field("cardsPacksGroup", &ShopScreen::_cardsPacksGroup)
        .Field("cardsPackPanels", &ShopScreen::_cardsPackPanels)
        .Field("hardCurrencyPacksGroup", &ShopScreen::_hardCurrencyPacksGroup)
        .Field("hardCurrencyPacksContainer", &ShopScreen::_hardCurrencyPacksContainer)
        .Field("freeHardCurrencyPackPanelPrefab", &ShopScreen::_freeHardCurrencyPackPanelPrefab)
        .Field("hardCurrencyPackPanelPrefab", &ShopScreen::_hardCurrencyPackPanelPrefab)
        .Optional("piggyBankGroup", &ShopScreen::_piggyBankGroup)
        .Field("timeJumpsGroup", &ShopScreen::_timeJumpsGroup)
        .Field("timeJumpsContainer", &ShopScreen::_timeJumpsContainer)
        .Field("timeJumpPanelPrefab", &ShopScreen::_timeJumpPanelPrefab)
        .Optional("specialDiscountShopSkin", &ShopScreen::_specialDiscountShopSkin);
}

// Set only if the no-ads deal was locked when the list was built. The pointer is not cleared when
// the condition completes, so Dispose can also come after completion.
ShopScreen::~ShopScreen() {
    if (_unlockNoAdsConditionController)
        _unlockNoAdsConditionController->Dispose();
}

// Only stores the target; the scrolling waits for the end of DoSetup. A target of Deal needs a
// deal that is not null.
void ShopScreen::Setup(EShopGroup snapTo, Deal* deal) {
    _snapToGroupOnShow = snapTo;
    _snapToDeal = deal;
}

void ShopScreen::SnapTo(EShopGroup shopGroup, Deal* deal) {
    if (shopGroup == EShopGroup::None)
        return;
    // Logged and dropped before anything changes, so a stored target outlives a bad call.
    if (shopGroup == EShopGroup::Deal && !deal) {
        Log::Exception(std::invalid_argument("ShopScreen.SnapToDeal() => deal parameter is null"));
        return;
    }
    // A direct snap takes the place of the stored one, which would otherwise pull the list away
    // when the building ends.
    _snapToGroupOnShow = EShopGroup::None;
    const MenuGroup* target = GroupOf(shopGroup, deal);
    if (!target)
        return;
    Node& content = _shopScrollRect->Content();
    // Local y falls on the way down the list, so the sign is turned: a section at y -1200 is 1200
    // deep.
    const float depth = -content.ToLocal(target->GetNode().Position()).y;
    // The furthest the list can scroll: content of 3000 in a parent of 1800 gives 1200. Content
    // shorter than its parent gives 0, which also keeps the bounds of the clamp in order.
    const float range = std::max(0.0f, content.Size().y - content.Parent()->Size().y);
    // Leftover scrolling and an earlier snap would both move the content against the new tween.
    _shopScrollRect->StopMovement();
    Tweens::Kill(&content);
    // With a range of 1200, a deal 900 deep scrolls to 470, while one 200 deep would give -230 and
    // is held at 0.
    Tweens::AnchorMoveY(content, std::clamp(depth + SnapOffset(shopGroup), 0.0f, range), snapTime)
        .OnComplete(_titlePanel.Get(), &StickyTitle::Refresh);
}

const MenuGroup* ShopScreen::GroupOf(EShopGroup shopGroup, Deal* deal) const {
    switch (shopGroup) {
    // Looked up first, because at() throws for a deal that has no tile.
    case EShopGroup::Deal: return _dealsPanels.contains(deal) ? _dealsPanels.at(deal).Get() : nullptr;
    // Null once DoSetup has removed the section, which makes SnapTo do nothing.
    case EShopGroup::CardsPacks: return _cardsPacksGroup;
    case EShopGroup::HardCurrencyPacks: return _hardCurrencyPacksGroup;
    case EShopGroup::TimeJumps: return _timeJumpsGroup;
    case EShopGroup::PiggyBank: return _piggyBankGroup.Get();
    default: return nullptr;
    }
}

CardsPackPanel* ShopScreen::GetCardPanel(size_t index) const {
    return index < _cardsPackPanels.size() ? _cardsPackPanels[index].Get() : nullptr;
}

bool ShopScreen::IsOpen() const {
    return IsVisible() && Context().Menu().IsVisible();
}

bool ShopScreen::AcceptPress() const {
    if (IsOpen())
        GameAudioController::Instance()->PlayGenericButtonSound();
    return IsOpen();
}

Vector2 ShopScreen::FingerPosition(const Node& tile) const {
    return Scenes::Find<PointerInputController>()->GetTouchWorldPosition().value_or(tile.Position());
}

// Finds the entry by its panel, since the deal that keys it is not passed in. Both the titles and
// the map must let go, or a later title or snap could still refer to the tile.
void ShopScreen::RemoveDeal(const DealPanel& dealPanel) {
    _titlePanel->Remove(dealPanel);
    std::erase_if(_dealsPanels, [&](const auto& entry) { return entry.second.Get() == &dealPanel; });
}

void ShopScreen::RefreshTitle() {
    _titlePanel->ShowCurrentTitle();
}

void ShopScreen::OnSetup() {
    // The event is raised only on a change, so the present state has to be applied here.
    FollowEnabled();
    Context().OnEnableChange.Subscribe(this, &ShopScreen::FollowEnabled);
    Routines::Run(this, DoSetup());
}

void ShopScreen::OnShowStart() {
    _shopScrollRect->ScrollToTop();
}

void ShopScreen::FollowEnabled() {
    _shopScrollRect->SetComponentEnabled(Context().Enabled());
}

// The order matters: titles are appended as the sections are built, so it must follow their order
// on the screen.
Routine ShopScreen::DoSetup() {
    if (_specialDiscountShopSkin)
        _specialDiscountShopSkin->Setup();
    // Now, or they would be seen until their turn comes.
    if (!Context().CardsPacksEnabled())
        std::exchange(_cardsPacksGroup, nullptr)->GetNode().Destroy();

    // Comes before the current deal, whose index depends on whether this tile is there.
    if (Context().NoAdsDeal() && IsNoAdsDealUnlocked())
        co_await InitializeNoAds();
    // Without a current deal, the tile is added when the next one begins. That subscription serves
    // one beginning only.
    if (DealsModule* deals = Context().GetDealsModule(); deals && deals->Controller().CurrentDeal())
        co_await InitializeDeal();
    else if (deals)
        deals->Controller().OnCurrentDealBegin.SubscribeOnce(this, [this] { Routines::Run(this, InitializeDeal()); });
    if (_cardsPacksGroup)
        InitializeCardsPacks();
    co_await NextFrame();
    co_await InitializeHardCurrencyPacks();
    if (Context().GetPiggyBankModule()) {
        _piggyBankGroup->Setup(*this);
        _titlePanel->Add(*_piggyBankGroup);
    }
    co_await NextFrame();
    co_await InitializeTimeJumps();

    // The sections have their places only once they have been on show for a frame.
    co_await Until([this] { return IsVisible(); });
    co_await NextFrame();
    // With no stored target this does nothing, and the list stays where it is.
    SnapTo(_snapToGroupOnShow, _snapToDeal);
}

// Needs a no-ads deal that is not null. A deal without a condition, or one whose controller
// reports true from Start, counts as unlocked and leaves nothing to wait for.
bool ShopScreen::IsNoAdsDealUnlocked() {
    const ICondition* condition = Context().NoAdsDeal()->UnlockCondition();
    if (!condition)
        return true;
    const auto controller = condition->GetController();
    if (controller->Start()) {
        controller->Dispose();
        return true;
    }
    // Held by the screen so that the controller outlives this call while it waits.
    _unlockNoAdsConditionController = controller;
    controller->OnComplete.SubscribeOnce(this, [this] { Routines::Run(this, InitializeNoAds()); });
    return false;
}

Routine ShopScreen::InitializeNoAds() {
    // Checked here and not by the callers, because the deal may unlock long after the building,
    // when ads may already be gone.
    if (!GameStateManager::NoAds())
        co_await AddDealPanel(Context().NoAdsDeal(), 0);
}

Routine ShopScreen::InitializeDeal() {
    // The no-ads tile, when present, keeps the top place and the deal goes second. If it unlocks
    // later, it is inserted at 0 and pushes the deal down to 1.
    const int index = _dealsPanels.contains(Context().NoAdsDeal()) ? 1 : 0;
    co_await AddDealPanel(Context().GetDealsModule()->Controller().CurrentDeal(), index);
}

Routine ShopScreen::AddDealPanel(Deal* deal, int index) {
    auto& panel = deal->DealPanelPrefab().Instantiate<DealPanel>(_shopScrollRect->Content());
    panel.Setup(*this, *deal);
    // The tile and its title take the same index, so that both lists keep the same order.
    panel.GetNode().SetSiblingIndex(index);
    _titlePanel->Insert(panel, index);
    _dealsPanels[deal] = &panel;
    // The new tile gets a frame to be laid out before the titles are measured against it.
    co_await NextFrame();
    if (IsVisible())
        _titlePanel->Refresh();
}

void ShopScreen::InitializeCardsPacks() {
    const auto& packs = Context().GetShopModule().Settings().CardsPacks();
    // The shorter list decides: 5 packs and 3 panels set up 3, and the rest are passed over.
    for (size_t index = 0; index < std::min(packs.size(), _cardsPackPanels.size()); ++index) {
        _cardsPackPanels[index]->Setup(
            *this, std::make_shared<CardsPackController>(*packs[index], Context().GetCardsPacksModule()));
    }
    _titlePanel->Add(*_cardsPacksGroup);
}

Routine ShopScreen::InitializeHardCurrencyPacks() {
    co_await NextFrame();
    Node& grid = _hardCurrencyPacksContainer->GetNode();
    for (CurrencyPack* pack : Context().GetShopModule().Settings().CurrencyPacks()) {
        if (pack->IsFree())
            _freeHardCurrencyPackPanelPrefab.Instantiate<FreeCurrencyPackPanel>(grid).Setup(*this, *pack);
        else
            _hardCurrencyPackPanelPrefab.Instantiate<CurrencyPackPanel>(grid).Setup(*this, *pack);
        co_await NextFrame();
        if (grid.ChildCount() % tilesPerRow == 0)
            FitGroup(*_hardCurrencyPacksGroup, *_hardCurrencyPacksContainer, hardCurrencyPacksMargin);
    }
    _titlePanel->Add(*_hardCurrencyPacksGroup);
}

Routine ShopScreen::InitializeTimeJumps() {
    Node& grid = _timeJumpsContainer->GetNode();
    for (TimeJump* jump : Context().GetShopModule().Settings().TimeJumps()) {
        _timeJumpPanelPrefab.Instantiate<TimeJumpPanel>(grid).Setup(*this, *jump);
        co_await NextFrame();
        // Fitted after each tile, so the section grows as a row begins: the fourth tile takes it
        // from one row to two.
        FitGroup(*_timeJumpsGroup, *_timeJumpsContainer, timeJumpsMargin);
    }
    _titlePanel->Add(*_timeJumpsGroup);
}

}
