#pragma once
// The session's serial line over QSerialPort: 9600 baud, 8 data bits, no
// parity, 1 stop bit, no flow control, raw bytes. Received bytes are held
// until at least the receive threshold has arrived and are then handed on
// all at once, as the session expects of a serial port.
#include <QObject>
#include <QSerialPort>
#include <functional>
#include <string>
#include <vector>

#include "core/link/transport.h"

namespace veltro::platform {

class SerialTrace;

class QtSerialTransport : public QObject, public core::Transport {
  Q_OBJECT
 public:
  using Receiver = std::function<void(std::span<const std::uint8_t>)>;
  using LossHandler = std::function<void(const std::string& why)>;

  explicit QtSerialTransport(QObject* parent = nullptr);
  ~QtSerialTransport() override;

  // The device to open: a path such as /dev/ttyUSB0 (or a pseudo-terminal).
  void SetDevice(std::string device) { device_ = std::move(device); }
  const std::string& device() const { return device_; }
  void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
  // Called when the open port fails under the session (the device went away).
  void SetLossHandler(LossHandler handler) { lossHandler_ = std::move(handler); }
  void SetTrace(SerialTrace* trace) { trace_ = trace; }

  core::OpenResult Open() override;
  void Close() override;
  bool IsOpen() const override;
  void DiscardBuffers() override;
  void SetReceiveThreshold(int bytes) override;
  void Write(std::span<const std::uint8_t> bytes) override;

  int receiveThreshold() const { return threshold_; }

 private:
  void OnReadyRead();
  void OnError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  std::string device_;
  Receiver receiver_;
  LossHandler lossHandler_;
  SerialTrace* trace_ = nullptr;
  int threshold_ = 1;
  std::vector<std::uint8_t> pending_;  // received, below the threshold
};

}  // namespace veltro::platform
