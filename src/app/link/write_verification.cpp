#include "app/link/write_verification.h"

#include "app/link/frm_progress.h"
#include "core/link/fleet_report.h"
#include "core/link/write_verify.h"
#include "platform/fleet_runner.h"

namespace veltro::app {

namespace {
constexpr int kEnded = 33028;
}

std::optional<std::string> ReadBackAndCompare(const core::Workspace& written, const std::string& device,
                                              const std::string& password, const core::TextSource& texts,
                                              const core::VersionTable& versions, QWidget* progressParent) {
  // A write with verification is a fleet of one: the write is done, so only
  // the read-back and the comparison remain. The job's image is the one sent.
  platform::FleetJob job;
  job.operation = core::LinkOperation::Read;
  job.confirmed = true;
  job.password = password;
  const std::string ended = texts.Text(kEnded);
  platform::FleetRunner reader(written, texts, versions, job, [&](const core::SessionOutcome& outcome) {
    return core::OutcomeMessage(texts, outcome, ended);
  });
  reader.AddRadio(device, device);
  FrmProgress progress(texts, core::LinkOperation::Read, progressParent);
  QObject::connect(&reader, &platform::FleetRunner::progress,
                   [&progress](int, int percent) { progress.SetProgressValue(percent); });
  progress.show();
  reader.Run();
  progress.hide();
  const platform::FleetRadioResult& result = reader.result(0);
  if (!result.success) return result.failure;
  const auto blocks = core::DifferingBlocks(written.image, reader.workspace(0).image);
  if (blocks.empty()) return std::nullopt;
  return platform::VerifyFailureText(texts, blocks);
}

}  // namespace veltro::app
