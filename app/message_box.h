#pragma once
// The program's message boxes: title "Zorvik", the program icon, the warning
// icon for errors and refusals, the OK pixmap for success. Every window shows
// its messages through here, so that tests can answer them without a screen.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

struct MessageRequest {
    enum Kind { Warning, Success, Information, Question, Plain };  // Plain: no icon
    Kind kind = Warning;
    QString title = QStringLiteral("Zorvik");
    QString text;
    QString informative;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    // Captions of the question's own for some of the buttons.
    std::vector<std::pair<QMessageBox::StandardButton, QString>> button_texts;
    // What the box says holds only while this is true: the box closes by
    // itself once it is not, and show_message gives kMessageOutdated.
    std::function<bool()> holds_while;
    // A box about what is being typed: a letter, digit, space or sign typed
    // on does not reach it (no button is pressed by it); Enter, Escape and
    // the mouse answer it.
    bool about_typing = false;
};
inline constexpr int kMessageOutdated = -2;

// Shows the box modally and returns the button pressed; over it the pointer
// is never the busy one of a window still opening.
int show_message(QWidget *parent, const MessageRequest &request);
// `box` titled, iconed, worded and buttoned as show_message shows `request`.
void fill_message_box(QMessageBox &box, const MessageRequest &request);
int show_warning(QWidget *parent, const QString &text, const QString &informative = QString());
// A warning about what the teacher is typing (MessageRequest::about_typing).
int show_typing_warning(QWidget *parent, const QString &text, const QString &informative);
int show_success(QWidget *parent, const QString &text, const QString &informative = QString());
// An information box with its own title: the windows' About entries.
int show_about(QWidget *parent, const QString &title, const QString &text);
// Asks "yes or no"; true for Yes.
bool ask_yes_no(QWidget *parent, const QString &text, const QString &informative = QString(),
                QMessageBox::StandardButton default_button = QMessageBox::No);

// Asks, before a window with unsaved changes closes, Save, Discard or Cancel;
// true when it may close: discarded, or saved by `save` returning true.
bool ask_save_before_closing(const QString &text, const QString &informative, const std::function<bool()> &save,
                             QMessageBox::StandardButton default_button = QMessageBox::NoButton);

// While set, boxes are not shown: the hook gets each one and returns the button.
using MessageHook = std::function<int(const MessageRequest &)>;
void set_message_hook(MessageHook hook);
