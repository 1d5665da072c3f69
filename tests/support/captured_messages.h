#pragma once
// Every message box the program shows while one of these lives is answered
// with `answer` and kept, its text and its informative text.
#include "app/message_box.h"
#include <QMessageBox>
#include <QStringList>

struct captured_messages {
    QStringList texts, informatives;
    int answer = QMessageBox::Ok;
    captured_messages()
    {
        set_message_hook([this](const MessageRequest &r) {
            texts << r.text;
            informatives << r.informative;
            return answer;
        });
    }
    ~captured_messages() { set_message_hook(nullptr); }
    captured_messages(const captured_messages &) = delete;
    captured_messages &operator=(const captured_messages &) = delete;
};
