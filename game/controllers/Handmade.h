#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/controllers/station/StationWindow.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/state/savefile/Limits.h"
#include "game/views/ChatCloudView.h"
#include "game/views/OrderView.h"
#include "game/views/WarehouseItemView.h"
#include "game/views/WarehouseStockView.h"
#include "game/views/WorkbenchView.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class Blueprinter;
class SaveManager;
class StaticUI;

// The handmade workshop beside the line: Mirra's press-and-hold making, the handmade
// warehouse with its trash, the customer orders, and what she says in her chat cloud.
class Handmade : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  StaticUI* staticUI = nullptr;
  Blueprinter* blueprinter = nullptr;

  engine::Node* handmade = nullptr;
  engine::Node* handmadeWarehouseAndOrders = nullptr;
  engine::Node* trashBtn = nullptr;
  engine::Node* chatCloud = nullptr;
  engine::Node* orderPercentage = nullptr;

  // A press is under way.
  bool handMadeActive = false;
  // The sound wall is out: presses and releases are ignored.
  bool disableHandmade = false;
  int handmadeComboCounter = 0;
  bool trashOpen = false;
  // The extra order being paid: its shoe and its size.
  int adBlueprintId = 0;
  int adBlueprintAmount = 0;
  // By shoe id: the warehouse item and the order view, empty while the shoe has none.
  std::array<WarehouseItemView, Limits::shoes> warehouseShoes{};
  std::array<OrderView, Limits::shoes> orders{};

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;

  void InitializeHandmade();
  void InitializeHandmadeWarehouse();
  void HandMadeProcess();
  void HandMadeResult();
  void AddWarehouseShoe(int i);
  void UpdateBoxes();
  void OpenTrash();
  void CloseTrash();
  void DeleteShoe(int shoeId);

  void InitializeOrders();
  // Opens the next order of the shoe's chain or ends it; `giveAdOrders` allows an extra order.
  void AddOrder(int blueprintId, bool giveAdOrders);
  // `watchAdToSend` marks an extra order, which is paid at once.
  void SendOrder(int blueprintId, bool watchAdToSend);
  // Pays the extra order held in adBlueprintId and adBlueprintAmount.
  void RewardAdExtraOrder();
  void UpdateOrderPercentage();

  // The one way any part of the game makes the assistant speak: the line replaces whatever she
  // was saying, and the cloud's appearance starts again.
  void ShowChatCloud(const std::string& text);
  engine::Routine Speak();

  // The workbench's icon shows the shoe being made (the printer changes it).
  void ShowActiveShoe();
  bool HasOrderView(int shoeId) const { return orders[shoeId].root != nullptr; }

 private:
  void PayOrder(int shoeId, int need);
  // The order views after a step of the chain of `blueprintId`.
  void ShowChainStep(int blueprintId, const OrderChain::Result& result);
  // The stock display opens the warehouse; its items keep still unless the bin is out.
  void ShowWarehouse();
  void RemoveWarehouseItem(int shoeId);
  void ShowExperience();
  void BuildOrderView(int shoeId, bool extra);
  void RemoveOrderView(int shoeId);

  // The warehouse of handmade shoes, and the order list: windows of entries made from templates.
  StationWindow warehouse_;
  StationWindow orders_;
  WorkbenchView bench_;
  WarehouseStockView stock_;
  ChatCloudView cloud_;
};

}  // namespace game
