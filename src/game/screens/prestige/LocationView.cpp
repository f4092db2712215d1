/*
 * Draws one market of the map from its distance to the current location, and plays that market's
 * share of a prestige. Initialize sets the resting look at once; the routines animate it and are
 * awaited by the map screen one after another. They read the locations manager without changing
 * it, so whatever a prestige will alter is worked out here ahead of time. Charge and Release
 * belong together: the first leaves a picture stretched and white, and the second brings the
 * unlocked picture back to its normal shape.
 */
#include "game/screens/prestige/LocationView.h"

#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/production/locations/PrestigeLocationsManager.h"
#include "kit/motion/ColorFlick.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr float stretch = 1.4f;

}

// Two yoyo loops of 0.2 s make one swell to 1.2 and back, so awaiting it takes 0.4 s and leaves
// the panel at the scale it had.
Tween PulsePanel(Node& panel) {
    return Tweens::Scale(panel, 1.2f, 0.2f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

void LocationView::Describe(Type<LocationView>& type) {
    type.Extends<Behaviour>()
        .Field("lockedEntrance", &LocationView::_lockedEntrance)
        .Field("lockedFranchiseIcon", &LocationView::_lockedFranchiseIcon)
        .Field("unlockedEntrance", &LocationView::_unlockedEntrance)
        .Field("unlockedPanel", &LocationView::_unlockedPanel)
        .Field("unlockedFranchiseIcon", &LocationView::_unlockedFranchiseIcon)
        .Field("unlockedProgressText", &LocationView::_unlockedProgressText)
        .Field("completedHightlight", &LocationView::_completedHightlight)
        .Field("spark", &LocationView::_spark);
}

void LocationView::Initialize(const PrestigeLocationsManager& locations, int locationIndex) {
    _locations = &locations;
    _locationIndex = locationIndex;
    // With current index 2, market 1 gives -1 (completed), 2 gives 0 (current), 3 gives 1 (locked
    // but in colour) and 4 gives 2 (black).
    const int ahead = locationIndex - locations.CurrentLocationIndex();

    SetReached(ahead <= 0);
    _unlockedPanel->SetActive(ahead <= 0);
    _lockedEntrance->SetColor(ahead > 1 ? black : white);
    ShowProgress(ahead < 0 ? PrestigesNeeded() : ahead == 0 ? locations.CurrentLocationPrestiges() : 0);
    _completedHightlight->SetActive(ahead < 0);
}

Routine LocationView::SetPrestigeProgress() {
    const bool completes = _locations->NextPrestigeChangeLocation();
    if (!completes) {
        co_await Charge(_unlockedEntrance);
        co_await Release();
    }
    // The prestige is not applied yet, so one is added by hand. The cap keeps the text from
    // passing its goal: 2 of 3 becomes 3/3.
    ShowProgress(std::min(_locations->CurrentLocationPrestiges() + 1, PrestigesNeeded()));
    co_await PulsePanel(*_unlockedPanel).End();
    if (completes) {
        // Flattened before it is activated, so that it never appears at full height first. The
        // flicker waits until the growth is over.
        _completedHightlight->GetNode().SetScale({1, 0});
        _completedHightlight->SetActive(true);
        _completedHightlight->Stop();
        co_await Tweens::ScaleY(_completedHightlight, 1, 0.4f).End();
        _completedHightlight->Play();
    }
}

Routine LocationView::SetUnlockEntrance() {
    co_await Tweens::Scale(_lockedFranchiseIcon, 0, 0.1f).SetEase(Ease::InBack).End();
    co_await Charge(_lockedEntrance);
    // Gives the unlocked picture the height and whiteness in which Charge left the locked one. It
    // must come before SetReached swaps the two, or the swap would show as a jump.
    _unlockedEntrance->GetNode().SetScale({1, stretch});
    _unlockedEntrance->SetFlashAmount(1);
    SetReached(true);
    co_await Release();
}

Routine LocationView::ShowUnlockPanel() {
    // The starting values are set while the panel is still hidden. Its text is what Initialize
    // wrote, which is a count of 0 for a market ahead.
    _unlockedPanel->SetScale({0, 1});
    _unlockedFranchiseIcon->SetScale(0);
    _unlockedProgressText->SetColor({1, 1, 1, 0});
    _unlockedPanel->SetActive(true);
    co_await Tweens::Sequence(this)
        .Append(Tweens::ScaleX(_unlockedPanel, 1, 0.2f))
        .Append(Tweens::Scale(_unlockedFranchiseIcon, 1, 0.15f).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(_unlockedProgressText, 1, 0.2f))
        .End();
}

Routine LocationView::SetNextEntrance() {
    co_await Tweens::Tint(_lockedEntrance, white, 0.5f).End();
}

int LocationView::PrestigesNeeded() const {
    return _locations->GetLocation(_locationIndex).PrestigesToComplete();
}

void LocationView::ShowProgress(int prestiges) {
    _unlockedProgressText->SetText(Format("{0}/{1}", prestiges, PrestigesNeeded()));
}

void LocationView::SetReached(bool reached) {
    // Leaves the unlocked panel alone, because during an unlock that opens later, in
    // ShowUnlockPanel.
    _lockedEntrance->SetActive(!reached);
    _lockedFranchiseIcon->SetActive(!reached);
    _unlockedEntrance->SetActive(reached);
}

Routine LocationView::Charge(Handle<Image> entrance) {
    co_await Tweens::Sequence(this)
        .Append(Tweens::ScaleY(entrance, stretch, 1))
        .Join(Tweens::Flash(entrance, 1, 1))
        .End();
}

Routine LocationView::Release() {
    // The squash takes 0.05 s; the flash then fades for 0.5 s with a 0.2 s pause behind it, so
    // callers wait about 0.75 s. The sparks are not waited for.
    co_await Tweens::Scale(_unlockedEntrance, {1.2f, 0.75f}, 0.05f).SetEase(Ease::Flash).End();
    PlaySparks();
    co_await Tweens::Sequence(this)
        .Append(Tweens::Scale(_unlockedEntrance, 1, 0.05f))
        .Join(Tweens::Flash(_unlockedEntrance, 0, 0.5f))
        .AppendInterval(0.2f)
        .End();
}

void LocationView::PlaySparks() {
    for (const Vector2 moveTo : {Vector2{0, 120}, Vector2{-150, -45}, Vector2{150, -15}})
        _spark.Instantiate<LocationSpark>(this).Play(moveTo);
}

void LocationSpark::Describe(Type<LocationSpark>& type) {
    type.Extends<Behaviour>()
        .Field("rotation", &LocationSpark::_rotation)
        .Field("duration", &LocationSpark::_duration)
        .Field("image", &LocationSpark::_image);
}

void LocationSpark::Play(Vector2 moveTo) {
    const float angle = Random::Range(0.0f, 360.0f);
    _image->GetNode().SetRotation(angle);
    // Move, turn and fade share one duration, so the callback deactivates the spark just as it
    // arrives, fully faded.
    _sequenceTweener = Tweens::Sequence(this)
                           .Append(Tweens::AnchorMove(this, moveTo, _duration).SetEase(Ease::OutFlash))
                           .Join(Tweens::RotateBeyond360(this, angle + _rotation, _duration))
                           .Join(Tweens::Fade(_image, 0, _duration))
                           .AppendCallback([this] { SetActive(false); });
}

void LocationSpark::Stop() {
    _sequenceTweener.Kill();
    _image->SetActive(false);
}

}
