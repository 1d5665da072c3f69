// The exchange of the statement print options with the test editor's widgets.
#include "app/core/statement_config.h"
#include "app/core/statement_config_fields.h"
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>

using namespace statement_config_fields;

// Entry k of the table describes widget w[k], so both must keep the same order, and w needs an
// entry for every k below kNumOptions.
void struct_statement_config::read_from_form(const FormWidgets &w)
{
    for (int k = 0; k < kNumOptions; ++k) {
        const Field &f = table()[k];
        switch (f.kind) {
        case Kind::Index:
            // A null widget or one of another class fails the cast, and the field keeps its old
            // value; a combo box with nothing selected stores -1.
            if (auto *c = qobject_cast<QComboBox *>(w[k])) this->*f.i = c->currentIndex();
            break;
        case Kind::Number:
            if (auto *s = qobject_cast<QSpinBox *>(w[k])) this->*f.i = s->value();
            break;
        case Kind::Flag:
            if (auto *b = qobject_cast<QCheckBox *>(w[k])) this->*f.b = b->isChecked();
            break;
        case Kind::RichText:
            // An empty editor still yields a full HTML skeleton, so the string read back is not
            // empty.
            if (auto *t = qobject_cast<QTextEdit *>(w[k])) this->*f.s = t->document()->toHtml();
            break;
        }
    }
}

void struct_statement_config::write_to_form(const FormWidgets &w) const
{
    for (int k = 0; k < kNumOptions; ++k) {
        const Field &f = table()[k];
        switch (f.kind) {
        case Kind::Index:
            if (auto *c = qobject_cast<QComboBox *>(w[k])) c->setCurrentIndex(this->*f.i);
            break;
        case Kind::Number:
            // The spin box clamps to its own range: a stored 50 under a maximum of 20 shows 20,
            // and read_from_form then stores 20.
            if (auto *s = qobject_cast<QSpinBox *>(w[k])) s->setValue(this->*f.i);
            break;
        case Kind::Flag:
            if (auto *b = qobject_cast<QCheckBox *>(w[k])) b->setChecked(this->*f.b);
            break;
        case Kind::RichText:
            if (auto *t = qobject_cast<QTextEdit *>(w[k])) t->setHtml(this->*f.s);
            break;
        }
    }
}
