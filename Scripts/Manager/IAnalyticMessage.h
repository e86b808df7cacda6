#pragma once

// A report for the analytics service that knows how to send itself.
class IAnalyticMessage {
 public:
  virtual ~IAnalyticMessage() = default;

  virtual void SendAnalytic() = 0;
};
