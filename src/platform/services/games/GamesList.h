#pragma once

#include "platform/services/ServiceFace.h"
#include "platform/services/games/GamesCatalogue.h"
#include "platform/services/games/IGamesService.h"

namespace com::Ostavel {

class Image;
class Slider;
class Text;

/// The games service's screen: a scrolling list of achievements or scores, or the reason why there is none.
class GamesList final : public ServiceFace {
public:
    static void Describe(Type<GamesList>& type);

    void SetCaption(const Term& term);
    /// Shown until the first row is added.
    void SetEmptyText(const Term& term);

    template <class Row>
    Row& AddRow() {
        _empty->SetActive(false);
        return _row.Instantiate<Row>(_rows);
    }

private:
    Prefab _row;
    Handle<Node> _rows;
    Handle<Text> _caption;
    Handle<Node> _empty;
    Handle<Text> _emptyText;
};

class AchievementRow final : public Component {
public:
    static void Describe(Type<AchievementRow>& type);

    /// A hidden achievement keeps the authored picture and texts.
    void Show(const GamesCatalogue::Achievement& entry, const IGamesService::Achievement& state);

private:
    Handle<Image> _icon;
    Handle<Text> _name;
    Handle<Text> _description;
    Handle<Slider> _bar;
    Handle<Text> _percent;
    Handle<Node> _locked;
    Handle<Node> _unlocked;
};

class ScoreRow final : public Component {
public:
    static void Describe(Type<ScoreRow>& type);

    void Show(const IGamesService::Score& score);

private:
    Handle<Text> _rank;
    Handle<Text> _name;
    Handle<Text> _score;
    Handle<Node> _highlight;
};

}
