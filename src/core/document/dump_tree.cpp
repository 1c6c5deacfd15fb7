/*
 * Renders one DumpNode tree in two ways. RenderText walks an object's members with RenderMembers,
 * which gathers consecutive scalars (and the elements of arrays that start with a scalar) into one
 * run that RenderScalars aligns on a shared name column. A nested object, or an array of objects,
 * first flushes that run, then prints its name as a heading and recurses, or draws a table, two
 * spaces deeper. RenderJson recursively writes a single JSON value and lets OnOneLine choose
 * between an inline layout and one child per line. DisplayValue supplies the shown text both for
 * listing lines and for table cells.
 */
#include "core/document/dump_tree.h"

#include <algorithm>
#include <cstdint>

#include "core/common/json_text.h"

namespace veltro::core {

namespace {

// Indexed by a nibble, so each digit is upper case.
constexpr char kHex[] = "0123456789ABCDEF";
constexpr int kIndent = 2;
constexpr const char* kColumnGap = "  ";

// The prefix followed by two upper-case hex digits, so byte 0x0A with "\\x" gives \x0A.
std::string HexEscape(const char* prefix, unsigned char c) {
  return std::string(prefix) + kHex[c >> 4] + kHex[c & 0x0F];
}

// Printable ASCII stays; anything else becomes \xNN.
std::string Printable(const std::string& bytes, bool quoted) {
  // Only the quoted form escapes a quote or a backslash with a backslash; unquoted, both count as
  // printable and stay bare. Byte 0x07 becomes \x07 in either form.
  std::string out = quoted ? "\"" : "";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (quoted && (c == '"' || c == '\\')) {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      out += HexEscape("\\x", c);
    }
  }
  if (quoted) out += '"';
  return out;
}

}  // namespace

std::string DisplayValue(const DumpNode& node) {
  switch (node.kind) {
    case DumpNode::Kind::Number:
      return node.value;
    case DumpNode::Kind::Label:
      return node.value.empty() ? "-" : Printable(node.value, false);
    // Text lands here, so its bytes are shown quoted.
    default:
      return Printable(node.value, true);
  }
}

namespace {

// Never shortens: a text already as wide as width or wider comes back unchanged.
std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Drops the padding after the last column, and the blanks an empty value leaves, so no line ends
// in spaces.
void TrimRight(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

void Line(std::string& out, int indent, std::string text) {
  TrimRight(text);
  out.append(static_cast<std::size_t>(indent), ' ');
  out += text;
  out += '\n';
}

// Column names and their count come from the first row only. A row with more cells than that loses
// the extras, and a shorter row simply ends early. Each width is the larger of the header name and
// the widest cell: header "Freq" (4) above a cell of 7 characters gives width 7, plus the
// two-space gap.
void RenderTable(const DumpNode& array, int indent, std::string& out) {
  if (array.children.empty()) return;
  const std::vector<DumpNode>& columns = array.children.front().children;
  std::vector<std::size_t> widths;
  for (const DumpNode& column : columns) widths.push_back(column.name.size());
  std::vector<std::vector<std::string>> cells;
  for (const DumpNode& row : array.children) {
    std::vector<std::string>& line = cells.emplace_back();
    for (std::size_t i = 0; i < row.children.size() && i < widths.size(); ++i) {
      line.push_back(DisplayValue(row.children[i]));
      widths[i] = std::max(widths[i], line.back().size());
    }
  }
  std::string header;
  for (std::size_t i = 0; i < columns.size(); ++i) header += Pad(columns[i].name, widths[i]) + kColumnGap;
  Line(out, indent, header);
  for (const auto& row : cells) {
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) text += Pad(row[i], widths[i]) + kColumnGap;
    Line(out, indent, text);
  }
}

void RenderMembers(const DumpNode& object, int indent, std::string& out);

// A run of scalar lines shares one name column.
void RenderScalars(const std::vector<std::pair<std::string, std::string>>& lines, int indent, std::string& out) {
  // The column is as wide as the longest name in this run. An empty run prints nothing, which is
  // what lets flush be called freely.
  std::size_t width = 0;
  for (const auto& [name, value] : lines) width = std::max(width, name.size());
  for (const auto& [name, value] : lines) Line(out, indent, Pad(name, width) + kColumnGap + value);
}

void RenderMembers(const DumpNode& object, int indent, std::string& out) {
  std::vector<std::pair<std::string, std::string>> scalars;
  // Prints the pending run and empties it, so the scalars after a section start their own name
  // column.
  const auto flush = [&] {
    RenderScalars(scalars, indent, out);
    scalars.clear();
  };
  for (const DumpNode& child : object.children) {
    if (child.IsScalar()) {
      scalars.emplace_back(child.name, DisplayValue(child));
    } else if (child.kind == DumpNode::Kind::Array && !child.children.empty() && child.children.front().IsScalar()) {
      for (std::size_t i = 0; i < child.children.size(); ++i) {
        scalars.emplace_back(child.name + "[" + std::to_string(i + 1) + "]", DisplayValue(child.children[i]));
      }
    } else if (child.kind == DumpNode::Kind::Array) {
      flush();
      Line(out, indent, child.name + " (" + std::to_string(child.children.size()) + ")");
      RenderTable(child, indent + kIndent, out);
    } else {
      flush();
      Line(out, indent, child.name);
      RenderMembers(child, indent + kIndent, out);
    }
  }
  flush();
}

// True for a node with no children as well, since all_of over an empty range holds.
bool AllScalars(const DumpNode& node) {
  return std::all_of(node.children.begin(), node.children.end(), [](const DumpNode& c) { return c.IsScalar(); });
}

// Short records and the rows of a list stay on one line each.
bool OnOneLine(const DumpNode& node, bool inArray) {
  // An object stays inline only when it holds at most four scalars, while an array row holds any
  // number. An object of five numbers at the top spans five lines, but the same object as an array
  // element fits on one.
  constexpr std::size_t kShortRecord = 4;
  return AllScalars(node) && (inArray || node.children.size() <= kShortRecord);
}

void RenderJsonValue(const DumpNode& node, bool inArray, int indent, std::string& out) {
  switch (node.kind) {
    case DumpNode::Kind::Number:
      out += node.value;
      return;
    case DumpNode::Kind::Label:
    case DumpNode::Kind::Text:
      out += JsonString(node.value);
      return;
    default:
      break;
  }
  // Only Object and Array get this far; an object writes member names, an array writes none.
  const bool object = node.kind == DumpNode::Kind::Object;
  const char open = object ? '{' : '[';
  const char close = object ? '}' : ']';
  // Empty containers print as {} or [] whatever their depth.
  if (node.children.empty()) {
    out += open;
    out += close;
    return;
  }
  const bool inline_ = OnOneLine(node, inArray);
  const std::string inner(static_cast<std::size_t>(indent + kIndent), ' ');
  out += open;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    const DumpNode& child = node.children[i];
    // The inline form separates children with ", "; otherwise each child goes on a new line
    // indented one level deeper.
    if (i > 0) out += inline_ ? ", " : ",";
    if (!inline_) {
      out += '\n';
      out += inner;
    }
    if (object) out += JsonString(child.name) + ": ";
    // The children of an array are passed inArray true, which lets their rows stay on one line.
    RenderJsonValue(child, !object, indent + kIndent, out);
  }
  // Appended piece by piece: "\n" + a temporary string makes GCC 12 at -O3
  // warn of an overlapping copy that cannot happen.
  if (!inline_) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent), ' ');
  }
  out += close;
}

}  // namespace

// Each factory leaves readableForm false and fills only the parts its kind uses.
DumpNode DumpNode::Number(std::string name, long long value) {
  return {Kind::Number, std::move(name), std::to_string(value), {}, false};
}
DumpNode DumpNode::Label(std::string name, std::string value) {
  return {Kind::Label, std::move(name), std::move(value), {}, false};
}
DumpNode DumpNode::Text(std::string name, std::string bytes) {
  return {Kind::Text, std::move(name), std::move(bytes), {}, false};
}
DumpNode DumpNode::Object(std::string name, std::vector<DumpNode> children) {
  return {Kind::Object, std::move(name), {}, std::move(children), false};
}
DumpNode DumpNode::Array(std::string name, std::vector<DumpNode> children) {
  return {Kind::Array, std::move(name), {}, std::move(children), false};
}

std::string RenderText(const DumpNode& root) {
  std::string out;
  RenderMembers(root, 0, out);
  return out;
}

std::string RenderJson(const DumpNode& root) {
  std::string out;
  RenderJsonValue(root, false, 0, out);
  // The whole JSON document ends in one newline.
  out += '\n';
  return out;
}

}  // namespace veltro::core
