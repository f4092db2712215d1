#pragma once

namespace com::Ostavel {

/// Registers the UI's components and gives input, pointer events, layout and scrolling their places in the frame.
void InstallUi();

}
