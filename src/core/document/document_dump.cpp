#include "core/document/document_dump.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/common/numeric_text.h"
#include "core/document/catalogue.h"
#include "core/document/dump_tree.h"
#include "core/document/record_fields.h"

namespace veltro::core {

namespace {

using N = DumpNode;

constexpr int kLastToneIndex = 1074;

// A stored frequency (10 Hz units) in MHz with 5 decimals; "" for no
// frequency; a text that is no number is shown as it stands.
std::string Megahertz(std::string_view stored) {
  const std::string text = CutText(stored);
  if (text.empty() || text.find_first_not_of('F') == std::string::npos) return "";
  const auto value = ParseNumber(text);
  return value ? FormatFixed(*value / 100000.0, 5) : text;
}

// "D023N": D, the code's three octal digits, then N (normal) or I (inverted).
// Built in one piece: "D" + a temporary string makes GCC 12 at -O3 warn of
// an overlapping copy that cannot happen.
std::string DcsName(int code, char polarity) {
  return {'D', static_cast<char>('0' + (code >> 6 & 7)), static_cast<char>('0' + (code >> 3 & 7)),
          static_cast<char>('0' + (code & 7)), polarity};
}

N ToneName(std::string name, int index, const ToneNamer& toneName) {
  return N::Label(std::move(name), index >= 0 && index <= kLastToneIndex ? toneName(index) : "invalid");
}

N ReadableForm(N node) {
  node.readableForm = true;
  return node;
}

// Text fields holding a stored frequency, shown in MHz.
bool IsFrequency(std::string_view name) {
  for (const std::string_view frequency : {"RxFreq", "ShiftFreq", "Freq", "TestRxFreq", "TestTxFreq"}) {
    if (name == frequency) return true;
  }
  return false;
}

template <class Record>
std::vector<N> FieldNodes(const Record& record, const ToneNamer& toneName);

// One table row per record, led by its number under `numberName`, counted
// from `first`.
template <class Record, std::size_t K>
N Table(std::string name, const std::array<Record, K>& records, const char* numberName, long long first,
        const ToneNamer& toneName) {
  N table = N::Array(std::move(name));
  for (std::size_t k = 0; k < K; ++k) {
    std::vector<N> row = FieldNodes(records[k], toneName);
    row.insert(row.begin(), N::Number(numberName, first + static_cast<long long>(k)));
    table.children.push_back(N::Object("", std::move(row)));
  }
  return table;
}

// The nodes of one record's fields, under their own names: numbers as they
// are, texts cut at their end (frequencies in MHz), nested records as objects.
// A field with a readable form is followed by it: a tone index by the tone's
// name, the model name by the name on display, the band index by the band.
struct FieldCollector {
  const ToneNamer& toneName;
  std::vector<N> nodes;

  void operator()(std::string_view name, Int16 value) {
    nodes.push_back(N::Number(std::string(name), value));
    if (name == "RxTone" || name == "TxTone")
      nodes.push_back(ReadableForm(ToneName(std::string(name) + "Name", value, toneName)));
    if (name == "BandIndex") nodes.push_back(ReadableForm(N::Label("BandText", BandText(value))));
  }
  void operator()(std::string_view name, Byte value) { nodes.push_back(N::Number(std::string(name), value)); }
  template <std::size_t L>
  void operator()(std::string_view name, const TextField<L>& text) {
    if (IsFrequency(name)) {
      nodes.push_back(N::Label(std::string(name), Megahertz(text.raw())));
    } else {
      nodes.push_back(N::Text(std::string(name), text.Cut()));
    }
    if (name == "ModelName") nodes.push_back(ReadableForm(N::Text("DisplayName", ModelDisplayName(text.raw()))));
  }
  template <std::size_t L, std::size_t K>
  void operator()(std::string_view name, const std::array<TextField<L>, K>& lines) {
    N list = N::Array(std::string(name));
    for (const auto& line : lines) list.children.push_back(N::Text("", line.Cut()));
    nodes.push_back(std::move(list));
  }
  void operator()(std::string_view name, const std::array<DtmfCode, kAutoDialMemories>& memories) {
    nodes.push_back(Table(std::string(name), memories, "Memory", 1, toneName));
  }
  template <class Record>
  void operator()(std::string_view name, const Record& record) {
    nodes.push_back(N::Object(std::string(name), FieldNodes(record, toneName)));
  }
};

template <class Record>
std::vector<N> FieldNodes(const Record& record, const ToneNamer& toneName) {
  FieldCollector collector{toneName, {}};
  VisitFields(collector, record);
  return std::move(collector.nodes);
}

// The used channels, sorted by channel number.
N Channels(const RadioDocument& doc, const ToneNamer& toneName) {
  const int used = std::clamp<int>(doc.ChannelCount, 0, kChannelCapacity);
  std::vector<const ChannelRecord*> records;
  for (int position = 1; position <= used; ++position) records.push_back(&doc.Channel(position));
  std::stable_sort(records.begin(), records.end(),
                   [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChannelNo < b->ChannelNo; });
  N list = N::Array("Channels");
  for (const ChannelRecord* r : records) list.children.push_back(N::Object("", FieldNodes(*r, toneName)));
  return list;
}

}  // namespace

DumpNode DocumentTree(const RadioDocument& doc, const ToneNamer& toneName) {
  return N::Object("", {
                           N::Object("ModelInfo", FieldNodes(doc.ModelInfo, toneName)),
                           N::Text("DocVersion", doc.DocVersion.Cut()),
                           N::Number("ChannelCount", doc.ChannelCount),
                           Channels(doc, toneName),
                           Table("FmChannels", doc.FmChannels, "Slot", 0, toneName),
                           Table("TestFreqs", doc.TestFreqs, "Index", 0, toneName),
                           N::Object("RadioSettings", FieldNodes(doc.RadioSettings, toneName)),
                       });
}

std::string ToneShortName(int toneIndex) {
  if (toneIndex >= 1 && toneIndex <= 50) return "CT" + std::to_string(toneIndex);
  if (toneIndex >= 51 && toneIndex <= 562) return DcsName(toneIndex - 51, 'N');
  if (toneIndex >= 563 && toneIndex <= kLastToneIndex) return DcsName(toneIndex - 563, 'I');
  return "off";
}

std::string DocumentAsText(const Workspace& ws, const ToneNamer& toneName) {
  return RenderText(DocumentTree(ws.document, toneName));
}

std::string DocumentAsJson(const Workspace& ws, const ToneNamer& toneName) {
  return RenderJson(DocumentTree(ws.document, toneName));
}

}  // namespace veltro::core
