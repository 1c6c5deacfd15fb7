#pragma once
// The rules of the scan settings window (FrmScan) that are more than a list
// lookup: the revert channels each priority mode offers, which controls the
// modes leave enabled, and switching scanning off, which takes the scan
// function (code 5) from every programmable key. veltro-cli set ... settings
// stores through the same functions.
#include <string>
#include <vector>

#include "core/common/text_source.h"
#include "core/document/radio_document.h"
#include "core/editors/editor_views.h"
#include "core/editors/field_binding.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

inline constexpr int kRevertChoices = 8;
inline constexpr int kPriorityModes = 4;

// Every control of the window in tab order, then the hidden wait-time list,
// whose value opening the window still normalises.
const BindingTable& ScanBindings();

// What opening the window leaves in ScanSet: every value as its control
// shows it, RevertCh one that the priority mode offers.
void ScanWriteBackOnOpen(RadioDocument& doc, const TextSource& texts);

// The revert list Combo1(6): the entries the stored priority mode offers,
// and what choosing one of them stores.
ListEntries RevertChannelList(const RadioDocument& doc, const TextSource& texts);
void StoreRevertIndex(ScanSet& scan, int index);

// What a stored choice does beyond the field (the window's AfterStore and
// the command line alike): scanning off clears key function 5, a new
// priority mode moves the revert channel into its offer.
void ScanAfterStore(SettingsEdit& edit, const FieldBinding& row);

SetterList ScanSetters();

// The eight revert channels, in the order RevertCh counts them: selected
// channel, selected + talkback, priority 1, priority 2, last called, last
// used, priority 1 + talkback, priority 2 + talkback.
std::vector<std::string> FullRevertList(const TextSource& texts);
// The entries of the priority-mode list: off, priority 1, 2, 1 + 2.
std::vector<std::string> PriorityModeList(const TextSource& texts);

// The full-list indexes a priority mode offers, in list order (mode 0 for a
// mode outside 0..3, as the list then shows its first entry).
std::vector<int> OfferedRevertChannels(int priorityMode);
// RevertCh as the revert list leaves it for a priority mode: kept when the
// mode offers it, else the first offered entry (0).
Byte RevertChFor(int priorityMode, int revertCh);
// Position of RevertCh in the offered list (0 when it is not offered).
int ShownRevertIndex(int priorityMode, int revertCh);

// Which controls the modes leave enabled; Combo1(2) and Combo1(4) are never
// shown and take part only here.
struct ScanEnables {
  bool Combo1_1 = false;  // PriorityMode
  bool Combo1_2 = false;
  bool Combo1_3 = false;  // PriorityCh1
  bool Combo1_4 = false;
  bool Combo1_5 = false;  // PriorityCh2
  bool Combo1_6 = false;  // RevertCh
  bool Combo1_7 = false;  // ScanBackTimeA
  bool Combo1_8 = false;
  bool Combo1_9 = false;  // RxResumeDelay
  bool Combo1_10 = false;
  bool Combo1_11 = false;  // ScanWaitTime
  bool Check1 = false;
  bool Check2 = false;
  bool operator==(const ScanEnables&) const = default;
};
ScanEnables ScanEnablesOf(const ScanSet& scan);

// Stores the priority mode; RevertCh follows the entries it offers.
void StorePriorityMode(ScanSet& scan, Byte mode);

// Stores the scan mode; scanning off clears the scan function from the keys,
// and an open key window shows them again.
void StoreScanWorkMode(RadioDocument& doc, Byte mode, EditorViews& views);

}  // namespace veltro::core
