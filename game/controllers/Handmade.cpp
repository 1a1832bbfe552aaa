/*
 * Runs the workbench where shoes are made by hand, the warehouse that holds them, the list of
 * orders and the assistant's speech. A press places the target and starts the marker; the release
 * compares the two, lets HandmadeHit change the state and then plays the outcome. Enough stock
 * enables an order's send button, and paying the order moves its chain to the next step. The
 * arrays warehouseShoes and orders are indexed by shoe id, with a null root where nothing is
 * shown, and have to be kept in step with the state.
 */
#include "game/controllers/Handmade.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/workshop/AssistantLines.h"
#include "game/rules/workshop/AssistantSpeech.h"
#include "game/rules/workshop/HandmadeHit.h"
#include "game/rules/workshop/HandmadeStock.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/rules/workshop/OrderProgress.h"
#include "game/rules/workshop/SendOrder.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// The target circle lands anywhere from -100 to 169 on the track; the marker sets off at -200.
constexpr int kTargetFrom = -100;
constexpr int kTargetTo = 170;
constexpr float kMarkerStart = -200;

// Waits of the assistant's routine, in real seconds.
constexpr double kShortWait = 3;
// Whole seconds with the upper end left out, as for the target: a pause lasts 20 to 39 and a rest
// 60 to 119.
constexpr int kPauseFrom = 20, kPauseTo = 40;
constexpr int kRestFrom = 60, kRestTo = 120;

// An extra order's colours.
const engine::Color kExtraBackground{255, 109, 255, 100};
const engine::Color kExtraColour{255, 109, 255, 255};
const engine::Color kPlainWhite{255, 255, 255, 255};

// Returns null when the combo earns no remark; the caller tests for that before she speaks.
const char* ComboText(HandmadeHit::ComboLine line) {
  switch (line) {
    case HandmadeHit::ComboLine::kNiceReflexes:
      return AssistantLines::niceReflexes;
    case HandmadeHit::ComboLine::kFiveInARow:
      return AssistantLines::fiveInARow;
    case HandmadeHit::ComboLine::kSoPrecise:
      return AssistantLines::soPrecise;
    default:
      return nullptr;
  }
}

// An extra order's send button wears the extra order's colour while it can be sent, and the
// content's grey look, whichever it is, while it cannot.
void DressExtraSend(const OrderView& view) {
  // Switching the button on and then off makes it put each of its looks on the image and caption,
  // where the sprite and colours are read in turn. It is left switched off, so the caller has to
  // enable it if the order can be sent.
  engine::Button& send = ViewParts::NeedButton(*view.send, "");
  engine::Image& image = *view.send->GetImage();
  engine::Label& caption = *view.sendText->GetLabel();
  send.interactable = true;
  engine::ButtonLook usable{image.sprite, kExtraBackground, {{&caption, caption.color}}};
  send.interactable = false;
  engine::ButtonLook unusable{image.sprite, image.color, {{&caption, caption.color}}};
  send.SetLooks(&image, std::move(usable), std::move(unusable));
}

void SetX(engine::Node* node, float x) {
  node->SetLocalPosition({x, 0});
}

// An effect's clip starts whenever its view is shown; the workbench's effects wait for a
// release instead, and the wiggle of the stock for the bin.
void Quiet(engine::Node* node) {
  if (engine::Animator* animator = node->GetAnimator()) animator->Stop();
}

}  // namespace

void Handmade::Bind(engine::Binder& binder) {
  binder.Ref("staticUI", staticUI);
  binder.Ref("blueprinter", blueprinter);
  binder.Ref("handmade", handmade);
  binder.Ref("handmadeWarehouseAndOrders", handmadeWarehouseAndOrders);
  warehouse_.Bind(binder, "handmadeWindow", "handmadeWindowContent", "handmadeShoePref");
  binder.Ref("trashBtn", trashBtn);
  binder.Ref("chatCloud", chatCloud);
  orders_.Bind(binder, "orderWindow", "orderWindowContent", "orderPref");
  binder.Ref("orderPercentage", orderPercentage);
}

void Handmade::Awake() {
  // Taken before Start, because the initial filling and the speech routine read the state through
  // it.
  saveManager = SaveManager::Instance;
  // Bound at creation: other controllers may make her speak from their own start steps.
  bench_ = WorkbenchView::Bind(*handmade);
  stock_ = WarehouseStockView::Bind(*handmadeWarehouseAndOrders);
  cloud_ = ChatCloudView::Bind(*chatCloud);
}

void Handmade::Start() {
  engine::Button& press = ViewParts::NeedButton(*bench_.assistant, "");
  // The press and the release are separate events: the time the button is held is what moves the
  // marker towards or past the target.
  press.onPointerDown.AddListener([this] { HandMadeProcess(); });
  press.onPointerUp.AddListener([this] { HandMadeResult(); });
  ViewParts::NeedButton(*trashBtn, "").onClick.AddListener([this] { OpenTrash(); });
  // The boxes beside her open the order list, the stock display the warehouse.
  ViewParts::NeedButton(*stock_.ordersBtn, "").onClick.AddListener([this] { orders_.Open(-1); });
  ViewParts::NeedButton(*stock_.stock, "").onClick.AddListener([this] { ShowWarehouse(); });
  orders_.Start({});
  // Leaving the warehouse puts the bin away.
  warehouse_.Start([this] { CloseTrash(); });
  for (engine::Node* effect : {bench_.target, bench_.hitEffect, bench_.levelEffect, bench_.expGain,
                               handmade, stock_.stock, stock_.amountGain, stock_.ordersBtn}) {
    Quiet(effect);
  }
  // Stopped before it is placed, so that its clip does not carry it away from the starting point.
  Quiet(bench_.marker);
  SetX(bench_.marker, kMarkerStart);
  InitializeHandmade();
  InitializeHandmadeWarehouse();
  InitializeOrders();
  StartRoutine(Speak());
}

void Handmade::ShowWarehouse() {
  warehouse_.Open(-1);
  // Opening the window shows the items again, which starts their wiggle; it is stopped here unless
  // the bin is out, when they should wiggle.
  if (trashOpen) return;
  for (WarehouseItemView& item : warehouseShoes) {
    if (item.root) Quiet(item.root);
  }
}

void Handmade::InitializeHandmade() {
  ShowActiveShoe();
  ViewParts::SetText(bench_.level, std::to_string(saveManager->handmadeLevel));
  ShowExperience();
  UpdateOrderPercentage();
  UpdateBoxes();
}

void Handmade::ShowActiveShoe() {
  bench_.icon->GetImage()->sprite =
      ResourceManager::Instance->GetShoeIcon(saveManager->handmadeActiveId);
}

void Handmade::ShowExperience() {
  bench_.expBar->GetImage()->fillAmount = HandmadeHit::ExperienceBar(*saveManager);
}

void Handmade::InitializeHandmadeWarehouse() {
  for (int id = 0; id < Limits::shoes; ++id) {
    // Only shoes in stock get an entry; the other slots keep a null root, which the loops over the
    // warehouse skip.
    if (saveManager->handmadeShoeAmounts[id] > 0) AddWarehouseShoe(id);
  }
}

// Builds the entry from the amount in the state, so the state must hold the new amount before this
// is called.
void Handmade::AddWarehouseShoe(int i) {
  engine::Node& item = warehouse_.NewEntry(GetEngine());
  WarehouseItemView view = WarehouseItemView::Bind(item);
  view.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(i);
  ViewParts::SetText(view.amount, std::to_string(saveManager->handmadeShoeAmounts[i]));
  view.del->SetActive(false);
  warehouseShoes[i] = view;
  // Items come with their wiggle; they keep still unless the bin is out.
  if (!trashOpen) Quiet(view.root);
}

void Handmade::RemoveWarehouseItem(int shoeId) {
  if (!warehouseShoes[shoeId].root) return;
  GetEngine().Destroy(*warehouseShoes[shoeId].root);
  // The slot is emptied with the node, since a null root is how the rest of the code knows that
  // the shoe has no entry.
  warehouseShoes[shoeId] = {};
}

void Handmade::HandMadeProcess() {
  // A second press before the release is ignored; it would otherwise move the target and restart
  // the marker in the middle of a try.
  if (disableHandmade || handMadeActive) return;
  handMadeActive = true;
  int target = GetEngine().GetPlatform().random->Range(kTargetFrom, kTargetTo);
  SetX(bench_.target, static_cast<float>(target));
  // Set back to the start before its clip plays, as the last release left it wherever it stopped.
  SetX(bench_.marker, kMarkerStart);
  ViewParts::PlayDefault(bench_.marker);
  ViewParts::Play(bench_.assistant, "AssistantPress");
}

void Handmade::HandMadeResult() {
  if (disableHandmade) return;
  // The marker is stopped before its position is read, so the value measured is also the one the
  // player sees.
  Quiet(bench_.marker);
  ViewParts::PlayDefault(bench_.assistant);
  const float m = bench_.marker->LocalPosition().x;
  const float t = bench_.target->LocalPosition().x;
  GameState& state = *saveManager;
  // Copied before the rule runs, so everything shown below is about the shoe that was on the bench
  // at the release.
  const int shoe = state.handmadeActiveId;
  engine::Random& random = *GetEngine().GetPlatform().random;
  const HandmadeHit hit(m, t, handmadeComboCounter);
  HandmadeHit::Result result =
      saveManager->Rules().Run([&](GameState& s) { return hit.Apply(s, random); });
  // The combo is kept in this controller and handed to the next hit, so a result that resets it
  // has to be stored on a miss too.
  handmadeComboCounter = result.combo;
  if (result.hit) {
    // The first shoe of a kind has no entry yet; it must be added before the next statement writes
    // to its amount.
    if (result.newItem) AddWarehouseShoe(shoe);
    ViewParts::SetText(warehouseShoes[shoe].amount,
                       std::to_string(state.handmadeShoeAmounts[shoe]));
    ViewParts::PlayDefault(stock_.stock);
    ViewParts::SetText(stock_.amountGain, "+" + std::to_string(result.shoesMade));
    ViewParts::PlayDefault(stock_.amountGain);
    if (result.perfect) ViewParts::PlayDefault(bench_.target);
    if (const char* line = ComboText(result.comboLine)) ShowChatCloud(line);
    ViewParts::PlayDefault(bench_.hitEffect);
    ViewParts::PlayDefault(bench_.levelEffect);
    ViewParts::PlayDefault(handmade);
    AudioManager::Instance->PlaySFX(AudioManager::Instance->makeHandmadeShoe, 0.5f);
    UpdateBoxes();
    UpdateOrderPercentage();
    // Only this shoe's stock has grown, so only its order can have become ready. With a need of
    // 10, the ninth shoe leaves the button off and the tenth turns it on.
    if (HasOrderView(shoe) && state.handmadeShoeAmounts[shoe] >= OrderChain::Need(state, shoe)) {
      ViewParts::NeedButton(*orders[shoe].send, "").interactable = true;
      if (shoe == 0) ViewParts::PlayDefault(orders[shoe].send);
    }
    if (result.firstShoe) {
      staticUI->tutorialHand->SetActive(false);
      ShowChatCloud(AssistantLines::firstShoe);
    }
  } else {
    // A miss shows too, so the player can tell how far off the release was.
    ViewParts::Play(bench_.hitEffect, "HandmadeMiss");
  }
  ViewParts::SetText(bench_.expGain, HandmadeHit::GainText(result));
  ViewParts::PlayDefault(bench_.expGain);
  if (result.levelUp) {
    ViewParts::SetText(bench_.level, std::to_string(state.handmadeLevel));
    // The level is read after the rule has raised it, so the line names the multiplier of the new
    // level.
    ShowChatCloud(
        AssistantLines::LevelUp(StatManager::handmadeMultiplierPerLvl[state.handmadeLevel]));
  }
  ShowExperience();
  // There is one cloud and the latest line wins, so in room 0 this hint replaces a combo or level
  // line from the same release while shoe 0 has no open order.
  if (shoe == 0 && !OrderChain::HasOpenOrder(state, 0) && state.roomId == 0) {
    ShowChatCloud(AssistantLines::changeShoeHint);
  }
  // Cleared at the very end, hit or miss, which lets the next press start a new try.
  handMadeActive = false;
}

void Handmade::UpdateBoxes() {
  stock_.pile1->SetActive(HandmadeStock::FirstPile(*saveManager));
  stock_.pile2->SetActive(HandmadeStock::SecondPile(*saveManager));
}

void Handmade::OpenTrash() {
  // The same button opens and closes the bin.
  if (trashOpen) {
    CloseTrash();
    return;
  }
  trashOpen = true;
  for (int id = 0; id < Limits::shoes; ++id) {
    WarehouseItemView& item = warehouseShoes[id];
    if (!item.root) continue;
    ViewParts::PlayDefault(item.root);
    item.del->SetActive(true);
    engine::Event& click = ViewParts::NeedButton(*item.del, "").onClick;
    // The bin can be opened many times over the same items; without the clearing, each opening
    // would add one more deletion to a click.
    click.RemoveAllListeners();
    click.AddListener([this, id] { DeleteShoe(id); });
  }
}

// Also called when the warehouse is left, with the bin open or not; repeating it on a closed bin
// changes nothing.
void Handmade::CloseTrash() {
  trashOpen = false;
  for (WarehouseItemView& item : warehouseShoes) {
    if (!item.root) continue;
    if (engine::Animator* wiggle = item.root->GetAnimator()) wiggle->Stop();
    item.del->SetActive(false);
  }
}

void Handmade::DeleteShoe(int shoeId) {
  // The stock is about to become zero, so the order can no longer be sent. The percentage beside
  // her belongs to the active shoe, so it is cleared only when that shoe is thrown away.
  if (HasOrderView(shoeId)) {
    ViewParts::NeedButton(*orders[shoeId].send, "").interactable = false;
    if (shoeId == saveManager->handmadeActiveId) {
      ViewParts::SetText(orderPercentage, "");
      ViewParts::PlayDefault(stock_.ordersBtn);
    }
  }
  // Throws away the whole stock of the shoe, not one piece. The boxes are updated afterwards
  // because they are judged from the new amounts.
  saveManager->Rules().Run([shoeId](GameState& state) { state.handmadeShoeAmounts[shoeId] = 0; });
  RemoveWarehouseItem(shoeId);
  UpdateBoxes();
  AudioManager::Instance->PlaySFX(AudioManager::Instance->trash, 0.3f);
}

void Handmade::InitializeOrders() {
  for (int id = 0; id < Limits::shoes; ++id) {
    // An amount tier of -1 marks a shoe without an order. The rest go through the same chain rule
    // as a new order, so restored and new entries are built alike.
    if (saveManager->handmadeOrdersAmountTier[id] != -1) AddOrder(id, false);
  }
}

void Handmade::AddOrder(int blueprintId, bool giveAdOrders) {
  engine::Random& random = *GetEngine().GetPlatform().random;
  const OrderChain chain(blueprintId, giveAdOrders);
  ShowChainStep(blueprintId, saveManager->Rules().Run(
                                 [&](GameState& state) { return chain.Apply(state, random); }));
}

// Turns the chain's result into views: the marker of an ended chain goes out, and an opened order
// gets its entry. In both fields -1 means that nothing ended or opened.
void Handmade::ShowChainStep(int blueprintId, const OrderChain::Result& result) {
  if (result.ended != -1) blueprinter->ShowOrderMarker(result.ended, false);
  if (result.opened == -1) return;
  BuildOrderView(result.opened, result.extra);
  // When shoe 2's chain simply goes on with shoe 2, its marker stays as it is. If it opens shoe 5
  // instead, 5 is lit; if 2 ended and opens again, the marker just put out is lit once more.
  if (result.opened != blueprintId || result.ended != -1) {
    blueprinter->ShowOrderMarker(result.opened, true);
  }
}

// Reads the need, reward and progress from the state, so the chain rule must have run first. It
// overwrites the shoe's slot without destroying an entry already there; the caller has to remove
// that one beforehand.
void Handmade::BuildOrderView(int shoeId, bool extra) {
  engine::Node& root = orders_.NewEntry(GetEngine());
  OrderView view = OrderView::Bind(root);
  orders[shoeId] = view;
  const GameState& state = *saveManager;
  const int need = OrderChain::Need(state, shoeId);
  view.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  ViewParts::SetText(view.need, std::to_string(need));
  // The namespace is written out because the method SendOrder hides the rule of the same name
  // inside this class.
  ViewParts::SetText(view.reward,
                     Utils::SufixMoney(game::SendOrder(shoeId).Reward(state, need), state.roomId));
  // She always wears her skin, and its bonus doubles every order.
  view.skinBadge->SetActive(true);
  ViewParts::PlayDefault(view.root);
  ViewParts::SetText(view.progress, OrderProgress::StepText(state, shoeId));
  engine::Button& send = ViewParts::NeedButton(*view.send, "");
  send.onClick.RemoveAllListeners();
  send.onClick.AddListener([this, shoeId, extra] { SendOrder(shoeId, extra); });
  send.interactable = false;
  if (extra) {
    DressExtraSend(view);
    view.sendIcon->GetImage()->color = kExtraColour;
    view.progress->GetLabel()->color = kExtraColour;
    view.extraBadge->SetActive(true);
    view.extraBadge->GetImage()->sprite = ResourceManager::Instance->noAdsIcon;
    view.extraBadge->GetImage()->color = kPlainWhite;
  }
  // The button was switched off above and is enabled last, after an extra order has its looks, so
  // the state it ends in follows the stock alone.
  if (state.handmadeShoeAmounts[shoeId] >= need) send.interactable = true;
}

void Handmade::RemoveOrderView(int shoeId) {
  if (!orders[shoeId].root) return;
  GetEngine().Destroy(*orders[shoeId].root);
  orders[shoeId] = {};
}

void Handmade::SendOrder(int blueprintId, bool watchAdToSend) {
  // Tested again at the click, so a button still enabled for an order that cannot be sent pays
  // nothing.
  if (!game::SendOrder(blueprintId).Check(*saveManager)) return;
  // Read before the payment, since the chain may have moved on to another order afterwards.
  const int need = OrderChain::Need(*saveManager, blueprintId);
  if (watchAdToSend) {
    // There are no ads in this game: an extra order is paid the moment it is sent.
    adBlueprintId = blueprintId;
    adBlueprintAmount = need;
    RewardAdExtraOrder();
    return;
  }
  PayOrder(blueprintId, need);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
}

void Handmade::RewardAdExtraOrder() {
  PayOrder(adBlueprintId, adBlueprintAmount);
}

void Handmade::PayOrder(int shoeId, int need) {
  GameState& state = *saveManager;
  engine::Random& random = *GetEngine().GetPlatform().random;
  // The payment and the chain's next step are one rule: the entry an extra order leaves behind
  // (one past its chain) ends the chain at once.
  const OrderChain chain(shoeId, true);
  OrderChain::Result next = saveManager->Rules().Run(
      [&](GameState& s) {
        // The payment comes before the chain's step: the step works on the state that the payment
        // leaves.
        game::SendOrder(shoeId).Apply(s, need);
        return chain.Apply(s, random);
      },
      RuleRunner::Show::kWithBounce);
  UpdateBoxes();
  // Shoes left over keep their entry with a new count; at exactly zero the entry goes, as the
  // warehouse lists only what is in stock.
  if (state.handmadeShoeAmounts[shoeId] > 0) {
    ViewParts::SetText(warehouseShoes[shoeId].amount,
                       std::to_string(state.handmadeShoeAmounts[shoeId]));
  } else {
    RemoveWarehouseItem(shoeId);
  }
  ViewParts::PlayDefault(stock_.ordersBtn);
  // Must come before ShowChainStep, which may put the next order into this same slot. In the other
  // order the new entry would be destroyed and the paid one would stay in the list.
  RemoveOrderView(shoeId);
  ShowChainStep(shoeId, next);
  // Left until after the chain's step and the plain clip on the order box, so the text is about
  // the new order and the clip for a completable one is not replaced.
  UpdateOrderPercentage();
}

void Handmade::UpdateOrderPercentage() {
  OrderProgress progress = OrderProgress::Of(*saveManager);
  // Without progress to show, the text is left as it was; it is not cleared here.
  if (!progress.shown) return;
  ViewParts::SetText(orderPercentage, progress.text);
  if (progress.canComplete) ViewParts::Play(stock_.ordersBtn, "OrdersCanComplete");
  if (progress.explainBoxes) ShowChatCloud(AssistantLines::orderCompleted);
}

void Handmade::ShowChatCloud(const std::string& text) {
  // Hidden and shown again so that a line arriving while the cloud is still up makes it appear
  // anew.
  chatCloud->SetActive(false);
  chatCloud->SetActive(true);
  ViewParts::SetText(cloud_.text, text);
  ViewParts::PlayDefault(chatCloud);
}

// Talks for as long as the controller's routine runs. A new room or a new player is looked for
// after each short wait and handled before the random lines.
engine::Routine Handmade::Speak() {
  engine::Random& random = *GetEngine().GetPlatform().random;
  while (true) {
    co_await engine::WaitReal{kShortWait};
    if (saveManager->newRoom) {
      ShowChatCloud(AssistantLines::newRoom);
      // Cleared once said, so the line for a new room comes one time. The greeting below has no
      // such step and returns every 3 seconds until newPlayer is cleared elsewhere.
      saveManager->newRoom = false;
      continue;
    }
    if (saveManager->newPlayer) {
      ShowChatCloud(AssistantLines::greeting);
      continue;
    }
    const int pause = random.Range(kPauseFrom, kPauseTo);
    co_await engine::WaitReal{static_cast<double>(pause)};
    const int k = random.Range(0, AssistantSpeech::kPicks);
    // The indicator is asked after the pause, so the choice of line fits what the printer shows at
    // the moment she speaks.
    std::string line =
        AssistantSpeech::RandomLine(*saveManager, k, blueprinter->IndicatorShowing());
    // An empty line means she stays silent this time; the rest below is waited out all the same.
    if (!line.empty()) ShowChatCloud(line);
    const int rest = random.Range(kRestFrom, kRestTo);
    // With the short wait and the next pause, two random picks in a row are 60 + 3 + 20 = 83 to
    // 119 + 3 + 39 = 161 seconds apart.
    co_await engine::WaitReal{static_cast<double>(rest)};
  }
}

}  // namespace game
