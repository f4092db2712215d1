/*
 * Opens the player's mail program with a feedback message that already holds the device details,
 * by building a mailto link and passing it to Device::OpenUrl.
 */
#include "game/shell/support/SupportHelper.h"

#include "platform/device/Device.h"

#include <fmt/format.h>

namespace com::Ostavel::Mirefold::SupportHelper {

void EmailUs() {
    const std::vector<std::string> lines{
        "<br><i>Please, give us your feedback here!</i><br><br>",
        "",
        "<br>--------------------------",
        "<br>System info (please, do not modify this!):",
        "<br><b>Model:</b> ",
        Device::Model(),
        "<br><b>OS:</b> ",
        Device::OperatingSystem(),
        "<br><b>Processor:</b> ",
        Device::Processor(),
        "<br><b>Version:</b> ",
        Device::Version(),
        "<br>--------------------------<br>",
    };
    // Subject and body are escaped separately, before they go into the link, so that a "&" or "?"
    // in a device name cannot end the body early.
    Device::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", Resources::Get<SupportSettings>("SupportSettings").address,
                    EscapeURL("[MIREFOLD] Feedback"), EscapeURL(fmt::format("{}\n", fmt::join(lines, "\n")))));
}

// Works byte by byte: a space becomes "%20" and "[" becomes "%5B".
std::string EscapeURL(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string escaped;
    for (const char character : text) {
        // The cast matters where char is signed: byte C3 would otherwise be formatted as "-3D".
        if (plain.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return escaped;
}

}
