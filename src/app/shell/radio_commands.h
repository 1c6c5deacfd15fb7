#pragma once
// The three radio sessions as the main window starts them. The GUI session
// code (progress window, password dialog, ReadOKTimer, WaitSaveDataTimer)
// implements this; the main window only routes its menu, toolbar and tree
// commands here.
namespace veltro::app {

class RadioCommands {
 public:
  virtual ~RadioCommands() = default;
  // mnuReadFromRadio / "ReadRadio".
  virtual void ReadFromRadio() = 0;
  // mnuWriteToRadio / "WriteRadio": commit pending edits, then the write 100 ms later.
  virtual void WriteToRadio() = 0;
  // MnuLocalInfo / tree node "N7" (after FrmRadioInfo was closed).
  virtual void ReadRMGDataFromRadio() = 0;
  // True while a session runs (the main window then refuses to close).
  virtual bool SessionRunning() const = 0;
};

}  // namespace veltro::app
