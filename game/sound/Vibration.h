#pragma once
// The device vibration call: gameplay contacts use 4 ms, the settings switch 200 ms.
class Vibration {
 public:
  static void Vibrate(long milliseconds);
};
