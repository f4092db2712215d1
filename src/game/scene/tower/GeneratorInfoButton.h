#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Button;
class Image;
}

namespace com::Ostavel::Mirefold {

class OpenedGeneratorPanel;

/// A floor's way to its information screen, with an icon that tells whether any card boosts the shop.
class GeneratorInfoButton : public Behaviour {
public:
    static void Describe(Type<GeneratorInfoButton>& type);

    void Init(OpenedGeneratorPanel& panel);

    void ShowInfo();
    Button& ShowInfoButton() const;

private:
    void CountCards();
    void Card_OnFirstLevel();
    void ApplyPermission();
    void ShowCardsState();

    Handle<Button> _showInfoButton;
    Handle<Image> _bottomButton;
    Handle<Image> _cardsIcon;

    Handle<OpenedGeneratorPanel> _openedGeneratorPanel;
    int _countActiveCards = 0;
};

}
