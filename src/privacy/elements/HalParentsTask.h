#pragma once

#include "privacy/elements/HalInput.h"

namespace privacy {

/// The parental gate: a sum that a small child cannot do, and six answers to choose from.
class HalParentsTask final : public HalInput {
public:
    HalParentsTask();

private:
    enum State { Waiting = -1, Right = 1, TryAgain = 2, Failed = 3 };

    void makeTask();
    void showTask(const std::string& task, const std::string& question, double rise);
    void dealAnswers(int lowest);
    void answer(const Node& key);

    int state = Waiting;
    int result = 0;
    int errorK = 0;
    int errorMax = 2;
    int version = 1;
};

}  // namespace privacy
