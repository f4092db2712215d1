#pragma once

#include "engine/content/Resources.h"

namespace com::Ostavel::Mirefold {

/// Where the player's feedback goes. The asset is named "SupportSettings".
class SupportSettings : public Asset {
public:
    static void Describe(Type<SupportSettings>& type) { type.Field("address", &SupportSettings::address); }

    std::string address;
};

namespace SupportHelper {

/// Opens the player's mail program on a feedback letter that ends with a description of the device.
void EmailUs();
/// Percent-encodes all but letters, digits and "-_.~"; a blank becomes "%20".
std::string EscapeURL(std::string_view text);

}

}
