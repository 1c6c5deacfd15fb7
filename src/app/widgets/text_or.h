#pragma once
// A language text, or the design-time caption when the language file lacks
// it (the windows then still show a caption rather than an empty label).
#include <QString>

#include "core/common/text_source.h"

namespace veltro::app {

inline QString TextOr(const core::TextSource& texts, int number, const char* fallback) {
  const QString text = QString::fromStdString(texts.Text(number));
  return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

}  // namespace veltro::app
