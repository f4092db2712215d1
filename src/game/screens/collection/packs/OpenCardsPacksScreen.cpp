/*
 * Plays a queue of opened packs as a series of states. PlayShow fades the background in and starts
 * the first pack; from then on the chest's events lead through the opening, the cards and the
 * summary, while taps read in OnUpdate cut a step short or move past it. _packIndex and _cardIndex
 * are shared cursors that CurrentPack, CurrentCard and CopiesDrawn read through, so a step must be
 * done with a card or pack before it advances the index. When the packs run out, the screen hides
 * itself.
 */
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"

#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/packs/CardPanelQuantity.h"
#include "game/screens/collection/packs/CardsPackAnimationController.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/cards/CardPanel.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "kit/input/PointerInputController.h"
#include "kit/notices/NoticePanel.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float fadeTime = 0.2f;
constexpr float flightTime = 0.6f;
// The two halves take 0.5 seconds, so the front is fully turned 0.1 seconds before the 0.6 second
// flight lands.
constexpr float halfFlipTime = 0.25f;
constexpr float shownCardHeight = 1300;
constexpr float shownCardScale = 2;
constexpr size_t placesPerRow = 3;

void Pulse(NodeRef node, float halfTime) {
    // A pulse that began in the middle of the last one would settle too large.
    Tweens::Kill(node.Get());
    node->SetScale(1);
    Tweens::Scale(node, 1.2f, halfTime).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

}

void OpenCardsPacksScreen::Describe(Type<OpenCardsPacksScreen>& type) {
    using Self = OpenCardsPacksScreen;
    type.Extends<ScreenBehaviour>()
        .Field("background", &Self::_background)
        .Field("stage", &Self::_stage)
        .Field("openCardsPacksPanel", &Self::_openCardsPacksPanel)
        .Field("nameText", &Self::_nameText)
        .Field("tapToContinueText", &Self::_tapToContinueText)
        .Field("cardContainer", &Self::_cardContainer)
        .Field("backCardPanel", &Self::_backCardPanel)
        .Field("uniqueCardsPanel", &Self::_uniqueCardsPanel)
        .Field("uniqueCardsLeftText", &Self::_uniqueCardsLeftText)
        .Field("cardQuantityText", &Self::_cardQuantityText)
        .Field("cardRarityText", &Self::_cardRarityText)
        .Field("horizontalLayouts", &Self::_horizontalLayouts)
        .Field("cardPanelQuantityPrefab", &Self::_cardPanelQuantityPrefab);
}

void OpenCardsPacksScreen::Setup(std::vector<OpenedPack> cardsPacks) {
    if (!IsVisible())
        _cardsPacks = std::move(cardsPacks);
}

void OpenCardsPacksScreen::OnUpdate() {
    if (!PointerInputController::Instance()->TouchedDown())
        return;
    // The chest's step may change the state, and the same tap then acts on the new one.
    if (_currentState != State::CardPicking)
        _currentCardPackAnimation->NextAnimation();

    switch (_currentState) {
    case State::Drop:
    case State::Opening: return;
    case State::CardPicking: return EndPickingCardAnimation();
    case State::CardPick: return EndCard();
    case State::Resuming: return EndResumingAnimation();
    case State::Resume: return EndOpenPack();
    }
}

void OpenCardsPacksScreen::PlayShow() {
    _background->SetAlpha(0);
    _fade = Tweens::Fade(_background, 1, fadeTime).SetDelay(0.1f).OnComplete(this, [this] {
        UpdateManager::Instance()->Add(this);
        OpenNextPack();
    });
}

void OpenCardsPacksScreen::PlayHide() {
    // Hiding during the fade in must cancel it, or its completion would register for updates and
    // start a pack on a closing screen.
    _fade.Kill();
    UpdateManager::Remove(this);
    _nameText->SetText("");
    Tweens::Fade(_background, 0, fadeTime).OnComplete(this, [this] { FinishHide(); });
    GameAudioController::Instance()->PlayGameMusic();
}

void OpenCardsPacksScreen::OpenNextPack() {
    if (_packIndex == _cardsPacks.size()) {
        Hide();
        return;
    }
    // State and card index are reset before the texts are written: ShowCardsLeft subtracts
    // _cardIndex, which still holds the last pack's final count.
    _currentState = State::Drop;
    _cardIndex = 0;
    GameAudioController::Instance()->PlayCardsPackClosedMusic();
    _stage->Play("Closed");

    const CardsPackController& controller = *CurrentPack().controller;
    _nameText->SetStyle(controller.GetCardsPack().TextMaterial());
    _nameText->SetText(controller.Name());
    ShowPackTexts(true);
    ShowCardsLeft();

    auto& chest =
        controller.GetCardsPack().CardsPackPrefab().Instantiate<CardsPackAnimationController>(_openCardsPacksPanel);
    _currentCardPackAnimation = &chest;
    chest.GetNode().SetSiblingIndex(1);
    // Subscribed before StartAnimation, so that no event of the chest is missed. Each is taken
    // once, since a chest plays a single pack.
    chest.OnIdleCloseEnd.SubscribeOnce(this, [this] { StartOpening(); });
    chest.OnOpeningEnd.SubscribeOnce(this, [this] { ShowNextCard(); });
    chest.OnGoAwayEnd.SubscribeOnce(this, [this] { _currentRoutine = Routines::Run(this, DoShowResume()); });
    chest.StartAnimation();
}

void OpenCardsPacksScreen::StartOpening() {
    _currentState = State::Opening;
    GameAudioController::Instance()->PlayCardsPackOpenedMusic();
    _stage->Play("Opening");
}

void OpenCardsPacksScreen::EndOpenPack() {
    // Clears every panel made so far, not just the first _resumeCount, because the next pack may
    // fill fewer of them.
    for (const auto& place : _resumeCardPanels)
        place->SetAsNull();
    std::exchange(_currentCardPackAnimation, nullptr)->GetNode().Destroy();
    ++_packIndex;
    OpenNextPack();
}

void OpenCardsPacksScreen::ShowPackTexts(bool show) {
    _nameText->SetActive(show);
    _tapToContinueText->SetActive(show);
    _uniqueCardsPanel->SetActive(show);
}

void OpenCardsPacksScreen::ShowCardsLeft() {
    // Counts different cards, not copies: with 5 cards and 2 dismissed it shows 3. _cardIndex
    // stops at the size, so the unsigned difference ends at 0 and doesn't wrap.
    _uniqueCardsLeftText->SetText(std::to_string(CurrentPack().cards.size() - _cardIndex));
    Pulse(_uniqueCardsLeftText, 0.15f);
}

// Called for the first card when the chest has opened, and again after each dismissed card. Past
// the last one it sends the chest away, whose end event then starts the summary.
void OpenCardsPacksScreen::ShowNextCard() {
    if (_cardIndex == CurrentPack().cards.size()) {
        _currentState = State::Resuming;
        _stage->Stop();
        _currentCardPackAnimation->LastAnimation();
        return;
    }
    _currentState = State::CardPicking;
    Card& card = *CurrentCard().Controller();
    // The player's count already includes this draw, so the copies are taken off to show what it
    // was before: 7 owned with 3 drawn starts at 4, and 0 marks a card that is new.
    const int originQuantity = card.Quantity() - CopiesDrawn();
    Context().GetCardsView().FitCardPanel(_cardPanel, card, *_cardContainer);
    _cardPanel->InitializeWithQuantity(card, originQuantity);

    _stage->Play(CurrentCard().Rarity().Key());
    FlyCardIn(originQuantity);
    FlipCard();
}

void OpenCardsPacksScreen::FlyCardIn(int originQuantity) {
    _cardContainer->SetAnchoredPosition({0, 700});
    _cardContainer->SetScale(0.25f);
    _cardContainer->SetActive(true);
    _flight = Tweens::Sequence(this)
                  .Append(Tweens::Scale(_cardContainer, shownCardScale, flightTime))
                  .Join(Tweens::AnchorMoveY(_cardContainer, shownCardHeight, flightTime).SetEase(Ease::OutFlash));
    // On landing, the copies are counted up. The state stays CardPicking until that routine ends,
    // so a tap during the flight or the count reaches EndPickingCardAnimation.
    _flight.OnComplete(this, [this, originQuantity] {
        _cardPanel->SolveAnchoredPosition();
        _cardPanel->StartQuantityAnimation(originQuantity);
        if (originQuantity == 0)
            GameAudioController::Instance()->PlayAudio(CurrentCard().Rarity().NewSoundEvent());
        _currentRoutine = Routines::Run(this, DoShowQuantityProgress());
    });
}

void OpenCardsPacksScreen::FlipCard() {
    // A quick player can reach the next card while the last flip still runs, and it would go on
    // writing to the same panels.
    _flip.Kill();
    _backCardPanel->SetSprite(CurrentCard().Rarity().BackSprite());
    _backCardPanel->GetNode().SetScale(1);
    _backCardPanel->SetActive(true);
    _cardPanel->GetNode().SetScale({0, 1});
    _cardPanel->SetActive(false);
    _flip = Tweens::Sequence(this)
                .Append(Tweens::ScaleX(_backCardPanel, 0, halfFlipTime).SetEase(Ease::InOutQuad))
                .AppendCallback([this] {
                    _cardPanel->SetActive(true);
                    _backCardPanel->SetActive(false);
                })
                .Append(Tweens::ScaleX(_cardPanel, 1, halfFlipTime));
}

// Counts up to the drawn number with 0.2 seconds for each step, so 3 copies take 0.6 seconds,
// unless a tap ends the count sooner.
Routine OpenCardsPacksScreen::DoShowQuantityProgress() {
    for (int copies = 1; copies <= CopiesDrawn(); ++copies) {
        ShowCardTexts(copies);
        Pulse(_cardQuantityText, 0.1f);
        co_await Seconds(0.2);
    }
    _currentState = State::CardPick;
}

void OpenCardsPacksScreen::EndPickingCardAnimation() {
    // The flight and the count must stop before the final values are set, or they would overwrite
    // them and start the count again.
    StopCurrentAnimation();
    _backCardPanel->SetActive(false);
    _cardPanel->StopQuantityAnimation();
    _cardPanel->SetActive(true);
    _cardPanel->GetNode().SetScale(1);
    _cardContainer->SetAnchoredPosition({0, shownCardHeight});
    _cardContainer->SetScale(shownCardScale);
    ShowCardTexts(CopiesDrawn());
    _currentState = State::CardPick;
}

void OpenCardsPacksScreen::EndCard() {
    _cardRarityText->SetActive(false);
    _cardQuantityText->SetActive(false);
    _cardContainer->SetActive(false);
    // Advanced before both calls, which read it: the counter must leave this card out, and
    // ShowNextCard must look at the one after it.
    ++_cardIndex;
    ShowCardsLeft();
    ShowNextCard();
}

void OpenCardsPacksScreen::ShowCardTexts(int quantity) {
    const CardRarity& rarity = CurrentCard().Rarity();
    _cardRarityText->SetStyle(rarity.TextMaterial());
    _cardRarityText->SetText(Localization::Translate("Cards_Rarity_Title", rarity.Name()));
    _cardRarityText->SetActive(true);
    _cardQuantityText->SetText(Format("x{0}", quantity));
    _cardQuantityText->SetActive(true);
}

Routine OpenCardsPacksScreen::DoShowResume() {
    ShowPackTexts(false);
    _stage->Play("Resume");
    FillResume();
    for (size_t place = 0; place < _resumeCount; ++place) {
        _resumeCardPanels[place]->StartShowAnimation();
        co_await Seconds(0.1);
    }
    _currentState = State::Resume;
}

void OpenCardsPacksScreen::FillResume() {
    const auto& [controller, cards] = CurrentPack();
    // Cards beyond the places are left out: two rows give 6 places, so 8 cards show 6.
    _resumeCount = std::min(cards.size(), _horizontalLayouts.size() * placesPerRow);
    for (size_t place = 0; place < _resumeCount; ++place) {
        // Panels are made on first need and kept for later packs. Place 4 goes to row 4 / 3 = 1.
        if (place == _resumeCardPanels.size())
            _resumeCardPanels.emplace_back(
                &_cardPanelQuantityPrefab.Instantiate<CardPanelQuantity>(_horizontalLayouts[place / placesPerRow]));
        const auto& [model, copies] = cards[place];
        _resumeCardPanels[place]->Initialize(Context().GetCardsView(), *model->Controller(), copies);
    }

    // A draw can hold more different cards than its pack asks for.
    const size_t places = std::max(_resumeCount, static_cast<size_t>(controller->GetCardsPack().UniqueCards()));
    // A row stays when its first place is in use: 4 places keep rows 0 and 1, since 3 is below 4,
    // but not row 2, since 6 is not.
    for (size_t row = 0; row < _horizontalLayouts.size(); ++row)
        _horizontalLayouts[row]->SetActive(row * placesPerRow < places);
}

void OpenCardsPacksScreen::EndResumingAnimation() {
    StopCurrentAnimation();
    for (size_t place = 0; place < _resumeCount; ++place)
        _resumeCardPanels[place]->StopShowAnimation();
    _currentState = State::Resume;
}

void OpenCardsPacksScreen::StopCurrentAnimation() {
    _flight.Kill();
    _currentRoutine.Kill();
}

void OpenCardsPacksView::Describe(Type<OpenCardsPacksView>& type) {
    type.Extends<ScreenView>()
        .Field("cardsPacksModule", &OpenCardsPacksView::_cardsPacksModule)
        .FromScene("cardsView", &OpenCardsPacksView::_cardsView);
}

CardsView& OpenCardsPacksView::GetCardsView() const {
    return *_cardsView;
}

CardsModule& OpenCardsPacksView::GetCardsModule() const {
    return _cardsPacksModule->GetCardsModule();
}

void OpenCardsPacksView::ShowStart() {
    ViewOf::ShowStart();
    NoticePanel::SetEnableNotices(false);
}

void OpenCardsPacksView::HideStart() {
    ViewOf::HideStart();
    // Notices come back only if the view manager allows them once the base has handled the hide.
    NoticePanel::SetEnableNotices(ViewManager::CanShowNotices());
}

}
