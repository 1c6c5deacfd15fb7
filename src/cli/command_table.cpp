/*
 * Holds the one table of commands with their usage and help text, and answers lookups on it.
 * Commands hands out the whole table in its written order, which is the order listings follow.
 * FindCommand walks the same table and compares names exactly, so case matters. UsageLines breaks
 * a command's usage at each newline and gives the first line a different prefix from the rest, so
 * commands with several forms, such as set and read, print as one aligned block.
 */
#include "cli/command_table.h"

namespace veltro::cli {

namespace {

// Each usage holds one form per line, split later by UsageLines. Each help text ends with a
// newline, so it can be printed as is below the usage.
const Command kCommands[] = {
    {"new", RunNew, "new -o OUT.dat [--band CODE]",
     "Makes a new document from the model's template, as File > New does.\n"
     "  -o OUT.dat     the document to write\n"
     "  --band CODE    the band of the new document (default: the first band)\n"},
    {"encode", RunEncode, "encode DOC.dat -o IMAGE.bin",
     "Turns a document into the 5120-byte memory image a write would send.\n"
     "  -o IMAGE.bin   the image file to write\n"},
    {"decode", RunDecode, "decode IMAGE.bin -o OUT.dat [--base DOC.dat]",
     "Turns a 5120-byte memory image into a document.\n"
     "  -o OUT.dat       the document to write\n"
     "  --base DOC.dat   take what the image does not hold from this document\n"},
    {"show", RunShow, "show DOC.dat [--json]",
     "Lists every channel and setting of a document.\n"
     "  --json   as JSON instead of aligned text\n"},
    {"set", RunSet, "set DOC.dat CHANNEL FIELD VALUE [--use-offset]\nset DOC.dat settings FIELD VALUE",
     "Stores one channel value as the channel windows do (the band limits and the\n"
     "dependencies between fields apply). FIELD is a field code 1..21 or its name\n"
     "(RxFreq, TxFreq, ChName, RxTone, TxTone, TxPower, ...).\n"
     "With 'settings' in place of CHANNEL, stores one radio setting as its settings\n"
     "window does.\n"
     "  --use-offset   VALUE of TxFreq is the offset from the receive frequency\n"},
    {"read", RunRead,
     "read --port DEV -o OUT.dat [--image IMG] [--password PW] [--base DOC.dat] [--yes] [--trace FILE] [--test-data]\n"
     "read --port DEV --port DEV... -o FOLDER [--password PW] [--base DOC.dat] [--yes]",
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
    {"write", RunWrite,
     "write --port DEV [--port DEV...] DOC.dat [--password PW] [--yes] [--verify] [--trace FILE] [--test-data]",
     "Writes a document into the radio; with --port given more than once, into every\n"
     "radio at once, with one result line per radio (exit 0 only when all succeeded).\n"
     "  --verify          read each radio back and compare with what was written\n"
     "  --port DEV        the serial device of the programming cable (/dev/ttyUSB0)\n"
     "  --password PW     the radio's programming password\n"
     "  --yes             answer the confirmation question with yes\n"
     "  --trace FILE      log every byte on the line to FILE\n"
     "  --test-data       also write the factory calibration block from DOC.ted (one radio)\n"},
    {"info", RunInfo, "info --port DEV [--port DEV...] [--json] [--trace FILE]",
     "Reads the radio's service record (serial number, dates, dealer codes), of\n"
     "every radio at once when --port is given more than once.\n"
     "  --port DEV        the serial device of the programming cable (/dev/ttyUSB0)\n"
     "  --json            as JSON\n"
     "  --trace FILE      log every byte on the line to FILE\n"},
    {"ports", RunPorts, "ports",
     "Lists the serial ports of this machine with the port numbers the desktop\n"
     "program shows, USB adapters first.\n"},
    {"export", RunExport, "export DOC.dat -o FILE.csv [--all-fields]",
     "Writes the channel table as a channel list (CSV) for spreadsheets and other programs.\n"
     "  -o FILE.csv     the channel list to write\n"
     "  --all-fields    every channel field, not only the common columns\n"},
    {"import", RunImport, "import DOC.dat FILE.csv [--dry-run] [--json]",
     "Stores the channels of a channel list (CSV) into the document by Location,\n"
     "with a report of every row.\n"
     "  --dry-run   report only; the document stays as it is\n"
     "  --json      the report as JSON\n"},
    {"print", RunPrint, "print DOC.dat -o SHEET.pdf [--paper A4|Letter]",
     "Writes the printable channel sheet (the channel table and the settings that\n"
     "matter on paper) as a PDF file.\n"
     "  -o SHEET.pdf      the PDF file to write\n"
     "  --paper A4|Letter the paper size (default A4)\n"},
    {"hex", RunHex, "hex DOC.dat",
     "Lists the memory image a write of the document would send, 16 bytes a line,\n"
     "as the hex view shows it.\n"},
    {"clone", RunClone, "clone --from DEV --to DEV [--to DEV...] [--password PW] [--yes] [--verify]",
     "Reads one radio and writes what it holds into the others at once; each radio\n"
     "keeps its own identity.\n"
     "  --verify   read each target back and compare with what was written\n"},
    {"diff", RunDiff, "diff A.dat B.dat [--json]",
     "Lists every field in which two documents differ, by the names show uses\n"
     "(channels by channel number, settings by path). Exit status 0 when they are\n"
     "equal, 1 when they differ, 2 on bad input.\n"
     "  --json   as a JSON list of field, left and right\n"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const Command> Commands() {
  return kCommands;
}

// Returns a pointer into the static table, valid for the whole run. An empty or unknown name gives
// nullptr.
const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// For the usage "a\nb" with prefixes "Usage: " and "       ", the result is "Usage: a\n
// b\n". An empty usage gives an empty string.
std::string UsageLines(const Command& command, std::string_view firstPrefix, std::string_view otherPrefix) {
  std::string lines;
  std::string_view rest = command.usage;
  for (std::string_view prefix = firstPrefix; !rest.empty(); prefix = otherPrefix) {
    // find returns npos on the last line, and min turns that into rest.size(), so the whole rest
    // is taken.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    lines.append(prefix).append(rest.substr(0, end)).append("\n");
    // min keeps remove_prefix in range on a last line without a newline, where end + 1 would pass
    // the end. A trailing newline therefore adds no blank line.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

}  // namespace veltro::cli
