#pragma once
// What the labels window needs of the editor that opened it. The editor sends
// a `window_kind::labels` request with itself as `caller`; the labels window
// finds this interface there (dynamic_cast) and, when the teacher saves the
// labels, hands it the new labels payload before it sends "LABELS:".
// The main window, which opens the labels window too, is not a caller: the
// labels window updates it through VentanaPrincipal::load_labels and
// set_label_attributes.
#include <QString>

class labels_caller {
public:
    virtual ~labels_caller() = default;
    // The labels payload as the labels window sends it ("||" between labels,
    // "+++" between fields). The editor has the main window read it, then
    // refills its label boxes and selects the test's labels again.
    virtual void refresh_labels(const QString &payload) = 0;
};
