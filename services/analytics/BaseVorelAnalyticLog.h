// BaseVorelAnalyticLog: the base of the typed analytics records: a record turns itself into an event name and an
// ordered parameter list when posted, and waits in a queue while analytics is not ready.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/extensions/InlineVector.h"
#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "platform/sdk/TextMap.h"

namespace tovan {
class VorelTrackingHelper;
}

namespace Vorel {

class BaseVorelAnalyticLog {
 public:
  virtual ~BaseVorelAnalyticLog() = default;

  /// A record's parameters while it is sent: inline, since a record has a bounded few.
  using Parameters = tovan::InlineVector<LogParameter, 16>;

  /// Appends the record's own parameters, in sending order; may have side effects (user properties, preferences),
  /// which happen when the record is sent, not when it is queued.
  virtual void GetParameters(Parameters& parameters) = 0;
  /// A view of a static name or of the record's own.
  virtual std::string_view EventName() const = 0;
  /// Sends now (with the connection type and the extras), or queues a copy while analytics is not ready.
  /// `logAf` also sends an attribution copy. Safe from an SDK callback thread.
  virtual void Post(bool logAf);
  /// Sends the attribution copy: each parameter's key to its value as text, in order.
  virtual void LogAf(std::span<const LogParameter> listParameters);

  /// Whether a queued record sends its attribution copy when the queue is flushed.
  bool PostAf() const { return _postAf; }
  /// Appends extra parameters after the record's own; returns the record to chain into Post.
  BaseVorelAnalyticLog& SetExtraParameter(std::vector<LogParameter> extra);
  static tovan::network_connect_type GetConnectionType();
  static bool IsInternetConnection();

  /// A copy that the queue owns until it is sent.
  virtual std::unique_ptr<BaseVorelAnalyticLog> Clone() const = 0;

 protected:
  BaseVorelAnalyticLog() = default;
  BaseVorelAnalyticLog(const BaseVorelAnalyticLog&) = default;
  BaseVorelAnalyticLog& operator=(const BaseVorelAnalyticLog&) = default;

 private:
  friend class tovan::VorelTrackingHelper;

  bool _postAf = false;
  std::vector<LogParameter> _extra;
};

/// Gives a record its Clone.
template <class Self>
class VorelAnalyticLog : public BaseVorelAnalyticLog {
 public:
  std::unique_ptr<BaseVorelAnalyticLog> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

/// A record of any name with a given parameter list.
class CustomVorelLog : public VorelAnalyticLog<CustomVorelLog> {
 public:
  CustomVorelLog(std::string name, std::vector<LogParameter> logs) : _logs(std::move(logs)), _name(std::move(name)) {}
  void GetParameters(Parameters& parameters) override {
    for (const LogParameter& parameter : _logs) parameters.push_back(parameter);
  }
  std::string_view EventName() const override { return _name; }

 private:
  std::vector<LogParameter> _logs;
  std::string _name;
};

/// The base of records sent to the attribution service alone, at once and never queued.
class BaseVorelAnalyticLogAppflyer {
 public:
  virtual ~BaseVorelAnalyticLogAppflyer() = default;
  virtual sdk::TextMap GetParameters() const = 0;
  virtual std::string EventName() const = 0;
  void Post() const;
};

/// af_purchase, filled from a completed store purchase.
class VorelLogInAppPurchaseAppflyer : public BaseVorelAnalyticLogAppflyer {
 public:
  std::string af_revenue;
  int af_quantity = 0;
  std::string af_content_type;
  std::string af_content_id;
  std::string af_order_id;
  std::string af_receipt_id;
  std::string af_currency;

  sdk::TextMap GetParameters() const override;
  std::string EventName() const override { return engine::EnumName(tovan::EventNameEnum::af_purchase); }
};

}  // namespace Vorel
