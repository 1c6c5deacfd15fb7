/*
 * Starts the built programs as child processes for the end-to-end tests and collects how they
 * ended, and looks up message texts in the built English language file. RunProgram resolves a
 * relative program name against VELTRO_BIN and lays the given variables over the current
 * environment. It then writes and closes stdin and waits for start and for finish, each with the
 * same time limit. RunCli is RunProgram fixed to veltro-cli. CliMessage builds on EnglishText, and
 * Lines splits captured output for comparison.
 */
#include "e2e/cli_process.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace veltro::test {

namespace {
// An unset variable gives an empty string.
std::string Env(const char* name) {
  return qEnvironmentVariable(name).toStdString();
}
}  // namespace

std::string BinFolder() {
  return Env("VELTRO_BIN");
}
std::string SourceFolder() {
  return Env("VELTRO_SOURCE");
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, int timeoutMs, const std::string& stdinText) {
  QString path = QString::fromStdString(program);
  // A name such as "veltro-cli" becomes "<VELTRO_BIN>/veltro-cli"; an absolute path is used as
  // given.
  if (QFileInfo(path).isRelative()) path = QString::fromStdString(BinFolder()) + "/" + path;

  QStringList arguments;
  for (const auto& arg : args) arguments << QString::fromStdString(arg);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // insert replaces a variable that is already present, so entries in env win over inherited ones
  // such as an existing LC_ALL.
  for (const auto& [name, value] : env) environment.insert(QString::fromStdString(name), QString::fromStdString(value));

  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(path, arguments);
  ProcessResult result;
  // The limit counts once for starting and again for finishing, and a kill adds up to one more
  // second. A failed start returns with finished false, exitCode -1 and no output.
  result.started = process.waitForStarted(timeoutMs);
  if (!result.started) return result;
  if (!stdinText.empty()) process.write(stdinText.data(), static_cast<qint64>(stdinText.size()));
  // Closing stdin even when nothing was written gives the child end-of-file, so a program that
  // reads input does not wait for the whole time limit.
  process.closeWriteChannel();
  result.finished = process.waitForFinished(timeoutMs);
  if (!result.finished) {
    // After the kill, the short wait lets the process end, and what it had written is still read
    // below; finished stays false.
    process.kill();
    process.waitForFinished(1000);
  } else if (process.exitStatus() == QProcess::NormalExit) {
    result.exitCode = process.exitCode();
  }
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

ProcessResult RunCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                     int timeoutMs) {
  return RunProgram("veltro-cli", args, env, timeoutMs);
}

std::string EnglishText(int number) {
  // The first line of the form "N=text" wins. Its text is trimmed, so "9002=  Foo " gives "Foo". A
  // line written as "9002 = Foo" does not match the key.
  QFile file(QString::fromStdString(BinFolder() + "/language/english.ini"));
  // An unreadable or missing file gives "", the same result as a missing entry.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return "";
  const QByteArray key = QByteArray::number(number) + "=";
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().toStdString();
  }
  return "";
}

std::string CliMessage(int number) {
  const std::string text = EnglishText(number);
  // Example: with no 9021 entry this returns "message 9021".
  return text.empty() ? "message " + std::to_string(number) : text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  // '\r' is dropped wherever it appears, so CRLF output compares the same as LF output.
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // "a\n\nb" gives {"a", "", "b"}, and "" gives {}.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace veltro::test
