// IndexBindingTextChange: the int binding member that writes its value as a text: a formatted number, a time, or a
// fixed text outside a range, on a text component and a bitmap-font text.
#pragma once

#include <cstdint>
#include <string>

#include "binding/sources/IntValueRetriever.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextGraphic.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BaseMyCustomFontText;

class IndexBindingTextChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingTextChange, IndexBindingScript)

  /// A display format whose fixed part comes from data: with the defaults, the retrieved value, a slash, the number.
  struct OverwriteFormat {
    bool active = false;
    IntRetrieverItem retriever;
    std::string format = "{0}/{1}";

    /// `format` with the retrieved value for {0} and "{0}" for {1}: again a format for the bound number.
    std::string GetFormat() const;
  };

  engine::Ref<engine::ui::TextGraphic> textMesh;
  engine::Ref<BaseMyCustomFontText> customText;
  std::string displayFormat = "{0}";
  /// The numeric format of the number; none by default.
  std::string toStringFormat;
  int numberAdd = 0;
  int multiple = 1;
  /// Off at (0, 0); else values outside [value, value2) show whenOutOfRange.
  IntInt range{0, 0};
  std::string whenOutOfRange;
  bool removeHtmlTag = false;
  /// The value is seconds, shown as a time.
  bool hhmmFormat = false;
  int abc = 0;
  OverwriteFormat overwriteFormat;

  /// The text for computed value `v`.
  std::string TextFor(int v) const;
  void OnValueChanged(int computedValue) override;
  /// Set-up: the display format becomes the current text with every run of two or more digits as "{0}".
  void GetFormat();
  /// Developer action: logs a sample time.
  void LogCustom() override;
  /// Applies the overwrite format and shows the last value again with it.
  void OnKernelLoaded() override;

 protected:
  void Register() override;
};

/// Seconds as "mm:ss", "hh:mm:ss" or "dd days hh:mm:ss"; a negative value gets "-" before its absolute value.
std::string SecondsText(std::int64_t seconds);
/// `text` without its "<...>" tags.
std::string RemoveTags(const std::string& text);

}  // namespace tovan
