#pragma once
// A DTMF code box: up to 16 characters from "0".."9", "A".."D", "*" and
// "#"; "a".."d" typed become "A".."D", every other character is refused,
// whichever way it arrives (a key, an input method, a drop).
#include <QValidator>

class QLineEdit;
class QWidget;

namespace veltro::app {

class DtmfCodeValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A line edit named objectName that takes only code characters.
QLineEdit* MakeDtmfCodeBox(QWidget* parent, const QString& objectName);

}  // namespace veltro::app
