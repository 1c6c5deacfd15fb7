/*
 * Builds the printable channel sheet as one HTML string: a heading with model, band and document
 * name, a table with one row per channel that holds data, and a short settings table. Every label
 * is looked up by text number through Labels and falls back to the English written beside it. Two
 * escapers keep the texts apart: Html for single-byte document text and Label for language texts
 * that are UTF-8 already. Frequencies are formatted for the current band through a Prompter that
 * answers every question with Ok, so building the sheet never waits on a user.
 */
#include "core/interchange/channel_sheet.h"

#include "core/channels/channel_records.h"
#include "core/channels/frequency_text.h"
#include "core/channels/tone_list.h"
#include "core/document/catalogue.h"

namespace veltro::core {

namespace {

// A language text that is missing comes back empty, and an empty text is what selects the English
// fallback.
struct Labels {
  const TextSource& texts;
  std::string operator()(int number, const char* english) const {
    const std::string text = texts.Text(number);
    return text.empty() ? english : text;
  }
};

// Document text is single-byte; the sheet is UTF-8 HTML.
std::string Html(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (byte < 0x20) {
      out += ' ';
    } else if (byte >= 0x80) {
      out += "&#" + std::to_string(byte) + ";";
    } else {
      out += c;
    }
  }
  return out;
}

// Language texts are UTF-8 already: only the markup characters are escaped.
std::string Label(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

// The formatting calls take a Prompter; this one answers every prompt with Ok, so the sheet can be
// made without any window.
class NoPrompts : public Prompter {
 public:
  Answer Ask(const Prompt&) override { return Answer::Ok; }
};

std::string Cell(const std::string& text, bool header = false) {
  return header ? "<th align=\"left\">" + text + "</th>" : "<td>" + text + "</td>";
}

}  // namespace

std::string ChannelSheetHtml(const Workspace& ws, const TextSource& texts, const std::string& documentName) {
  const Labels label{texts};
  const BandLimits band = BandOf(ws.current);
  NoPrompts quiet;
  const RadioDocument& doc = ws.document;
  // The same "Off" text serves the tone columns and an unset priority channel.
  const std::string off = label(14013, "Off");

  std::string html =
      "<html><head><meta charset=\"utf-8\"><style>"
      "body{font-size:9pt} table{border-collapse:collapse} "
      "th,td{border:1px solid #777;padding:2px 6px} th{background:#e8e8e8}"
      "</style></head><body>";
  html += "<h2>" + Label(label(34200, "Channel Sheet")) + "</h2><p>";
  html += Label(label(34201, "Model")) + ": " + Html(ModelDisplayName(ws.current.CurModelName)) + " &nbsp; ";
  html += Label(label(34202, "Band")) + ": " + Html(ws.current.CurBandText) + " &nbsp; ";
  html += Label(label(34203, "Document")) + ": " + Label(documentName) + "</p>";

  const std::string table = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
  html += table + "<tr>";
  for (const auto& [number, english] : {std::pair{14001, "CH"},
                                        {14002, "RX Freq"},
                                        {14003, "TX Freq"},
                                        {14004, "Name"},
                                        {14005, "Decode"},
                                        {14006, "Encode"},
                                        {14007, "TX Power"},
                                        {14008, "Scan Skip"},
                                        {14010, "Bandwidth"}}) {
    html += Cell(Label(label(number, english)), true);
  }
  html += "</tr>";
  // Indexed by the record's TxPower and Spacing values 0 to 2; a value outside that range leaves
  // its cell empty.
  const std::string powers[3] = {label(14014, "Low"), label(14015, "Middle"), label(14016, "High")};
  const std::string spacings[3] = {label(14020, "25 kHz"), label(14021, "20 kHz"), label(14022, "12.5 kHz")};
  // Channels without data are skipped, so the table lists only the used channels, in channel
  // order; FindChannel is dereferenced only after ChannelHasData.
  for (int ch = kFirstChannel; ch <= kLastChannel; ++ch) {
    if (!ChannelHasData(doc, ch)) continue;
    const ChannelRecord& r = *FindChannel(doc, ch);
    const std::string rx = r.RxFreq.Cut();
    // A channel with TxInhibit set shows a dash in the TX column; otherwise TxFreText derives the
    // transmit frequency from the receive frequency, the shift and the shift direction.
    html += "<tr>" + Cell(std::to_string(ch)) + Cell(FreCodeToText(rx, band, quiet)) +
            Cell(r.TxInhibit != 0 ? "&mdash;" : TxFreText(rx, r.ShiftFreq.Cut(), r.ShiftDir, false, band, quiet)) +
            Cell(Html(r.ChName.Cut())) + Cell(Label(ToneText(r.RxTone, off))) + Cell(Label(ToneText(r.TxTone, off))) +
            Cell(Label(r.TxPower >= 0 && r.TxPower <= 2 ? powers[r.TxPower] : "")) +
            Cell(Label(r.ScanSkip != 0 ? label(14018, "Yes") : label(14017, "No"))) +
            Cell(Label(r.Spacing >= 0 && r.Spacing <= 2 ? spacings[r.Spacing] : "")) + "</tr>";
  }
  html += "</table>";

  const OptFeatRecord& opt = doc.RadioSettings.OptFeat;
  html += "<h3>" + Label(label(34204, "Settings")) + "</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
  html += "<tr>" + Cell(Label(label(16002, "Squelch level")), true) + Cell(std::to_string(opt.SquelchLevel)) + "</tr>";
  // A PriorityCh of 0 or below prints as the "Off" label.
  html += "<tr>" + Cell(Label(label(16003, "Priority channel")), true) +
          Cell(opt.PriorityCh > 0 ? std::to_string(opt.PriorityCh) : Label(off)) + "</tr>";
  std::string message;
  for (const auto& line : doc.RadioSettings.PowerOnMsg.MsgLine) {
    if (!line.Cut().empty()) message += (message.empty() ? "" : "<br>") + Html(line.Cut());
  }
  html += "<tr>" + Cell(Label(label(12006, "Power-on Message")), true) + Cell(message) + "</tr></table>";
  return html + "</body></html>";
}

}  // namespace veltro::core
