// The file chooser: the test answer, the real chooser's filters, letter case,
// typed paths, its starting folder and file type, and the keyboard handed back
// to its owner.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/windows/file_dialog.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

TEST(FileChooser, TheTestAnswerGetsTheFilterEntriesAndTheFlags) {
  std::vector<FileDialogRequest> requests;
  std::optional<FileDialogChoice> answer = FileDialogChoice{"relative/picture.001"};
  const FileDialogAnswer previous = AfxSetFileDialogAnswer([&](const FileDialogRequest& request) {
    requests.push_back(request);
    return answer;
  });
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*||");
  EXPECT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.GetPathName(), QDir::current().absoluteFilePath("relative/picture.001").toStdString());
  ASSERT_EQ(requests.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> filters = {
      {"AGI Picture Resources (picture*.*)", "picture*.*"}, {"All Files (*.*)", "*.*"}};
  EXPECT_EQ(requests[0].filters, filters);
  EXPECT_EQ(requests[0].flags, 0x1004u);

  answer.reset();
  CFileDialog cancelled(TRUE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetPathName(), "");
  AfxSetFileDialogAnswer(previous);
}

TEST(FileChooser, ASaveChooserAddsItsDefaultExtensionToANameWithoutOne) {
  struct Case {
    BOOL bOpen;
    const char* answer;
    const char* expected;  // relative to the current folder
  };
  const Case cases[] = {
      {FALSE, "shots/one", "shots/one.png"},
      {FALSE, "shots/one.png", "shots/one.png"},
      {FALSE, "shots/one.gif", "shots/one.gif"},
      {TRUE, "shots/one", "shots/one"},  // an open chooser opens what was chosen
  };
  for (const Case& test : cases) {
    std::vector<FileDialogRequest> requests;
    const FileDialogAnswer previous = AfxSetFileDialogAnswer([&](const FileDialogRequest& request) {
      requests.push_back(request);
      return std::optional<FileDialogChoice>(FileDialogChoice{test.answer});
    });
    CFileDialog chooser(test.bOpen, "png", nullptr, OFN_HIDEREADONLY, "PNG Images (*.png)|*.png||");
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetPathName(), QDir::current().absoluteFilePath(test.expected).toStdString()) << test.answer;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].defaultExtension, test.bOpen ? "" : "png");
    AfxSetFileDialogAnswer(previous);
  }
}

TEST(FileChooser, TheRealSaveChooserAddsTheDefaultExtensionToATypedName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString title, suffix;
  QTimer::singleShot(0, [&] {
    QFileDialog* chooser = nullptr;
    if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
      return;
    }
    title = chooser->windowTitle();
    suffix = chooser->defaultSuffix();
    chooser->setDirectory(folder.path());
    auto* nameField = chooser->findChild<QLineEdit*>("fileNameEdit");
    if (nameField == nullptr) {
      chooser->reject();
      return;
    }
    nameField->setFocus();
    nameField->clear();
    QTest::keyClicks(nameField, "shot");
    QTest::keyClick(nameField, Qt::Key_Return);
    if (chooser->isVisible()) chooser->reject();
  });
  CFileDialog chooser(FALSE, "png", "picture.001.png", OFN_HIDEREADONLY, "PNG Images (*.png)|*.png||");
  ASSERT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(title, "Save As");
  EXPECT_EQ(suffix, "png");
  EXPECT_EQ(chooser.GetPathName(), QDir(folder.path()).filePath("shot.png").toStdString());
}

// The names the chooser lists in its folder, once it has read it.
QStringList ListedNames(QFileDialog* chooser) {
  auto* model = chooser->findChild<QFileSystemModel*>();
  if (model == nullptr) return {};
  const QModelIndex folder = model->index(chooser->directory().absolutePath());
  if (!QTest::qWaitFor([&] { return model->rowCount(folder) > 0 && !model->canFetchMore(folder); }, 3000)) return {};
  QTest::qWait(50);
  QStringList names;
  for (int row = 0; row < model->rowCount(folder); ++row) names << model->index(row, 0, folder).data().toString();
  names.sort();
  return names;
}

TEST(FileChooser, ShowsTheFiltersInOrderMatchesWithoutLetterCaseAndOpensATypedPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"PICTURE.001", "picture", "Picture.7", "view.001", "notes"}) {
    std::ofstream(QDir(folder.path()).filePath(name).toStdString()) << "x";
  }
  const QString typed = QDir(folder.path()).filePath("PICTURE.001");
  struct Seen {
    QStringList filters, firstListed, allListed;
    QString selected, title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
  } seen;
  QTimer::singleShot(0, [&] {
    QFileDialog* chooser = nullptr;
    if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
      return;
    }
    seen.filters = chooser->nameFilters();
    seen.selected = chooser->selectedNameFilter();
    seen.title = chooser->windowTitle();
    seen.mode = chooser->fileMode();
    chooser->setDirectory(folder.path());
    seen.firstListed = ListedNames(chooser);
    chooser->selectNameFilter(seen.filters.value(1));
    seen.allListed = ListedNames(chooser);
    // As the user does it: the whole path typed into the file name field, then Enter.
    auto* nameField = chooser->findChild<QLineEdit*>("fileNameEdit");
    if (nameField == nullptr) {
      chooser->reject();
      return;
    }
    nameField->setFocus();
    QTest::keyClicks(nameField, typed);
    QTest::keyClick(nameField, Qt::Key_Return);
    if (chooser->isVisible()) chooser->reject();
  });
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*||");
  ASSERT_EQ(chooser.DoModal(), IDOK);
  EXPECT_EQ(chooser.GetPathName(), typed.toStdString());
  // Each entry shows its own name; the patterns Qt matches follow it, hidden.
  ASSERT_EQ(seen.filters.size(), 2);
  EXPECT_EQ(seen.filters[0].toStdString(), "AGI Picture Resources (picture*.*) (picture*.* picture*)");
  EXPECT_EQ(seen.filters[1].toStdString(), "All Files (*.*) (*)");
  EXPECT_EQ(seen.selected.toStdString(), "AGI Picture Resources (picture*.*)");
  EXPECT_EQ(seen.title, "Open");
  EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
  EXPECT_EQ(seen.firstListed, (QStringList{"PICTURE.001", "Picture.7", "picture"}));
  EXPECT_EQ(seen.allListed, (QStringList{"PICTURE.001", "Picture.7", "notes", "picture", "view.001"}));
}

// Where Open starts, with which file type, and a name typed in another case
// than the disk has it, with Enter, as the user does it.
TEST(FileChooser, StartsInItsFolderWithItsEntryAndOpensANameTypedInAnotherCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("mygame"));
  for (const char* name : {"mygame/picdir", "picture.001"}) {
    std::ofstream(QDir(folder.path()).filePath(name).toStdString()) << "x";
  }
  const struct {
    QString typed;
    const char* opened;
  } cases[] = {
      {"MYGAME/PICDIR", "mygame/picdir"},  // in the folder it starts in
      {QDir(folder.path()).filePath("Picture.001"), "picture.001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    struct Seen {
      QString folder, filter;
      bool bOpenOffered = false;
    } seen;
    QTimer::singleShot(0, [&] {
      QFileDialog* chooser = nullptr;
      if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
        return;
      }
      QTest::qWaitForWindowActive(chooser);
      seen.folder = chooser->directory().absolutePath();
      seen.filter = chooser->selectedNameFilter();
      chooser->selectNameFilter(chooser->nameFilters().value(1));  // the user picks All Files
      auto* nameField = chooser->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = chooser->findChild<QDialogButtonBox*>("buttonBox");
      if (nameField == nullptr || buttons == nullptr) {
        chooser->reject();
        return;
      }
      nameField->setFocus();
      QTest::keyClicks(nameField, c.typed);
      seen.bOpenOffered = buttons->button(QDialogButtonBox::Open)->isEnabled();
      // A name the chooser does not find gets its "File not found" box, which would hold the test.
      QTimer::singleShot(2000, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
      });
      QTest::keyClick(nameField, Qt::Key_Return);
      if (chooser->isVisible()) chooser->reject();
    });
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        "Pictures (picture*.*)|picture*.*|All Files (*.*)|*.*|Games (*dir)|*dir||");
    chooser.SetInitialFolder(folder.path().toStdString());
    chooser.SetFilterIndex(2);
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetPathName(), QDir(folder.path()).filePath(c.opened).toStdString());
    EXPECT_EQ(seen.folder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(seen.filter, "Games (*dir)");
    EXPECT_TRUE(seen.bOpenOffered) << "Open is grayed for a name in another case";
    EXPECT_EQ(chooser.GetFilterIndex(), 1u) << "the file type picked is the one kept";
  }
}

struct ChooserCloseCase {
  const char* how;
  bool bOpen;  // accepted with a file, else closed with Escape
  INT_PTR nResult;
};

// Where no window manager hands the keyboard back, the chooser must do it.
using CFileChooserOwnerTest = CFormTest;

TEST_F(CFileChooserOwnerTest, HandsTheKeyboardBackToItsOwnerWhenItCloses) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString typed = QDir(folder.path()).filePath("picture.001");
  std::ofstream(typed.toStdString()) << "x";
  const ChooserCloseCase cases[] = {{"Open", true, IDOK}, {"Cancel", false, IDCANCEL}};
  for (const ChooserCloseCase& test : cases) {
    SCOPED_TRACE(test.how);
    QWidget* focusBefore = Focus(IDC_APPLY);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
      QFileDialog* chooser = nullptr;
      if (!QTest::qWaitFor([&] { return (chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; })) {
        return;
      }
      bSeen = QTest::qWaitForWindowActive(chooser);
      if (test.bOpen) {
        chooser->selectFile(typed);
        static_cast<QDialog*>(chooser)->accept();  // the Open button's slot
      } else {
        QTest::keyClick(chooser, Qt::Key_Escape);
      }
      if (chooser->isVisible()) chooser->reject();
    });
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "All Files (*.*)|*.*||",
                        m_dlg.get());
    EXPECT_EQ(chooser.DoModal(), test.nResult);
    EXPECT_TRUE(bSeen) << "the chooser never took the keyboard";
    // Activation reaches the application through the window system's queue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == m_window; })) << "the owner is not active";
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
  }
}

}  // namespace
