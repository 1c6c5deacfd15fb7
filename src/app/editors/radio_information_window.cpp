/*
 * Lays out the radio information record as read-only fields in two label-and-field forms, the
 * second inside a dealer group box. The fields are filled from the workspace's RadioInfo whenever
 * the window shows its data. The row tables say which field each label heads, so the order on
 * screen is independent of the Text1 indexes. Captions come from TextOr with each row's fallback,
 * and they are reapplied on every language change through captions_.
 */
#include "app/editors/radio_information_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/widgets/screen_twips.h"
#include "app/widgets/text_or.h"

namespace veltro::app {

namespace {

constexpr int kCaption = 21000;
constexpr int kHelpContext = 3600;
constexpr int kFieldWidth = 3300;   // twips
constexpr int kReasonHeight = 900;  // twips: three lines
constexpr int kLabelGap = 100;      // a label ends this far left of its field

// Top to bottom: the label's name and text, then the box it heads (an index
// of Text1; -1 the model list, -2 the band list).
struct Row {
  const char* label;
  int text;
  const char* fallback;
  int box;
};
// Negative box numbers cannot clash with Text1 indexes, which start at 0.
constexpr int kModelList = -1;
constexpr int kBandList = -2;
// Box 4 stands for the multi-line Text1_4 rather than Text1[4]; the field lambda in BuildExtra
// resolves it.
constexpr Row kRadioRows[] = {
    {"Label2", 21002, "销售区号", 0},        {"Label1_8", 21003, "生产批号", 6},     {"Label1_9", 21004, "客户代码", 7},
    {"Label1_0", 21005, "机型", kModelList}, {"Label1_1", 21006, "频段", kBandList}, {"Label1_2", 21007, "序列号", 1},
    {"Label1_3", 21008, "出厂日期", 2},      {"Label1_4", 21009, "维修日期", 3},     {"Label1_6", 21010, "版本信息", 5},
    {"Label1_5", 21011, "维修原因", 4},
};
constexpr Row kDealerRows[] = {
    {"Label1_10", 21013, "经销商代码", 8},
    {"Label1_11", 21014, "入库时间", 9},
    {"Label1_12", 21015, "销售时间", 10},
    {"Label1_13", 21016, "经手人", 11},
};

// Both forms use this helper, so they align their labels and spacing alike. Fields keep their
// fixed widths instead of stretching.
QFormLayout* MakeForm(QWidget* owner) {
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setHorizontalSpacing(ScreenTwipsX(owner, kLabelGap));
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  return form;
}

}  // namespace

FrmRadioInfo::FrmRadioInfo(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmRadioInfo", kCaption, kHelpContext, nullptr}, parent) {
  Open();
}

void FrmRadioInfo::BuildExtra(QVBoxLayout* content) {
  const int width = ScreenTwipsX(this, kFieldWidth);
  for (std::size_t k = 0; k < Text1.size(); ++k) {
    // Text1[4] is never created and stays null because the repair reason lives in Text1_4, so
    // every loop over Text1 must skip index 4.
    if (k == 4) continue;
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(k));
    box->setReadOnly(true);
    box->setFixedWidth(width);
    Text1[k] = box;
  }
  Text1_4 = new QPlainTextEdit(this);
  Text1_4->setObjectName(QStringLiteral("Text1_4"));
  Text1_4->setReadOnly(true);
  Text1_4->setFixedSize(width, ScreenTwipsY(this, kReasonHeight));
  // The version is information about the record, not a field: it wears the
  // window's colour.
  Text1[5]->setFrame(false);
  Text1[5]->setStyleSheet(QStringLiteral("background: palette(window);"));

  Combo1_0 = new QComboBox(this);
  Combo1_0->setObjectName(QStringLiteral("Combo1_0"));
  Combo1_1 = new QComboBox(this);
  Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
  // The band list is filled once here. The model list is cleared and refilled on each show with
  // the single model from the record.
  for (const std::string& band : core::RadioInfoBandList()) Combo1_1->addItem(QString::fromStdString(band));
  for (QComboBox* list : {Combo1_0, Combo1_1}) list->setFixedWidth(width);

  const auto field = [this](int box) -> QWidget* {
    if (box == kModelList) return Combo1_0;
    if (box == kBandList) return Combo1_1;
    if (box == 4) return Text1_4;
    return Text1[static_cast<std::size_t>(box)];
  };
  const auto addRows = [this, &field](QFormLayout* form, const auto& rows) {
    for (const Row& row : rows) {
      auto* label = new QLabel(this);
      label->setObjectName(QLatin1String(row.label));
      form->addRow(label, field(row.box));
      // The text number and fallback are kept with the label so ApplyTexts can retitle it later.
      captions_.push_back({label, row.text, row.fallback});
    }
  };
  QFormLayout* radio = MakeForm(this);
  addRows(radio, kRadioRows);
  content->addLayout(radio);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  QFormLayout* dealer = MakeForm(this);
  Frame1->setLayout(dealer);
  addRows(dealer, kDealerRows);
  content->addWidget(Frame1);
}

void FrmRadioInfo::ApplyTexts() {
  for (const Caption& caption : captions_) caption.label->setText(TextOr(ctx().texts, caption.text, caption.fallback));
  Frame1->setTitle(TextOr(ctx().texts, 21001, "经销商信息"));
}

void FrmRadioInfo::ShowByData() {
  const core::RadioInformationView view = core::RadioInformationOf(ctx().ws.RadioInfo);
  Combo1_0->clear();
  Combo1_0->addItem(QString::fromLatin1(view.model));
  Combo1_0->setCurrentIndex(0);
  // A band with no index in the list gives -1, which leaves no entry selected.
  Combo1_1->setCurrentIndex(view.bandIndex.value_or(-1));
  for (std::size_t k = 0; k < Text1.size(); ++k) {
    // The radio's texts are single bytes; shown as they are.
    const QString text = QString::fromLatin1(view.Text1[k]);
    if (k == 4) {
      Text1_4->setPlainText(text);
    } else {
      Text1[k]->setText(text);
      // The cursor goes back to the start so a long text shows its beginning in the fixed-width
      // box.
      Text1[k]->setCursorPosition(0);
    }
  }
}

}  // namespace veltro::app
