// Input: the primary pointer (a finger or the mouse's left button) as the frame sees it, fed by the host or tests.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

/// The host (or a test) feeds pointer events at any time; they take effect at the input phase of the next frame,
/// so every behaviour of one frame sees the same state. A frame takes at most one press or release: a press and a
/// release fed between two frames give a press frame and then a release frame, and the moves fed after a press wait
/// for the frame after it, so the press frame holds the press position.
///
/// Per frame: GetMouseButtonDown is true on the press frame, GetMouseButtonUp on the release frame, GetMouseButton
/// from the press frame (included) to the release frame (excluded). Only button 0 exists; any other reads false.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  /// Pixels from the bottom-left corner of the screen, z 0; the last position stays after a release.
  static Vector3 mousePosition();
  /// 1 from the press frame to the release frame, both included (the released touch still counts in its last
  /// frame); 0 otherwise.
  static int touchCount();
  /// Whether the host may report more than the first finger; this build reads only the primary pointer.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// Feeding, for the host and tests. A press while pressed, or a release while released, only moves.
  static void Down(Vector2 pixels);
  static void Move(Vector2 pixels);
  static void Up();
};

}  // namespace engine
