// NotificationItem: the records of local notifications (data only: nothing in the game schedules them).
#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"

namespace tovan {

TOVAN_ENUM(NotificationType, int, Once = 0, Repeat = 1)
TOVAN_ENUM(NotificationTimeType, int, DelayTime = 0, DelayDate = 1, DelayDateInWeek = 2, SpecificDate = 3)

struct NotificationItem {
  int id = 0;
  std::string title;
  std::vector<std::string> content;
  std::string small_icon;
  std::string big_icon;
  bool hasSound = false;
  bool hasVibrate = false;
  NotificationType notificationType = NotificationType::Once;
  NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
  int delayTime = 0;
  int delayDate = 0;
  engine::DayOfWeek dateInWeek = engine::DayOfWeek::Sunday;
  int exactHour = 0;
  int exactMinute = 0;
  int exactSecond = 0;
  std::string exactDate;
  int repeatTimes = 0;
};

struct NotifyItemInfo {
  std::string title;
  std::string content;
};

/// The scene's notification component; it does nothing of its own.
class NotificationSystem : public engine::Behaviour {
 public:
  TOVAN_TYPE(NotificationSystem, engine::Behaviour)
};

}  // namespace tovan
