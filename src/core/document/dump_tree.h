#pragma once
// A named tree of values and its two renderings: an aligned text listing and
// JSON. The document dump builds the tree once, so both outputs always carry
// the same fields.
#include <string>
#include <vector>

namespace veltro::core {

struct DumpNode {
  enum class Kind {
    Number,  // shown as is
    Label,   // a text this program composed (a frequency in MHz, a tone name)
    Text,    // the bytes of a text field, shown quoted and escaped
    Object,  // named children
    Array,   // unnamed children, all of the same shape
  };
  Kind kind = Kind::Object;
  std::string name;
  std::string value;
  std::vector<DumpNode> children;
  // A readable form of the field just before it (a tone's name beside its
  // index); a comparison shows it with that field instead of on its own.
  bool readableForm = false;

  static DumpNode Number(std::string name, long long value);
  static DumpNode Label(std::string name, std::string value);
  static DumpNode Text(std::string name, std::string bytes);
  static DumpNode Object(std::string name, std::vector<DumpNode> children = {});
  static DumpNode Array(std::string name, std::vector<DumpNode> children = {});
  bool IsScalar() const { return kind != Kind::Object && kind != Kind::Array; }
};

// A scalar as the text listing shows it: numbers as they are, composed
// labels plain ("-" when empty), text bytes quoted with \xNN escapes.
std::string DisplayValue(const DumpNode& node);

// Objects become indented sections of aligned "name  value" lines; arrays of
// objects become aligned tables with the field names as column headers.
// Bytes outside printable ASCII appear as \xNN.
std::string RenderText(const DumpNode& root);

// One JSON value; short records and list rows stay on one line. Every byte
// above 127 is escaped as \u00XX, so the output is ASCII and valid UTF-8.
std::string RenderJson(const DumpNode& root);

}  // namespace veltro::core
