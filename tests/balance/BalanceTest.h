#pragma once

#include <gtest/gtest.h>

#include "engine/platform/NumberFormat.h"
#include "game/controllers/common/SaveManager.h"

// A fresh game state for every balance test, in room 0 with the device's default number format.
class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::SaveManager::Instance = &state_;
    engine::NumberFormat::SetCurrent({});
  }
  void TearDown() override {
    game::SaveManager::Instance = nullptr;
    engine::NumberFormat::SetCurrent({});
  }

  void InRoom(int room) { state_.roomId = room; }
  game::SaveManager& State() { return state_; }

 private:
  game::SaveManager state_;
};
