#include "ShellTest.h"
#include "engine/text/Text.h"
#include "framework/services/deals/Deal.h"
#include "game/shell/busy/LoadingScreen.h"
#include "game/shell/menu/MenuPage.h"
#include "game/shell/menu/SelectMenuButton.h"
#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel::Mirefold {

class StandInScreen : public MenuScreenOf<ScreenView> {};

class StandInPage : public MenuPageOf<StandInScreen, IShopPage> {
public:
    StandInPage() : MenuPageOf(EScreen::Shop) {}

    // Goes through SnapTo too, so opening at a group leaves one entry in snaps, just as scrolling
    // alone does.
    void ShowPageAt(EShopGroup group, Deal* deal) override {
        ShowPage();
        SnapTo(group, deal);
    }
    void SnapTo(EShopGroup group, Deal* deal) override { snaps.emplace_back(group, deal); }

    std::vector<std::pair<EShopGroup, Deal*>> snaps;
};

class MenuTest : public ShellTest {
protected:
    MenuTest() {
        // The yaml below names StandInPage, so the type has to be known before Place builds the
        // menu.
        Types::Register<StandInScreen, StandInPage>();
        Content::MountText("StandInScreen.yaml", "StandInScreen: {}");
        menu = &Place<MenuView>("use: shell/menu/Menu\n"
                                "Canvas: {order: 200}\n"
                                "children: {Panel/Cards: {StandInPage: {}}, Panel/Store: {StandInPage: {}}}");
        // Both pages share a type and an EScreen, so the node path is what tells them apart.
        cards = menu->GetNode().Find("Panel/Cards")->Get<StandInPage>();
        shop = menu->GetNode().Find("Panel/Store")->Get<StandInPage>();
    }

    void Press(const std::string& tab) {
        player.Tap("Widget/Bar/" + tab);
        player.Wait(0.5);
    }
    bool IsSelected(const std::string& tab) {
        return menu->GetNode().Find("Bar/" + tab)->Get<SelectMenuButton>()->Selected();
    }

    MenuView* menu;
    StandInPage* cards;
    StandInPage* shop;
};

TEST_F(MenuTest, ATabOpensItsPageAnotherSwapsItAndTheSameOneCloses) {
    Press("Cards");
    EXPECT_TRUE(cards->IsVisible());
    EXPECT_TRUE(player.CanTap("Widget/Bar/Close"));
    Press("Store");
    EXPECT_FALSE(cards->HasScreen());
    EXPECT_TRUE(shop->IsVisible() && IsSelected("Store") && !IsSelected("Cards"));
    // Swapping keeps the stack at two; a page left behind would make it three.
    EXPECT_EQ(ViewManager::CurrentScreens().size(), 2);
    Press("Store");
    EXPECT_FALSE(shop->HasScreen());
    EXPECT_TRUE(player.CanTap("Widget/Bar/Home") && IsSelected("Home"));
    EXPECT_EQ(ViewManager::CurrentScreen(), EScreen::Gameplay);
}

TEST_F(MenuTest, LockedOpenItIgnoresEveryWayOutAndLaterFreesTheCameraBeforeTheStack) {
    Press("Cards");
    menu->SetCloseLocked(true);
    Press("Cards");
    Press("Close");
    player.Back();
    EXPECT_TRUE(menu->IsVisible() && cards->IsVisible());
    EXPECT_TRUE(The<VerticalDraggableCamera>().MovementLocked());

    menu->SetCloseLocked(false);
    // Called directly with no wait after it, so the next two checks see the camera already free
    // while the menu is still on the stack.
    ViewManager::Back();
    EXPECT_FALSE(The<VerticalDraggableCamera>().MovementLocked());
    EXPECT_TRUE(ViewManager::Contains(*menu));
    player.Wait(0.5);
    EXPECT_TRUE(ViewManager::CurrentScreens().empty());
}

TEST_F(MenuTest, AnOpenOrClosingShopIsOnlyScrolledAndIsToldTheDeal) {
    Deal* deal = &Get<Deal>("StarterDeal");
    menu->ShowStoreView(EShopGroup::TimeJumps);
    const auto* screen = &shop->Screen();
    // The closing has no time to finish before the next call, which must therefore revive the same
    // screen.
    menu->Hide();
    menu->ShowStoreView(EShopGroup::Deal, deal);
    player.Wait(0.5);
    EXPECT_THAT(shop->snaps, testing::ElementsAre(std::pair<EShopGroup, Deal*>(EShopGroup::TimeJumps, nullptr),
                                                  std::pair(EShopGroup::Deal, deal)));
    // The snaps would look alike had the page been reopened; the unchanged address is what shows
    // it was only scrolled.
    EXPECT_EQ(&shop->Screen(), screen);
    EXPECT_TRUE(menu->IsVisible() && IsSelected("Store"));
    EXPECT_EQ(ViewManager::CurrentScreens().size(), 2);
}

TEST_F(MenuTest, TheBusyOverlayIgnoresTheBackKeyAndGoesAtOnce) {
    LoadingView& busy = The<LoadingView>();
    busy.Show();
    player.Back();
    EXPECT_TRUE(busy.IsVisible());
    EXPECT_FALSE(player.CanTap("Widget/Bar/Cards"));
    busy.Hide();
    EXPECT_FALSE(busy.HasScreen());
}

TEST_F(MenuTest, TheBusyOverlaysDotsComeOneByOneWhileItWaits) {
    LoadingScreen& busy = The<LoadingView>().Show();
    const Text& words = *busy.GetNode().Find("Panel/Label")->Get<Text>();
    player.Wait(0.5);
    // Twenty samples over two seconds; the set ignores order and repeats.
    std::set<int> shown;
    for (int step = 0; step < 20; ++step) {
        shown.insert(words.MaxVisibleCharacters());
        player.Wait(0.1);
    }
    const int all = words.CharacterCount();
    // With 10 characters this is {7, 8, 9, 10}: only the last three ever hide.
    EXPECT_EQ(shown, (std::set<int>{all - 3, all - 2, all - 1, all}));
    The<LoadingView>().Hide();
}

}
