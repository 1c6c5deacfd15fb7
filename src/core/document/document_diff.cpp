/*
 * Lists how two documents differ by building the dump tree of each and walking the two trees side
 * by side. Comparer matches object members by name and table rows by a key from Keyed, recursing
 * through Node. Each mismatch is appended, named by its dotted path, to the caller's vector.
 * Before the walk, FM slots unused on both sides have their frequencies made equal on copies. The
 * result is printed as text lines by DifferenceLine or as JSON by DifferencesAsJson.
 */
#include "core/document/document_diff.h"

#include <map>
#include <utility>

#include "core/common/json_text.h"

namespace veltro::core {

namespace {

using Kind = DumpNode::Kind;

// A scalar with its readable form when one follows it: "12 (CT12)".
std::string ValueOf(const std::vector<DumpNode>& siblings, std::size_t i) {
  // A readable form is the sibling right after its raw value, so RxTone 12 followed by RxToneName
  // "CT12" gives "12 (CT12)".
  std::string text = DisplayValue(siblings[i]);
  if (i + 1 < siblings.size() && siblings[i + 1].readableForm) text += " (" + DisplayValue(siblings[i + 1]) + ")";
  return text;
}

// Everything a record holds, for a record present on one side only.
std::string Summary(const DumpNode& node) {
  // Objects and arrays are summarised as kWholeRecordValue rather than listed field by field.
  if (node.IsScalar()) return DisplayValue(node);
  return kWholeRecordValue;
}

class Comparer {
 public:
  explicit Comparer(std::vector<FieldDifference>& out) : out_(out) {}

  // The first pass reports changed members and members missing on the right; the second pass
  // reports members only on the right. Readable forms are skipped because ValueOf already shows
  // them beside their raw value.
  void Members(const std::vector<DumpNode>& left, const std::vector<DumpNode>& right, const std::string& path) {
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (left[i].readableForm) continue;
      const std::size_t j = Find(right, left[i].name);
      const std::string name = path + left[i].name;
      if (j == right.size()) {
        Add(name, Summary(left[i]), std::nullopt);
      } else if (left[i].IsScalar() && right[j].IsScalar()) {
        // Kind is compared as well, so a Number and a Text with the same value text still count as
        // a difference.
        if (left[i].kind != right[j].kind || left[i].value != right[j].value)
          Add(name, ValueOf(left, i), ValueOf(right, j));
      } else {
        Node(left[i], right[j], name);
      }
    }
    for (std::size_t j = 0; j < right.size(); ++j) {
      if (!right[j].readableForm && Find(left, right[j].name) == left.size())
        Add(path + right[j].name, std::nullopt, Summary(right[j]));
    }
  }

 private:
  // Returns the first match, or nodes.size() as the not-found mark that callers test for.
  static std::size_t Find(const std::vector<DumpNode>& nodes, const std::string& name) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].name == name) return i;
    }
    return nodes.size();
  }

  void Add(std::string name, std::optional<std::string> left, std::optional<std::string> right) {
    out_.push_back({std::move(name), std::move(left), std::move(right)});
  }

  void Node(const DumpNode& left, const DumpNode& right, const std::string& name) {
    if (left.kind == Kind::Array && right.kind == Kind::Array) {
      Rows(left.children, right.children, name);
    } else if (left.kind == Kind::Object && right.kind == Kind::Object) {
      Members(left.children, right.children, name + ".");
    } else {
      // Mismatched kinds, such as an array against an object or a scalar against a record, are
      // reported as one whole-value difference.
      Add(name, Summary(left), Summary(right));
    }
  }

  // Rows of a table are matched by their leading number (channel number,
  // slot, index); lines of text by position, counted from 1 as `show` does.
  static std::vector<std::pair<std::string, const DumpNode*>> Keyed(const std::vector<DumpNode>& rows) {
    std::vector<std::pair<std::string, const DumpNode*>> keyed;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DumpNode& row = rows[i];
      // The default key is the row's position counted from 1; a row led by a Number takes that
      // number instead. Two rows led by 5 get the keys "5" and "5#2".
      std::string key = std::to_string(i + 1);
      if (row.kind == Kind::Object && !row.children.empty() && row.children.front().kind == Kind::Number) {
        key = row.children.front().value;
        // A number held twice still pairs up: the second of each side with each other.
        if (const int repeat = seen[key]++; repeat > 0) key.append("#").append(std::to_string(repeat + 1));
      }
      keyed.emplace_back(std::move(key), &row);
    }
    return keyed;
  }

  void Rows(const std::vector<DumpNode>& left, const std::vector<DumpNode>& right, const std::string& name) {
    const auto leftRows = Keyed(left);
    const auto rightRows = Keyed(right);
    // Each match is erased from this map, so the entries left after the loop are the rows found
    // only on the right.
    std::map<std::string, const DumpNode*> rightByKey(rightRows.begin(), rightRows.end());
    for (const auto& [key, row] : leftRows) {
      const std::string rowName = name + "[" + key + "]";
      const auto match = rightByKey.find(key);
      if (match == rightByKey.end()) {
        Add(rowName, Summary(*row), std::nullopt);
        continue;
      }
      if (row->IsScalar() && match->second->IsScalar()) {
        if (row->value != match->second->value) Add(rowName, DisplayValue(*row), DisplayValue(*match->second));
      } else {
        Node(*row, *match->second, rowName);
      }
      rightByKey.erase(match);
    }
    for (const auto& [key, row] : rightRows) {
      // Walking rightRows rather than the map keeps these rows in the right side's own order.
      if (rightByKey.count(key)) Add(name + "[" + key + "]", std::nullopt, Summary(*row));
    }
  }

  std::vector<FieldDifference>& out_;
};

// The frequency of an FM slot that neither side uses is whatever its bytes
// held (a read from the radio gives 0.00000, a new document a blank); the
// radio ignores it, so it is no difference.
void BlankUnusedFmSlots(RadioDocument& left, RadioDocument& right) {
  // FmChannels is a std::array, so both sides have the same length. Copying the right frequency
  // into the left makes the two compare equal.
  for (std::size_t k = 0; k < left.FmChannels.size(); ++k) {
    if (left.FmChannels[k].IsEmpty != 0 && right.FmChannels[k].IsEmpty != 0) {
      left.FmChannels[k].Freq = right.FmChannels[k].Freq;
    }
  }
}

std::string JsonSide(const std::optional<std::string>& value) {
  return value ? JsonString(*value) : "null";
}

}  // namespace

std::vector<FieldDifference> CompareDocuments(const RadioDocument& left, const RadioDocument& right,
                                              const ToneNamer& toneName) {
  // The comparison works on copies, so blanking FM slots leaves the caller's documents unchanged.
  RadioDocument leftShown = left;
  RadioDocument rightShown = right;
  BlankUnusedFmSlots(leftShown, rightShown);
  std::vector<FieldDifference> differences;
  // An empty path makes the names start at the top-level fields, such as "ChannelCount".
  Comparer(differences)
      .Members(DocumentTree(leftShown, toneName).children, DocumentTree(rightShown, toneName).children, "");
  return differences;
}

std::string DifferenceLine(const FieldDifference& difference, const std::string& leftName,
                           const std::string& rightName) {
  // Comparer never leaves both sides empty, so the last case always has both values.
  if (!difference.right) return difference.name + ": only in " + leftName;
  if (!difference.left) return difference.name + ": only in " + rightName;
  return difference.name + ": " + *difference.left + " -> " + *difference.right;
}

std::string DifferencesAsJson(const std::vector<FieldDifference>& differences) {
  std::string json = "[";
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const FieldDifference& d = differences[i];
    // Each object goes on its own line, indented by two spaces; an empty list gives "[]\n".
    json += i ? ",\n  " : "\n  ";
    json += "{\"field\": " + JsonString(d.name) + ", \"left\": " + JsonSide(d.left) +
            ", \"right\": " + JsonSide(d.right) + "}";
  }
  json += differences.empty() ? "]\n" : "\n]\n";
  return json;
}

}  // namespace veltro::core
