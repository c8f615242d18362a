#pragma once

// The encodings an export can be read in, as both open dialogs offer them: DOS (866), Windows
// (1251) and UTF-8, one of them chosen.

#include <QGroupBox>

#include "text/source_encoding.h"

class QRadioButton;

namespace lorvane::ui {

class EncodingBox : public QGroupBox {
    Q_OBJECT
public:
    // Starts on DOS or Windows; the buttons are laid out along `orientation`.
    EncodingBox(bool dos, Qt::Orientation orientation, QWidget* parent);

    SourceEncoding Encoding() const;

signals:
    // Another encoding was chosen.
    void EncodingChanged();

private:
    QRadioButton* dos_;
    QRadioButton* windows_;
    QRadioButton* utf8_;
};

}  // namespace lorvane::ui
