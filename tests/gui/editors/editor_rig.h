#pragma once
// A settings window built from an EditorContext alone, as the main window
// builds it: the program's language texts, the working state, and views
// that record which other windows the window asked to show again. Helpers
// choose entries and type as a user does.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/editors/editor_context.h"
#include "gui/channels/channel_gui_fixture.h"

namespace veltro::test {

struct RecordingWindows : core::EditorViews {
  std::vector<std::string> calls;
  void RefillAutoDialList() override { calls.push_back("RefillAutoDialList"); }
  void ReshowKeys() override { calls.push_back("ReshowKeys"); }
  void ReshowAlertMemories() override { calls.push_back("ReshowAlertMemories"); }
};

class EditorRig {
 public:
  explicit EditorRig(core::LanguageId language = core::LanguageId::English) : ctx(ScratchFolders(temp)) {
    IsolateUserSettings();
    ctx.SetLanguage(language);
  }
  app::EditorContext Context() {
    return app::EditorContext{ctx.ws, ctx.texts(), ctx.folders().program, ctx.LanguageId(), views};
  }
  core::SettingsRecord& settings() { return ctx.ws.document.RadioSettings; }
  // The window, built and shown.
  template <class Window>
  std::unique_ptr<Window> Open() {
    auto window = std::make_unique<Window>(Context());
    window->show();
    return window;
  }

  TempDir temp;
  app::AppContext ctx;
  RecordingWindows views;
};

template <class T = QComboBox>
T* Control(QWidget* window, const char* name) {
  return window->findChild<T*>(QLatin1String(name));
}

// Moves a list's selection with the arrow keys, as a user does.
inline void ChooseEntry(QComboBox* list, int index) {
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

inline QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

}  // namespace veltro::test
