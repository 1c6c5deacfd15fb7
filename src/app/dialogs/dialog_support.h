#pragma once
// What every dialog of this folder shares: texts by number as QStrings and
// the standard button captions. (Enter moving the focus and twips come from
// app/widgets.)
#include <QString>

#include "app/widgets/enter_moves_focus.h"
#include "app/widgets/twips.h"
#include "core/common/text_source.h"

class QWidget;

namespace veltro::app {

inline constexpr int kTextOk = 9017;
inline constexpr int kTextCancel = 9018;

// The text of a number (the language files are UTF-8).
QString TextOf(const core::TextSource& texts, int number);

// Captions 9017 / 9018 on the buttons named CommandOK / CommandCancel,
// wherever they are in the form.
void ApplyOkCancelCaptions(QWidget* form, const core::TextSource& texts);

// Enter moves the focus on like Tab in every field of the form, check boxes
// and option buttons included (push buttons keep Enter: it presses them).
void InstallEnterMovesFocus(QWidget* form);

}  // namespace veltro::app
