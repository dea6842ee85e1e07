#pragma once
#include <string>

#include "runtime/clock.h"
#include "runtime/services.h"

namespace desktop {

// Desktop files need no permission: every request is granted, on the next turn of the loop.
// The location is only the question's address; nothing is written there.
class GrantingPermission : public rt::PermissionService {
 public:
  GrantingPermission(rt::EventQueue& queue, std::string documents) : queue_(queue), documents_(std::move(documents)) {}
  std::string documents_folder() override { return documents_; }
  bool request(const std::string& location, std::function<void(rt::PermissionAnswer)> answer) override {
    if (!answer) return false;
    queue_.post([answer = std::move(answer)] { answer(rt::PermissionAnswer::Granted); });
    return true;
  }

 private:
  rt::EventQueue& queue_;
  std::string documents_;
};

}  // namespace desktop
