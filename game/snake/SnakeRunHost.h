#pragma once
// What the snake asks of a mode manager on the main camera (the endless mode's manager): whether its run is
// paused (the head does not jump then) and the restart when the head runs into its own chain. A component
// that implements this on the object tagged "MainCamera" is found by the head and the controller at start.
class SnakeRunHost {
 public:
  virtual ~SnakeRunHost() = default;
  virtual bool runPaused() const = 0;
  virtual void RestartLevel() = 0;
};
