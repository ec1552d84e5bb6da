#pragma once
// Something above the snake that can hold the game paused (the endless mode's manager). The head asks it
// before a jump; it implements this next to its component base, so the head needs no name lookup.
class PauseSource {
 public:
  virtual ~PauseSource() = default;
  virtual bool IsPaused() const = 0;
};
