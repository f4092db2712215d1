/*
 * Shows one eased number as an image fill, a text or a scale. On each step the base class brings
 * the number up to date and hands it to Apply, which the derived classes override.
 */
#include "kit/easing/ValueEasingAnimation.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace com::Ostavel {

void ValueEasingAnimation::Describe(Type<ValueEasingAnimation>& type) {
    // Moving the start leaves the change alone, so the end moves too: with start 0, change 10 and
    // a current value of 4, SetStartValueAsCurrentValue makes the next run end at 14.
    type.Extends<EasingAnimation>()
        .Field("easingInfo", &ValueEasingAnimation::_easingInfo)
        .Action("SetStartValue", &ValueEasingAnimation::SetStartValue)
        .Action("SetStartValueAsCurrentValue", &ValueEasingAnimation::SetStartValueAsCurrentValue)
        .Action("SetChangeValue", &ValueEasingAnimation::SetChangeValue)
        .Action("SetEndValue", &ValueEasingAnimation::SetEndValue);
}

void ValueEasingAnimation::EasingUpdate() {
    // Has to come first, since CurrentValue returns what the last update stored.
    Advance(_easingInfo);
    Apply(CurrentValue());
}

void FillAmountImageEasingAnimation::Describe(Type<FillAmountImageEasingAnimation>& type) {
    type.Extends<ValueEasingAnimation>().Field("maxValue", &FillAmountImageEasingAnimation::_maxValue);
}

void FillAmountImageEasingAnimation::Apply(double value) {
    // With a maximum of 120, a value of 30 fills 0.25 of the image.
    Handle<Image>(GetNode().Get<Image>())->SetFillAmount(static_cast<float>(value / _maxValue));
}

void TextValueEasingAnimation::Describe(Type<TextValueEasingAnimation>& type) {
    type.Extends<ValueEasingAnimation>().Field("stringFormat", &TextValueEasingAnimation::_stringFormat);
}

void TextValueEasingAnimation::Apply(double value) {
    Handle<Text>(GetNode().Get<Text>())->SetText(FormatValue(value, _stringFormat));
}

void ScaleEasingAnimation::Describe(Type<ScaleEasingAnimation>& type) {
    // The start is read from the x scale alone, as this animation has one number for the whole
    // node.
    type.Extends<ValueEasingAnimation>().Action("SetStartScaleAsCurrentScale",
                                                &ScaleEasingAnimation::SetStartScaleAsCurrentScale);
}

}
