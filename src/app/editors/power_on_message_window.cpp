/*
 * Builds one line edit per power-on message line and stores a line into the document's power-on
 * message on every user edit. The validator limits each box to the characters from space to tilde.
 * The event filter drops the keys IsAlwaysDiscarded names before they reach a box.
 */
#include "app/editors/power_on_message_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/widgets/no_context_menu.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 20000;
constexpr int kHelpContext = 3500;
constexpr int kBoxWidth = 3600;  // twips: 16 characters
}  // namespace

FrmEmbMsg::FrmEmbMsg(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmEmbMsg", kCaption, kHelpContext, nullptr}, parent) {
  Open();
}

void FrmEmbMsg::BuildExtra(QVBoxLayout* content) {
  for (int i = 0; i < core::kMsgLines; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    box->setMaxLength(core::kMsgLineLength);
    box->setMinimumWidth(ScreenTwipsX(this, kBoxWidth));
    box->setFont(QFont(QStringLiteral("Monospace")));
    // Also what an input method or a drop would bring: space to '~' only.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]*")), box));
    box->setDragEnabled(false);
    box->setAcceptDrops(false);
    InstallTextMenuBlock(box);
    box->installEventFilter(this);
    // i is captured by value and turned into the 1-based line number that StoreLine and
    // StoreMsgLine expect.
    connect(box, &QLineEdit::textEdited, this, [this, i] { StoreLine(i + 1); });
    content->addWidget(box);
    Text1[static_cast<std::size_t>(i)] = box;
  }
}

void FrmEmbMsg::ShowCustom() {
  for (int line = 1; line <= core::kMsgLines; ++line) {
    QLineEdit* box = Text1[static_cast<std::size_t>(line - 1)];
    // setText does not emit textEdited, so showing the document does not write it back.
    box->setText(QString::fromLatin1(core::MsgLineShown(doc().RadioSettings.PowerOnMsg, line)));
  }
}

void FrmEmbMsg::StoreLine(int line) {
  const QString text = Text1[static_cast<std::size_t>(line - 1)]->text();
  // Typed text has passed the validator's space-to-tilde range, which Latin-1 holds byte for byte.
  core::StoreMsgLine(doc().RadioSettings.PowerOnMsg, line, text.toLatin1().toStdString());
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && std::find(Text1.begin(), Text1.end(), watched) != Text1.end()) {
    // Only key presses on the message boxes are filtered here. true swallows the key; false lets
    // the box handle it.
    return IsAlwaysDiscarded(static_cast<QKeyEvent*>(event));
  }
  return SettingsWindow::eventFilter(watched, event);
}

}  // namespace veltro::app
