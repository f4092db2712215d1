/*
 * Fills the games screens from data that others have worked out. GamesList takes the caption and
 * the text for an empty list, and its rows are added one at a time. Each row's Show then copies
 * one entry into the row's texts, pictures and markers.
 */
#include "platform/services/games/GamesList.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace com::Ostavel {

void GamesList::Describe(Type<GamesList>& type) {
    type.Extends<Behaviour>()
        .Field("row", &GamesList::_row)
        .Field("rows", &GamesList::_rows)
        .Field("caption", &GamesList::_caption)
        .Field("empty", &GamesList::_empty)
        .Field("emptyText", &GamesList::_emptyText)
        .Action("Close", &GamesList::Back);
}

void GamesList::SetCaption(const Term& term) {
    _caption->SetTerm(term);
}

void GamesList::SetEmptyText(const Term& term) {
    _emptyText->SetTerm(term);
}

void AchievementRow::Describe(Type<AchievementRow>& type) {
    type.Extends<Component>()
        .Field("icon", &AchievementRow::_icon)
        .Field("name", &AchievementRow::_name)
        .Field("description", &AchievementRow::_description)
        .Field("bar", &AchievementRow::_bar)
        .Field("percent", &AchievementRow::_percent)
        .Field("locked", &AchievementRow::_locked)
        .Field("unlocked", &AchievementRow::_unlocked);
}

void AchievementRow::Show(const GamesCatalogue::Achievement& entry, const IGamesService::Achievement& state) {
    // Nothing is written for a hidden achievement, so its row must be a fresh one: a row used
    // before would still show the earlier entry.
    if (!state.isHidden) {
        _icon->SetSprite(entry.icon);
        _name->SetTerm(entry.name);
        _description->SetTerm(entry.description);
    }
    // Exactly one of the three markers is on: 0 percent shows the locked one, 40 the bar, and 100
    // the unlocked one.
    const bool isUnderWay = state.percentCompleted > 0 && !state.IsCompleted();
    _unlocked->SetActive(state.IsCompleted());
    _locked->SetActive(!isUnderWay && !state.IsCompleted());
    _bar->SetActive(isUnderWay);
    // The bar takes a fraction, so 40 percent becomes 0.4.
    _bar->SetValue(static_cast<float>(state.percentCompleted / 100));
    _percent->SetText(Format("{0:0}%", state.percentCompleted));
}

void ScoreRow::Describe(Type<ScoreRow>& type) {
    type.Extends<Component>()
        .Field("rank", &ScoreRow::_rank)
        .Field("name", &ScoreRow::_name)
        .Field("score", &ScoreRow::_score)
        .Field("highlight", &ScoreRow::_highlight);
}

void ScoreRow::Show(const IGamesService::Score& score) {
    _rank->SetText(FormatValue(score.rank));
    _name->SetText(score.playerName);
    _score->SetText(FormatValue(score.value));
    // Set both ways, so that rivals' rows are without the highlight.
    _highlight->SetActive(score.isLocalPlayer);
}

}
