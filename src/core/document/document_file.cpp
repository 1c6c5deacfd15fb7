#include "core/document/document_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "core/document/catalogue.h"
#include "core/document/id_code_limit.h"
#include "core/document/record_fields.h"
#include "core/factory/test_data_file.h"

namespace veltro::core {

namespace {

// Bytes read at most when opening: enough for any other version's document,
// whose tag decides what happens before its size is looked at.
constexpr std::size_t kOpenReadLimit = 1 << 20;

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

// Hands every number and text of a record to `leaf`, in file order, going into
// nested records and arrays.
template <class Leaf>
struct LeafVisitor {
  Leaf& leaf;
  template <class T>
  void operator()(const char* /*name*/, T& field) {
    if constexpr (std::is_invocable_v<Leaf&, T&>) {
      leaf(field);
    } else if constexpr (kIsArray<std::remove_const_t<T>>) {
      for (auto& element : field) (*this)("", element);
    } else {
      VisitFields(*this, field);
    }
  }
};

template <class Leaf, class Record>
void VisitLeaves(Leaf& leaf, Record& record) {
  LeafVisitor<Leaf> visitor{leaf};
  VisitFields(visitor, record);
}

class ByteWriter {
 public:
  explicit ByteWriter(Bytes& out) : out_(out) {}
  void operator()(const Int16& value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    out_.push_back(static_cast<std::uint8_t>(bits >> 8));
  }
  void operator()(const Byte& value) { out_.push_back(value); }
  template <std::size_t N>
  void operator()(const TextField<N>& text) {
    for (const char c : text.bytes) out_.push_back(static_cast<std::uint8_t>(c));
  }

 private:
  Bytes& out_;
};

// Reads from a buffer already known to hold one whole record.
class ByteReader {
 public:
  explicit ByteReader(const Bytes& in) : in_(in) {}
  void operator()(Int16& value) {
    value = static_cast<Int16>(static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8)));
    pos_ += 2;
  }
  void operator()(Byte& value) { value = in_[pos_++]; }
  template <std::size_t N>
  void operator()(TextField<N>& text) {
    for (char& c : text.bytes) c = static_cast<char>(in_[pos_++]);
  }

 private:
  const Bytes& in_;
  std::size_t pos_ = 0;
};

// Brings every text field to the form a text box stores (value, spaces), so
// two records compare equal exactly when their CutText values do.
struct TextCanonicalizer {
  void operator()(Int16&) {}
  void operator()(Byte&) {}
  template <std::size_t N>
  void operator()(TextField<N>& text) {
    text.Set(text.Cut());
  }
};

template <class Record>
bool SameValues(Record a, Record b) {
  TextCanonicalizer canonical;
  VisitLeaves(canonical, a);
  VisitLeaves(canonical, b);
  return a == b;
}

template <class Record, std::size_t N>
bool SameValues(const std::array<Record, N>& a, const std::array<Record, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!SameValues(a[i], b[i])) return false;
  }
  return true;
}

int UsedChannels(const RadioDocument& document) {
  return std::clamp<int>(document.ChannelCount, 0, kChannelCapacity);
}

const ChannelRecord* FindChannel(const RadioDocument& document, int channelNo) {
  for (int position = 1; position <= UsedChannels(document); ++position) {
    if (document.Channel(position).ChannelNo == channelNo) return &document.Channel(position);
  }
  return nullptr;
}

bool SameChannels(const RadioDocument& work, const RadioDocument& saved) {
  if (work.ChannelCount != saved.ChannelCount) return false;
  for (int position = 1; position <= UsedChannels(saved); ++position) {
    const ChannelRecord& savedRecord = saved.Channel(position);
    const ChannelRecord* workRecord = FindChannel(work, savedRecord.ChannelNo);
    if (workRecord == nullptr || !SameValues(*workRecord, savedRecord)) return false;
  }
  return true;
}

std::string SizeText(std::size_t size) {
  return std::to_string(size) + " bytes";
}

// The calibration block a document read from path comes with: in the
// test-data mode its companion file's, when there is one; otherwise the
// block the saved buffer held, which stays.
Result<void> TakeCompanionBlock(const Workspace& ws, const FileStore& files, const std::string& path,
                                RadioDocument& document) {
  document.TestData = ws.SavedDocument.TestData;
  if (!ws.TestDataMode) return {};
  const auto companion = TestDataCompanionPath(path);
  if (!companion || !files.Exists(*companion)) return {};
  const auto block = ReadTestDataFile(files, *companion);
  if (!block) return tl::unexpected(block.error());
  document.TestData = *block;
  return {};
}

// The document itself opened; only its companion could not be read.
void WarnCompanionUnread(const DocumentIo& io, const Error& error) {
  Prompt warning;
  warning.textId = kTestDataFileUnreadMessage;
  warning.text = io.texts.Text(kTestDataFileUnreadMessage) + "\n" + error.context;
  warning.icon = Icon::Warning;
  io.prompter.Ask(warning);
}

}  // namespace

Bytes SerializeDocument(const RadioDocument& document) {
  Bytes bytes;
  bytes.reserve(kDocumentFileSize);
  ByteWriter writer(bytes);
  VisitLeaves(writer, document);
  return bytes;
}

Result<RadioDocument> ParseDocument(const Bytes& bytes) {
  if (bytes.size() != kDocumentFileSize) {
    return Fail(ErrorCode::FileError,
                "not a document file of " + SizeText(kDocumentFileSize) + " (" + SizeText(bytes.size()) + ")");
  }
  RadioDocument document;
  ByteReader reader(bytes);
  VisitLeaves(reader, document);
  // Every reader trusts records 1..ChannelCount and places a channel by its
  // number; a record outside those bounds would be read or written out of range.
  if (document.ChannelCount < 0 || document.ChannelCount > kChannelCapacity) {
    return Fail(ErrorCode::FileError, "damaged channel table (channel count out of range)");
  }
  // Two records of one number would leave one of them out of every lookup
  // and out of the image.
  std::array<bool, kChannelCapacity + 1> used{};
  for (int position = 1; position <= document.ChannelCount; ++position) {
    const Int16 number = document.Channel(position).ChannelNo;
    if (number < 1 || number > kChannelCapacity) {
      return Fail(ErrorCode::FileError, "damaged channel table (channel number out of range)");
    }
    if (used[static_cast<std::size_t>(number)]) {
      return Fail(ErrorCode::FileError, "damaged channel table (channel " + std::to_string(number) + " twice)");
    }
    used[static_cast<std::size_t>(number)] = true;
  }
  return document;
}

void CommitToSaved(Workspace& ws) {
  CurrentToModel(ws);
  ws.SavedDocument = ws.document;
}

bool RestoreFromSaved(Workspace& ws) {
  ws.document = ws.SavedDocument;
  ModelToCurrent(ws);
  return ApplyIdCodeLimit(ws.document);
}

bool IsModified(const Workspace& ws) {
  const RadioDocument& work = ws.document;
  const RadioDocument& saved = ws.SavedDocument;
  const SettingsRecord& a = work.RadioSettings;
  const SettingsRecord& b = saved.RadioSettings;
  const bool same = SameChannels(work, saved) && SameValues(work.ModelInfo, saved.ModelInfo) &&
                    SameValues(a.PowerOnMsg, b.PowerOnMsg) && SameValues(work.FmChannels, saved.FmChannels) &&
                    SameValues(a.OptFeat, b.OptFeat) && SameValues(work.TestFreqs, saved.TestFreqs) &&
                    SameValues(a.Dtmf, b.Dtmf) && SameValues(a.Keys, b.Keys) && SameValues(a.Scan, b.Scan) &&
                    SameValues(a.Alert, b.Alert) && work.TestData == saved.TestData;
  return !same;
}

Result<void> SaveDocumentFile(Workspace& ws, FileStore& files) {
  // Staged on a copy: a failed write must leave both the working document
  // and the saved buffer as they were, so the changes still count as unsaved.
  Workspace staged = ws;
  staged.document.DocVersion.Set(kProgramVersion);
  CommitToSaved(staged);
  const auto written = files.WriteAtomic(ws.CurFilePath, SerializeDocument(staged.SavedDocument));
  if (!written) return Fail(ErrorCode::FileError, written.error().context);
  // The block is saved with the document or the save has not succeeded.
  if (const auto companion = TestDataCompanionPath(ws.CurFilePath); ws.TestDataMode && companion) {
    if (const auto block = WriteTestDataFile(files, *companion, staged.SavedDocument.TestData); !block) return block;
  }
  ws.document = staged.document;
  ws.SavedDocument = staged.SavedDocument;
  ws.IsUntitled = false;
  return {};
}

Result<OpenOutcome> OpenDocumentAt(Workspace& ws, const DocumentIo& io, const std::string& path,
                                   const std::function<void(RadioDocument&)>& adjust) {
  const auto bytes = io.files.Read(path, kOpenReadLimit);
  if (!bytes) return Fail(ErrorCode::FileError, bytes.error().context);

  const std::string tag(bytes->begin(),
                        bytes->begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, bytes->size())));
  if (!IsVersionTag(tag)) return Fail(ErrorCode::NotADocument, path + ": no version tag at the start of the file");

  if (!io.versions.VersionHandled(kProgramVersion, tag)) {
    Prompt question;
    question.textId = 9062;
    question.text = VersionQuestion(io.texts, kProgramVersion, tag, VersionKind::Document);
    question.buttons = Buttons::YesNo;
    question.icon = Icon::Question;
    if (io.prompter.Ask(question) != Answer::Yes) return OpenOutcome::NotHandledDeclined;
    StartHandler(io.versions, tag, ws.rootFolder, io.executableName, io.starter, io.prompter);
    return OpenOutcome::HandedOver;
  }

  auto document = ParseDocument(*bytes);
  if (!document) return Fail(ErrorCode::FileError, path + ": " + document.error().context);
  document->DocVersion.Set(kProgramVersion);
  if (adjust) adjust(*document);
  const auto block = TakeCompanionBlock(ws, io.files, path, *document);
  ws.SavedDocument = *document;
  RestoreFromSaved(ws);
  if (!block) WarnCompanionUnread(io, block.error());
  return OpenOutcome::Opened;
}

Result<OpenOutcome> OpenDocumentFile(Workspace& ws, const DocumentIo& io) {
  auto outcome = OpenDocumentAt(ws, io, ws.CurFilePath);
  if (outcome && *outcome == OpenOutcome::Opened) ws.IsUntitled = false;
  return outcome;
}

int DocumentErrorMessage(const Error& error) {
  return error.code == ErrorCode::NotADocument ? 9065 : 9002;
}

Result<void> ReadDocumentRecord(Workspace& ws, const FileStore& files, const std::string& path) {
  const auto bytes = files.Read(path, kDocumentFileSize);
  if (!bytes) return Fail(ErrorCode::FileError, bytes.error().context);
  auto document = ParseDocument(*bytes);
  if (!document) return Fail(ErrorCode::FileError, path + ": " + document.error().context);
  // A template's calibration block is passed over in silence when unreadable.
  (void)TakeCompanionBlock(ws, files, path, *document);
  ws.SavedDocument = *document;
  return {};
}

}  // namespace veltro::core
