#pragma once

// Runs the learning pass on a thread of its own, so that the window that waits for it stays
// responsive over an export of a hundred thousand documents, and hands the proposals back on
// the window's thread.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include "learn/dictionary_proposals.h"

namespace lorvane::ui {

class ProposalLearner : public QObject {
    Q_OBJECT
public:
    // Reads what it learns from (the check's errors, the dictionaries): nothing may change them
    // until `learned` has been emitted or the learner is destroyed.
    using Learn = std::function<std::vector<DictionaryProposal>()>;

    explicit ProposalLearner(QObject* parent = nullptr);
    // Waits for a pass still running: it reads data its caller is about to change or free.
    ~ProposalLearner() override;

    // Starts `learn`; when no thread can be started it runs here and now. `learned` follows
    // either way, on this object's thread.
    void Start(Learn learn);
    bool Running() const { return running_; }
    // Blocks until a running pass has ended; its result is dropped.
    void Wait();

    std::vector<DictionaryProposal> TakeProposals() { return std::move(proposals_); }
    // Why the pass gave up (code page 1251), or empty.
    const std::string& Failure() const { return failure_; }

signals:
    void learned();

private:
    void Run(const Learn& learn);
    void Finish(int generation);

    std::thread thread_;
    bool running_ = false;
    // Counts the passes, so that the end of one that was waited for reports nothing.
    int generation_ = 0;
    std::vector<DictionaryProposal> proposals_;
    std::string failure_;
};

}  // namespace lorvane::ui
