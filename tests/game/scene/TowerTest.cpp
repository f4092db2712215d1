/*
 * Boots the whole game and plays its tower of shops, checking what purchases, milestones,
 * expansions, customers and scrolling do to the floors and the counter. A test first calls Start,
 * or StartWithBakery to have the first shop open, as both find the tower that the other helpers
 * reach through. The helpers look a floor's current content up anew at each call, because a
 * purchase puts an opened panel where a closed one was. Nodes and panels are driven directly, and
 * what follows over time shows only once RunSeconds or RunFrames has moved the game on.
 */
#include "drive/Player.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/LinksOverFloors.h"
#include "game/scene/bubbles/Bubble.h"
#include "game/scene/bubbles/BubbleController.h"
#include "game/scene/expansion/ExpandGeneratorScreen.h"
#include "game/scene/expansion/ShopPreview.h"
#include "game/scene/floor_effects/SoftCurrencyBag.h"
#include "game/scene/floor_effects/UpgradeGeneratorEffect.h"
#include "game/scene/tower/ClosedGeneratorPanel.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/LevelsUpgrade.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/WalkerCharacter.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"
#include "game/screens/exit/ConfirmExitScreen.h"
#include "game/state/cards/CardsModule.h"
#include "kit/buttons/Button.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/ViewManager.h"
#include "support/GameTest.h"
#include "support/HeardClips.h"

namespace com::Ostavel::Mirefold {

class TowerTest : public GameTest {
protected:
    void Start() {
        BootWholeGame();
        tower = Scenes::Find<GeneratorsView>();
    }
    /// With the bakery open at a level, and no coins.
    void StartWithBakery(std::uint32_t level) {
        Start();
        // Exactly the price is given, so the purchase leaves the counter at zero. SetLevel then
        // raises the shop without payment, and the half second lets the opened panel be in place
        // before a test asks for it.
        SetCoins(Shop().UpgradeCost());
        Content<ClosedGeneratorPanel>().Purchase();
        Shop().SetLevel(level);
        RunSeconds(0.5);
    }

    // Sets the balance and brings the counter into line with it at once, so a test may check a
    // button or a step right after, with no frame run in between.
    void SetCoins(double amount) {
        CurrencyView& counter = tower->PurchaseCurrencyView();
        counter.Currency().Set(amount);
        counter.Currency().Sync();
        counter.Init();
    }

    Generator& Shop(int index = 0) const { return tower->GeneratorsPanels()[index]->GetGenerator(); }
    // The cast is to a reference, so it throws std::bad_cast when the floor shows another kind of
    // content than the one named. A shop not yet bought must be asked for as ClosedGeneratorPanel.
    template <class Panel = OpenedGeneratorPanel>
    Panel& Content(int index = 0) const {
        return dynamic_cast<Panel&>(tower->GeneratorsPanels()[index]->CurrentPanel());
    }
    // Goes through the base FloorContent, so the same path works on an opened and on a closed
    // floor. The path starts below "Canvas" and must name a node that has a T, since neither
    // lookup is checked.
    template <class T>
    T& Part(const std::string& path, int index = 0) const {
        return *Content<FloorContent>(index).GetNode().Find("Canvas/" + path)->Get<T>();
    }
    template <class T>
    std::vector<T*> Showing() const {
        // The search also gives hidden parts. Those are dropped by their state in the hierarchy,
        // so a part that is active itself but lies under a hidden parent does not count.
        std::vector<T*> all = tower->GetNode().GetAllInChildren<T>();
        std::erase_if(all, [](T* one) { return !one->IsActiveInHierarchy(); });
        return all;
    }

    GeneratorsView* tower = nullptr;
};

TEST_F(TowerTest, APurchaseNeedsTheCounterToCoverItAndTellsWhatIsMissing) {
    StartWithBakery(1);
    double missing = 0;
    tower->OnNotEnoughCurrency.Subscribe(tower, [&](double amount) { missing = amount; });
    const double cost = Shop().UpgradeCost();
    SetCoins(cost - 2);
    EXPECT_FALSE(Content().UpgradeButton().Enabled());
    // Called past the disabled button on purpose: the refusal has to come from the purchase
    // itself, which reports the 2 coins missing and leaves the level at 1.
    Content().Upgrade();
    EXPECT_EQ(Shop().Level(), 1);
    EXPECT_DOUBLE_EQ(missing, 2);

    SetCoins(cost);
    EXPECT_TRUE(Content().UpgradeButton().Enabled());
    Content().Upgrade();
    EXPECT_EQ(Shop().Level(), 2);
    EXPECT_EQ(tower->PurchaseCurrencyView().GetAvailableValue(), 0);
    EXPECT_EQ(Showing<UpgradeGeneratorEffect>().size(), 4);
}

TEST_F(TowerTest, BothContentsFollowADiscount) {
    StartWithBakery(1);
    // Floor 0 is open and floor 1 still closed, so both kinds of content are covered. The first
    // pair spells out its type because the braces of the second give none to deduce.
    for (const auto& [index, button] : {std::pair{0, std::string("Upgrade")}, {1, "Purchase"}}) {
        // Three quarters of the price is too little before the discount and enough after it: with
        // a price of 100, the 75 coins suffice once it falls to 75 or less. The coins stay as they
        // are, so the button must follow the price alone.
        SetCoins(Shop(index).UpgradeCost() * 0.75);
        const std::string fullPrice = Part<Text>(button + "/Face/Price", index).GetText();
        EXPECT_FALSE(Part<Button>(button, index).Enabled());
        Shop(index).ImproveUpgradeCostMultiplier(0.5f, false);
        EXPECT_NE(Part<Text>(button + "/Face/Price", index).GetText(), fullPrice);
        EXPECT_TRUE(Part<Button>(button, index).Enabled());
    }
}

TEST_F(TowerTest, TheLevelBarIsFullOneLevelBeforeItsMilestone) {
    StartWithBakery(1);
    const std::uint32_t milestone = Shop().NextPowerMultiplier().level;
    // With a milestone at 10, level 8 fills 8/9 of the bar and level 9 all of it. The next level
    // is then the milestone, so Boost takes the place of Upgrade.
    Shop().SetLevel(milestone - 2);
    EXPECT_FLOAT_EQ(Part<Slider>("Level").Value(), (milestone - 2.0f) / (milestone - 1.0f));
    EXPECT_FALSE(Part<Image>("Level/Completed").IsActiveSelf());
    EXPECT_FALSE(Part<Button>("Boost").IsActiveSelf());

    Shop().SetLevel(milestone - 1);
    EXPECT_TRUE(Part<Image>("Level/Completed").IsActiveSelf());
    EXPECT_TRUE(Part<Button>("Boost").IsActiveSelf());
    EXPECT_FALSE(Part<Button>("Upgrade").IsActiveSelf());
}

TEST_F(TowerTest, AHoldGoesOnOntoTheButtonThatReachesTheMilestone) {
    StartWithBakery(6);
    // The levels below rest on this: the hold buys 7, 8 and 9 with the plain button and 10 with
    // the milestone's. The coins are plentiful, so that only the change of button can end it.
    ASSERT_EQ(Shop().NextPowerMultiplier().level, 10u);
    SetCoins(1e9);
    VerticalDraggableCamera& camera = tower->GetDraggableCamera();
    camera.MoveTo({camera.GetNode().Position().x, camera.MaxPosition()});
    RunSeconds(1);

    // At 9 the milestone's own button takes the plain one's place under the finger, and at 10 the expansion's, which
    // a hold does not press.
    Drive::Player player(clock);
    player.Hold("Bakery/OpenedGeneratorPanel/Canvas/Upgrade", 3);
    EXPECT_EQ(Shop().Level(), 10u);
    EXPECT_TRUE(Part<Button>("Expand").IsActiveSelf());
}

TEST_F(TowerTest, TheGlobalBarIgnoresATableThatHasRunOut) {
    Start();
    const GeneratorsSettings& settings = tower->GetGeneratorsModule().Settings();
    // No level lies above NoMilestone, so this is the last milestone of the rate table. Were the
    // rates to end at 500 and the powers to go 400, 600, the two levels would be 500 and 600.
    const std::uint32_t lastRate = settings.RateMilestones().UpTo(NoMilestone).level;
    const std::uint32_t nextPower = settings.PowerMilestones().LevelAbove(lastRate);
    for (const auto& floor : tower->GeneratorsPanels())
        floor->GetGenerator().SetLevel(lastRate);
    // With every floor at the last rate milestone, only the power table still has a level to
    // offer. The bakery alone goes on to it, and the bar must name that level and stand full.
    Shop().SetLevel(nextPower);

    Node& bar = *tower->GetNode().Find("Bedrock/Canvas/GlobalBoost");
    EXPECT_NE(bar.Find("Info")->Get<Text>()->GetText().find(std::to_string(nextPower)), std::string::npos);
    EXPECT_EQ(bar.Find("Bar")->Get<Slider>()->Value(), 1);
}

TEST_F(TowerTest, ThePopupPreviewsTheNextExpansionAndBuildsItOnce) {
    StartWithBakery(100);
    GeneratorExpansionsController& track = Content().ExpandGenerator();
    // At least two expansions must be allowed. Otherwise the second Expand below could be refused
    // for want of a level, and the test would not show that the popup builds only once.
    ASSERT_GT(track.AllowedExpansionIndex(), 1);
    Content().ShowExpandPanel();
    RunSeconds(0.6);
    // The keeper belongs to the first expansion and the pie shelf to the second, so the preview
    // must picture the one and not yet the other.
    std::set<std::string> pictured;
    for (const auto* picture : Showing<ExpansionLevelVisible>())
        pictured.insert(picture->GetNode().Get<Image>()->GetSprite()->AssetName());
    EXPECT_TRUE(pictured.contains(Get<Sprite>("bakery/keeper-head").AssetName()));
    EXPECT_FALSE(pictured.contains(Get<Sprite>("bakery/pie-shelf").AssetName()));

    ExpandGeneratorScreen& popup = *Showing<ExpandGeneratorScreen>().at(0);
    popup.Expand();
    popup.Expand();
    RunSeconds(2);
    EXPECT_EQ(track.CurrentExpansionIndex(), 1);
    EXPECT_TRUE(track.GetNode().Find("Keeper")->IsActiveSelf());
    EXPECT_FALSE(track.GetNode().Find("PieShelf")->IsActiveSelf());
    EXPECT_TRUE(Part<Button>("Expand").IsActiveSelf());

    // A popup that is already closing must build nothing either, though a further expansion is
    // allowed: the index stays at 1.
    Content().ShowExpandPanel();
    ExpandGeneratorScreen& closing = *Showing<ExpandGeneratorScreen>().at(0);
    closing.Hide();
    closing.Expand();
    RunSeconds(2);
    EXPECT_EQ(track.CurrentExpansionIndex(), 1);
}

// The expansion popup is on the stack, so the back key closes it rather than offer to quit the game from under it.
TEST_F(TowerTest, TheBackKeyClosesTheExpansionPopupAndOffersNoExit) {
    StartWithBakery(100);
    // Empties the stack first, so that the back key meets the expansion popup and no screen left
    // from the start.
    ViewManager::HideAll();
    RunSeconds(1);
    Content().ShowExpandPanel();
    RunSeconds(0.6);
    ASSERT_EQ(Showing<ExpandGeneratorScreen>().size(), 1);
    Input::PressBack();
    RunSeconds(1);
    EXPECT_TRUE(Showing<ExpandGeneratorScreen>().empty());
    EXPECT_FALSE(Scenes::Find<ConfirmExitView>()->IsVisible());
    EXPECT_EQ(Content().ExpandGenerator().CurrentExpansionIndex(), 0);
}

TEST_F(TowerTest, AnExpansionBegunBehindTheCurtainLosesNoPartOfTheOneBefore) {
    StartWithBakery(100);
    GeneratorPanel& floor = Content().GetGeneratorPanel();
    floor.Expand();
    // A tenth of a second is too short for the curtain to have fallen and risen, so the second
    // expansion begins during the first. Unlike two presses in the popup, both count here, and the
    // parts of both must stand at the end.
    RunSeconds(0.1);
    floor.Expand();
    RunSeconds(4);
    EXPECT_EQ(floor.ExpandGenerator().CurrentExpansionIndex(), 2);
    EXPECT_TRUE(floor.ExpandGenerator().GetNode().Find("Keeper")->IsActiveSelf());
    EXPECT_TRUE(floor.ExpandGenerator().GetNode().Find("PieShelf")->IsActiveSelf());
    EXPECT_FALSE(floor.CurtainRenderer().IsActiveInHierarchy());
}

// The curtain is heard whenever it moves: rising when a shop opens, and falling and rising again when it expands.
TEST_F(TowerTest, TheCurtainIsHeardEachTimeItMoves) {
    Start();
    const HeardClips heard;
    SetCoins(Shop().UpgradeCost());
    Content<ClosedGeneratorPanel>().Purchase();
    RunSeconds(1);
    EXPECT_EQ(heard.Count("curtain-up"), 1);
    EXPECT_EQ(heard.Count("curtain-down"), 0);

    Shop().SetLevel(100);
    Content().GetGeneratorPanel().Expand();
    // After half a second the curtain has begun to fall but not to rise, so the one rise counted
    // is still that of the opening. The second comes within the next second.
    RunSeconds(0.5);
    EXPECT_EQ(heard.Count("curtain-down"), 1);
    EXPECT_EQ(heard.Count("curtain-up"), 1);
    RunSeconds(1);
    EXPECT_EQ(heard.Count("curtain-up"), 2);
    EXPECT_EQ(heard.Count("curtain-down"), 1);
}

TEST_F(TowerTest, ABagThatReturnsWhileTheLastBurstsStays) {
    StartWithBakery(1);
    SoftCurrencyBag& bag = *Content().GetNode().Find("Till/Bag")->Get<SoftCurrencyBag>();
    // No frame runs between the three calls, so the bag is shown again while its burst is still
    // under way. The end of that burst, which falls within the four seconds, must not hide it.
    bag.Show();
    bag.Collect(0);
    bag.Show();
    RunSeconds(4);
    EXPECT_TRUE(bag.IsActiveSelf());
}

TEST_F(TowerTest, TheCounterAgreesWithTheBalanceAfterTimeAway) {
    EarlierRun([&] {
        StartWithBakery(300);
        Content().Expand();
    });
    Away(30);
    // Boots the game again after the earlier run, which also points the tower at the new scene;
    // nothing found in the closure above may be used from here on.
    Start();
    RunSeconds(2);
    const CurrencyView& counter = tower->PurchaseCurrencyView();
    // Time away pays a tenth of what the shop makes while watched.
    EXPECT_GT(counter.CurrencyValue(), 0.1 * 25 * Shop().PowerPerSecond());
    EXPECT_DOUBLE_EQ(counter.CurrencyValue(), counter.Currency().Value());
}

TEST_F(TowerTest, TheSelectorFollowsTheBalanceOnlyOnNextAndMax) {
    StartWithBakery(7);
    LevelsUpgrade& selector = *Scenes::Find<LevelsUpgrade>();
    // Moves the selector one setting on and gives the step it offers with no coins and with 1e5. A
    // setting that ignores the balance gives the same number twice.
    const auto nextSetting = [&] {
        selector.NextLevelsUpgrade();
        SetCoins(0);
        const std::uint32_t whenPoor = Shop().NextUpgradeLevels();
        SetCoins(1e5);
        return std::pair<int, int>(whenPoor, Shop().NextUpgradeLevels());
    };
    EXPECT_EQ(nextSetting(), std::pair(10, 10));
    EXPECT_EQ(nextSetting(), std::pair(100, 100));
    // The next milestone above level 7 is 10, so Next offers 3 levels to those who can pay and
    // falls back to 1 without coins. Max falls back likewise, and one more press returns to the
    // first setting.
    EXPECT_EQ(nextSetting(), (std::pair<int, int>(1, Shop().NextPowerMultiplier().level - 7)));
    EXPECT_EQ(nextSetting(), (std::pair<int, int>(1, Shop().GetMaxUpgradeLevels(1e5))));
    EXPECT_EQ(nextSetting(), std::pair(1, 1));
}

// A shop bought for less than the counter can show moves no coin on it, yet its step must suit its new level.
TEST_F(TowerTest, OnMaxAShopsStepFollowsItsLevelEvenWhenThePriceLeavesTheCounterAsItWas) {
    StartWithBakery(1);
    LevelsUpgrade& selector = *Scenes::Find<LevelsUpgrade>();
    // Four presses lead from single levels over 10, 100 and Next to Max.
    for (int i = 0; i < 4; ++i)
        selector.NextLevelsUpgrade();
    // Near 1e25 neighbouring doubles lie 2^31, about 2.1e9, apart. Taking away a price below half
    // of that rounds back to 1e25, so no change of balance can prompt the new step.
    SetCoins(1e25);
    RunSeconds(0.5);
    const CurrencyView& counter = tower->PurchaseCurrencyView();

    Content<ClosedGeneratorPanel>(1).Purchase();
    RunSeconds(0.5);
    ASSERT_EQ(Shop(1).Level(), 1u);
    EXPECT_EQ(counter.CurrencyValue(), 1e25);
    EXPECT_EQ(Shop(1).NextUpgradeLevels(), Shop(1).GetMaxUpgradeLevels(1e25));
    EXPECT_LE(Shop(1).UpgradeCost(), 1e25);
}

TEST_F(TowerTest, ARecipesCustomerWaitsUntilNoScreenCoversTheTower) {
    StartWithBakery(1);
    const size_t before = Showing<WalkerCharacter>().size();
    ConfirmExitView& cover = *Scenes::Find<ConfirmExitView>();
    cover.Show();
    GeneralImprovementsController& recipes = tower->ImproveGeneratorsModule().Controller();
    // The temporary shared_ptr keeps the improvement alive until the call returns, even if the
    // purchase takes it off the list it came from.
    recipes.PurchaseImprovement(*std::shared_ptr(recipes.CurrentImprovements().front()));
    RunSeconds(1);
    // The spawner has taken the new level at once; only the customer's appearance waits for the
    // cover to go.
    EXPECT_EQ(Content().GetNode().Get<WalkerCharactersSpawner>()->GetCurrentCharacterLevel(), 1);
    EXPECT_EQ(Showing<WalkerCharacter>().size(), before);

    cover.Screen().Hide();
    RunSeconds(1);
    EXPECT_GT(Showing<WalkerCharacter>().size(), before);
}

TEST_F(TowerTest, OfThoseTappedWhileABubbleClosesTheLastSpeaks) {
    StartWithBakery(1);
    Content().GetNode().Get<WalkerCharactersSpawner>()->UpdateCharacters(2, false);
    RunSeconds(0.2);
    const auto speakers = Showing<BubbleController>();
    ASSERT_EQ(speakers.size(), 3);
    speakers[0]->PrepareShow();
    RunSeconds(0.5);
    // Both taps fall in the same frame, while the first speaker's bubble is open and has to close.
    // Only the later of the two may get the next bubble.
    speakers[1]->PrepareShow();
    speakers[2]->PrepareShow();
    RunSeconds(0.5);
    ASSERT_EQ(Showing<Bubble>().size(), 1);
    EXPECT_TRUE(Showing<Bubble>()[0]->GetNode().IsUnder(speakers[2]->GetNode()));

    // A speaker stands still while its bubble is open, hence the exact comparison, and walks on
    // once the longest duration has passed.
    const float x = speakers[2]->GetNode().Position().x;
    RunSeconds(1);
    EXPECT_EQ(speakers[2]->GetNode().Position().x, x);
    RunSeconds(Bubble::MAX_BUBBLE_DURATION);
    EXPECT_TRUE(Showing<Bubble>().empty());
    EXPECT_NE(speakers[2]->GetNode().Position().x, x);
}

TEST_F(TowerTest, ScrollingDoesNotCarryMovingSceneryAway) {
    Start();
    RunSeconds(2);
    Node& entrance = *tower->Entrance().Children().back();
    VerticalDraggableCamera& camera = tower->GetDraggableCamera();
    for (int frame = 0; frame < 120; ++frame) {
        // Each pair of frames goes down and up by 0.1, so the moves cancel out. Scenery that took
        // up a little of every scroll would still drift, and the smoke would part from its house.
        camera.Move({0, frame % 2 ? 0.1f : -0.1f});
        RunFrames();
    }
    EXPECT_LT((entrance.Find("ChimneySmoke")->Position() - entrance.Find("House")->Position()).Length(), 2);
}

TEST_F(TowerTest, AShopsFirstCardLightsItsIcon) {
    StartWithBakery(10);
    const Image& icon = Part<Image>("Info/Face/Cards");
    EXPECT_EQ(icon.GetColor(), Color::Gray());
    // Target 0 is the bakery, by the same index that Shop takes. The icon is held by reference, so
    // its colour is read afresh after the cards arrive.
    for (const auto& [rarity, models] : tower->GetCardsModule().Manager().GetUnlockedCardsWithTarget(0)) {
        for (const CardModel* model : models)
            model->Controller()->SetQuantity(1);
    }
    EXPECT_EQ(icon.GetColor(), Color::White());
}

TEST_F(TowerTest, NoSideLinkCoversAShopsButtonOrItsPriceAtAnyScroll) {
    Start();
    for (int shop = 0; shop < 4; ++shop) {
        // Filled up before every purchase, since the price rises from floor to floor and the last
        // one has been paid.
        SetCoins(1e30);
        Content<ClosedGeneratorPanel>(shop).Purchase();
        RunSeconds(1);
    }
    Node& hud = *Scenes::Active().Find("Hud");
    std::vector<Node*> links{hud.Find("Menu/Settings")};
    for (const char* column : {"Links/Left", "Links/Edge/Right", "Links/Edge/Deals"})
        std::ranges::copy(RevealColumn(*hud.Find(column)), std::back_inserter(links));
    // Guards against a pass on an empty or shortened list, as no overlap can be found for links
    // that were not collected.
    ASSERT_GE(links.size(), 12u);
    RunFrames(2);
    // The scroll goes in steps of 0.02, so more than 100 places means a range of about 2 units or
    // more. An overlap also ends the scroll early.
    EXPECT_GT(ExpectNoLinkOverAButtonAtAnyScroll(links), 100);
}

}
