/*
 * Edits the calibration values of the test-data block on a working copy of the whole block. The
 * constructor lays out a label and a digits-only box for each value in two label/box column pairs.
 * It adds Load, Save, OK and Cancel, fills the boxes from the copy, and only then hooks
 * normalisation to each box. TakeBoxes parses the boxes back into the copy before Save and OK, and
 * Load replaces the copy and shows it again. Only OK writes the copy into the referenced block. A
 * successful load or save updates the path shared through the services.
 */
#include "app/factory/frm_test_data.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/shell/file_dialogs.h"
#include "app/widgets/no_context_menu.h"
#include "app/widgets/ok_cancel_row.h"
#include "app/widgets/text_keys.h"
#include "core/factory/test_data_file.h"

namespace veltro::app {

namespace {

// The label of each calibration value, the same in both languages.
constexpr const char* kLabels[core::kCalibrationValues] = {
    "Freq",         "PowerH",    "PowerM",     "PowerL",      "发射音频频偏", "DTMF 频偏",
    "单音1.5K频偏", "D017N频偏", "67.0Hz频偏", "136.5Hz频偏", "254.1Hz频偏",
};

struct Captions {
  const char* caption;
  const char* load;
  const char* save;
  const char* filter;
};
constexpr Captions kEnglish = {"Test Data", "&Load", "&Save", "Test Data File"};
constexpr Captions kChinese = {"测试数据", "加载(&L)", "保存(&S)", "测试数据文件"};

// Only LanguageId::Chinese gets the Chinese captions; any other language gets the English ones.
const Captions& CaptionsOf(core::LanguageId language) {
  return language == core::LanguageId::Chinese ? kChinese : kEnglish;
}

constexpr int kColumns = 2;

}  // namespace

FrmTestData::FrmTestData(TestDataDialogServices services, core::TestDataBlock& testData, QWidget* parent)
    : QDialog(parent), services_(services), testData_(testData), working_(testData) {
  setObjectName(QStringLiteral("FrmTestData"));
  setModal(true);
  const Captions& captions = CaptionsOf(services_.language);
  setWindowTitle(QString::fromUtf8(captions.caption));

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(TwipsToPixels(100));
  // Rounded-up division: 11 values in 2 columns give 6 rows.
  const int rows = (core::kCalibrationValues + kColumns - 1) / kColumns;
  for (int i = 0; i < core::kCalibrationValues; ++i) {
    const auto k = static_cast<std::size_t>(i);
    label1_[k] = new QLabel(QString::fromUtf8(kLabels[k]), this);
    label1_[k]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text1_[k] = new QLineEdit(this);
    text1_[k]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    // Limits typing to the calibration text length, before any normalisation.
    text1_[k]->setMaxLength(core::kCalibrationTextLength);
    text1_[k]->setFixedWidth(TwipsToPixels(700));
    label1_[k]->setBuddy(text1_[k]);
    InstallTextMenuBlock(text1_[k]);
    // Routes focus and key events of each box through eventFilter.
    text1_[k]->installEventFilter(this);
    // Column by column, so Tab walks the values in byte order.
    const int row = i % rows;
    // Fills the first column pair before the second. For example, with 6 rows value 7 lands in row
    // 1, label at grid column 2 and box at column 3.
    const int column = i / rows * 2;
    grid->addWidget(label1_[k], row, column);
    grid->addWidget(text1_[k], row, column + 1);
  }
  layout->addLayout(grid);

  auto* fileRow = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    command1_[k] = new QPushButton(QString::fromUtf8(i == 0 ? captions.load : captions.save), this);
    command1_[k]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    connect(command1_[k], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    fileRow->addWidget(command1_[k]);
  }
  fileRow->addStretch(1);
  const OkCancelRow buttons = MakeOkCancelRow(this);
  fileRow->addLayout(buttons.layout);
  layout->addSpacing(TwipsToPixels(120));
  layout->addLayout(fileRow);
  // Only OK and Cancel take their captions from the language texts.
  ApplyOkCancelCaptions(this, services_.texts);
  connect(buttons.ok, &QPushButton::clicked, this, &FrmTestData::CommandOK_Click);
  connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

  ShowWorkingCopy();
  // Connected after the first fill, so the opening numbers are shown as given. Texts set later, by
  // Load or by typing, pass through Normalize.
  for (QLineEdit* box : text1_) connect(box, &QLineEdit::textChanged, this, [this, box] { Normalize(box); });
  text1_[0]->setFocus();
}

QString FrmTestData::FileFilter() const {
  return QString::fromUtf8(CaptionsOf(services_.language).filter) + QStringLiteral(" (*.ted)");
}

void FrmTestData::ShowWorkingCopy() {
  // Shows only the calibration values as decimal numbers. The other bytes of the copy are not
  // touched here.
  for (std::size_t k = 0; k < text1_.size(); ++k) text1_[k]->setText(QString::number(working_[k]));
}

void FrmTestData::TakeBoxes() {
  for (std::size_t k = 0; k < text1_.size(); ++k) {
    working_[k] = core::CalibrationValueOf(text1_[k]->text().toStdString());
  }
}

void FrmTestData::Normalize(QLineEdit* box) {
  const QString shown = QString::fromStdString(core::NormalizeCalibrationText(box->text().toStdString()));
  // The normalised text normalises to itself, so this ends after one round.
  if (shown != box->text()) box->setText(shown);
}

// Acts only on the line edits. Focus-in selects the whole text. Always-discarded keys and
// printable non-digits are swallowed, and Enter moves focus on like Tab. Keys with no printable
// character, such as arrows, pass through to the box.
bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    SelectAllSoon(box);
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsAlwaysDiscarded(key)) return true;
    if (IsEnterKey(key)) {
      MoveFocusOn(box, this);
      return true;
    }
    const QChar typed = PrintableChar(key);
    if (!typed.isNull() && !IsDigit(typed)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmTestData::Command1_Click(int index) {
  // Index 0 loads; any other index saves.
  if (index == 0) {
    LoadFile();
  } else {
    SaveFile();
  }
}

void FrmTestData::LoadFile() {
  const auto chosen = services_.fileDialogs.OpenFileName(this, FileFilter());
  if (!chosen) return;
  const std::string path = chosen->toStdString();
  const auto block = core::ReadTestDataFile(services_.files, path);
  // On a failed read, the working copy and the remembered path stay as they were.
  if (!block) return Tell(kLoadFailed, block.error().context);
  // The file's block replaces all of the working copy, not only the values shown in the boxes.
  working_ = *block;
  ShowWorkingCopy();
  services_.rememberedPath = path;
}

void FrmTestData::SaveFile() {
  // Takes the boxes first, so the file holds what the user sees.
  TakeBoxes();
  const auto chosen =
      services_.fileDialogs.SaveFileName(this, FileFilter(), QString::fromStdString(services_.rememberedPath));
  if (!chosen) return;
  const std::string path = chosen->toStdString();
  const auto written = core::WriteTestDataFile(services_.files, path, working_);
  // On a failed write, the remembered path stays as it was.
  if (!written) return Tell(kSaveFailed, written.error().context);
  services_.rememberedPath = path;
}

void FrmTestData::CommandOK_Click() {
  TakeBoxes();
  // The only step that changes the document's block; Cancel and closing the window skip it.
  testData_ = working_;
  accept();
}

void FrmTestData::Tell(int textId, const std::string& detail) {
  core::Prompt prompt;
  prompt.textId = textId;
  // The message is the failure text with the file store's detail on the next line.
  prompt.text = services_.texts.Text(textId) + "\n" + detail;
  prompt.icon = core::Icon::Warning;
  services_.prompter.Ask(prompt);
}

}  // namespace veltro::app
