// Rewarded video ads. This desktop form never has one ready and never grants a reward.
#pragma once

#include <QString>

#include <functional>

class Ads {
public:
    enum class Result { Failed, Skipped, Finished };

    virtual ~Ads() = default;

    virtual void initialize(const QString& /*gameId*/) {}
    virtual bool isReady(const QString& /*placement*/) const { return false; }
    virtual void show(const QString& /*placement*/, const std::function<void(Result)>& done) { done(Result::Failed); }
};
