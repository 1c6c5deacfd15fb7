#pragma once
// The document file: one fixed-length record of 10958 bytes holding the whole
// RadioDocument (integers 16-bit little-endian, texts byte-exact, no padding),
// the saved-document buffer, the modification test, and open and save.
#include <cstddef>
#include <functional>
#include <string>

#include "core/common/file_store.h"
#include "core/common/process_starter.h"
#include "core/common/prompter.h"
#include "core/common/result.h"
#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"

namespace veltro::core {

inline constexpr std::size_t kDocumentFileSize = 10958;
// A document opened, but the .ted file beside it could not be read.
inline constexpr int kTestDataFileUnreadMessage = 37001;

// The record exactly as the file holds it.
Bytes SerializeDocument(const RadioDocument& document);
// The reverse. Refused (FileError) unless the bytes are exactly one record
// and the channel table is usable: ChannelCount 0..128 and every used
// record numbered 1..128.
Result<RadioDocument> ParseDocument(const Bytes& bytes);

// In the test-data mode the calibration block (document.TestData) goes
// with the document: a save also writes it to the companion .ted file
// (TestDataCompanionPath), an open or a template load reads it from there.
// A document without a companion keeps the block the saved buffer held.
// SavedDocument.TestData is the block as last loaded or saved.

// Model and band from the current selection into the document, then the
// saved buffer := working document (the calibration block included).
void CommitToSaved(Workspace& ws);
// Working document := saved buffer, the current model and band from it, and
// the ID-code limit applied. True when the limit changed a channel (the
// caller refreshes open channel windows).
bool RestoreFromSaved(Workspace& ws);
// True when the working document differs from the saved buffer. Text fields
// count by their CutText value; channels are matched by channel number; the
// calibration block counts too.
bool IsModified(const Workspace& ws);

// Everything opening a document needs from outside the core.
struct DocumentIo {
  FileStore& files;
  Prompter& prompter;
  const TextSource& texts;
  const VersionTable& versions;
  ProcessStarter& starter;
  // The file name of the running program, for handing over to another version.
  std::string executableName;
};

// Writes the working document to CurFilePath atomically (and, in the
// test-data mode, its block to the companion). On success the saved buffer
// matches it and the document is no longer untitled; on failure (FileError:
// message 9002) nothing in the workspace changes.
Result<void> SaveDocumentFile(Workspace& ws, FileStore& files);

enum class OpenOutcome {
  Opened,              // the document is the working document now
  NotHandledDeclined,  // another version's file; the user chose not to switch
  HandedOver,          // the other version was started: end this program now
};

// Opens CurFilePath. Errors: NotADocument (the first four bytes are no version
// tag: message 9065) and FileError (message 9002: unreadable, or not exactly
// one record). On an error or a declined switch nothing in the workspace
// changes. A companion that exists but cannot be read is told (37001) and
// the document opens with the block it had.
Result<OpenOutcome> OpenDocumentFile(Workspace& ws, const DocumentIo& io);

// The same open rules for any path, leaving CurFilePath and IsUntitled alone;
// adjust (when given) changes the record before it becomes the working one.
Result<OpenOutcome> OpenDocumentAt(Workspace& ws, const DocumentIo& io, const std::string& path,
                                   const std::function<void(RadioDocument&)>& adjust = {});

// The message that reports an open or save error: 9065 for a file that is not
// a document, 9002 for every other file error.
int DocumentErrorMessage(const Error& error);

// Reads a file into the saved buffer without the version check (templates).
// On an error the saved buffer is unchanged.
Result<void> ReadDocumentRecord(Workspace& ws, const FileStore& files, const std::string& path);

}  // namespace veltro::core
