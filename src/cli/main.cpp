// veltro-cli: the radio programming tool from a command line.
#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace {

// One entry per command: its usage line, and what `veltro-cli COMMAND
// --help` prints below it (what it does, its options). A new command gets
// its help here and nowhere else.
struct Command {
  const char* name;
  int (*run)(const veltro::cli::Words&);
  const char* usage;
  const char* help = "";
};

constexpr Command kCommands[] = {
    {"new", veltro::cli::RunNew, "new -o OUT.dat [--band CODE]",
     "Makes a new document from the model's template, as File > New does.\n"
     "  -o OUT.dat     the document to write\n"
     "  --band CODE    the band of the new document (default: the first band)\n"},
    {"encode", veltro::cli::RunEncode, "encode DOC.dat -o IMAGE.bin",
     "Turns a document into the 5120-byte memory image a write would send.\n"
     "  -o IMAGE.bin   the image file to write\n"},
    {"decode", veltro::cli::RunDecode, "decode IMAGE.bin -o OUT.dat [--base DOC.dat]",
     "Turns a 5120-byte memory image into a document.\n"
     "  -o OUT.dat       the document to write\n"
     "  --base DOC.dat   take what the image does not hold from this document\n"},
    {"show", veltro::cli::RunShow, "show DOC.dat [--json]",
     "Lists every channel and setting of a document.\n"
     "  --json   as JSON instead of aligned text\n"},
    {"set", veltro::cli::RunSet, "set DOC.dat CHANNEL FIELD VALUE [--use-offset] | set DOC.dat settings FIELD VALUE",
     "Stores one channel value as the channel windows do (the band limits and the\n"
     "dependencies between fields apply). FIELD is a field code 1..21 or its name\n"
     "(RxFreq, TxFreq, ChName, RxTone, TxTone, TxPower, ...).\n"
     "With 'settings' in place of CHANNEL, stores one radio setting as its settings\n"
     "window does.\n"
     "  --use-offset   VALUE of TxFreq is the offset from the receive frequency\n"},
    {"read", veltro::cli::RunRead,
     "read --port DEV -o OUT.dat [--image IMG] [--password PW] [--base DOC.dat] [--yes] [--trace FILE] [--test-data]\n"
     "  veltro-cli read --port DEV --port DEV... -o FOLDER [--password PW] [--base DOC.dat] [--yes]",
     "Reads the radio's memory into a document. With --port given more than once,\n"
     "reads every radio at once into a document each in FOLDER, named by port and\n"
     "time, with one result line per radio.\n"
     "  --port DEV        the serial device of the programming cable (/dev/ttyUSB0)\n"
     "  -o OUT.dat        the document to write\n"
     "  --image IMG       also keep the raw 5120-byte image\n"
     "  --password PW     the radio's programming password\n"
     "  --base DOC.dat    take what the radio does not hold from this document\n"
     "  --yes             answer the confirmation question with yes\n"
     "  --trace FILE      log every byte on the line to FILE\n"
     "  --test-data       also read the factory calibration block, into OUT.ted\n"},
    {"write", veltro::cli::RunWrite,
     "write --port DEV [--port DEV...] DOC.dat [--password PW] [--yes] [--verify] [--trace FILE] [--test-data]",
     "Writes a document into the radio; with --port given more than once, into every\n"
     "radio at once, with one result line per radio (exit 0 only when all succeeded).\n"
     "  --verify          read each radio back and compare with what was written\n"
     "  --port DEV        the serial device of the programming cable (/dev/ttyUSB0)\n"
     "  --password PW     the radio's programming password\n"
     "  --yes             answer the confirmation question with yes\n"
     "  --trace FILE      log every byte on the line to FILE\n"
     "  --test-data       also write the factory calibration block from DOC.ted (one radio)\n"},
    {"info", veltro::cli::RunInfo, "info --port DEV [--port DEV...] [--json] [--trace FILE]",
     "Reads the radio's service record (serial number, dates, dealer codes), of\n"
     "every radio at once when --port is given more than once.\n"
     "  --port DEV        the serial device of the programming cable (/dev/ttyUSB0)\n"
     "  --json            as JSON\n"
     "  --trace FILE      log every byte on the line to FILE\n"},
    {"ports", veltro::cli::RunPorts, "ports",
     "Lists the serial ports of this machine with the port numbers the desktop\n"
     "program shows, USB adapters first.\n"},
    {"export", veltro::cli::RunExport, "export DOC.dat -o FILE.csv [--all-fields]",
     "Writes the channel table as a channel list (CSV) for spreadsheets and other programs.\n"
     "  -o FILE.csv     the channel list to write\n"
     "  --all-fields    every channel field, not only the common columns\n"},
    {"import", veltro::cli::RunImport, "import DOC.dat FILE.csv [--dry-run] [--json]",
     "Stores the channels of a channel list (CSV) into the document by Location,\n"
     "with a report of every row.\n"
     "  --dry-run   report only; the document stays as it is\n"
     "  --json      the report as JSON\n"},
    {"print", veltro::cli::RunPrint, "print DOC.dat -o SHEET.pdf [--paper A4|Letter]",
     "Writes the printable channel sheet (the channel table and the settings that\n"
     "matter on paper) as a PDF file.\n"
     "  -o SHEET.pdf      the PDF file to write\n"
     "  --paper A4|Letter the paper size (default A4)\n"},
    {"hex", veltro::cli::RunHex, "hex DOC.dat",
     "Lists the memory image a write of the document would send, 16 bytes a line,\n"
     "as the hex view shows it.\n"},
    {"clone", veltro::cli::RunClone, "clone --from DEV --to DEV [--to DEV...] [--password PW] [--yes] [--verify]",
     "Reads one radio and writes what it holds into the others at once; each radio\n"
     "keeps its own identity.\n"
     "  --verify   read each target back and compare with what was written\n"},
    {"diff", veltro::cli::RunDiff, "diff A.dat B.dat [--json]",
     "Lists every field in which two documents differ, by the names show uses\n"
     "(channels by channel number, settings by path). Exit status 0 when they are\n"
     "equal, 1 when they differ, 2 on bad input.\n"
     "  --json   as a JSON list of field, left and right\n"},
};

constexpr const char* kExitStatus = "Exit status: 0 success, 1 failure (the reason on stderr), 2 usage error.\n";

void PrintUsage(std::FILE* out) {
  std::fputs("Usage: veltro-cli COMMAND ...\n\nCommands:\n", out);
  for (const auto& command : kCommands) std::fprintf(out, "  veltro-cli %s\n", command.usage);
  std::fputs("\n'veltro-cli COMMAND --help' describes one command.\n", out);
  std::fputs(kExitStatus, out);
}

void PrintCommandHelp(const Command& command) {
  std::printf("Usage: veltro-cli %s\n\n%s\n%s", command.usage, command.help, kExitStatus);
}

const Command* FindCommand(std::string_view name) {
  for (const auto& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

int UnknownCommand(const char* name) {
  std::fprintf(stderr, "veltro-cli: unknown command '%s'\n", name);
  PrintUsage(stderr);
  return 2;
}

bool AsksForHelp(const veltro::cli::Words& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::string& word) { return word == "--help" || word == "-h"; });
}

// What a command printed must have reached its destination: a listing cut
// short by a full disk or a closed pipe is a failure, not a success.
int CheckedExit(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  std::fprintf(stderr, "veltro-cli: cannot write the output: %s\n", error != 0 ? std::strerror(error) : "write error");
  return status == 0 ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
  // Printing lays out text with fonts: the print command makes its own
  // application of the GUI library once its arguments are known.
  const bool printing = argc >= 2 && std::string_view(argv[1]) == "print";
  const std::unique_ptr<QCoreApplication> app = printing ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    // "veltro-cli help COMMAND" is "veltro-cli COMMAND --help".
    if (argc > 2) {
      const Command* command = FindCommand(argv[2]);
      if (!command) return UnknownCommand(argv[2]);
      PrintCommandHelp(*command);
      return CheckedExit(0);
    }
    PrintUsage(stdout);
    return CheckedExit(0);
  }
  const veltro::cli::Words words(argv + 2, argv + argc);
  if (const Command* command = FindCommand(name)) {
    if (AsksForHelp(words)) {
      PrintCommandHelp(*command);
      return CheckedExit(0);
    }
    return CheckedExit(command->run(words));
  }
  return UnknownCommand(argv[1]);
}
