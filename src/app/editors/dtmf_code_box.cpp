/*
 * A validator that accepts input only while it is within kDtmfCodeLength characters and each
 * character maps through DtmfCodeChar. The input is replaced with the mapped characters. A factory
 * builds a line edit with that length limit, this validator and drops turned off.
 */
#include "app/editors/dtmf_code_box.h"

#include <QLineEdit>

#include "core/editors/dtmf_settings_fields.h"

namespace veltro::app {

QValidator::State DtmfCodeValidator::validate(QString& input, int& /*pos*/) const {
  // Too-long input is refused whole, not cut.
  if (input.size() > core::kDtmfCodeLength) return Invalid;
  QString kept;
  for (const QChar c : input) {
    // Non-ASCII characters are refused before the narrowing to char.
    const auto code = c.unicode() < 128 ? core::DtmfCodeChar(static_cast<char>(c.unicode())) : std::nullopt;
    if (!code) return Invalid;
    kept += QLatin1Char(*code);
  }
  input = kept;
  return Acceptable;
}

QLineEdit* MakeDtmfCodeBox(QWidget* parent, const QString& objectName) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(objectName);
  box->setMaxLength(core::kDtmfCodeLength);
  box->setValidator(new DtmfCodeValidator(box));
  box->setAcceptDrops(false);
  return box;
}

}  // namespace veltro::app
