#pragma once
// The global listener: one volume over every sound of the run.
namespace wr {

class AudioListener {
 public:
  static float volume();
  static void set_volume(float v);  // clamped to 0..1
};

}  // namespace wr
