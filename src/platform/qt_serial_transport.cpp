#include "platform/qt_serial_transport.h"

#include <QFileInfo>

#include "platform/port_access.h"
#include "platform/serial_trace.h"

namespace veltro::platform {

QtSerialTransport::QtSerialTransport(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialTransport::OnReadyRead);
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialTransport::OnError);
}

QtSerialTransport::~QtSerialTransport() {
  Close();
}

core::OpenResult QtSerialTransport::Open() {
  Close();
  // The fixed line settings; QSerialPort applies them as it opens the device.
  // A bare name is a device under /dev to the serial port class; a file of
  // that name in the current folder (a link to a simulated radio, say) is
  // what the user pointed at, so it goes by its full path.
  QString portName = QString::fromStdString(device_);
  if (!portName.isEmpty() && !portName.contains(QLatin1Char('/')) && QFileInfo::exists(portName))
    portName = QFileInfo(portName).absoluteFilePath();
  // The serial port's lock file is named after the path it is given, and
  // root is not stopped by the exclusive-open flag: a link and the device it
  // points to would both open. The device's own path keys one lock for both.
  if (!portName.isEmpty()) {
    const QString path = portName.contains(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty()) portName = canonical;
  }
  port_.setPortName(portName);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setParity(QSerialPort::NoParity);
  port_.setDataBits(QSerialPort::Data8);
  port_.setStopBits(QSerialPort::OneStop);
  if (!device_.empty() && port_.open(QIODevice::ReadWrite)) {
    threshold_ = 1;
    if (trace_) trace_->Mark("open " + device_);
    return {true, {}, {}};
  }
  const QSerialPort::SerialPortError error = port_.error();
  const std::string qtText = port_.errorString().toStdString();
  if (port_.isOpen()) port_.close();
  OpenError kind = OpenError::Other;
  if (error == QSerialPort::DeviceNotFoundError) kind = OpenError::NotFound;
  if (error == QSerialPort::PermissionError) kind = OpenError::Permission;
  const DeviceFacts facts = device_.empty() ? DeviceFacts{} : GatherDeviceFacts(device_);
  if (trace_) trace_->Mark("open failed: " + (device_.empty() ? std::string("no device") : device_ + ": " + qtText));
  return {false, {}, DiagnoseOpenFailure(device_, facts, kind, qtText)};
}

void QtSerialTransport::Close() {
  if (!port_.isOpen()) return;
  // A frame written just before closing (the end frame after a failure)
  // still goes out.
  if (port_.bytesToWrite() > 0) port_.waitForBytesWritten(100);
  port_.close();
  pending_.clear();
  if (trace_) trace_->Mark("close");
}

bool QtSerialTransport::IsOpen() const {
  return port_.isOpen();
}

void QtSerialTransport::DiscardBuffers() {
  if (!port_.isOpen()) return;
  port_.clear(QSerialPort::Output);
  port_.clear(QSerialPort::Input);
  pending_.clear();
}

void QtSerialTransport::SetReceiveThreshold(int bytes) {
  threshold_ = bytes < 1 ? 1 : bytes;
}

void QtSerialTransport::Write(std::span<const std::uint8_t> bytes) {
  if (!port_.isOpen()) return;
  if (trace_) trace_->Bytes("out", bytes);
  port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // Hand the bytes to the line now rather than on the next event-loop pass.
  port_.flush();
}

void QtSerialTransport::OnReadyRead() {
  // Taken (and traced) as it comes, so a reply cut short still shows in the
  // trace; handed on like a serial port's receive notification: nothing
  // until the threshold is reached, then everything that is waiting.
  const QByteArray data = port_.readAll();
  if (data.isEmpty()) return;
  if (trace_) {
    trace_->Bytes("in ", std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                                       static_cast<std::size_t>(data.size())));
  }
  pending_.insert(pending_.end(), data.begin(), data.end());
  if (static_cast<int>(pending_.size()) < threshold_) return;
  const std::vector<std::uint8_t> bytes = std::move(pending_);
  pending_.clear();
  if (receiver_) receiver_(bytes);
}

void QtSerialTransport::OnError(QSerialPort::SerialPortError error) {
  // Only a port that fails while open matters here; open errors are reported by Open().
  if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError)
    return;
  if (!port_.isOpen()) return;
  const std::string why = port_.errorString().toStdString();
  port_.clearError();
  if (trace_) trace_->Mark("port lost: " + why);
  port_.close();
  if (lossHandler_) lossHandler_(why);
}

}  // namespace veltro::platform
