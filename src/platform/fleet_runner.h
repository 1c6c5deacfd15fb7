#pragma once
// Several radios at once: one session per port, each with its own workspace,
// link memory, transport and reply timer, all on the one event loop (the
// 9600-baud wire is the bottleneck, not the processor). A failure, a silent
// radio or a pulled cable on one port ends that port's session only.
//
// Nobody answers questions radio by radio: the owner confirms once for all
// (`confirmed`), and every session runs with an UnattendedPrompter.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"
#include "core/link/link_memory.h"
#include "core/link/session_observer.h"

namespace veltro::platform {

struct FleetJob {
  core::LinkOperation operation = core::LinkOperation::Write;
  // Writes only: read the radio back afterwards and compare with what was sent.
  bool verify = false;
  // The read / write confirmation (and the band question) answered OK.
  bool confirmed = false;
  std::string password;
};

struct FleetRadioResult {
  bool finished = false;
  bool success = false;
  // Why it failed, one line in the language of the texts.
  std::string failure;
  // A failed verification: the blocks that differ.
  std::vector<int> differingBlocks;
};

class FleetRunner : public QObject {
  Q_OBJECT
 public:
  // The language text of a failed verification; %1 is the list of blocks.
  static constexpr int kVerifyFailedText = 33010;

  using Describe = std::function<std::string(const core::SessionOutcome&)>;
  // Every radio's workspace starts as a copy of `start` (the document to
  // write; for a read, the document whose model the radio is checked
  // against). `describe` turns a failed outcome into its line.
  FleetRunner(const core::Workspace& start, const core::TextSource& texts, const core::VersionTable& versions,
              FleetJob job, Describe describe, QObject* parent = nullptr);
  ~FleetRunner() override;

  void AddRadio(const std::string& port, const std::string& device);
  int size() const { return static_cast<int>(radios_.size()); }
  const std::string& port(int radio) const;
  // What the radio holds after a successful read (its image and document
  // are the radio's own; call ApplyReadImage on it).
  core::Workspace& workspace(int radio);
  const core::RadioIdentity& identity(int radio) const;
  const FleetRadioResult& result(int radio) const;
  bool AllSucceeded() const;

  // Starts every session and returns.
  void Start();
  // Starts every session and returns when all are over.
  void Run();
  // Ends every running session (each reports a failure).
  void Cancel();
  bool IsRunning() const;

 signals:
  // 0..100 for the whole job of one radio (with verification the write is
  // the first half, the read-back the second).
  void progress(int radio, int percent);
  void radioFinished(int radio);
  void allFinished();

 private:
  struct Radio;
  void OnSessionEnded(int radio, const core::SessionOutcome& outcome);
  void OnProgress(int radio, int percent);

  const core::Workspace& start_;
  const core::TextSource& texts_;
  const core::VersionTable& versions_;
  FleetJob job_;
  Describe describe_;
  std::vector<std::unique_ptr<Radio>> radios_;
  int running_ = 0;
};

// The language text 33010 with the list of blocks that differ.
std::string VerifyFailureText(const core::TextSource& texts, const std::vector<int>& blocks);

}  // namespace veltro::platform
