/*
 * Holds the program-wide services for message boxes, opening addresses, pop-up menus, quitting and
 * the clock, each kept in one file-level variable that starts with a default. Every setter swaps
 * in a replacement and returns the previous one, so a caller can put it back later; the test
 * recorders do this in their constructors and destructors. msgBox sends each box through the
 * current MessageService, uses the application title when none is given, and counts open boxes for
 * modalBoxOpen.
 */
#include "forms/services.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace forms {

namespace {

QString g_title = QStringLiteral("全国会计从业资格无纸化考试练习系统");
// Open boxes are counted rather than flagged, so a box raised while another is open keeps
// modalBoxOpen true until both have closed.
int g_modalBoxes = 0;
bool g_manualClock = false;

class DialogMessageService : public MessageService {
public:
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.setText(prompt);
        box.setWindowTitle(title);
        box.setWindowModality(Qt::ApplicationModal);
        // Icon bits and button bits are read separately: buttons 36 (YesNo + Question) gives 36 &
        // 0x70 = 32, the question icon, and 36 & 0x7 = 4, a Yes and a No button.
        switch (buttons & 0x70) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        switch (buttons & 0x7) {
        case mb::OkCancel:
            box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
            box.setEscapeButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
            return box.exec() == 0 ? answer::Ok : answer::Cancel;
        case mb::YesNo: {
            QAbstractButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
            box.exec();
            return box.clickedButton() == yes ? answer::Yes : answer::No;
        }
        case mb::YesNoCancel: {
            QAbstractButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
            QAbstractButton* no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
            box.setEscapeButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
            box.exec();
            // Any button other than yes or no, the escape button included, answers Cancel.
            return box.clickedButton() == yes ? answer::Yes : box.clickedButton() == no ? answer::No : answer::Cancel;
        }
        // OkOnly, and any button value not listed above, gets a single OK button and always
        // answers Ok.
        default:
            box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
            box.exec();
            return answer::Ok;
        }
    }
};

DialogMessageService g_dialogService;
MessageService* g_service = &g_dialogService;

UrlOpener g_opener = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
PopupPresenter g_popup = [](QMenu& menu, QWidget*) { menu.exec(QCursor::pos()); };
QuitHook g_quit = [] { QCoreApplication::quit(); };

} // namespace

QString applicationTitle() { return g_title; }
void setApplicationTitle(const QString& t) { g_title = t; }

int msgBox(const QString& prompt, int buttons, const QString& title)
{
    ++g_modalBoxes;
    const int r = g_service->show(prompt, buttons, title.isEmpty() ? g_title : title);
    --g_modalBoxes;
    return r;
}

MessageService* setMessageService(MessageService* s)
{
    // A null return stands for the default dialog service, so passing it back to this function
    // restores the default; MessageScript relies on this.
    MessageService* old = g_service == &g_dialogService ? nullptr : g_service;
    g_service = s ? s : &g_dialogService;
    return old;
}

bool modalBoxOpen() { return g_modalBoxes > 0; }

void openUrl(const QString& url) { g_opener(url); }
UrlOpener setUrlOpener(UrlOpener f)
{
    UrlOpener old = std::move(g_opener);
    g_opener = std::move(f);
    return old;
}

PopupPresenter setPopupPresenter(PopupPresenter f)
{
    PopupPresenter old = std::move(g_popup);
    g_popup = std::move(f);
    return old;
}
void presentPopup(QMenu& menu, QWidget* owner) { g_popup(menu, owner); }

QuitHook setQuitHook(QuitHook f)
{
    QuitHook old = std::move(g_quit);
    g_quit = std::move(f);
    return old;
}
void runQuitHook()
{
    // A hook that was set to an empty function is skipped, not called.
    if (g_quit)
        g_quit();
}

bool manualClock() { return g_manualClock; }
void setManualClock(bool on) { g_manualClock = on; }

} // namespace forms
