#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"

namespace com::Ostavel::Mirefold {

/// The whole game, started and ready for its first frame: engine, platform, every layer's types, the content and the
/// boot scene. It has no window. The program, the driver and the whole-game tests each make one, seed Random before,
/// and call Application::RunFrame after.
class Game {
public:
    /// Throws, with one line fit for the player, when it cannot start.
    Game(const LaunchOptions& options, const Clock& clock);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// An error that reaches the frame loop while a scene loads ends the loading: the game asks its host to quit, and
    /// this then throws it, said as the constructor would. Hosts call it when their loop ends.
    void ThrowIfLoadingFailed() const;

private:
    Engine _engine;
    std::exception_ptr _loadingFailure;
};

/// Makes the classes of every layer above the engine known to content.
void RegisterTypes();

}
