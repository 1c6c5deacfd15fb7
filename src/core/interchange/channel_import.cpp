#include "core/interchange/channel_import.h"

#include <algorithm>
#include <map>

#include "core/channels/channel_records.h"
#include "core/channels/set_channel_value.h"
#include "core/interchange/csv_table.h"
#include "core/interchange/decimal_units.h"
#include "core/interchange/row_reader.h"

namespace veltro::core {

namespace {

// Warnings of the write path (a band edge on the way) are not shown during
// an import: every value was checked first, and the row's report says what
// the stored channel differs in.
class QuietPrompter : public Prompter {
 public:
  Answer Ask(const Prompt& /*prompt*/) override { return Answer::Ok; }
};

// The import stores the transmit side as a signed offset, whatever the
// user's preference; the preference is restored afterwards.
class UseOffsetDuring {
 public:
  explicit UseOffsetDuring(Preferences& preferences) : preferences_(preferences), saved_(preferences.UseOffset) {
    preferences_.UseOffset = true;
  }
  ~UseOffsetDuring() { preferences_.UseOffset = saved_; }
  UseOffsetDuring(const UseOffsetDuring&) = delete;
  UseOffsetDuring& operator=(const UseOffsetDuring&) = delete;

 private:
  Preferences& preferences_;
  bool saved_;
};

// A new channel's record on this document's band and DTMF setting.
ChannelRecord NewChannelDefaults(const Workspace& ws) {
  Workspace scratch;
  scratch.current = ws.current;
  scratch.document.RadioSettings.Dtmf.DtmfSignalling = ws.document.RadioSettings.Dtmf.DtmfSignalling;
  // The frequency is the row's; any valid one makes the record.
  return *NewChannelRecord(scratch, kFirstChannel, "435");
}

std::string FrequencyText(std::string_view code) {
  return FormatDecimalUnits(std::stoll(std::string(code)), 5);
}

std::string SignedOffsetText(const ChannelRecord& r) {
  const char* sign = r.ShiftDir == 1 ? "-" : r.ShiftDir == 2 ? "+" : "";
  return std::string(sign).append(FormatDecimalUnits(std::stoll(r.ShiftFreq.Cut()), 5));
}

Int16 ChannelRecord::*const kIntegerFields[] = {
    &ChannelRecord::TxPower,  &ChannelRecord::ScanSkip,  &ChannelRecord::OptSignal,   &ChannelRecord::Spacing,
    &ChannelRecord::PttId,    &ChannelRecord::BusyLock,  &ChannelRecord::RevTalkMode, &ChannelRecord::AutoDialMem,
    &ChannelRecord::Scramble, &ChannelRecord::TxInhibit, &ChannelRecord::TalkAround,  &ChannelRecord::Reverse,
    &ChannelRecord::Whisper,  &ChannelRecord::Compander,
};
// Their field codes, in the same order; the lockout follows the tones and
// the optional signalling because both may lower it.
constexpr int kIntegerCodes[] = {kFieldTxPower,  kFieldScanSkip,  kFieldOptSignal,   kFieldSpacing,
                                 kFieldPttId,    kFieldBusyLock,  kFieldRevTalkMode, kFieldAutoDialMem,
                                 kFieldScramble, kFieldTxInhibit, kFieldTalkAround,  kFieldReverse,
                                 kFieldWhisper,  kFieldCompander};

// Stores target through the single write path, field by field, touching
// only what differs so that untouched bytes stay as they are.
void StoreChannel(const ChannelContext& ctx, const ChannelRecord& target) {
  const int ch = target.ChannelNo;
  const auto current = [&]() -> ChannelRecord& { return *FindChannel(ctx.doc(), ch); };
  const auto set = [&](int code, const ChannelValue& value) { SetChannelValue(ctx, ch, code, value); };

  if (FindChannel(ctx.doc(), ch) == nullptr || current().RxFreq.Cut() != target.RxFreq.Cut()) {
    set(kFieldRxFreq, FrequencyText(target.RxFreq.Cut()));
  }
  if (current().ShiftDir != target.ShiftDir || current().ShiftFreq.Cut() != target.ShiftFreq.Cut()) {
    set(kFieldTxSide, SignedOffsetText(target));
  }
  if (current().ChName.Cut() != target.ChName.Cut()) set(kFieldChName, target.ChName.Cut());
  // A first tone set on a channel without tones sets both sides: the
  // receive tone is set again once the transmit tone is in place.
  if (current().RxTone != target.RxTone) set(kFieldRxTone, target.RxTone);
  if (current().TxTone != target.TxTone) set(kFieldTxTone, target.TxTone);
  if (current().RxTone != target.RxTone) set(kFieldRxTone, target.RxTone);
  for (std::size_t i = 0; i < std::size(kIntegerCodes); ++i) {
    const auto field = kIntegerFields[i];
    if (current().*field != target.*field) set(kIntegerCodes[i], target.*field);
  }
  if (current().IdCode.Cut() != target.IdCode.Cut()) set(kFieldIdCode, target.IdCode.Cut());
  if (current().SignalRelation != target.SignalRelation) set(kFieldSignalRelation, target.SignalRelation);
}

// What the write path changed: the raster moves frequencies and offsets.
void NoteChanges(const ChannelRecord& stored, const RowTarget& target, std::vector<ImportNote>& notes) {
  const long long rxHz = std::stoll(stored.RxFreq.Cut()) * 10;
  const long long offsetHz = std::stoll(stored.ShiftFreq.Cut()) * 10;
  if (rxHz != target.rxHz) notes.push_back({NoteKind::FrequencyMoved, HzText(target.rxHz), HzText(rxHz)});
  if (offsetHz != target.offsetHz) notes.push_back({NoteKind::OffsetMoved, HzText(target.offsetHz), HzText(offsetHz)});
}

RowStatus StatusOf(const std::vector<ImportNote>& notes) {
  if (std::any_of(notes.begin(), notes.end(), [](const ImportNote& n) { return IsRejection(n.kind); })) {
    return RowStatus::Rejected;
  }
  return notes.empty() ? RowStatus::Accepted : RowStatus::Adjusted;
}

}  // namespace

int ImportReport::Count(RowStatus status) const {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [&](const RowReport& r) { return r.status == status; }));
}

std::vector<int> ImportReport::ReplacedChannels() const {
  std::vector<int> channels;
  for (const auto& row : rows) {
    if (row.replacesData && row.status != RowStatus::Rejected) channels.push_back(row.channel);
  }
  return channels;
}

Result<ImportReport> ImportChannels(std::string_view bytes, const ChannelContext& ctx, const ImportOptions& options) {
  auto table = ParseCsv(bytes);
  if (!table) return tl::unexpected(table.error());
  const auto columns = MapColumns(*table, options.headerOptional, options.firstChannel);
  if (!columns) return tl::unexpected(columns.error());

  const ChannelRecord defaults = NewChannelDefaults(ctx.ws);
  QuietPrompter quiet;
  const ChannelContext importing{ctx.ws, quiet, ctx.views};
  UseOffsetDuring offsets(ctx.ws.preferences);

  ImportReport report;
  std::map<int, int> firstLineOf;
  for (std::size_t i = columns->firstDataRow; i < table->rows.size(); ++i) {
    const CsvRow& row = table->rows[i];
    RowReport line;
    line.line = row.line;
    line.location = CellOf(row, *columns, Column::Location).value_or("");
    line.name = CellOf(row, *columns, Column::Name).value_or("");
    line.frequency = CellOf(row, *columns, Column::Frequency).value_or("");
    auto target = ReadChannelRow(row, i - columns->firstDataRow, *columns, ctx.ws, defaults, line.notes);
    if (target) {
      line.channel = target->channel;
      const auto [first, isNew] = firstLineOf.emplace(target->channel, row.line);
      if (!isNew) {
        line.notes.push_back({NoteKind::LocationTwice, std::to_string(target->channel), std::to_string(first->second)});
        target.reset();
      }
    }
    if (target) {
      line.replacesData = ChannelHasData(ctx.doc(), target->channel);
      StoreChannel(importing, target->record);
      NoteChanges(*FindChannel(ctx.doc(), target->channel), *target, line.notes);
    }
    line.status = StatusOf(line.notes);
    report.rows.push_back(std::move(line));
  }
  return report;
}

Result<ImportReport> PreviewImport(std::string_view bytes, const Workspace& ws, const ImportOptions& options) {
  Workspace copy = ws;
  QuietPrompter quiet;
  return ImportChannels(bytes, ChannelContext{copy, quiet}, options);
}

}  // namespace veltro::core
