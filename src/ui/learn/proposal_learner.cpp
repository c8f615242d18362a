#include "ui/learn/proposal_learner.h"

#include <exception>
#include <new>
#include <system_error>

#include <QMetaObject>

#include "base/thread_start.h"
#include "text/cp1251_literal.h"

namespace lorvane::ui {

ProposalLearner::ProposalLearner(QObject* parent) : QObject(parent) {}

ProposalLearner::~ProposalLearner() {
    Wait();
}

void ProposalLearner::Start(Learn learn) {
    Wait();
    running_ = true;
    proposals_.clear();
    failure_.clear();
    const int generation = ++generation_;
    // The result is handed over on this object's thread; a learner destroyed before then takes
    // the posted call with it.
    auto done = [this, generation] {
        QMetaObject::invokeMethod(
            this, [this, generation] { Finish(generation); }, Qt::QueuedConnection);
    };
    try {
        std::vector<std::thread> threads = StartThreads(
            1,
            [this, learn, done](int) {
                Run(learn);
                done();
            },
            [] {});
        thread_ = std::move(threads.front());
    } catch (const std::system_error&) {
        // No thread to be had: the window waits instead of going without proposals.
        Run(learn);
        done();
    }
}

void ProposalLearner::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
    if (running_) {
        running_ = false;
        // The call already posted for this pass must not report it.
        ++generation_;
    }
}

void ProposalLearner::Run(const Learn& learn) {
    try {
        proposals_ = learn();
    } catch (const std::bad_alloc&) {
        proposals_.clear();
        failure_ = "Недостаточно памяти: поиск предложений прерван."_cp;
    } catch (const std::exception&) {
        proposals_.clear();
        failure_ = "Поиск предложений прерван из-за внутренней ошибки."_cp;
    }
}

void ProposalLearner::Finish(int generation) {
    if (generation != generation_ || !running_) {
        return;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    running_ = false;
    emit learned();
}

}  // namespace lorvane::ui
