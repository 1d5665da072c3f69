#pragma once
// The symbol picker: the character grid with its font, size, style, merging
// and subset choosers, and a line that collects the chosen characters for the
// clipboard or for the text the picker was opened from (Insert, which the
// opener connects).
#include <QMainWindow>
#include <QString>
#include <vector>

class CharacterWidget;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

struct symbol_subset {
    QString name;
    quint32 first_box;
};

class CharacterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CharacterWindow(QWidget *parent = nullptr);

    CharacterWidget *grid() const { return characterWidget; }
    QScrollArea *scrollArea() const { return scroll_area; }
    QComboBox *subsetCombo() const { return subsetCombo_; }
    QComboBox *sizeCombo() const { return sizeCombo_; }
    QComboBox *styleCombo() const { return styleCombo_; }
    QFontComboBox *fontCombo() const { return fontCombo_; }
    QCheckBox *fontMerging() const { return fontMerging_; }
    QLineEdit *lineEdit() const { return lineEdit_; }
    QPushButton *copyButton() const { return clipboardButton; }
    QPushButton *copyLastButton() const { return clipboardButton_last; }
    QPushButton *insertButton() const { return insertButton_; }
    const std::vector<symbol_subset> &subsets() const { return subsets_; }

public slots:
    void findStyles(const QFont &font);
    void findSizes(const QFont &font);
    void insertCharacter(const QString &character);
    void updateClipboard();
    void updateClipboard_last();
    void select_box(int comboBox_index);
    // Hands the collected characters to the opener and starts a new collection.
    void insertCollected();

signals:
    void insertRequested(const QString &text);

private:
    void fillSubsets();

    CharacterWidget *characterWidget = nullptr;
    QScrollArea *scroll_area = nullptr;
    QComboBox *subsetCombo_ = nullptr;
    QFontComboBox *fontCombo_ = nullptr;
    QComboBox *sizeCombo_ = nullptr;
    QComboBox *styleCombo_ = nullptr;
    QCheckBox *fontMerging_ = nullptr;
    QLineEdit *lineEdit_ = nullptr;
    QPushButton *clipboardButton = nullptr;
    QPushButton *clipboardButton_last = nullptr;
    QPushButton *insertButton_ = nullptr;
    std::vector<symbol_subset> subsets_;
};
