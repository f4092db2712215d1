#pragma once

namespace com::Ostavel {

class Clock;

/// Starts the engine's systems, and takes down every scene and asset when it ends. One at a time.
/// It opens no window and mounts no content: the host does that, and then calls Application::RunFrame.
class Engine {
public:
    explicit Engine(const Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
};

}
