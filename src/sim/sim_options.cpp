/*
 * Turns the command-line words of veltro-radiosim into a SimOptions, or into an error message for
 * the first bad word. Words are matched in order; options that take a value consume the word after
 * them, numbers go through the small parsers here, and the text length limits match the
 * fixed-width fields SimMemory fills. A later repeat of an option overwrites the earlier value.
 * SimHelpText holds the usage text that describes these options.
 */
#include "sim/sim_options.h"

#include <charconv>

namespace veltro::sim {

namespace {

// Decimal, or hexadecimal with 0x: "8", "0x08".
std::optional<long> ParseWhole(const std::string& text) {
  // Only a 0x or 0X prefix followed by at least one more character selects base 16; "0x" alone
  // stays base 10 and fails at the x.
  int base = 10;
  std::size_t from = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    from = 2;
  }
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + from, end, value, base);
  // The whole text must be consumed: "12a" stops at 'a' and is refused. An empty string is refused
  // too, because from_chars reports it as invalid.
  if (error != std::errc() || stop != end || from == text.size()) return std::nullopt;
  return value;
}

std::optional<std::uint8_t> ParseByte(const std::string& text) {
  const auto value = ParseWhole(text);
  // The range is checked after parsing, so "0x100" (256) and "-1" are refused, while "0xFF" gives
  // 255.
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

std::optional<double> ParseRate(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused along
  // with values outside 0..1; "0.05" passes.
  if (error != std::errc() || stop != end || !(value >= 0 && value <= 1)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& words, std::string& error) {
  SimOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Takes the next word as this option's value by advancing the shared loop index, so the loop
    // does not see that word again. At the end of the list it sets the error and returns false
    // instead.
    auto value = [&](std::string& out) {
      if (i + 1 >= words.size()) {
        error = word + " needs a value";
        return false;
      }
      out = words[++i];
      return true;
    };
    // Reads the value and parses it with ParseFrameList. The result replaces the set rather than
    // adding to it, so if --drop is given twice only the second list counts.
    auto frames = [&](std::set<long>& out) {
      std::string text;
      if (!value(text)) return false;
      const auto list = ParseFrameList(text);
      if (!list) {
        error = word + ": frame numbers from 1, separated by commas, with ranges a-b (e.g. 5,130-133)";
        return false;
      }
      out = *list;
      return true;
    };
    std::string text;
    // --help only sets a flag. The remaining words are still checked, so an unknown option after
    // it still fails.
    if (word == "--help" || word == "-h") {
      options.help = true;
    } else if (word == "--link") {
      if (!value(options.linkPath)) return std::nullopt;
    } else if (word == "--image") {
      if (!value(options.imagePath)) return std::nullopt;
    } else if (word == "--save") {
      if (!value(options.savePath)) return std::nullopt;
    } else if (word == "--info") {
      if (!value(options.infoPath)) return std::nullopt;
    } else if (word == "--log") {
      if (!value(options.logPath)) return std::nullopt;
    } else if (word == "--password") {
      if (!value(text)) return std::nullopt;
      // These limits match the field widths SimMemory writes: 4 password bytes at info offset 44,
      // 7 model bytes and 4 version bytes.
      if (text.size() > 4) {
        error = "--password: at most 4 characters";
        return std::nullopt;
      }
      options.password = text;
    } else if (word == "--serial") {
      if (!value(text)) return std::nullopt;
      // Unlike the password, the serial may not be empty. 16 is the width SetSerialNumber fills.
      if (text.empty() || text.size() > 16) {
        error = "--serial: 1 to 16 characters";
        return std::nullopt;
      }
      options.serialNumber = text;
    } else if (word == "--model") {
      if (!value(text)) return std::nullopt;
      if (text.size() > 7) {
        error = "--model: at most 7 characters";
        return std::nullopt;
      }
      options.identity.model = text;
    } else if (word == "--version") {
      if (!value(text)) return std::nullopt;
      if (text.size() > 4) {
        error = "--version: at most 4 characters";
        return std::nullopt;
      }
      options.identity.version = text;
    } else if (word == "--band" || word == "--feature") {
      if (!value(text)) return std::nullopt;
      // Band and feature share one parser; the conditional expression picks which identity byte
      // receives the value.
      const auto byte = ParseByte(text);
      if (!byte) {
        error = word + ": a number 0..255 (or 0x00..0xFF)";
        return std::nullopt;
      }
      (word == "--band" ? options.identity.band : options.identity.feature) = *byte;
    } else if (word == "--echo") {
      // --echo and --no-echo only set the flag, so whichever comes last wins.
      options.echo = true;
    } else if (word == "--no-echo") {
      options.echo = false;
    } else if (word == "--pace") {
      options.pace = true;
    } else if (word == "--silent") {
      options.faults.silent = true;
    } else if (word == "--drop") {
      if (!frames(options.faults.drop)) return std::nullopt;
    } else if (word == "--repeat-request") {
      if (!frames(options.faults.repeatRequest)) return std::nullopt;
    } else if (word == "--corrupt") {
      if (!frames(options.faults.corrupt)) return std::nullopt;
    } else if (word == "--wrong-address") {
      if (!frames(options.faults.wrongAddress)) return std::nullopt;
    } else if (word == "--corrupt-store") {
      if (!value(text)) return std::nullopt;
      const auto address = ParseWhole(text);
      // The address must name a block inside the 5120-byte image. 0x0140 = 320 = 20*16 passes;
      // 5120 fails, and so does 0x0148 (328) because it is not a multiple of 16. The calibration
      // block at 0x1FF0 lies outside this range and cannot be chosen.
      if (!address || *address < 0 || *address >= kImageSize || *address % kBlockLength != 0) {
        error = "--corrupt-store: a block address 0..5104 in steps of 16 (e.g. 0x0140)";
        return std::nullopt;
      }
      options.corruptStore = static_cast<int>(*address);
    } else if (word == "--drop-rate") {
      if (!value(text)) return std::nullopt;
      const auto rate = ParseRate(text);
      if (!rate) {
        error = "--drop-rate: a probability from 0 to 1 (e.g. 0.05)";
        return std::nullopt;
      }
      options.faults.dropRate = *rate;
    } else if (word == "--seed") {
      if (!value(text)) return std::nullopt;
      const auto seed = ParseWhole(text);
      // The range keeps the value within std::uint32_t, so the cast below loses nothing.
      if (!seed || *seed < 0 || *seed > 0xFFFFFFFFL) {
        error = "--seed: a whole number";
        return std::nullopt;
      }
      options.seed = static_cast<std::uint32_t>(*seed);
    } else {
      // Any word not matched above stops parsing, including a value given to a flag that takes
      // none, as in "--echo foo".
      error = "unknown option " + word;
      return std::nullopt;
    }
  }
  // Called once after the loop, so the seed passed is the final --seed value (1 by default),
  // wherever it appeared on the line.
  options.faults.Seed(options.seed);
  return options;
}

const char* SimHelpText() {
  // A raw string literal, so the text appears exactly as written, line breaks included.
  return R"(Usage: veltro-radiosim [OPTIONS]

A simulated VELTRO-7KT radio on a pseudo-terminal. It answers the
programming protocol as the radio does, so you can read, write and look at
the radio information with veltro-cps or veltro-cli without a radio.

On start it prints the path of its serial device (e.g. /dev/pts/7) as the
first line of standard output, then serves one session after another until
it is stopped (Ctrl+C or SIGTERM). Point the program at that path, or at the
symlink made with --link:

  veltro-radiosim --link /tmp/radio &
  veltro-cli read --port /tmp/radio -o radio.dat --yes

What the radio holds (what the program writes stays for the next session):
  --image FILE       the 5120-byte memory to serve (default: an empty radio);
                     the identification below comes from the options, not
                     from the image
  --save FILE        keep the memory in FILE after every write session (and on exit)
  --info FILE        the 512-byte information block (serial number, dates, dealer)
  --password TEXT    a programming password of up to 4 characters
  --serial TEXT      the serial number in the information block (up to 16
                     characters; default SIM00000001), after --info
  --model TEXT       model identifier it reports (default NB2749)
  --band CODE        band code it reports, 0..255 (default 0, 400 - 470 MHz;
                     8 is 136 - 174 MHz)
  --version TEXT     firmware version it reports (default V100)
  --feature BYTE     feature byte it reports (default 0); bit 3 (0x08) or
                     bit 2 (0x04) makes the program refuse to write the radio

Several radios: start one veltro-radiosim per radio, each with its own
--link (and --save), and tell them apart with --model, --band, --version or
--info.

The cable:
  --echo             the cable echoes every byte the PC sends (default)
  --no-echo          the cable does not echo
  --pace             bytes take their real time on a 9600-baud line
                     (10 bits, about 1.04 ms, per byte)

Faults (frames are numbered 1, 2, ... in the order the radio receives them,
over the whole run; --log shows the numbers). LIST is numbers and ranges,
e.g. 5,130-133:
  --drop LIST        leave these frames unanswered
  --drop-rate P      leave each frame unanswered with probability P (0..1)
  --seed S           seed for --drop-rate (default 1), so runs repeat
  --repeat-request LIST
                     answer these write frames with 0x0A, "send it again"
  --corrupt LIST     answer these frames with one bit wrong
  --wrong-address LIST
                     answer these read frames with a well-formed reply for
                     the block 16 bytes lower (0x1FE0 for 0x1FF0)
  --silent           answer nothing at all (a radio that is switched off)
  --corrupt-store ADDRESS
                     a bad memory cell: the block written at ADDRESS (a
                     multiple of 16, e.g. 0x0140) is acknowledged but kept
                     with one bit wrong, so only reading it back shows it

  --link PATH        make PATH a symlink to the serial device
  --log FILE         every frame in and out as JSON lines with times (us)
  -h, --help         this text

The protocol, as the radio sees it (CHK = sum of AH, AL, LEN and the data, mod 256):
  "PROGRAM"                  -> "NB" 06
  02                         -> 'P' model(7) band version(4) feature 00 06
  'R' AH AL 10               -> 'W' AH AL 10 data(16) CHK 06
  'W' AH AL 10 data(16) CHK 06 -> 06 (0A when CHK is wrong)
  "END"                      -> 06
  Address 0x1FF0 (AH AL = 1F F0) is the 16-byte factory calibration block.
)";
}

}  // namespace veltro::sim
