/*
 * Answers the game's questions about the handset from the operating system, unless an override is
 * set, and hands out vibration requests by comparing two running counts.
 */
#include "platform/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <ctime>

namespace engine {

int Device::TakeVibrationRequests() {
  // With 5 requests counted and 3 already taken this returns 2; the total itself is never reset
  // here.
  int fresh = vibrationRequests_ - vibrationsTaken_;
  vibrationsTaken_ = vibrationRequests_;
  return fresh;
}

bool Device::IsNetworkReachable() const {
  if (reachableOverride_) return reachableOverride_();
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* it = list; it && !reachable; it = it->ifa_next) {
    if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
    int family = it->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  ::freeifaddrs(list);
  return reachable;
}

Date Device::Today() const {
  if (todayOverride_) return todayOverride_();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
