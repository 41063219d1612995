// Fwd: forward declarations of the interface toolkit's widgets, layout and events.
#pragma once

namespace engine::ui {

// Lets headers name these types in pointers, references and signatures without including their
// definitions; code that creates one or uses its members must include the type's own header.
class AspectRatioFitter;
class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Dropdown;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class RectTransformUtility;
class RichTextLabel;
class ScrollRect;
class Selectable;
class Text;
class TextGraphic;
class Toggle;
class ToggleGroup;
class VerticalLayoutGroup;
struct PointerEventData;
struct RaycastResult;
struct RectOffset;
// Event<float> can be named from this alone, but a member of that type needs Event.h.
template <class... Args>
class Event;

}  // namespace engine::ui
