#pragma once

// The second and third statistics pages: the missing and extra document kinds (or issuing
// bodies) of both checks, one row per distinct message with its count in each check.

#include <vector>

#include <QWidget>

#include "check/error_list.h"

namespace lorvane::ui {

class StatsList;

class GroupedErrorsPage : public QWidget {
    Q_OBJECT
public:
    // Counts the errors of the two kinds only; messages are compared byte for byte.
    GroupedErrorsPage(const ErrorList& current, const ErrorList& previous, ErrorKind missing_kind,
                      ErrorKind extra_kind, QWidget* parent = nullptr);

    StatsList* List() const { return list_; }

private:
    StatsList* list_;
};

class KindErrorsPage : public GroupedErrorsPage {
    Q_OBJECT
public:
    KindErrorsPage(const ErrorList& current, const ErrorList& previous, QWidget* parent = nullptr);
};

class BodyErrorsPage : public GroupedErrorsPage {
    Q_OBJECT
public:
    BodyErrorsPage(const ErrorList& current, const ErrorList& previous, QWidget* parent = nullptr);
};

}  // namespace lorvane::ui
