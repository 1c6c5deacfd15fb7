#pragma once
// Import of a channel list (CSV, semicolon or tab separated) into the working
// document by Location: each row replaces the channel it names, every value
// goes through SetChannelValue as if typed, and every row is reported as
// accepted, adjusted (with what changed) or rejected (with why). One bad row
// never stops the others.
#include <string>
#include <string_view>
#include <vector>

#include "core/channels/channel_context.h"
#include "core/common/result.h"
#include "core/interchange/import_notes.h"

namespace veltro::core {

struct ImportOptions {
  // Pasted text: without a header line the default column order applies.
  bool headerOptional = false;
  // Pasted text without a Location column goes to consecutive channels from
  // this one (0: a Location column is required).
  int firstChannel = 0;
};

enum class RowStatus { Accepted, Adjusted, Rejected };

struct RowReport {
  int line = 0;           // line of the file
  std::string location;   // the Location cell as written
  std::string name;       // the Name cell as written
  std::string frequency;  // the Frequency cell as written
  int channel = 0;        // the channel written (0 when rejected early)
  RowStatus status = RowStatus::Accepted;
  std::vector<ImportNote> notes;
  bool replacesData = false;  // the channel held data before
};

struct ImportReport {
  std::vector<RowReport> rows;
  int Count(RowStatus status) const;
  // Channels that held data and are replaced, in row order.
  std::vector<int> ReplacedChannels() const;
  bool AnyStored() const { return Count(RowStatus::Rejected) < static_cast<int>(rows.size()); }
};

// What an import would do, worked out on a copy of ws: nothing changes.
// Fails (with the reason) when the text is not a channel list at all.
Result<ImportReport> PreviewImport(std::string_view bytes, const Workspace& ws, const ImportOptions& options = {});

// Stores the accepted and adjusted rows into ctx's document and re-shows
// the open channel windows; gives the same report as PreviewImport.
Result<ImportReport> ImportChannels(std::string_view bytes, const ChannelContext& ctx,
                                    const ImportOptions& options = {});

}  // namespace veltro::core
